// The rod's round: cast, wait for a bite, the ring challenge, and the catch.
#include "modes/fishing/views/fishing_view.h"

#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "guide/arrow_helper.h"
#include "modes/fishing/fishing_data_module.h"
#include "modes/fishing/views/fishing_item_slider_view.h"
#include "modes/fishing/views/fishing_qte.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "protos/fishing.h"
#include "services/entities/entity_service_extension.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Fishing.h"
#include "ui/built_views.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "FishingView";
constexpr char kCatchView[] = "FishingResultOneView";
// The tackle button, where the guide's arrow points a player who has no bait.
constexpr int kToolBinderId = -5;
constexpr float kArrowSeconds = 4;
constexpr float kBgSeconds = 0.5f;
constexpr float kBgWaitScale = 1.1f;
constexpr float kBobSeconds = 2;
constexpr float kLastBobSeconds = 1;
constexpr float kBobDownSeconds = 0.35f;
constexpr float kBobUpSeconds = 0.2f;
// Where the fish's shadow rests under the float, and how far a bob pulls it under.
constexpr Vec2 kShadowRest{197, 527};
// A bob lowers the shadow by 30, from 527 to 497, and back.
constexpr float kShadowBobY = 497;

Ref<ILimitTimeActivityImp> Activities() { return Injected<ILimitTimeActivityImp>(); }

bool FishingRuns() { return Activities()->IsFishingActivityStarting(); }

Ref<IFishingDataModule> Fishing() { return Injected<IFishingDataModule>(); }

// These strings both start a clip and identify it when it finishes in GodAnimationState_Complete,
// so they must match the clip names in the rod's skeleton exactly.
const char* AnimName(FishingView::FishingSpineAnim anim) {
  using enum FishingView::FishingSpineAnim;
  switch (anim) {
    case daiji:
      return "daiji";
    case paogou:
      return "paogou";
    case xiagoudaiji:
      return "xiagoudaiji";
    case fupiao:
      return "fupiao";
    case lagou:
      return "lagou";
    case none:
      break;
  }
  return "";
}

}  // namespace

void FishingView::SetCurrentState(FishingState state) {
  // Entering the present state again does nothing, so the work of a state runs once per change.
  // The field is written before SwitchState, so whatever the entry starts already sees the new
  // state.
  if (state == currentState) return;
  currentState = state;
  SwitchState(state);
}

void FishingView::SwitchState(FishingState state) {
  switch (state) {
    case FishingState::Idle:
      return EnterIdle();
    case FishingState::Wait:
      return EnterWait();
    case FishingState::Qte:
      return EnterQte();
    case FishingState::End:
      return EnterEnd();
    case FishingState::None:
      return;
  }
}

void FishingView::EnterIdle() {
  // Idle is entered from an opening as well as after a pull, so it sets every part itself rather
  // than counting on what the last state left. SetNoneBait also relights the glow that EnterWait
  // put out, or drops a bait that has just run out.
  SelfSetActive(Find("yuShadowSpine"), false);
  TweenScale(Find("BG"), 1.f, kBgSeconds);
  SelfSetActive(Find("Fx"), false);
  SetLaGanUI(false);
  ShowChallenge(false);
  SelfSetActive(Find("paoGanBtn"), true);
  PlayRod(FishingSpineAnim::daiji, true);
  SetNoneBait();
  SetNet();
}

void FishingView::EnterWait() {
  SelfSetActive(Find("paoGanBtn"), false);
  // The cast animation starts only when the half-second zoom is over, and the glow stays until
  // then. The end of that animation carries the round on in GodAnimationState_Complete.
  TweenScale(Find("BG"), kBgWaitScale, kBgSeconds)->OnComplete({this, [this] {
                                                                  SelfSetActive(
                                                                      Find("baitEffect_z"), false);
                                                                  SelfSetActive(
                                                                      Find("baitEffect_h"), false);
                                                                  PlayRod(FishingSpineAnim::paogou,
                                                                          false);
                                                                }});
}

void FishingView::EnterQte() {
  SetLaGanUI(false);
  ShowChallenge(true);
  const auto ring = Find<FishingQTE>("QTE/Ring");
  const auto bar = Find<FishingScore>("QTE/Score");
  // currentFish must be set by now: OnPaoGanClick stores it before it enters Wait, and Qte is
  // reached only from Wait.
  const int fish = currentFish->fishId;
  const int rod = Fishing()->GetCurrentUseRodID();
  // Bar and ring drive each other: the ring hands its ComboType to the bar's UpdateCheck, and the
  // bar can call the ring's ContinueQte. The outcome reaches OnGodNotCount as a bool, which ends
  // this state.
  bar->SetData(fish, rod, {ring, [ring] { ring->ContinueQte(); }},
               {this, &FishingView::OnGodNotCount});
  ring->SetData(isGuide, fish, rod, {bar, [bar](ComboType type) { bar->UpdateCheck(type); }},
                {bar, [bar] { bar->GuideTween(); }});
}

// The challenge's score card takes the reward bar's place at the top, which would peek out below
// it.
void FishingView::ShowChallenge(bool shown) {
  SelfSetActive(Find("QTE"), shown);
  SelfSetActive(Find("ProgressRoot"), !shown);
}

void FishingView::EnterEnd() {
  // End comes from the challenge or straight from Wait when the bite ran out. It lasts only as
  // long as this animation, whose completion asks for the result and returns to Idle.
  PlayRod(FishingSpineAnim::lagou, false);
  SelfSetActive(Find("yuShadowSpine"), false);
  isQTE = false;
  // The handle is dropped without the Cancel that StopWaiting makes: after a missed bite this code
  // runs inside that very routine, as its last step.
  waitCoroutine = {};
  if (const auto ring = Find<FishingQTE>("QTE/Ring")) ring->Stop();
  ShowChallenge(false);
  SetLaGanUI(false);
  SelfSetActive(Find("Fx"), false);
}

void FishingView::SetLaGanUI(bool active) {
  const Handle<Node> pull = Find("laGanBtn");
  SelfSetActive(pull, active);
  if (const auto image = Find<Image>("laGanBtn")) image->raycastTarget = true;
  if (const auto button = Find<Button>("laGanBtn")) button->interactable = true;
}

// With the chosen bait, or none while the guide casts. A cast on its way takes no second tap.
Task<> FishingView::OnPaoGanClick() {
  hidHaneFun();
  if (isNet || isCasting || currentState != FishingState::Idle) co_return;
  if (!FishingRuns()) co_return Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  // The guide casts with bait 0 and skips the check of how many are held.
  const int bait = isGuide ? 0 : Fishing()->GetCurrentUseBaitID();
  if (!isGuide && Game::DataItem()->getItemNumById(bait) < 1) co_return OnNoBait(bait);
  PlayNormalUIBtnSound();
  protos::FishStart_C request;
  request.baitId = bait;
  request.groupId = Fishing()->GetCurrentGroupID();
  isCasting = true;
  const auto reply = co_await NetManager::Ask(request);
  // Lowered before the reply is judged, so a refused cast can be tried again.
  isCasting = false;
  // The cove may have closed during the request; the reply is then dropped instead of starting a
  // wait on a closed view.
  if (!reply || currentState != FishingState::Idle) co_return;
  currentFish = reply.reply;
  SetCurrentState(FishingState::Wait);
  PlayUISound("2004");
}

// A player who has never opened the tackle is shown the way there; else one bait is offered for
// diamonds, or the way to where bait comes from.
void FishingView::OnNoBait(int baitId) {
  // While this stored flag is unset, the arrow is shown and nothing is offered for sale.
  if (!Game::Storage()->UserLoad<bool>(StorageTag::FishingView_paoGanBtn_FistSkip, false)) {
    return ArrowHelper::Handle_To_UI_Only(kViewKey, kToolBinderId,
                                          ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  }
  Tip::CommonItemTip({MakeRef<ItemData>(baitId, 1)},
                     {this,
                      [this, baitId] {
                        // After buying, SetNoneBait runs again, so the glow matches the bait now
                        // held.
                        Injected<IItemService>()->PayItem(
                            CurrencyType::Di, baitId, 1,
                            {this, [this](bool, int, int) { SetNoneBait(); }});
                      }},
                     {this, [] { CloseView(kViewKey); }});
}

void FishingView::OnLaGanClick() {
  hidHaneFun();
  if (currentState != FishingState::Wait) return;
  // The wait is stopped before the challenge begins; otherwise WaitForBite would run out in the
  // middle of it and set End with a lost fish.
  StopWaiting();
  isQTE = true;
  SetCurrentState(FishingState::Qte);
}

void FishingView::OnGodNotCount(bool isSuccess) {
  // Only the first outcome counts: it moves the state on to End, and a later one is ignored.
  if (currentState != FishingState::Qte) return;
  currentResult = isSuccess;
  SetCurrentState(FishingState::End);
}

void FishingView::StopWaiting() {
  waitCoroutine.Cancel();
  waitCoroutine = {};
}

void FishingView::PlayRod(FishingSpineAnim anim, bool loop) {
  if (rodAnimation) rodAnimation->SetAnimation(0, AnimName(anim), loop);
}

void FishingView::GodAnimationState_Complete(Playback& finished) {
  const std::string name = finished.clip->name;
  if (name == AnimName(FishingSpineAnim::paogou)) {
    // Each finished clip is matched with the state it belongs to, since the cove may have closed
    // while it played. A cast that ends in Wait puts the rod into its waiting loop and brings up
    // the shadow, whose own animations then decide when the bite begins.
    if (currentState != FishingState::Wait) return;
    PlayRod(FishingSpineAnim::xiagoudaiji, true);
    SelfSetActive(Find("Fx"), true);
    const Handle<Node> shadow = Find("yuShadowSpine");
    SelfSetActive(shadow, true);
    shadow->SetAnchoredPosition(kShadowRest);
    if (const auto skeleton = shadow->Get<Skeleton>()) skeleton->SetAnimation(0, "yaogou", false);
  } else if (name == AnimName(FishingSpineAnim::fupiao)) {
    // The bob plays once, so the waiting loop has to be started again after it.
    if (currentState == FishingState::Wait) PlayRod(FishingSpineAnim::xiagoudaiji, true);
  } else if (name == AnimName(FishingSpineAnim::lagou)) {
    // If the cove closed during the pull, the state is already None and onClose has reported the
    // result, so nothing is sent here.
    if (currentState != FishingState::End) return;
    StartRoutine(ShowResult());
    SetCurrentState(FishingState::Idle);
  }
}

void FishingView::FIshShadowAnimationState_Complete(Playback& finished) {
  const Handle<Node> shadow = Find("yuShadowSpine");
  if (finished.clip->name == "yaogou") {
    if (const auto skeleton = shadow->Get<Skeleton>()) skeleton->SetAnimation(0, "diaoqi", true);
    isQTE = false;
  } else if (finished.clip->name == "diaoqi") {
    // The shadow's second animation loops and reports each pass. The first pass starts the bite;
    // later ones find that routine still running and return. A pull also blocks a new start.
    if (isQTE || !waitCoroutine.IsDone() || currentState != FishingState::Wait) return;
    waitCoroutine = StartRoutine(isGuide ? WaitForGuide() : WaitForBite());
  }
}

// Three bobs, and a fish not pulled by then is gone.
Task<> FishingView::WaitForBite() {
  SetLaGanUI(true);
  TriggerAni(FishingSpineAnim::fupiao);
  co_await Delay(kBobSeconds);
  TriggerAni(FishingSpineAnim::fupiao);
  co_await Delay(kBobSeconds);
  TriggerAni(FishingSpineAnim::fupiao);
  co_await Delay(kLastBobSeconds);
  // Reset before End, as the field may still hold the success of an earlier cast, which would then
  // be reported for this one.
  currentResult = false;
  SetCurrentState(FishingState::End);
}

Task<> FishingView::WaitForGuide() {
  SetLaGanUI(true);
  DispatchEvent(LocalMessageType::Guide_C2T_FinishStartFishing, {}, this);
  // Never ends by itself: a bob comes every 2 s until the pull or the closing of the cove cancels
  // the routine through StopWaiting.
  while (true) {
    TriggerAni(FishingSpineAnim::fupiao);
    co_await Delay(kBobSeconds);
  }
}

void FishingView::TriggerAni(FishingSpineAnim anim) {
  PlayRod(anim, false);
  const Handle<Node> shadow = Find("yuShadowSpine");
  TweenSequence(shadow)
      ->Append(TweenAnchoredMoveY(shadow, kShadowBobY, kBobDownSeconds))
      ->Append(TweenAnchoredMoveY(shadow, kShadowRest.y, kBobUpSeconds));
  PlayUISound("2003");
}

// A bite decided while the pull was still playing is told to the server all the same, so that a
// fish won is not lost by closing the cove.
void FishingView::EndBiteUnseen() {
  protos::FishEnd_C request;
  request.isSuccess = currentResult;
  // Posted without waiting for an answer, as the view is closing and would show no result.
  NetManager::Post(request);
}

// A fish that got away is told; a landed one is shown, and a new one or a new record flies in.
Task<> FishingView::ShowResult() {
  protos::FishEnd_C request;
  request.isSuccess = currentResult;
  const auto reply = co_await NetManager::Ask(request);
  // The server's answer decides, not currentResult: a won challenge still ends with the lost-fish
  // tip if the reply is missing, denies the success or carries no fish.
  if (!reply || !reply->isSuccess || !reply->fishInfo) {
    Tip::T(Game::Localize("Fishing_lossfish"));
    co_return;
  }
  co_await ShowCatch(reply->fishInfo);
}

Task<> FishingView::ShowCatch(Ref<protos::FishInfo> fish) {
  if (IsViewBuilt(kCatchView)) {
    OpenView(kCatchView, fish);
    // The drops wait until the catch view is closed, so they do not fly while it is open. If that
    // view is not built, they follow at once.
    co_await WaitUntil([] { return !Game::UI()->IsOpened(kCatchView); });
  }
  if (fish->isNew || fish->isNewRecord || isGuide) {
    const Vec2 from(Find("rodRoot")->Position());
    DropHelper::Drop(DropSetting(fish->fishId, 1).From(from), {});
  }
  DropScore(fish->fishId);
}

void FishingView::DropScore(int fishId) {
  // Checked again here because the activity may have ended while the catch was being looked at.
  if (!FishingRuns()) return;
  const auto fish = Fishing_Fish::Get(fishId);
  if (!fish) return;
  const Injected<IRankingCenterModule> ranking;
  ranking->DropScore(ranking->GetRunningActivityType(), 0, fish->RankScore, Vec2(0, 0),
                     PosType::Screen);
}

void FishingView::SetRod() {
  // The old rod goes first. If a step below fails, rodAnimation stays empty, and the next onOpen
  // tries again.
  ClearRod();
  const auto rod = Fishing_FishingRod::Get(Fishing()->GetCurrentUseRodID());
  if (!rod) return;
  rodentityid = ShowDefaultEntity(rod->PrefabPath);
  const auto entity = Injected<IEntityService>()->GetEntity(rodentityid);
  if (!entity) return;
  const Handle<Node> node = entity->GetNode();
  node->SetParent(Find("rodRoot"), Keep::Local);
  node->SetLocalPosition(Vec3(0));
  node->SetLocalScale(1.f);
  rodAnimation = node->Get<Skeleton>();
  if (!rodAnimation) return;
  rodAnimation->onComplete.Add({this, &FishingView::GodAnimationState_Complete});
  // Needed when the rod is changed in Idle, where no state change follows to start the resting
  // animation. On the first opening the state is still None, and EnterIdle starts it.
  if (currentState == FishingState::Idle) PlayRod(FishingSpineAnim::daiji, true);
}

void FishingView::ClearRod() {
  // Unhooked before the entity is hidden, so that the old rod can no longer report a finished clip
  // to this view.
  if (rodAnimation) rodAnimation->onComplete.RemoveAll(this);
  rodAnimation = {};
  if (rodentityid > 0 && Injected<IEntityService>()->HasEntity(rodentityid))
    Injected<IEntityService>()->HideEntity(rodentityid);
  rodentityid = -1;
}

}  // namespace thornvale
