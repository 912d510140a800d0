#pragma once

#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "services/activities/activity_type.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace thornvale {

class ActivityInfo;
class IChampionImp;
class ILimitTimeActivityImp;
class IRankingCenterModule;

// What the panels and toggles of the season's view ask of it.
class IRankingActivityView {
 public:
  virtual ~IRankingActivityView() = default;
  // The view's node of that name; absent when there is none.
  virtual Handle<Node> Item(const std::string& name) const = 0;
  virtual void OnLoading(bool activity) = 0;
};

// One of the two panels under the day toggles: a group day's or the final day's.
class IRankingActivityPanel {
 public:
  virtual ~IRankingActivityPanel() = default;
  virtual void SetData(IRankingActivityView& view) = 0;
  virtual void SetActive(bool active) = 0;
  virtual void UpdateView(ActivityType type) = 0;
  virtual void RefreshView(bool first) = 0;
  virtual void OpenDesc() = 0;
};

class RankingActivityToggle;

// One face of a day toggle: its look when off, or when on.
class RankingActivityTab : public Component {
 public:
  void SetData(const RankingActivityToggle& toggle);

 private:
  void Bind();

  Handle<engine::Image> _bgImg;
  Handle<engine::Text> _titleTxt;
  Handle<Node> _lockNode, _clockNode, _recvNode, _redNode;
  bool _bound = false;
};

// A day of the season in the row of toggles; a day not started yet is locked.
class RankingActivityToggle : public Component {
 public:
  using SelectAction = Callback<void(Handle<RankingActivityToggle>)>;

  Ref<Champion_Data> championData;
  Ref<ActivityInfo> activityInfo;
  bool isGroup = false;

  bool isOn() const;
  void SetData(Ref<ActivityInfo> info, SelectAction action);
  void OnSelect();
  void UnSelect();

 protected:
  void Awake() override;

 private:
  void OnValueChange(bool value);
  void OnLockClick();

  Handle<engine::Toggle> _toggle;
  Handle<RankingActivityTab> _tab, _tab2;
  Handle<engine::Button> _lockBtn;
  SelectAction selectAction;
};

// The season's view: a toggle for each day, and the group or final panel of the day shown.
class RankingActivityView : public BasePopup,
                            public IRankingActivityView,
                            public IEnterGamePopupDataImpl {
 public:
  static constexpr char kKey[] = "RankingActivityView";

  // Set while the view was opened during a guide: the day toggles then change nothing.
  bool isInvalid = false;

  Handle<Node> Item(const std::string& name) const override { return GetDict(name); }
  void OnLoading(bool activity) override;
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return false; }

  void UpdateView(ActivityType type);
  void RefreshView(bool first);
  void RefreshTabs();
  void OnToggleChange(Handle<RankingActivityToggle> tab);
  // Whether the day is shown for the first time; the season's first showing opens its rules.
  bool IsFirst();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;

 private:
  IRankingActivityPanel& ShownPanel();
  void SwitchPanels();
  void OpenHandTimer();
  void OnHandTimer();
  void CloseHandTimer();
  bool HintIsBlocked() const;
  void OnCloseBtn();

  Injected<IChampionImp> _championImp;
  Injected<ILimitTimeActivityImp> _limitTimeImp;
  Injected<IRankingCenterModule> _rankingImpl;
  std::vector<Handle<RankingActivityToggle>> _groupTabs;
  Handle<RankingActivityToggle> _groupTab;
  IRankingActivityPanel* _groupPanel = nullptr;
  IRankingActivityPanel* _finalPanel = nullptr;
  Handle<Component> _groupPanelComponent, _finalPanelComponent;
  Handle<Node> _netLoading;
  ActivityType _activityType = ActivityType::Unknow;
  int _handTimerId = 0;
  bool _handTimer = false;
  float _handInterval = 5;
  float _handDuration = 5;
};

}  // namespace thornvale
