/*
 * Drives the pet sanctuary's window by overriding steps of ScoreLadderView. When a threshold is
 * passed, StartProgress sends the claim and parks the slider's playing in PlaySliderTweenAction;
 * OnClaimReply takes it out again and runs it if something was paid. The reply's assets wait in
 * epsRewardBeans until OpenPaid shows them as a blind box's contents. The confirm button leads to
 * a waiting popup or to an instance's entry, and closing drops a parked action.
 */
#include "activities/score/views/adorable_pet_sanctuary_view.h"

#include <algorithm>
#include <iterator>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "activities/score/adorable_pet_sanctuary_data_module.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "net/net_response_package.h"
#include "protos/activity_records.h"
#include "protos/sanctuary.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ElvesSanctuary.h"
#include "tables/Instance.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Gift groups whose grand reward stands elsewhere in their frame.
constexpr int kGroupsWithoutGrandReward[] = {3404, 3414, 3424};
constexpr float kFrameSlide = 0.4f;
// An offset from the frame's resting place, not a position: the frame slides in from there and
// back to it on closing.
constexpr Vec3 kFrameFrom{0, -40, 0};
constexpr Vec3 kGrandInCorner{342, 209, 0};
constexpr ScoreLadderView::IconPlace kPlainIcon{{-9.4f, 15.589f}, 123};
constexpr int kActivityInstance = 3;
constexpr int kSpecialInstance = 1;

bool WithoutGrandReward(int group) {
  return std::ranges::find(kGroupsWithoutGrandReward, group) != std::end(kGroupsWithoutGrandReward);
}

}  // namespace

Ref<ScoreLadderDataModule> AdorablePetSanctuaryView::Module() const {
  return GameApp::Resolve<AdorablePetSanctuaryDataModule>();
}

void AdorablePetSanctuaryView::onOpen(const Payload& arg) {
  // What an earlier opening left behind is dropped before the base class opens the window, so it
  // can't mix with this one's claim.
  epsRewardBeans.clear();
  PlaySliderTweenAction = nullptr;
  OnClick("BoxTipImageBtn", {this, &AdorablePetSanctuaryView::OnRewardButton});
  ScoreLadderView::onOpen(arg);
}

void AdorablePetSanctuaryView::AfterSlotReset() {
  SelfSetActive(GetDict("SureBtn"), true);
  // The picture and its background are switched together, so that neither shows without the other.
  const bool grand = !WithoutGrandReward(Module()->giftGroupId);
  SelfSetActive(GetDict("FinalRewardTrans"), grand);
  SelfSetActive(GetDict("FinalRewardBG"), grand);
}

void AdorablePetSanctuaryView::HideFrames() {
  if (const Handle<Node> frames = GetDict("GroupIdParent")) {
    for (const Handle<Node>& frame : frames->Children()) SelfSetActive(frame, false);
  }
}

void AdorablePetSanctuaryView::AfterFrame(const std::string& window) {
  Handle<Node> frame = GetDict(window);
  // A window name without its own frame falls back to the first group's, as does its end reward
  // below.
  if (!frame) frame = GetDict("GroupId1");
  kuangBg_4 = frame ? frame->Find("kuangBg_4") : nullptr;
  if (kuangBg_4) {
    KillTweens(kuangBg_4);
    // The rest is read once, because closing leaves the frame 40 lower. With a rest at y 100, a
    // second reading after a close would find 60 and slide in from 20.
    if (!_frameRest) _frameRest = kuangBg_4->LocalPosition();
    kuangBg_4->SetLocalPosition(*_frameRest + kFrameFrom);
    TweenLocalMove(kuangBg_4, *_frameRest, kFrameSlide)->SetEase(Ease::OutBack);
  }
  if (const Handle<Node> ends = GetDict("SliderEndReward")) {
    // All end rewards are hidden first, so the one of an earlier gift group doesn't stay beside
    // the current one.
    for (const Handle<Node>& end : ends->Children()) SelfSetActive(end, false);
  }
  Handle<Node> end = GetDict(window + "_SliderEndRewardBg");
  if (!end) end = GetDict("GroupId1_SliderEndRewardBg");
  SelfSetActive(end, true);
}

Vec3 AdorablePetSanctuaryView::GrandRewardCorner() const { return kGrandInCorner; }

// Also for the gift groups whose grand reward was hidden at the opening.
void AdorablePetSanctuaryView::PlaceGrandRewardInCorner() {
  ScoreLadderView::PlaceGrandRewardInCorner();
  SelfSetActive(_finalRewardObj, true);
}

// A grand reward without a picture has nothing to show on its way.
bool AdorablePetSanctuaryView::GlidesToCorner() const {
  return configCfg && !configCfg->Prix.empty();
}

ScoreLadderView::IconPlace AdorablePetSanctuaryView::RewardIconPlace(bool box) const {
  return box ? ScoreLadderView::RewardIconPlace(true) : kPlainIcon;
}

void AdorablePetSanctuaryView::NothingGathered() {
  Log::Error("AdorablePetSanctuaryView  领奖  _rewardDic  为空");
}

void AdorablePetSanctuaryView::AfterShowReward(const AssetsEntry& reward) {
  // A blind box counts as one item whatever its row's amount. A plain reward of 5 thus shows its
  // number, while a box, or a plain reward of 1, shows the tip's image instead.
  const int count = _oldCfgReward && !_oldCfgReward->BlindBoxID.empty() ? 1 : reward.count;
  if (const auto image = Find<Image>("ShowRewardBtn")) image->SetEnabled(count > 1);
  SelfSetActive(GetDict("ItemNumText"), count > 1);
  SelfSetActive(GetDict("BoxTipImage"), count < 2);
}

// A tip of what the next level gives, in place of the temple's box preview.
void AdorablePetSanctuaryView::OnRewardButton() {
  // Until a next reward is known there is nothing to explain; likewise a box id without a table
  // row opens no tip.
  if (!_oldCfgReward) return;
  const Handle<Node> marker = GetDict("BoxTipImageBtn");
  if (_oldCfgReward->BlindBoxID.empty()) {
    TipControlExtension::TipBox(marker, TipDirection::Down, "ui_levelup_Reward",
                                CoverToMultassetsT2(_oldCfgReward->RewardItemTeam));
    return;
  }
  if (const auto box = ActivityBlindbox_Data::Get(ParseInt(_oldCfgReward->BlindBoxID))) {
    TipControlExtension::TipBox(marker, TipDirection::Down, "ui_levelup_Reward",
                                CoverToMultassetsT2(box->ShowReward));
  }
}

void AdorablePetSanctuaryView::StartProgress(LevelValue shown, LevelValue target) {
  // Equal levels don't prove that no threshold was passed: GetLevel gives the top level just below
  // the last threshold as well as on it. The total is therefore compared with the last row too.
  const bool reachedTop = _module->NewTotalExp >= _lastCfgReward->AllExperience;
  if (_newLv == _oldLv && !reachedTop) {
    StartRoutine(PlaySliderTween(shown, target));
    return;
  }
  _module->GetElvesSanctuaryReward();
  // Both values are captured by copy, since the action runs after this method has returned. It
  // must be in place before the reply is handled, or OnClaimReply finds nothing to play.
  PlaySliderTweenAction = [this, shown, target] { StartRoutine(PlaySliderTween(shown, target)); };
  if (reachedTop) DispatchEvent(LocalMessageType::ElfTempleGetedMaxReward);
}

// The progress plays once the claim has been answered; a claim that paid nothing shows the new
// total at once.
void AdorablePetSanctuaryView::OnClaimReply(const EventObject& event) {
  // Taking the action out first means that each way out of this method leaves none behind, and a
  // second reply can't play the same progress again.
  const auto play = std::exchange(PlaySliderTweenAction, nullptr);
  Ref<protos::TryGetElvesPetSanctuaryReward_S> reply;
  if (event.m_eventData.Is<NetResponsePackage>()) {
    const auto& package = event.Data<NetResponsePackage>();
    reply = package.GetData<protos::TryGetElvesPetSanctuaryReward_S>();
    if (!package.HasError() && !reply) Log::Error("AdorablePetSanctuaryView  领奖响应数据为空");
  }
  if (!reply) {
    _isWaitShowRewardView = false;
    return;
  }
  epsRewardBeans = reply->assets;
  if (epsRewardBeans.empty()) {
    _isWaitShowRewardView = false;
    KillTweens(_expSlider, true);
    // Nothing was paid, so the shown total jumps to the current count before the redraw, and no
    // gain is left to play.
    _module->OldTotalExp = _module->NewTotalExp;
    GetAllRewradByGroupID();
    DrawShownState();
    return;
  }
  _isWaitShowRewardView = true;
  // An exception from starting the progress is logged here and doesn't travel on into the event's
  // dispatch.
  try {
    if (play) play();
  } catch (const std::exception& error) {
    Log::Warning("{0} PlaySliderTween = {1}!", getName(), error.what());
  }
}

// A blind box's contents, which the server drew, follow in a second popup.
void AdorablePetSanctuaryView::OpenPaid(const std::vector<RewardTemplate>& rewards,
                                        bool withBlindBox) {
  if (!withBlindBox) return ScoreLadderView::OpenPaid(rewards, false);
  // Journey photos are left out of the second popup. The list is copied into the callback, so
  // clearing epsRewardBeans on a later opening doesn't change what it shows.
  std::vector<RewardTemplate> drawn;
  for (const auto& asset : epsRewardBeans) {
    if (asset->AssetsType != static_cast<int>(AssetsType::JouneryPhotos))
      drawn.emplace_back(*asset);
  }
  OpenView("RewardView",
           RewardModule(
               rewards,
               {kNoOwner,
                [drawn] { OpenView("RewardView", RewardModule(drawn, {kNoOwner, [] {}}, true)); }},
               false));
  SelfSetActive(GetDict("SureBtn"), false);
}

void AdorablePetSanctuaryView::OnSureButton() {
  // A popup that takes over closes this window even while the slider plays; otherwise the button
  // does nothing until the playing has ended.
  if (Injected<IEnterGamePopupImpl>()->Popup()) return CloseView();
  if (_isSliderTweenPlay) return;
  CloseBySure();
  OpenInstanceEntry();
}

// A running duplicate on an activity island, else the first unfinished instance.
void AdorablePetSanctuaryView::OpenInstanceEntry() {
  const auto instances = Injected<IInstanceDataModule>();
  const auto current = instances->InstanceData();
  std::vector<Ref<ActivityInfo>> candidates;
  for (const auto& info : Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList()) {
    if (info->activityDataInfo &&
        info->activityDataInfo->activityType == static_cast<int>(ActivityType::Duplicate) &&
        info->GetActivityState() == ActivityState::Starting)
      candidates.push_back(info);
  }
  // The highest patType comes first, and the stable sort keeps the list's order among equals.
  std::ranges::stable_sort(candidates, std::greater{},
                           [](const auto& info) { return info->ActivityData().patType; });
  const auto duplicates = Injected<TimeLimitDuplicateDataModule>();
  for (const auto& candidate : candidates) {
    // The current instance doesn't change inside the loop, so a wrong type ends the search at once
    // and leads to the fallback below.
    if (!current || current->InstanceType != kActivityInstance) break;
    const auto row = Instance_Data::Get(candidate->ActivityData().instanceId);
    if (!row || row->InstanceType != kActivityInstance) continue;
    if (current->SpecialType != kSpecialInstance && row->SpecialType == kSpecialInstance)
      return void(OpenView("InstanceEntryView", row->Id));
    // Two cases open something: a special candidate while the current instance is not special,
    // handled above, and an ordinary candidate while it is, handled below. When both are special
    // or neither is, the candidate is skipped.
    if (current->SpecialType != kSpecialInstance || row->SpecialType == kSpecialInstance) continue;
    std::vector<int> chain{row->MainInstance};
    if (const auto main = Instance_Data::Get(row->MainInstance))
      std::ranges::copy(ToInts(main->ChildInstance), std::back_inserter(chain));
    // The main instance is tried before its children, in their listed order. With main 10,
    // children 11 and 12, and the reward of 10 already received, 11 opens. If all are received,
    // the next candidate is tried.
    for (const int id : chain) {
      const auto link = Instance_Data::Get(id);
      if (link && !duplicates->IsFinishRewardReceived(*link))
        return void(OpenView("InstanceEntryView", id));
    }
  }
  const auto unfinished = instances->GetUnfinishedActivityInstanceData();
  // An id below 1 counts as none, and the entry then opens without naming an instance.
  if (unfinished && unfinished->Id >= 1) return void(OpenView("InstanceEntryView", unfinished->Id));
  OpenView("InstanceEntryView");
}

void AdorablePetSanctuaryView::onClose() {
  // The frame slides back to where it comes from.
  if (kuangBg_4 && _frameRest) {
    // The slide in may still be running; it is stopped first so that two tweens don't pull at the
    // same frame.
    KillTweens(kuangBg_4);
    TweenLocalMove(kuangBg_4, *_frameRest + kFrameFrom, kFrameSlide)->SetEase(Ease::InBack);
  }
  // A claim's reply that comes after closing then finds no progress to start.
  PlaySliderTweenAction = nullptr;
  ScoreLadderView::onClose();
}

}  // namespace thornvale
