#pragma once

#include <string>
#include <vector>

#include "instances/time_limit_duplicate_data_module.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "ui/lists/jump_cells.h"

namespace engine {
class Tween;
}  // namespace engine

namespace thornvale {

class ActivityInfo;
class IInstanceDataModule;
class InstanceDataModuleImpl;
class JumpRootAni;
class ScrollRectDecorator;

// One island of the flat row: the main island, a map of the main line, or a duplicate's map.
struct TimeLimitDuplicateItemParam {
  int Id = 0;
  int Status = 1;       // 1 is open; a duplicate's state from the server otherwise.
  int64_t endTIme = 0;  // Server milliseconds at which a main-line island is removed; 0 for never.
  std::vector<int> deleteInstanceid;  // The islands that entering this one removes.
};

// Whether the island of `row` may be entered with `status`; else `describe` says why not.
bool IsDuplicateShowEntryOpen(int status, const Instance_Data& row, std::string* describe);

// One island of the flat row: its name and looks, why it is locked, its countdowns, and the go
// button of the selected island.
class TimeLimitDuplicateItem : public BaseItem, public IJumpCell {
 public:
  void SetDate(const TimeLimitDuplicateItemParam& param, Ref<Instance_Data> row);
  int Id() const { return _data.Id; }
  Handle<Node> GoButton() const { return _btn; }

  Handle<Node> GetRoot() override { return _root; }
  Handle<Node> GetShadow() override { return _shadow; }
  void SelectHandler(bool isSelect) override;
  bool IsCanSelect() override { return isOpen; }
  void OnDisable() override;

 private:
  void FindParts();
  void ShowLooks(const Instance_Data& row);
  void ChooseCountdown(const Instance_Data& row);
  void ShowWhereThePlayerIs();
  void ShowRemoval();
  bool IsHere() const;
  bool IsDuplicate() const;
  void Count(int seconds, std::optional<Color> color, void (TimeLimitDuplicateItem::*then)());
  void CloseCountdown();
  void Phase(const char* key);
  void OnActivityStartTime();
  void OnActivityEndTime() { ShrinkAway(); }
  void OnDeleteEndTime() { ShrinkAway(); }
  void OnActivityDealyEndTime();
  void ShrinkAway();
  void OnBtnClick();
  void EnterInstance();
  void OnDisBtnClick();
  void payDelayBtnHandler();
  Ref<InstanceDataModuleImpl> InstanceService() const;

  bool _isInit = false;
  TimeLimitDuplicateItemParam _data;
  Ref<Instance_Data> _instanceData;
  int _tableLevel = 0;
  bool isOpen = false;
  std::string describe;
  Ref<ActivityInfo> _activityInfo;
  int activityTimerid = 0;
  Ref<engine::Tween> endtween;
  Color _runingTimeTextColor{1, 1, 1, 1};
  Color _waitingTimeTextColor{};
  Vec2 _selfSizeDate{}, _selfSeleceSize{};
  Handle<Node> _root, _badge, _badgeIcon, _icon, _bg, _name, _btn, _btnText, _disBtn, _disText,
      _activities, _tileText, _activityTimer, _activityTimerText, _closeSign, _closeText, _pathP,
      _pathed, _sign, _activityItem, _selectImg, _shadow, _delayRoot, _posUp, _posDown;
};

// Every island in one scrollable row: the main island, the main line's maps and the running
// duplicates with their children, the open ones first; a tap selects one, its go button sails.
class TimeLimitDuplicateShowView : public BasePopup {
 public:
  static constexpr char kKey[] = "TimeLimitDuplicateShowView";
  static bool IsOpen(int status, int id);
  const std::vector<TimeLimitDuplicateItemParam>& Entries() const { return _allTimeLimitParams; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void openhandler(const Payload& arg);
  void CreateLocalInstance();
  void CreateRemoteInstance();
  bool AgreesWithActivities() const;
  void SpawnEntities();
  void SortOpenFirst();
  void Focus();
  void SnapTo(const Handle<Node>& target);
  void ScrollingChangedCallBack(bool scrolling);
  void OnActivitiesReply();
  void OnCloseBtnClick() { CloseView(); }
  void ondispose();

  Ref<TimeLimitDuplicateDataModule> dataModule;
  Ref<IInstanceDataModule> InstanceDataModule;
  std::vector<TimeLimitDuplicateItemParam> _allTimeLimitParams;
  std::vector<Handle<TimeLimitDuplicateItem>> _timeLimitDuplicateItemLst;
  int _snapInstanceid = 0;
  // The activities were asked for again during this opening; a rebuild does not ask twice.
  bool _activitiesAsked = false;
  Ref<JumpRootAni> _jumpRootAni;
  JumpCellAniSetting _jumpCellAniSetting;
  Handle<ScrollRectDecorator> _scrollRectDecorator;
  Handle<Node> _duplicateRoot, _scrollRect;
  Ref<engine::Tween> _focusDelay;
};

}  // namespace thornvale
