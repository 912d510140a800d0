#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// Walks the popups after a login: the types of EnterGame_PopupType by priority, and in each the
// rows of EnterGame_Popup whose deciding module has something to show, one view at a time. It runs
// once a login, not within the server's cooldown and never at level 1, and it always ends.
class EnterGamePopupModule : public SystemDataModule,
                             public IEnterGamePopupImpl,
                             public IEnterGamePopupDataImpl {
 public:
  EnterGamePopupModule();

  bool IsEnabled() const override { return true; }
  bool FirstTime() const override { return _firstTime; }
  Ref<EnterGame_PopupType> PopupType() const override { return _popupType; }
  Ref<EnterGame_Popup> Popup() const override { return _popup; }
  bool PopupNext() override;
  bool HasTimes(const Ref<EnterGame_Popup>& popup, const std::string& subkey) override;
  void Interrupt() override;
  bool IsGuidePriority() const override;
  // The rows that name this module: the prosperity introduction.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  // The paid offer that showed last for this player, or id when none has shown yet.
  int GetType5Id(int id) const;

  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ShutDown() override { Reset(true); }

 private:
  using Rows = std::vector<Ref<EnterGame_Popup>>;

  void Reset(bool includeCollections);
  void LoadTables();
  void LinkDeciders();
  void OnLogin();
  void OnStartup();
  void PopupWindow();
  bool PopupWindow(const Ref<EnterGame_PopupType>& popupType);
  Ref<EnterGame_Popup> NextEligible(const Rows& rows, size_t from);
  void Show(const Ref<EnterGame_Popup>& row);
  void AdvanceType();
  void WalkAfterDelay();
  bool IsBeBeingPopup() const;
  // A popup open, or a guide running: the next one waits for it.
  bool MustWait() const;
  bool IsLevelLimit(const EnterGame_Popup& row) const;
  bool HasTimesPerDay(const EnterGame_Popup& row);
  std::string CounterKey(int rowId) const;
  std::string LastPayKey() const;

  // The paid offers: one PayFirst row and at most two Pay rows each run, in turn.
  void InitSpecialPopup();
  Ref<EnterGame_Popup> GetPlayFistItem(const Rows& rows);
  Rows GetPlayCommonItems(const Rows& rows);
  bool IsRotationEligible(const EnterGame_Popup& row, const std::vector<int>& had) const;
  int64_t StartOverPeriod() const;
  bool StartOverIfDue(std::vector<int>& had, const char* timeKey);
  void AddPayFirstHadPopupList(int id);
  void AddPayCommonHadPopupList(int id);
  void SavePayFirstPopupList();
  void SavePayCommonPopupList();
  void GetPayFirstPopupList();
  void GetPayCommonPopupList();

  // By priority; of two types with one priority only the first.
  std::map<int, Ref<EnterGame_PopupType>> _popupTypes;
  std::map<int, Rows> _popupModels;
  std::map<int, Ref<SystemDataModule>> _dataModules;
  OrderedMap<std::string, Ref<EnterGame_Popup>> _popupUIModels;
  std::vector<int> _payFirstHadPopupList, _payConmonHadPopupList;
  bool _payFirstInitial = false;
  bool _popupNext = false;
  int _walkTimer = 0;
  int64_t _lastTicks = 0;
  Ref<EnterGame_PopupType> _guideType;
  bool _firstTime = true;
  Ref<EnterGame_PopupType> _popupType;
  Ref<EnterGame_Popup> _popup;
};

}  // namespace thornvale
