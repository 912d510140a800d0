/*
 * Runs the season's view: a row of day toggles above a group or final panel, with a hint for idle
 * players. Opening or picking a day goes through UpdateView, which shows the loading mark,
 * refreshes the toggles, switches panels and asks for the day's group; the refresh messages then
 * lead to RefreshView, which takes the mark away. _activityType and _groupTab hold the current day
 * and are shared by these steps, so the type must be set before the toggles are refreshed. The
 * hint runs on its own timer, which input restarts.
 */
#include "activities/ranking/views/ranking_activity_view.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/ranking_center_module.h"
#include "buildings/red/red_util.h"
#include "config/common_cfg.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/widgets/toggle.h"
#include "guide/arrow_helper.h"
#include "hud/strip/icon_view.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Champion.h"
#include "tables/Common.h"
#include "ui/common/tip.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kToggleSound[] = "1067";
// The row holds two numbers of seconds joined by "_": the wait before the hint, then how long it
// stays.
constexpr int kHintTimesRow = 327;
constexpr int kHintTarget = -5;
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
// While one of these is open the hint is held back and IsFirst leaves the day's first showing
// unspent.
constexpr const char* kHintBlockers[] = {"RankingActivityDescTips", "ShowRankRewardView",
                                         "RewardView"};

Ref<IRankingCenterModule> Center() { return Injected<IRankingCenterModule>(); }

bool AnyOpen(std::span<const char* const> keys) {
  return std::ranges::any_of(keys, [](const char* key) { return Game::UI()->IsOpened(key); });
}

void Show(const Handle<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// The day named by an ActivityType, an int or a text of a number; today for anything else.
ActivityType DayOf(const Payload& arg) {
  if (arg.Is<ActivityType>()) return arg.GetOr<ActivityType>();
  if (arg.Is<int>()) return static_cast<ActivityType>(arg.GetOr<int>());
  if (arg.Is<std::string>()) {
    if (const auto number = TryParseInt(arg.GetOr<std::string>()))
      return static_cast<ActivityType>(*number);
  }
  return Center()->GetTodayActivityType();
}

}  // namespace

void RankingActivityTab::Bind() {
  if (_bound) return;
  _bound = true;
  const Handle<Node> node = GetNode();
  _bgImg = node->Find<Image>("mask/icon");
  _titleTxt = node->Find<Text>("TitleLabel");
  _lockNode = node->Find("LockImage");
  _clockNode = node->Find("ClockImage");
  _recvNode = node->Find("RecvImage");
  _redNode = node->Find("Red_Node__");
  for (const Handle<Node>& hidden : {_clockNode, _recvNode, _redNode}) Show(hidden, false);
}

void RankingActivityTab::SetData(const RankingActivityToggle& toggle) {
  Bind();
  // Without a table row the type is -1, which stands for no day in the lookups below.
  const auto type = static_cast<ActivityType>(toggle.championData ? toggle.championData->Type : -1);
  const int day = Center()->GetRankingDayIndex(type);
  if (toggle.championData) LoadSprite(_bgImg, toggle.championData->ImageUrl);
  // The index counts from 0 and the text keys from 1, so the first day reads "7_day_1".
  if (_titleTxt) _titleTxt->SetText(Game::Localize(fmt::format("7_day_{}", day + 1)));
  // 1 shows the lock, 0 the clock and -1 the received mark. A toggle without activity info counts
  // as 1, so it looks locked.
  const int today = toggle.activityInfo ? toggle.activityInfo->ActivityData().Today() : 1;
  Show(_lockNode, today == 1);
  Show(_clockNode, today == 0);
  Show(_recvNode, today == -1);
  RedUtil::SetRedNum(GetNode(), Center()->GetRedNum(static_cast<int>(type)) > 0, 0, 0, 1, false);
}

void RankingActivityToggle::Awake() {
  Component::Awake();
  _toggle = Get<Toggle>();
  const Handle<Node> node = GetNode();
  if (node->ChildCount() > 1) {
    _tab = node->Child(0)->GetOrAdd<RankingActivityTab>();
    _tab2 = node->Child(1)->GetOrAdd<RankingActivityTab>();
  }
  _lockBtn = node->Find<Button>("LockButton");
  // The listener added below hears only later changes, so the starting faces are set here: the
  // first child for off, the second for on.
  if (_tab && _tab2) {
    _tab->GetNode()->SetActive(!isOn());
    _tab2->GetNode()->SetActive(isOn());
  }
  if (_toggle) _toggle->onValueChanged.Add({this, &RankingActivityToggle::OnValueChange});
  SetOnClick(_lockBtn, {this, &RankingActivityToggle::OnLockClick});
}

bool RankingActivityToggle::isOn() const { return _toggle && _toggle->IsOn(); }

void RankingActivityToggle::SetData(Ref<ActivityInfo> info, SelectAction action) {
  activityInfo = std::move(info);
  selectAction = std::move(action);
  const auto type = static_cast<ActivityType>(activityInfo->activityDataInfo->activityType);
  championData = Center()->QueryChampion_Data(static_cast<int>(type));
  isGroup = Center()->IsGroupRankingActivity(type);
  if (_tab) _tab->SetData(*this);
  if (_tab2) _tab2->SetData(*this);
  if (_lockBtn) _lockBtn->GetNode()->SetActive(activityInfo->ActivityData().Today() > 0);
}

void RankingActivityToggle::OnSelect() {
  if (_toggle && !_toggle->IsOn()) _toggle->SetOn(true);
}

void RankingActivityToggle::UnSelect() {
  if (_toggle && _toggle->IsOn()) _toggle->SetOn(false);
}

void RankingActivityToggle::OnValueChange(bool value) {
  const auto view = FindOpenView<RankingActivityView>();
  // Returning here also skips the sound and the change of faces, so during a guide the toggle's
  // look stays with the day that was opened.
  if (view && view->isInvalid) return;
  if (value) PlayUISound(kToggleSound);
  Show(_tab ? _tab->GetNode() : Handle<Node>(), !value);
  Show(_tab2 ? _tab2->GetNode() : Handle<Node>(), value);
  // Runs for switching off as well as on; OnToggleChange ignores the toggle that went off.
  if (selectAction) selectAction(Handle<RankingActivityToggle>(this));
}

void RankingActivityToggle::OnLockClick() { Tip::TL("7_7ActivityNoTime"); }

void RankingActivityView::InitUI() {
  _groupTabs.clear();
  if (const Handle<Node> group = Find("ToggleGroup")) {
    // Child order matters: RefreshTabs matches the toggles to the season's days by position.
    for (int i = 0; i < group->ChildCount(); ++i) {
      if (const auto toggle = group->Child(i)->Get<RankingActivityToggle>())
        _groupTabs.push_back(toggle);
    }
  }
  _groupTab = Find<RankingActivityToggle>("GroupTog");
  // Both panels must be found, since ShownPanel, SwitchPanels and IsFirst use these pointers
  // without a check.
  _groupPanel = ContractOf<IRankingActivityPanel>(Find("GroupShow"), _groupPanelComponent);
  _finalPanel = ContractOf<IRankingActivityPanel>(Find("TotalShow"), _finalPanelComponent);
  if (_groupPanel) _groupPanel->SetData(*this);
  if (_finalPanel) _finalPanel->SetData(*this);
  _netLoading = Find("NetLoading");
  SetOnClick(Find<Button>("CloseBtn"), {this, &RankingActivityView::OnCloseBtn});
  const auto row = Common_items::Get(kHintTimesRow);
  const auto times = row ? Split(row->value, '_') : std::vector<std::string>{};
  // "8_3" gives a wait of 8 and a showing of 3 seconds. A part that is no number becomes 5, and a
  // text without exactly two parts keeps the defaults.
  if (times.size() == 2) {
    _handInterval = static_cast<float>(TryParseInt(times[0]).value_or(5));
    _handDuration = static_cast<float>(TryParseInt(times[1]).value_or(5));
  }
}

void RankingActivityView::onOpen(const Payload& arg) {
  // The messages are bound before UpdateView sends its request, so that even an immediate answer
  // is heard. Only the group message asks IsFirst, because asking can use up the first showing.
  BindEvent(LocalMessageType::RefreshChampionRank, {this, [this] { RefreshView(false); }});
  BindEvent(LocalMessageType::RefreshChampionGroup, {this, [this] { RefreshView(IsFirst()); }});
  BindEvent(LocalMessageType::RefreshRankingCenterUI, {this, [this] { CloseView(); }});
  UpdateView(DayOf(arg));
  // Set after UpdateView, since OnValueChange ignores changes while it is set and the opened day's
  // toggle must still be able to switch.
  if (GuideRuns()) isInvalid = true;
}

void RankingActivityView::OnLoading(bool activity) { Show(_netLoading, activity); }

IRankingActivityPanel& RankingActivityView::ShownPanel() {
  return _groupTab && _groupTab->isGroup ? *_groupPanel : *_finalPanel;
}

void RankingActivityView::SwitchPanels() {
  const bool group = _groupTab && _groupTab->isGroup;
  _groupPanel->SetActive(group);
  _finalPanel->SetActive(!group);
}

// Order counts: RefreshTabs picks _groupTab by _activityType, and SwitchPanels and ShownPanel then
// read isGroup from that toggle. The request goes last, when the panel is ready for its answer.
void RankingActivityView::UpdateView(ActivityType type) {
  _activityType = type;
  if (!Center()->IsRankingActivity(type)) return CloseView();
  OnLoading(true);
  RefreshTabs();
  SwitchPanels();
  ShownPanel().UpdateView(type);
  _championImp->ReqGroup(type);
  OpenHandTimer();
}

void RankingActivityView::RefreshView(bool first) {
  OnLoading(false);
  RefreshTabs();
  SwitchPanels();
  ShownPanel().RefreshView(first);
}

// Toggles past the season's days stay hidden.
void RankingActivityView::RefreshTabs() {
  const auto& days = Center()->activityTypes();
  for (size_t i = 0; i < _groupTabs.size(); ++i) {
    const auto info = i < days.size() ? _limitTimeImp->GetActivityInfo(days[i], 0) : nullptr;
    if (i >= days.size()) _groupTabs[i]->GetNode()->SetActive(false);
    // A day within the season but without info keeps its toggle as it was.
    if (!info) continue;
    _groupTabs[i]->GetNode()->SetActive(true);
    _groupTabs[i]->SetData(info, {this, &RankingActivityView::OnToggleChange});
  }
  for (const auto& toggle : _groupTabs) {
    // Runs after the loop above because SetData is what fills championData.
    if (toggle->championData && toggle->championData->Type == static_cast<int>(_activityType)) {
      _groupTab = toggle;
      toggle->OnSelect();
      break;
    }
  }
}

void RankingActivityView::OnToggleChange(Handle<RankingActivityToggle> tab) {
  if (!tab || !tab->isOn() || !tab->championData) return;
  _groupTab = tab;
  // The check stops a loop: RefreshTabs selects the toggle of the current day, and the change that
  // this reports must not start UpdateView again.
  if (tab->championData->Type != static_cast<int>(_activityType))
    UpdateView(static_cast<ActivityType>(tab->championData->Type));
}

// Asking has effects: it marks the season or the day as opened, so a repeated call can answer
// differently. The season's first showing on a group day opens the rules and returns false without
// marking the day, which leaves the day's own first showing for a later refresh.
bool RankingActivityView::IsFirst() {
  if (GuideRuns()) return false;
  if (Center()->IsFirst()) {
    Center()->FirstOpen();
    if (Center()->IsGroupRankingActivity(_activityType)) {
      _groupPanel->OpenDesc();
      return false;
    }
  }
  const int type = static_cast<int>(_activityType);
  if (AnyOpen(kHintBlockers) || !Center()->IsFirst(type)) return false;
  Center()->FirstOpen(type);
  return true;
}

// Leaves _handTimer alone, which lets OnUpdate start a new wait once input stops.
void RankingActivityView::CloseHandTimer() {
  if (_handTimerId != 0) RemoveOneTimer(_handTimerId);
  _handTimerId = 0;
}

void RankingActivityView::OpenHandTimer() {
  CloseHandTimer();
  // _handTimer says whether this day wants the hint at all; _handTimerId says whether a wait is
  // running.
  _handTimer = Center()->IsTodayActivityType(_activityType) &&
               Center()->IsGroupRankingActivity(_activityType);
  if (_handTimer)
    _handTimerId = RegTimerOneWithSecond(_handInterval, {this, [this] { OnHandTimer(); }});
}

bool RankingActivityView::HintIsBlocked() const {
  return AnyOpen(kHintBlockers) || GuideRuns() ||
         Center()->GetActivityState(_activityType) != ActivityState::Starting;
}

// The hint repeats while the player stays idle; each showing lasts _handDuration.
void RankingActivityView::OnHandTimer() {
  // This timer has fired, so its id is cleared before anything could try to remove it. The day is
  // checked again because today may have changed during the wait.
  _handTimerId = 0;
  _handTimer = Center()->IsTodayActivityType(_activityType) &&
               Center()->IsGroupRankingActivity(_activityType);
  if (!_handTimer) return;
  // The next turn is set before the block check, so a blocked turn skips one showing and not the
  // rest. Adding the duration keeps the pause even: with 5 and 5 the hint shows at 5 to 10
  // seconds, then 15 to 20.
  _handTimerId =
      RegTimerOneWithSecond(_handInterval + _handDuration, {this, [this] { OnHandTimer(); }});
  if (HintIsBlocked()) return;
  ArrowHelper::Handle_To_UI_Only(kKey, kHintTarget);
  RegTimerOneWithSecond(_handDuration, {this, [] { CloseView(kArrowView); }});
}

void RankingActivityView::OnUpdate(float, float) {
  if (!_handTimer) return;
  // Input held over several frames keeps the timer closed, so the wait counts from the first frame
  // without input.
  if (!Input::Keystrokes().empty() || Input::TouchCount() > 0 || Input::PointerHeld()) {
    CloseHandTimer();
  } else if (_handTimerId == 0) {
    OpenHandTimer();
  }
}

void RankingActivityView::OnCloseBtn() {
  if (GuideRuns()) return;
  PlayNormalUIBtnSound();
  CloseView();
}

void RankingActivityView::onClose() {
  RewardTips::Close();
  isInvalid = false;
  // Cleared so that OnUpdate cannot open the timer again after it is closed here.
  _handTimer = false;
  CloseHandTimer();
  if (!GuideRuns()) CloseView(kArrowView);
  BasePopup::onClose();
}

}  // namespace thornvale
