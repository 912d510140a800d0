/*
 * Shows a score ladder's progress from the total last shown to the new one, and then the rewards
 * paid for the levels passed. onOpen resets the layout and gathers the group's rows by level;
 * RefreshSlider draws OldTotalExp and, if NewTotalExp differs, starts the coroutine
 * PlaySliderTween. The claim goes out before the animation, and its reply merely sets
 * _isWaitShowRewardView, which the coroutine takes up at its own steps. While _isSliderTweenPlay
 * is set, the close and confirm buttons do nothing. onClose clears the state that the next opening
 * would otherwise inherit.
 */
#include "activities/score/views/score_ladder_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/score/elf_temple_data_module.h"
#include "activities/score/views/sanctuary_term.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/slider.h"
#include "net/net_response_package.h"
#include "services/platform/sdk_service.h"
#include "tables/ElvesSanctuary.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// Both the PeopleTrans_ and the GroupId nodes are numbered from 1 to this count, and both hiding
// loops rely on it.
constexpr int kFrames = 5;
constexpr float kShowTaskAfter = 0.6f;
constexpr float kHideTaskAfter = 5;
constexpr float kFillSeconds = 0.3f;
constexpr float kLevelFillDelay = 0.5f;
constexpr float kLevelFillSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kNextSeconds = 0.2f;
// Times the grand reward's glide and also the coroutine's wait for it, so the bar goes on when the
// glide is over.
constexpr float kCornerSeconds = 0.4f;
constexpr float kGrandPop = 0.6f;
// The scale at which the grand reward rests in the corner, and to which its pop returns.
constexpr float kGrandRest = 0.4f;
// The grand reward at the end of the slider, and in the corner once the last level shows.
constexpr Vec3 kGrandInSlot{0, 0, 0};
constexpr Vec3 kGrandInCorner{318, 171, 0};
constexpr ScoreLadderView::IconPlace kPlainIcon{{0, 25}, 128};
constexpr ScoreLadderView::IconPlace kBoxIcon{{0, 20}, 120};
constexpr float kPreviewStep = 150;
// Both ladders' cells.
constexpr char kTaskCell[] = "Prefab/UI/ElfTempleView/ElfTempleTaskItem";
constexpr char kRewardCell[] = "Prefab/UI/ElfTempleView/ElfTempleRewardItem";
constexpr char kBoxPicture[] = "Atlas/ElfTemple%ElfTemple.{0}";
// The kinds of task of the term's table.

std::string Fraction(int inside, int size) { return Format("{0}/{1}", inside, size); }

// Setting an active node active again changes nothing, so the effect is switched off first to
// start over.
void Replay(Handle<Node> effect) {
  SelfSetActive(effect, false);
  SelfSetActive(effect, true);
}

bool EnterGamePopupShows() { return static_cast<bool>(Injected<IEnterGamePopupImpl>()->Popup()); }

}  // namespace

void ElfTempleRewardItem::SetData(AssetsType assetsType, int id, int count) {
  const Handle<Image> icon = Find<Image>("RewardIcon");
  // A currency's id must be cast to pick the currency overload of LoadSprite; left as a number it
  // would be looked up in the other way.
  if (assetsType == AssetsType::Currency) {
    LoadSprite(icon, static_cast<CurrencyType>(id));
  } else {
    LoadSprite(icon, id);
  }
  Find<Text>("RewardNumText")->SetText(std::to_string(count));
}

void ElfTempleTaskItem::SetData(const Ref<ElvesSanctuary_Term>& task) {
  ShowSanctuaryTerm(Find<Image>("TaskIcon"), Find<Text>("TaskDesText"), *task);
  OnClick("TaskIcon", {this, &ElfTempleTaskItem::JumpBtnDun});
  OnClick("TaskIconJump", {this, &ElfTempleTaskItem::JumpBtnDun});
}

// Both ladders use this cell, so whichever of the two views is open is closed before the jump.
// While an enter-game popup is up the press does nothing.
void ElfTempleTaskItem::JumpBtnDun() {
  if (EnterGamePopupShows()) return;
  for (const char* view : {"AdorablePetSanctuaryView", "ElfTempleView"}) {
    if (UIManager::Instance()->IsOpened(view)) BaseUIView::CloseView(view);
  }
  OpenView("InstanceEntryView");
}

void ScoreLadderView::InitUI() {
  _expSlider = Find<Slider>("ExpSlider");
  _finalRewardObj = GetDict("FinalRewardTrans");
  _finalRewardBG = GetDict("FinalRewardBG");
  _smallRewardObj = GetDict("SmallRewardTrans");
}

// The node may be reused after an opening that moved the grand reward to the corner and hid the
// slot, so parent, position, scale and visibility are put back before anything is drawn.
void ScoreLadderView::onOpen(const Payload&) {
  // Comes first, because the steps below and the event bindings read the module.
  _module = Module();
  _finalRewardObj->SetParent(_finalRewardBG, Keep::Local);
  SelfSetActive(_smallRewardObj, true);
  SelfSetActive(_finalRewardBG, true);
  _finalRewardObj->SetLocalPosition(kGrandInSlot);
  _finalRewardObj->SetLocalScale(1);
  _smallRewardObj->SetLocalScale(1);
  AfterSlotReset();
  // The view is now open, so a request postponed by the HUD icon is fulfilled and must not open it
  // again.
  _module->IsWaitOpenElfTemple = false;
  OnClick("ShowTaskBtn", {this, &ScoreLadderView::ToggleTaskView});
  OnClick("ShowRewardBtn", {this, &ScoreLadderView::OnRewardButton});
  OnClick("CloseBtn", {this, [this] {
                         if (!_isSliderTweenPlay) CloseView();
                       }});
  OnClick("SureBtn", {this, &ScoreLadderView::OnSureButton});
  OnClick("taskCloseBtn", {this, &ScoreLadderView::HideTaskView});
  GetAllRewradByGroupID();
  // A group without rows draws nothing, since DrawShownState takes the last row without a check.
  if (!_curAllRewardDic.empty()) {
    RefreshSlider();
    TimeRefresh();
  }
  // The request is used up as it is read, so only this opening unfolds the task panel by itself.
  if (std::exchange(_module->IsOpenShowTask, false)) {
    // The id is kept so that onClose can cancel the timer, and it goes back to 0 once the timer
    // has fired.
    _showTaskTimerID = Timer::OpenOneTimerWithSecond(kShowTaskAfter, {this, [this](const Payload&) {
                                                                        _showTaskTimerID = 0;
                                                                        ToggleTaskView();
                                                                      }});
  }
}

// Needs _module to be set already, since the ladder's type decides which reply is bound.
void ScoreLadderView::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(LimitActivityStateChange,
            {this, [this](const EventObject&) {
               if (Injected<ILimitTimeActivityImp>()->GetActivityState(_module->Rules().type, 0) ==
                   ActivityState::Close) {
                 return CloseView();
               }
               TimeRefresh();
             }});
  BindEvent(TouchScreen,
            {this, [this](const EventObject&) {
               const Handle<Node> touched = PointerDispatcher::Current().Selected();
               const std::string name = touched ? touched->name : "";
               // The buttons are left out because their own handlers deal with the preview: were
               // it hidden by the touch on ShowRewardBtn, the click's toggle would bring it
               // straight back. TaskScroll is left out too, so scrolling leaves it alone.
               if (name != "ShowTaskBtn" && name != "ShowRewardBtn" && name != "TaskScroll")
                 HideRewardPreview();
             }});
  // Brings back the confirm button that OpenPaid hides.
  BindEvent(RewardHoed,
            {this, [this](const EventObject&) { SelfSetActive(GetDict("SureBtn"), true); }});
  // The two ladders get their replies under different ids but share one handler.
  BindEvent(_module->Rules().type == ActivityType::ElfTemple ? 8211 : 8289,
            {this, &ScoreLadderView::OnClaimReply});
}

// A blind box takes precedence over RewardItemTeam and counts as one item.
AssetsEntry ScoreLadderView::RewardOf(const ElvesSanctuary_Data& row) {
  if (!row.BlindBoxID.empty()) return AssetsEntry::OfItem(ParseInt(row.BlindBoxID), 1);
  return CovertToAssets(row.RewardItemTeam);
}

// Turns a total into level, score inside and size. With ends of 100 and 250, a total of 130 gives
// {2, 30, 150}, 100 gives {2, 0, 150}, and 250 or more gives {2, 150, 150}. The rows must come in
// rising order, because the previous end is subtracted; without a match the result is empty.
ScoreLadderView::LevelValue ScoreLadderView::GetCfgValue(int exp) const {
  const auto [top, topRow] = _module->GetCurGroupMaxData();
  if (topRow && exp >= top) return {topRow->Level, topRow->Experience, topRow->Experience};
  int before = 0;
  for (const auto& row : _module->GroupRows()) {
    if (exp < row->AllExperience) {
      return {row->Level, row->Level == 1 ? exp : exp - before, row->Experience};
    }
    before = row->AllExperience;
  }
  return {};
}

// Fills the level dictionary, where the first row of a level wins, and then dresses the view from
// the group's config, where the last match wins. Without a config the rows are still there and
// only the dressing is left out.
void ScoreLadderView::GetAllRewradByGroupID() {
  for (const auto& row : _module->GroupRows()) {
    if (!_curAllRewardDic.contains(row->Level)) _curAllRewardDic[row->Level] = row;
  }
  configCfg = nullptr;
  for (const auto& row : ElvesSanctuary_Config::All()) {
    if (row->GroupId == _module->giftGroupId) configCfg = row;
  }
  if (!configCfg) return;
  // The figures share the same place in turn, so they are all hidden before the configured one is
  // shown.
  for (int index = 1; index <= kFrames; ++index)
    SelfSetActive(GetDict("PeopleTrans_" + std::to_string(index)), false);
  SelfSetActive(GetDict(configCfg->Character), true);
  if (!configCfg->Prix.empty()) LoadSprite(Find<Image>("GrandPrize"), configCfg->Prix);
  LoadSprite(Find<Image>("Background"), configCfg->Background);
  HideFrames();
  Handle<Node> frame = GetDict(configCfg->Window);
  // A Window name that matches no node falls back to the first frame.
  if (!frame) frame = GetDict("GroupId1");
  SelfSetActive(frame, true);
  if (const auto title = frame ? frame->FindDeep<Text>("Function_name") : nullptr)
    title->SetText(Game::Localize(configCfg->name));
  AfterFrame(configCfg->Window);
  Find<Text>("Function_tips")->SetText(Game::Localize(configCfg->Tip1));
  LoadSprite(Find<Image>("ShowTaskBtn"), _module->scoreID);
}

void ScoreLadderView::HideFrames() {
  for (int index = 1; index <= kFrames; ++index)
    SelfSetActive(GetDict("GroupId" + std::to_string(index)), false);
}

// Draws the old total without movement and sets _lastCfgReward, _oldLv and _oldCfgReward, on which
// the later steps depend. The dictionary must not be empty.
void ScoreLadderView::DrawShownState() {
  _lastCfgReward = _curAllRewardDic.Values().back();
  const AssetsEntry grand = RewardOf(*_lastCfgReward);
  const int grandCount = _lastCfgReward->BlindBoxID.empty() ? grand.count : 1;
  Find<Text>("FinalRewardNumText")->SetText(std::to_string(grandCount));
  SelfSetActive(GetDict("FinalRewardNumText"), grandCount > 1);
  const int top = _lastCfgReward->AllExperience;
  // Both totals are held at the top: with a top of 250, totals of 260 and 300 both become 250, so
  // no progress is played where there is none to see.
  _module->NewTotalExp = std::min(_module->NewTotalExp, top);
  _module->OldTotalExp = std::min(_module->OldTotalExp, top);
  SelfSetActive(_smallRewardObj, true);
  const LevelValue shown = GetCfgValue(_module->OldTotalExp);
  _oldLv = shown.level;
  // Runs after the small reward is shown above, since at the last level this hides it again.
  if (_oldLv >= _lastCfgReward->Level) PlaceGrandRewardInCorner();
  _oldCfgReward = _curAllRewardDic.GetOr(_oldLv);
  // A level of size 0 shows a full bar instead of dividing by zero.
  _expSlider->SetValueSilently(shown.size > 0 ? static_cast<float>(shown.inside) / shown.size : 1);
  Find<Text>("ExpText")->SetText(Fraction(shown.inside, shown.size));
  if (_oldCfgReward) RefreshShowReward(_oldCfgReward);
}

Vec3 ScoreLadderView::GrandRewardCorner() const { return kGrandInCorner; }

// The grand reward is a child of the slot that is hidden here, so it must leave it first to stay
// visible. Its local values may be kept, as position and scale are set outright below.
void ScoreLadderView::PlaceGrandRewardInCorner() {
  _finalRewardObj->SetParent(_finalRewardBG->Parent(), Keep::Local);
  SelfSetActive(_smallRewardObj, false);
  SelfSetActive(_finalRewardBG, false);
  _finalRewardObj->SetLocalPosition(GrandRewardCorner());
  _finalRewardObj->SetLocalScale(kGrandRest);
}

ScoreLadderView::IconPlace ScoreLadderView::RewardIconPlace(bool box) const {
  return box ? kBoxIcon : kPlainIcon;
}

void ScoreLadderView::RefreshSlider() {
  DrawShownState();
  if (_module->OldTotalExp == _module->NewTotalExp) return;
  const LevelValue shown = GetCfgValue(_module->OldTotalExp);
  // The old total is read into shown first and then overwritten before the animation runs. Closing
  // halfway therefore does not play the same progress again at the next opening.
  _module->OldTotalExp = _module->NewTotalExp;
  const LevelValue target = GetCfgValue(_module->NewTotalExp);
  _newLv = target.level;
  _newExp = target.inside;
  _newCfgReward = _curAllRewardDic.GetOr(_newLv);
  StartProgress(shown, target);
}

void ScoreLadderView::StartProgress(LevelValue shown, LevelValue target) {
  const bool reachedTop = _module->NewTotalExp >= _lastCfgReward->AllExperience;
  // A reward is due when a level was passed or the top was reached. From 130 to 250 with a top of
  // 250 the level stays 2, and only the second condition catches it; from 130 to 200 nothing is
  // claimed.
  if (_newLv != _oldLv || reachedTop) {
    _module->GetElvesSanctuaryReward();
    // The HUD icon listens for this and checks anew whether it should still show.
    if (reachedTop) DispatchEvent(LocalMessageType::ElfTempleGetedMaxReward);
  }
  StartRoutine(PlaySliderTween(shown, target));
}

// A row with a RewardItem shows a box picture, and its button opens the preview of the contents;
// other rows show the reward itself with its count.
void ScoreLadderView::RefreshShowReward(const Ref<ElvesSanctuary_Data>& cfgReward) {
  const AssetsEntry reward = RewardOf(*cfgReward);
  const Handle<Image> image = Find<Image>("ItemImage");
  const bool box = !cfgReward->RewardItem.empty();
  const IconPlace place = RewardIconPlace(box);
  image->GetNode()->SetAnchoredPosition(place.position);
  image->GetNode()->SetSizeDelta({place.size, place.size});
  Find<Button>("ShowRewardBtn")->SetEnabled(box);
  SelfSetActive(GetDict("BoxTipImage"), box);
  SelfSetActive(GetDict("ItemNumText"), !box);
  if (box) {
    LoadSprite(image, Format(kBoxPicture, cfgReward->RewardItem));
  } else {
    // The former picture is taken away first, so it is not left standing for the new reward if the
    // load brings none.
    image->sprite = nullptr;
    LoadSprite(image, reward.type, reward.id);
  }
  Find<Text>("ItemNumText")->SetText(std::to_string(reward.count));
  AfterShowReward(reward);
}

void ScoreLadderView::TimeRefresh() {
  const int timer = Injected<ILimitTimeActivityImp>()->ActivityTimeID(_module->Rules().type, 0);
  // Without a running timer the text is left as it is.
  if (timer > 0) AddTimerComponent(GetDict("TimeText"), timer, true, "");
}

// One completion for each level passed; the paid rewards show when the target level comes on
// display, or after the grand reward's pop once the top was reached.
Task<> ScoreLadderView::PlaySliderTween(LevelValue shown, LevelValue target) {
  // Keeps the view alive while the coroutine is suspended between steps.
  const Ref<ScoreLadderView> self(this);
  const Handle<Text> expText = Find<Text>("ExpText");
  const auto fill = [this](float to, float seconds) {
    // An earlier run on the same slider is stopped first, so that two tweens do not set its value
    // in turn. SetTarget ties the new one to the slider, which is how onClose can stop it as well.
    KillTweens(_expSlider, true);
    return TweenValue(_expSlider->Value(), to, seconds,
                      {_expSlider,
                       [slider = _expSlider](float value) { slider->SetValueSilently(value); }})
        ->SetTarget(_expSlider);
  };
  // Each pass handles one level. From 80 to 130 with sizes 100 and 150, the first pass fills level
  // 1 and shows level 2 at 0; the second finds both levels equal and runs the bar to 30/150, which
  // is 0.2. From 80 to 250 the second pass fills the bar fully and ends with the grand reward's
  // pop.
  for (;;) {
    _isSliderTweenPlay = true;
    // A target that is exactly full is left to the path below, which ends in the grand reward.
    // This also keeps a size of 0 with nothing inside out of the division.
    if (shown.level == target.level && target.inside != target.size) {
      co_await fill(static_cast<float>(target.inside) / target.size, kFillSeconds)->Finished();
      expText->SetText(Fraction(target.inside, shown.size));
      _isSliderTweenPlay = false;
      co_return;
    }
    co_await DelayReal(kLevelFillDelay);
    co_await fill(1, kLevelFillSeconds)->Finished();
    expText->SetText(Fraction(shown.size, shown.size));
    if (shown.level >= _lastCfgReward->Level) {
      Replay(GetDict("RewardEffect"));
      co_await TweenScale(_finalRewardObj, kGrandPop, kPopSeconds)->Finished();
      co_await TweenScale(_finalRewardObj, kGrandRest, kPopSeconds)->Finished();
      // Cleared before the rewards open, so the buttons work again from here on.
      _isSliderTweenPlay = false;
      if (std::exchange(_isWaitShowRewardView, false)) ShowGetRewardView();
      co_return;
    }
    // Levels are expected to follow one another without gaps, since the row found for next is read
    // below.
    const int next = shown.level + 1;
    _oldCfgReward = _curAllRewardDic.GetOr(next);
    TweenPunchScale(GetDict("ItemImage"), Vec3(0.3f), kPopSeconds);
    Replay(GetDict("RewardEffect"));
    co_await TweenPunchRotation(GetDict("ShowRewardBtn"), Vec3(0, 0, 20), kPopSeconds)->Finished();

    SelfSetActive(GetDict("RewardEffect"), false);
    _expSlider->SetValueSilently(0);
    expText->SetText(Fraction(0, _oldCfgReward->Experience));
    // True when the level now on display is the target and the target is not full. At the full top
    // level it stays false, and the rewards wait for the grand reward's pop.
    const bool arrived =
        _oldCfgReward->Level == _newCfgReward->Level && _newExp != _newCfgReward->Experience;
    if (arrived && std::exchange(_isWaitShowRewardView, false)) ShowGetRewardView();
    if (next < _lastCfgReward->Level) {
      HideRewardPreview();
      // The small reward is shrunk to nothing while its picture changes, and then grows back with
      // the next level's reward.
      _smallRewardObj->SetLocalScale(0);
      if (arrived) co_await DelayReal(kNextSeconds);
      RefreshShowReward(_oldCfgReward);
      co_await TweenScale(_smallRewardObj, 1, kNextSeconds)->Finished();
    } else {
      // The last level has no small reward; the grand one leaves its slot for the corner instead.
      if (arrived) co_await DelayReal(kNextSeconds);
      MoveGrandRewardToCorner();
      if (GlidesToCorner()) co_await DelayReal(kCornerSeconds);
    }
    // The next pass starts at the new level's beginning, and the target is rebuilt from the
    // members set in RefreshSlider.
    shown = {_oldCfgReward->Level, 0, _oldCfgReward->Experience};
    target = {_newCfgReward->Level, _newExp, _newCfgReward->Experience};
  }
}

// The parent itself records where the grand reward is, so no separate flag has to be kept in step
// with it.
bool ScoreLadderView::GrandRewardLeftSlot() const {
  return _finalRewardObj->Parent() != _finalRewardBG;
}

void ScoreLadderView::MoveGrandRewardToCorner() {
  HideRewardPreview();
  SelfSetActive(_smallRewardObj, false);
  SelfSetActive(_finalRewardBG, false);
  SelfSetActive(_finalRewardObj, true);
  // World placement is kept here, unlike in PlaceGrandRewardInCorner, so that the glide starts
  // from where the reward is seen.
  _finalRewardObj->SetParent(_finalRewardBG->Parent(), Keep::World);
  if (!GlidesToCorner()) return;
  TweenLocalMove(_finalRewardObj, GrandRewardCorner(), kCornerSeconds);
  TweenScale(_finalRewardObj, kGrandRest, kCornerSeconds);
}

// A reply with an error sets nothing, and then no reward window is shown. A good one is only
// noted, since the coroutine decides when to show it.
void ScoreLadderView::OnClaimReply(const EventObject& event) {
  if (event.m_eventData.Is<NetResponsePackage>() && !event.Data<NetResponsePackage>().HasError())
    _isWaitShowRewardView = true;
}

void ScoreLadderView::ShowGetRewardView() {
  HideRewardPreview();
  _rewardDic.clear();
  const bool complete = _module->NewTotalExp >= _lastCfgReward->AllExperience;
  // The target level is not paid until it is full, so it is normally left out. From level 1 to 2
  // only level 1 counts; with the top reached at level 2, end is 3 and level 2 counts too.
  const int end = complete ? _newLv + 1 : _newLv;
  if (_newLv == _oldLv && !complete) return;
  bool withBlindBox = false;
  for (int level = _oldLv; level < end; ++level) {
    const auto row = _curAllRewardDic.GetOr(level);
    if (!row) {
      Log::Error(" {0}  _curAllRewardDic  有空值  {1}", getName(), level);
      continue;
    }
    withBlindBox = withBlindBox || !row->BlindBoxID.empty();
    const std::vector<AssetsEntry> entries = row->BlindBoxID.empty()
                                                 ? CovertToMultAssets(row->RewardItemTeam)
                                                 : std::vector{RewardOf(*row)};
    for (const AssetsEntry& entry : entries) {
      AssetsEntry& gathered = _rewardDic[entry.id];
      // An id met again adds to what was gathered, so 2 from one level and 3 from the next show as
      // 5.
      gathered = {entry.type, entry.id, gathered.count + entry.count};
    }
  }
  if (_rewardDic.empty()) return NothingGathered();
  std::vector<RewardTemplate> rewards;
  for (const auto& [id, entry] : _rewardDic) {
    // Photo rewards are left out of the reward window, and if nothing else was gathered no window
    // opens.
    if (entry.type != AssetsType::JouneryPhotos) rewards.emplace_back(entry);
  }
  if (rewards.empty()) return;
  ShowPaid(std::move(rewards), withBlindBox);
}

void ScoreLadderView::ShowPaid(std::vector<RewardTemplate> rewards, bool withBlindBox) {
  // The rewards are captured by copy, because the callback runs after this call has returned.
  const auto open = [this, rewards, withBlindBox] { OpenPaid(rewards, withBlindBox); };
  // The flight starts where the reward is seen: at the grand reward once it has left its slot,
  // otherwise at the small one.
  const Handle<Node> from = GrandRewardLeftSlot() ? _finalRewardObj : _smallRewardObj;
  const Vec3 start(UIUtil::WorldPos2CanvasPosWithCamera(from->Position()), 0);
  const RewardTemplate& last = rewards.back();
  const AssetsEntry flown{static_cast<AssetsType>(last.rewardType), last.rewardId,
                          last.rewardCount};
  // With the grand reward out of its slot its own picture flies; before that the last gathered
  // reward stands for them all.
  if (GrandRewardLeftSlot()) {
    OpenView("FlyRewardView",
             FlyRewardViewData(Find<Image>("GrandPrize")->sprite, start,
                               FlyRewardViewData::EffectType::ShowType, {this, open}));
  } else {
    OpenView(
        "FlyRewardView",
        FlyRewardViewData(flown, "", start, FlyRewardViewData::EffectType::ShowType, {this, open}));
  }
}

void ScoreLadderView::OpenPaid(const std::vector<RewardTemplate>& rewards, bool) {
  OpenView("RewardView", RewardModule(rewards, {kNoOwner, [] {}}, true));
  // The confirm button stays hidden until the RewardHoed event brings it back.
  SelfSetActive(GetDict("SureBtn"), false);
}

void ScoreLadderView::HideRewardPreview() { SelfSetActive(GetDict("RewardView"), false); }

void ScoreLadderView::ToggleTaskView() {
  const Handle<Node> panel = GetDict("TaskView");
  const bool show = !panel->ActiveSelf();
  SelfSetActive(panel, show);
  if (show) {
    // An earlier countdown is stopped, or it would close the newly opened panel before its own
    // five seconds are over.
    if (opentaskviewTween) opentaskviewTween->Kill();
    opentaskviewTween =
        DelayedCall(kHideTaskAfter, {this, [this] { SelfSetActive(GetDict("TaskView"), false); }});
  }
  HideRewardPreview();
  Injected<ISdkService>()->ViewButtonClick(getName(), "OnShowTaskView_显示任务按钮", "");
  RebuildTasks();
  if (configCfg) Find<Text>("TaskViewTitleText")->SetText(Game::Localize(configCfg->Tip2));
}

// Cells are reused: they are all hidden, and then as many as there are known tasks are filled and
// shown, with new ones added only when the list runs short.
void ScoreLadderView::RebuildTasks() {
  for (const Handle<Node>& cell : _taskList) SelfSetActive(cell, false);
  const Handle<Node> content = GetDict("TaskScroll/Viewport/Content");
  size_t index = 0;
  for (const std::string& part : Split(_module->termIds, '|')) {
    const auto id = TryParseInt(part);
    const auto task = id ? ElvesSanctuary_Term::Get(*id) : nullptr;
    // An id that does not parse or has no row is skipped without using up a cell, so the shown
    // cells have no gaps.
    if (!task) continue;
    if (index == _taskList.size()) {
      _taskList.push_back(AddItem<ElfTempleTaskItem>(kTaskCell, content, true)->GetNode());
    }
    const Handle<Node> cell = _taskList[index++];
    SelfSetActive(cell, true);
    cell->Get<ElfTempleTaskItem>()->SetData(task);
  }
}

void ScoreLadderView::HideTaskView() {
  // Stops the countdown as well, so it does not act on a panel that was closed by hand.
  if (opentaskviewTween) opentaskviewTween->Kill();
  SelfSetActive(GetDict("TaskView"), false);
}

// The spirit temple's box preview.
void ScoreLadderView::OnRewardButton() {
  if (!_oldCfgReward || _oldCfgReward->RewardItem.empty()) return;
  const Handle<Node> preview = GetDict("RewardView");
  SelfSetActive(preview, !preview->ActiveSelf());
  SelfSetActive(GetDict("TaskView"), false);
  for (const Handle<Node>& cell : _rewardItemList) SelfSetActive(cell, false);
  const std::vector<AssetsEntry> entries = _oldCfgReward->BlindBoxID.empty()
                                               ? CovertToMultAssets(_oldCfgReward->RewardItemTeam)
                                               : std::vector{RewardOf(*_oldCfgReward)};
  const Handle<Node> content = GetDict("RewardScroll/Viewport/Content");
  for (size_t index = 0; index < entries.size(); ++index) {
    // The list grows by one cell at the moment it is needed, so the cell read below exists.
    if (index == _rewardItemList.size()) {
      _rewardItemList.push_back(
          AddItem<ElfTempleRewardItem>(kRewardCell, content, true)->GetNode());
    }
    const Handle<Node> cell = _rewardItemList[index];
    SelfSetActive(cell, true);
    cell->Get<ElfTempleRewardItem>()->SetData(entries[index].type, entries[index].id,
                                              entries[index].count);
  }
  // The background grows with the entries: three of them give 150 * 3 + 30 = 480.
  GetDict("RewardViewBG")->SetWidth(kPreviewStep * entries.size() + 30);
}

void ScoreLadderView::CloseBySure() {
  Injected<ISdkService>()->ViewButtonClick(getName(), "SureBtn_确定按钮", "");
  CloseView();
}

void ScoreLadderView::OnSureButton() {
  if (!_isSliderTweenPlay) CloseBySure();
}

// Answers whether the view may close now; the callback is stored even when the answer is no.
bool ScoreLadderView::OnCloseBtn(Callback<> onClose) {
  _onClose = std::move(onClose);
  return !_isSliderTweenPlay;
}

// A closing in the middle of the progress stops its tweens and calls with the view.
void ScoreLadderView::onClose() {
  HideTaskView();
  // The id is set to 0 as the timer is closed, so it is not closed twice.
  if (_showTaskTimerID != 0) Timer::CloseOneTimer(std::exchange(_showTaskTimerID, 0), false);
  HideRewardPreview();
  KillTweens(_expSlider);
  KillTweens(_finalRewardObj);
  KillTweens(_smallRewardObj);
  ClearItem();
  // The cell lists are emptied, so the next opening adds new cells instead of using handles from
  // this one.
  _taskList.clear();
  _rewardItemList.clear();
  // GetAllRewradByGroupID does not replace a level it already holds, so rows left here would hide
  // those of a new group.
  _curAllRewardDic.clear();
  _isSliderTweenPlay = false;
  _isWaitShowRewardView = false;
  SelfSetActive(GetDict("RewardEffect"), false);
  BaseToast::onClose();
  // Hands over to the next enter-game popup after this view's own closing work is done.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

// Names the temple's module; the rest of the flow reaches its ladder only through _module.
Ref<ScoreLadderDataModule> ElfTempleView::Module() const {
  return GameApp::Resolve<ElfTempleDataModule>();
}

}  // namespace thornvale
