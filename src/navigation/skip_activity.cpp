#include "activities/limit_time_activity.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/crops/plant_data_module.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/world_util.h"

namespace thornvale {
namespace {

constexpr int kLimitTimeTask = 4030003;
constexpr char kLimitTimeView[] = "TimeLimitActivityView";
constexpr float kFieldArrowRise = 0.5f;

enum ActivitySkipKind {
  kToBuilding = 1,
  kToView = 2,
  kToField = 3,
  kToAnyBuilding = 4,
  kToElves = 5
};

void PointAtTheLimitTimeTask() {
  ArrowSetting setting =
      ArrowSetting::Create(ArrowType::Arrow, ArrowDir::Center, ArrowAnchors::DirRight);
  setting.DelayedTime = 2;
  setting.SetOffset({70, 0});
  ArrowHelper::Handle_To_UI_Only("MainTaskView", kLimitTimeTask, setting);
}

void OpenActivityView(const std::vector<std::string>& parts) {
  if (parts.size() < 3) {
    OpenView(parts.at(1));
  } else if (parts[1] == kLimitTimeView &&
             Injected<IMainTaskModule>()->GetMainTaskById(kLimitTimeTask)) {
    PointAtTheLimitTimeTask();
  } else {
    OpenView(parts[1], parts[2]);
  }
}

// The first field whose crop is ripe; else the last without a crop; else the first.
Ref<BuildingData> ChooseField(const std::vector<Ref<BuildingData>>& fields) {
  const auto plants = Injected<IPlantDataModule>();
  const int64_t now = TimeUtil::GetNowTimeStamp();
  Ref<BuildingData> chosen = fields.front();
  for (const Ref<BuildingData>& field : fields) {
    const Ref<PlantData> plant = plants->GetData(field->sid);
    if (!plant) {
      chosen = field;
    } else if (plant->endTime < now) {
      return field;
    }
  }
  return chosen;
}

bool ToField(int cid) {
  const auto fields = Injected<IBuildingDataModule>()->GetBuildingsByCid(cid, true);
  if (fields.empty()) {
    skip_moves::TipKey("Exl_Activity_tips");
    return true;
  }
  const Vec3 at =
      WorldUtil::CellPos2WorldPos(ChooseField(fields)->Cell()) + Vec3(0, kFieldArrowRise, 0);
  skip_moves::GlideAndPoint(at, ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
  return true;
}

bool ToFishOrBuilding(ActivityType type, int cid) {
  if (!ILimitTimeActivityImp::IsFishingActivityType(type) &&
      !ILimitTimeActivityImp::IsFishingTournamentActivityType(type))
    return Skip::Helper()->SkipToBuilding(cid, true);
  return skip_moves::PointAtShoal();
}

bool ToAnyOf(const std::string& cids) {
  const auto helper = Skip::Helper();
  std::vector<int> kinds;
  for (const std::string& part : Split(cids, '|')) {
    if (const std::optional<int> cid = TryParseInt(part)) kinds.push_back(*cid);
  }
  for (const int cid : kinds) {
    if (helper->SkipToBuilding(cid, false)) return true;
  }
  for (const int cid : kinds) {
    if (helper->SkipSimulationBuilding(cid, true)) return true;
  }
  return false;
}

// Whether the activity's skip took the player somewhere; kinds 2 and 3 always end the matter.
bool RunActivitySkip(ActivityType type, const std::vector<std::string>& parts) {
  const int kind = TryParseInt(parts.front()).value_or(0);
  const auto argument = [&parts] { return parts.size() > 1 ? parts[1] : std::string(); };
  switch (kind) {
    case kToBuilding:
      return ToFishOrBuilding(type, TryParseInt(argument()).value_or(0));
    case kToView:
      OpenActivityView(parts);
      return true;
    case kToField:
      return ToField(TryParseInt(argument()).value_or(0));
    case kToAnyBuilding:
      return ToAnyOf(argument());
    case kToElves:
      return Skip::Helper()->SkipToElves(true);
    default:
      return false;
  }
}

}  // namespace

bool Skip::ByActivity(ActivityType type, int instanceId, bool showSkipTip, bool) {
  const Ref<LimitTimeActivity_LimitTime> row =
      Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, instanceId);
  if (!row || row->skip.empty()) return false;
  if (RunActivitySkip(type, Split(row->skip, '_'))) return true;
  if (!showSkipTip) return false;
  const bool here = instanceId == Injected<IInstanceDataModule>()->InstanceId();
  skip_moves::TipKey(here ? "TimeLimitDuplicateAwardView_skipDesc" : row->skipTip);
  return false;
}

}  // namespace thornvale
