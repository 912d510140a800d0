#pragma once

#include <map>
#include <optional>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// The hub's registry: which entries each page lists, whose module answers for each, and the two
// red counts of the HUD's hub icons. It also decides the login popups that open the hub.
class OperatingCenterDataModule : public SystemDataModule,
                                  public IOperatingCenterImp,
                                  public IEnterGamePopupDataImpl,
                                  public IEnterGamePopupParamImpl {
 public:
  std::vector<Entry> Get(OperatingUIType page) const override;
  Ref<OperatingCenter_Data> GetTableDataSingle(OperatingItemType itemType) const override;
  int GetRedPointNum(OperatingItemType itemType) const override;
  OperatingItemType CurOperatingItemType() const override { return _curOperatingItemType; }
  void SetCurOperatingItemType(OperatingItemType itemType) override {
    _curOperatingItemType = itemType;
  }
  bool isOperatingCenterViewEffect() const override { return _viewEffect; }
  void SetOperatingCenterViewEffect(bool playing) override { _viewEffect = playing; }
  void SetOperatingCenterCloseAct(const OperatingCenterViewData& actData) override;
  void CallOperatingCenterCloseAct() override;

  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override { _openData.clear(); }

 private:
  struct OperactingCenterData {
    Ref<OperatingCenter_Data> data;
    Ref<SystemDataModule> module;  // Null when the row names no module that answers for it.
  };
  using Page = OrderedMap<int, OperactingCenterData>;

  static const IOperatingCenterDataImp* Answerer(const OperactingCenterData& entry);
  static bool IsOpen(const OperactingCenterData& entry);
  static bool IsRed(const OperactingCenterData& entry);
  void RegisterRedCounts();

  std::vector<Ref<OperatingCenter_Data>> _tableData;
  std::map<int, Page> _openData;
  OperatingItemType _curOperatingItemType = OperatingItemType::None;
  bool _viewEffect = false;
  std::optional<OperatingCenterViewData> OperatingCenterCloseAct;
};

}  // namespace thornvale
