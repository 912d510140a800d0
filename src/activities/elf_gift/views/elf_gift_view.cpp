/*
 * Plays the gift bar from the total last shown to the new total, claims the levels passed and
 * shows what they paid. Opening collects the group's level rows, places the bar at the old total,
 * sends the claim if a level was filled and starts the bar's routine. The reply only sets a flag;
 * the routine reads it when the bar stops and then shows the rewards. While the bar moves, a
 * shared flag makes the close and confirm buttons do nothing. The rows must be collected before
 * any refresh, because splitting a total into levels depends on them.
 */
#include "activities/elf_gift/views/elf_gift_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/festival/elf_gift_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/direction_gift.h"
#include "activities/score/views/sanctuary_term.h"
#include "core/container.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "net/net_response_package.h"
#include "protos/elf_gift.h"
#include "services/platform/sdk_service.h"
#include "tables/ElvesSanctuary.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kTaskCell[] = "Prefab/UI/ElfGiftView/ElfGiftTaskItem";
constexpr char kRewardCell[] = "Prefab/UI/ElfGiftView/ElfGiftRewardItem";
constexpr char kAtlas[] = "Atlas/ElfGift%ElfGift.{0}";
constexpr int kPeople = 5;
constexpr float kShowTaskAfter = 0.6f;
constexpr float kHideTaskAfter = 5;
constexpr float kFillDelay = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kNextSeconds = 0.2f;
// The grand prize rests in the corner at 0.4 of its size; when the last level fills it swells to
// 0.6 and returns.
constexpr float kGrandPop = 0.6f;
constexpr float kGrandRest = 0.4f;
constexpr float kGrandTravelSeconds = 0.5f;
constexpr float kArrowDelay = 0.5f;
constexpr float kArrowLead = 4;
// The two positions have different parents: the slot's is local to FinalRewardBG, the corner's to
// the parent of FinalRewardBG.
constexpr Vec3 kGrandInSlot{-6, 140, 0};
constexpr Vec3 kGrandInCorner{318, 171, 0};

Injected<IElfGiftDataModule> Gift() { return {}; }

std::string Fraction(int inside, int size) { return Format("{0}/{1}", inside, size); }

void Replay(Handle<Node> effect) {
  SelfSetActive(effect, false);
  SelfSetActive(effect, true);
}

}  // namespace

void ElfGiftTaskItem::SetData(const Ref<ElvesSanctuary_Term>& term) {
  ShowSanctuaryTerm(Find<Image>("TaskIcon"), Find<Text>("TaskDesText"), *term);
}

void ElfGiftView::InitUI() {
  _expSlider = Find<engine::Slider>("ExpSlider");
  OnClick("ShowTaskBtn", {this, &ElfGiftView::ToggleTaskPanel});
  OnClick("ShowRewardBtn", {this, &ElfGiftView::ToggleRewardPanel});
  OnClick("CloseBtn", {this, &ElfGiftView::OnClose});
  OnClick("SureBtn", {this, &ElfGiftView::OnSure});
  // Cancels the pending automatic hide together with the panel it was meant for.
  OnClick("taskCloseBtn", {this, [this] {
                             if (opentaskviewTween) opentaskviewTween->Kill();
                             SelfSetActive(Find("TaskView"), false);
                           }});
}

void ElfGiftView::onOpen(const Payload&) {
  // Undoes what LiftGrandPrize and the corner placement may have left from an earlier opening: the
  // parent, the position, the scale and the hidden slot.
  const Handle<Node> grand = Find("FinalRewardTrans");
  grand->SetParent(Find("FinalRewardBG"), Keep::Local);
  SelfSetActive(Find("SmallRewardTrans"), true);
  SelfSetActive(Find("FinalRewardBG"), true);
  grand->SetLocalPosition(kGrandInSlot);
  grand->SetLocalScale(Vec3(1, 1, 0));
  // This opening also answers a request that the icon postponed, so the icon must not open the
  // view again.
  Gift()->SetIsWaitOpenElfGift(false);
  BuildGroup();
  Refresh();
  if (Gift()->IsOpenShowTask()) {
    Gift()->SetIsOpenShowTask(false);
    // The id is kept so that onClose can cancel the timer, and goes back to 0 once it has fired.
    _showTaskTimerID = Timer::OpenOneTimerWithSecond(kShowTaskAfter, {this, [this](const Payload&) {
                                                                        _showTaskTimerID = 0;
                                                                        ToggleTaskPanel();
                                                                      }});
  }
  using enum LocalMessageType;
  // The reply can come while the bar still moves, so a success is only noted here and PlayBar
  // shows the rewards at its end.
  BindEvent(protos::TryGetElvesGiftReward_C::kId,
            {this, [this](const EventObject& event) {
               if (!event.Data<NetResponsePackage>().HasError()) _isWaitShowRewardView = true;
             }});
  BindEvent(LimitActivityStateChange, {this, [this] {
                                         if (Injected<ILimitTimeActivityImp>()->GetActivityState(
                                                 ActivityType::ElfGift, 0) == ActivityState::Close)
                                           return CloseView();
                                         Refresh();
                                       }});
  BindEvent(TouchScreen, {this, &ElfGiftView::OnTouch});
  BindEvent(RewardHoed, {this, [this] { SelfSetActive(Find("SureBtn"), true); }});
}

// The level rows of the gift group, by level, and its configuration's look.
void ElfGiftView::BuildGroup() {
  _curAllRewardDic.clear();
  const int group = Gift()->giftGroupId();
  for (const auto& row : ElvesSanctuary_Data::All()) {
    // The first row of a level wins if the table repeats it, while the configuration loop below
    // keeps the last match.
    if (row->Gid == group && !_curAllRewardDic.Find(row->Level)) _curAllRewardDic[row->Level] = row;
  }
  configCfg = nullptr;
  for (const auto& row : ElvesSanctuary_Config::All()) {
    if (row->GroupId == group) configCfg = row;
  }
  // Hides every character and both windows first, so that a change of group leaves none of the old
  // look behind.
  for (int i = 1; i <= kPeople; ++i) SelfSetActive(Find(Format("PeopleTrans_{0}", i)), false);
  for (const char* window : {"GroupId1", "GroupId2"}) SelfSetActive(Find(window), false);
  if (!configCfg) return;
  SelfSetActive(Find(configCfg->Character), true);
  const Handle<Image> prize = Find<Image>("GrandPrize");
  LoadSprite(prize, Format(kAtlas, configCfg->Prix));
  prize->SetNativeSize();
  LoadSprite(Find<Image>("Background"), Format(kAtlas, configCfg->Background));
  // A window name that finds no node falls back to GroupId1.
  SelfSetActive(Find(configCfg->Window) ? Find(configCfg->Window) : Find("GroupId1"), true);
  Find<Text>("Function_name")->SetText(Game::Localize(configCfg->name));
  Find<Text>("Function_tips")->SetText(Game::Localize(configCfg->Tip1));
  LoadSprite(Find<Image>("ShowTaskBtn"), Gift()->scoreID());
}

void ElfGiftView::Refresh() {
  // Without level rows there is no last level, which RefreshBar and Split read without a test.
  if (_curAllRewardDic.empty()) return;
  RefreshBar();
  AddTimerComponent(Find("TimeText"),
                    Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::ElfGift, 0),
                    false);
  if (_oldCfgReward) ShowLevelReward(_oldCfgReward);
}

// A total as its level, its score within the level and the level's size; at or past the last
// level's total, the full last level.
ElfGiftView::LevelValue ElfGiftView::Split(int exp) const {
  // Needs the last level's row, which RefreshBar sets first. With level sizes 100, 200 and 300 the
  // cumulative scores are 100, 300 and 600: a total of 300 gives level 3 with 0 of 300, and 600
  // gives level 3 with 300 of 300.
  const int group = Gift()->giftGroupId();
  if (exp < _lastCfgReward->AllExperience) {
    Ref<ElvesSanctuary_Data> before;
    for (const auto& row : ElvesSanctuary_Data::All()) {
      if (row->Gid == group && row->AllExperience > exp) {
        // The row before level 1 may belong to another group, so level 1 takes the total as it is;
        // later levels rely on the group's rows standing together in rising order.
        const int inside = row->Level == 1 || !before ? exp : exp - before->AllExperience;
        return {row->Level, inside, row->Experience};
      }
      before = row;
    }
    return {};
  }
  return {_lastCfgReward->Level, _lastCfgReward->Experience, _lastCfgReward->Experience};
}

void ElfGiftView::RefreshBar() {
  // The row visited last stays, so this relies on the map giving the levels in rising order.
  for (const auto& [level, row] : _curAllRewardDic) _lastCfgReward = row;
  Find<Text>("FinalRewardNumText")
      ->SetText(std::to_string(CovertToAssets(_lastCfgReward->RewardItemTeam).count));
  const int last = _lastCfgReward->AllExperience;
  // Score beyond the last level is cut off on both totals. If the last level ends at 600, an old
  // total of 600 and a new one of 650 become equal, and nothing plays.
  Gift()->SetNewTotalExp(std::min(Gift()->NewTotalExp(), last));
  Gift()->SetOldTotalExp(std::min(Gift()->OldTotalExp(), last));
  SelfSetActive(Find("SmallRewardTrans"), true);
  const LevelValue shown = Split(Gift()->OldTotalExp());
  _oldLv = shown.level;
  // The last level was reached before this refresh, so the prize is put in the corner without the
  // journey.
  if (_oldLv == _lastCfgReward->Level) PlaceGrandPrizeInCorner();
  _oldCfgReward = _curAllRewardDic.GetOr(_oldLv);
  _expSlider->SetValueSilently(shown.size > 0 ? static_cast<float>(shown.inside) / shown.size : 0);
  Find<Text>("ExpText")->SetText(Fraction(shown.inside, shown.size));
  if (Gift()->OldTotalExp() == Gift()->NewTotalExp()) return;
  // Recorded before the animation starts, so that another refresh finds equal totals and neither
  // claims nor plays again. The old value lives on in the local split passed to PlayBar.
  Gift()->SetOldTotalExp(Gift()->NewTotalExp());
  const LevelValue target = Split(Gift()->NewTotalExp());
  _newLv = target.level;
  _newExp = target.inside;
  _newCfgReward = _curAllRewardDic.GetOr(_newLv);
  // Filling the last level does not change the level number: going from 500 to 600 in the example
  // of Split stays in level 3, yet it must be claimed.
  const bool toTheTop = Gift()->NewTotalExp() >= last;
  if (_newLv != _oldLv || toTheTop) Gift()->GetElvesGiftReward();
  if (toTheTop) DispatchEvent(LocalMessageType::ElfGiftGetedMaxReward);
  StartRoutine(PlayBar(shown, target));
}

void ElfGiftView::PlaceGrandPrizeInCorner() {
  // The local transform may be kept as it is, since position and scale are overwritten at once.
  const Handle<Node> grand = LiftGrandPrize(Keep::Local);
  grand->SetLocalPosition(kGrandInCorner);
  grand->SetLocalScale(Vec3(kGrandRest, kGrandRest, 0));
}

// Reached while the view is open, the grand prize leaves its slot for the corner, shrinking on
// the way.
Task<> ElfGiftView::SendGrandPrizeToCorner() {
  // Holds a reference to the view across the waits, so that it outlives the routine's last step.
  const Ref<ElfGiftView> self(this);
  // Keeping the world transform stops the prize from jumping when its parent changes; the tween
  // then starts from where it was seen.
  const Handle<Node> grand = LiftGrandPrize(Keep::World);
  co_await TweenSequence(grand)
      ->Append(TweenLocalMove(grand, kGrandInCorner, kGrandTravelSeconds))
      ->Join(TweenScale(grand, Vec3(kGrandRest, kGrandRest, 0), kGrandTravelSeconds))
      ->Finished();
}

// Takes the grand prize out of its slot, which hides with the small reward.
Handle<Node> ElfGiftView::LiftGrandPrize(Keep keep) {
  const Handle<Node> grand = Find("FinalRewardTrans");
  // Moved out before FinalRewardBG is hidden, or the prize would vanish with its old parent.
  grand->SetParent(Find("FinalRewardBG")->Parent(), keep);
  SelfSetActive(Find("SmallRewardTrans"), false);
  SelfSetActive(Find("FinalRewardBG"), false);
  return grand;
}

// Level by level: a filled level pops its reward and shows the next, until the target's level.
Task<> ElfGiftView::PlayBar(LevelValue from, LevelValue to) {
  const Ref<ElfGiftView> self(this);
  const Handle<Text> expText = Find<Text>("ExpText");
  // Starts from the slider's present value and first ends any tween on it, so two fills never pull
  // at the bar together. The tween is given the slider as its target so that KillTweens can find
  // it.
  const auto fill = [this](float value) {
    KillTweens(_expSlider);
    return TweenValue(_expSlider->Value(), value, kFillSeconds,
                      {_expSlider,
                       [slider = _expSlider](float shown) { slider->SetValueSilently(shown); }})
        ->SetDelay(kFillDelay)
        ->SetTarget(_expSlider);
  };
  // With sizes 100, 200 and 300, going from 80 to 350 takes three rounds: level 1 fills from 80,
  // level 2 fills from 0, and level 3 stops at 50 of 300. The prize travels to the corner between
  // the second and the third.
  for (;;) {
    _isSliderTweenPlay = true;
    // A full target is the last level at its end; it takes the filling path below so that the
    // grand prize pops too.
    const bool sameLevel = from.level == to.level && to.inside != to.size;
    co_await fill(sameLevel ? static_cast<float>(to.inside) / to.size : 1.f)->Finished();
    if (sameLevel) {
      expText->SetText(Fraction(to.inside, from.size));
      _isSliderTweenPlay = false;
      // Taking the flag and clearing it in one step shows the rewards once for each reply.
      if (std::exchange(_isWaitShowRewardView, false)) ShowRewards();
      co_return;
    }
    expText->SetText(Fraction(from.size, from.size));
    // No level follows the last one, so the prize pops where it rests and the routine ends.
    if (from.level >= _lastCfgReward->Level) {
      Replay(Find("RewardEffect"));
      co_await TweenScale(Find("FinalRewardTrans"), Vec3(kGrandPop, kGrandPop, 0), kPopSeconds)
          ->Finished();
      co_await TweenScale(Find("FinalRewardTrans"), Vec3(kGrandRest, kGrandRest, 0), kPopSeconds)
          ->Finished();
      _isSliderTweenPlay = false;
      if (std::exchange(_isWaitShowRewardView, false)) ShowRewards();
      co_return;
    }
    // From here the reward panel lists the next level's box. The starting level in _oldLv stays
    // untouched, because ShowRewards counts from it.
    _oldCfgReward = _curAllRewardDic.GetOr(from.level + 1);
    TweenPunchScale(Find("ItemImage"), Vec3(0.3f), kPopSeconds);
    Replay(Find("RewardEffect"));
    co_await TweenPunchRotation(Find("ShowRewardBtn"), Vec3(0, 0, 20), kPopSeconds)->Finished();
    SelfSetActive(Find("RewardEffect"), false);
    _expSlider->SetValueSilently(0);
    expText->SetText(Fraction(0, _oldCfgReward->Experience));
    // Only levels below the last use the small reward; the last level's reward is the grand prize
    // itself.
    if (_oldCfgReward->Level < _lastCfgReward->Level) {
      SelfSetActive(Find("RewardView"), false);
      // Shrunk to nothing before the picture changes, so that the new reward grows into place.
      Find("SmallRewardTrans")->SetLocalScale(0);
      ShowLevelReward(_oldCfgReward);
      co_await TweenScale(Find("SmallRewardTrans"), 1.f, kNextSeconds)->Finished();
    } else {
      SelfSetActive(Find("RewardView"), false);
      co_await SendGrandPrizeToCorner();
    }
    // The next round starts at the beginning of the level just shown.
    from = {_oldCfgReward->Level, 0, _oldCfgReward->Experience};
  }
}

// What the levels passed paid, equal items summed; photo packs show by their own popup.
void ElfGiftView::ShowRewards() {
  SelfSetActive(Find("RewardView"), false);
  const bool toTheTop = Gift()->NewTotalExp() >= _lastCfgReward->AllExperience;
  // No level was filled, so nothing was paid.
  if (_newLv == _oldLv && !toTheTop) return;
  OrderedMap<int, AssetsEntry> rewards;
  // Levels from the starting one up to, but not including, the new one were filled; the new one
  // counts only at the very top. From level 1 to 3 this is 1 and 2, and also 3 when the last level
  // is full.
  for (int level = _oldLv; level < _newLv || (toTheTop && level == _newLv); ++level) {
    const auto row = _curAllRewardDic.GetOr(level);
    if (!row) continue;
    for (const AssetsEntry& entry : CoverToMultassetsT(row->RewardItemTeam)) {
      if (auto* held = rewards.Find(entry.id)) {
        held->count += entry.count;
      } else {
        rewards[entry.id] = entry;
      }
    }
  }
  std::vector<RewardTemplate> shown;
  for (const auto& [id, entry] : rewards) {
    if (entry.type != AssetsType::JouneryPhotos) shown.emplace_back(entry);
  }
  if (shown.empty()) return;
  OpenView("RewardView", RewardModule(shown, {kNoOwner, [] {}}, true));
  // Stays hidden until the RewardHoed event, whose handler in onOpen shows it.
  SelfSetActive(Find("SureBtn"), false);
}

// A plain reward shows its icon and count; a box its picture, and a tap lists what it holds.
void ElfGiftView::ShowLevelReward(const Ref<ElvesSanctuary_Data>& row) {
  const AssetsEntry first = CovertToAssets(row->RewardItemTeam);
  const Handle<Node> item = Find("ItemImage");
  const bool box = !row->RewardItem.empty();
  item->SetAnchoredPosition(box ? Vec2(0, 20) : Vec2(0, 25));
  item->SetSize(box ? Vec2(120, 120) : Vec2(128, 128));
  // Only a box can be tapped; ToggleRewardPanel tests the same field before it lists the contents.
  Find<Button>("ShowRewardBtn")->interactable = box;
  SelfSetActive(Find("BoxTipImage"), box);
  SelfSetActive(Find("ItemNumText"), !box);
  if (box) {
    LoadSprite(item->Get<Image>(), Format(kAtlas, row->RewardItem));
  } else {
    LoadSprite(item->Get<Image>(), first.type, first.id);
  }
  Find<Text>("ItemNumText")->SetText(std::to_string(first.count));
}

void ElfGiftView::ToggleTaskPanel() {
  const Handle<Node> panel = Find("TaskView");
  const bool show = !panel->ActiveSelf();
  SelfSetActive(panel, show);
  if (show) {
    // A hide left over from an earlier showing would otherwise close this one before its five
    // seconds are over.
    if (opentaskviewTween) opentaskviewTween->Kill();
    opentaskviewTween =
        DelayedCall(kHideTaskAfter, {this, [this] { SelfSetActive(Find("TaskView"), false); }});
  }
  SelfSetActive(Find("RewardView"), false);
  Game::Sdk()->ViewButtonClick(getName(), "OnShowTaskView_显示任务按钮", "");
  // Cells are reused: all are hidden, then as many as needed are shown, and a new one is made only
  // when the list is too short.
  for (const auto& cell : _taskList) SelfSetActive(cell->GetNode(), false);
  std::size_t index = 0;
  // A part that is no number or has no row is skipped and takes up no cell, so the shown cells
  // stay without gaps.
  for (const std::string& part : engine::Split(Gift()->termIds(), '|')) {
    const auto id = TryParseInt(part);
    const auto term = id ? ElvesSanctuary_Term::Get(*id) : nullptr;
    if (!term) continue;
    if (index == _taskList.size())
      _taskList.push_back(AddItem<ElfGiftTaskItem>(kTaskCell, Find("TaskScroll/Viewport/Content")));
    SelfSetActive(_taskList[index]->GetNode(), true);
    _taskList[index++]->SetData(term);
  }
  if (configCfg) Find<Text>("TaskViewTitleText")->SetText(Game::Localize(configCfg->Tip2));
}

void ElfGiftView::ToggleRewardPanel() {
  if (!_oldCfgReward || _oldCfgReward->RewardItem.empty()) return;
  const Handle<Node> panel = Find("RewardView");
  SelfSetActive(panel, !panel->ActiveSelf());
  SelfSetActive(Find("TaskView"), false);
  for (const auto& cell : _rewardItemList) SelfSetActive(cell->GetNode(), false);
  const auto rewards = CoverToMultassetsT(_oldCfgReward->RewardItemTeam);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i == _rewardItemList.size())
      _rewardItemList.push_back(
          AddItem<ElfGiftRewardItem>(kRewardCell, Find("RewardScroll/Viewport/Content")));
    const Handle<Node> cell = _rewardItemList[i]->GetNode();
    SelfSetActive(cell, true);
    // Cells run leftwards in steps of 147: the first stands at 511, the second at 364, the third
    // at 217.
    cell->SetLocalPosition({511 - 147.f * i, -163, 0});
    _rewardItemList[i]->SetData(rewards[i].type, rewards[i].id, rewards[i].count);
  }
  const float count = static_cast<float>(rewards.size());
  // The frame grows with the number of rewards: three give a width of 480 and put the title at
  // -25.
  Find("RewardViewBG")->SetSize({150 * count + 30, 233});
  Find("RewardViewTitleText")->SetLocalPosition({200 - 75 * count, 145, 0});
}

void ElfGiftView::HidePanels() {
  SelfSetActive(Find("TaskView"), false);
  SelfSetActive(Find("RewardView"), false);
}

void ElfGiftView::OnTouch() {
  const Handle<Node> touched = PointerDispatcher::Current().Selected();
  const std::string name = touched ? touched->name : "";
  // The two buttons toggle their panels by their own clicks; hiding a panel here first would make
  // that click open it again. Touches on the task list must not close it either. The test goes by
  // node name, so renaming a node in the prefab changes it.
  if (name != "ShowTaskBtn" && name != "ShowRewardBtn" && name != "TaskScroll") HidePanels();
}

bool ElfGiftView::OnCloseBtn(Callback<> onClose) {
  // The callback is stored even when the answer is no because the bar still moves.
  _onClose = std::move(onClose);
  return !_isSliderTweenPlay;
}

// The directional gift's blind box waits for this view to close, when no popup chain runs.
void ElfGiftView::OnClose() {
  if (_isSliderTweenPlay) return;
  CloseView();
  const Injected<DirectionGiftDataModule> gifts;
  if (!Injected<IEnterGamePopupImpl>()->IsPopped() && gifts->IsWaitShowBlindBoxView) {
    gifts->IsWaitShowBlindBoxView = false;
    gifts->ShowBlindBoxView();
  }
}

void ElfGiftView::OnSure() {
  if (_isSliderTweenPlay) return;
  Game::Sdk()->ViewButtonClick(getName(), "SureBtn_确定按钮", "");
  CloseView();
  // Runs after the view has closed, so the call is given no owner.
  DelayedCall(kArrowDelay, {kNoOwner, [] {
                              ArrowHelper::Handle_To_UI_Only(
                                  "CommonView", -1, ArrowSetting::DelayedTimeSetting(kArrowLead));
                            }});
}

void ElfGiftView::onClose() {
  BaseToast::onClose();
  // The pending hide and the task timer both act on this view's nodes, so they end with it.
  if (opentaskviewTween) opentaskviewTween->Kill();
  if (_showTaskTimerID > 0) Timer::CloseOneTimer(_showTaskTimerID);
  _showTaskTimerID = 0;
  HidePanels();
  _taskList.clear();
  _rewardItemList.clear();
  // Closing can happen in the middle of a fill, when the activity ends; a flag left true would
  // make the buttons refuse to close the view the next time.
  _isSliderTweenPlay = false;
  SelfSetActive(Find("RewardEffect"), false);
  // Passes the turn to the next entry popup, after this view's own state has been cleared.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
