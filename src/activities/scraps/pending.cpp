#include "activities/scraps/scraps_data.h"
#include "core/class_registry.h"
#include "protos/activity_records.h"

namespace thornvale {
namespace {

struct PendingScrapsDataImpl : RefCounted, IScrapsDataImpl {
  Ref<ScrapsPaperData> GetPaperData(int) const override { return nullptr; }
  std::map<int, Ref<ScrapsPaperData>> GetPaperDataDic() const override { return {}; }
  bool IsOpen(int) const override { return false; }
  bool IsRunning(int) const override { return false; }
  bool IsDouble(int) const override { return false; }
  int GetGroupIdByInstanceId(int) const override { return 0; }
  std::pair<std::string, int> GetViewParam(int) const override { return {}; }
  void OpenView(int) override {}
};

}  // namespace

std::vector<AssetsEntry> ScrapsConst::CovertToMultAssets(const ScrapsPaper_ScoreData&, int) {
  return {};
}

bool ScrapsBattlePassDataModule::IsPopup(const Ref<EnterGame_Popup>&) const { return false; }
Ref<protos::BattlePassBean> ScrapsBattlePassDataModule::GetData(int) const { return nullptr; }

void RegisterPendingScraps(ClassRegistry& registry) {
  registry.AddNeutral<PendingScrapsDataImpl, IScrapsDataImpl>();
  registry.AddNeutral<ScrapsBattlePassDataModule>();
}

}  // namespace thornvale
