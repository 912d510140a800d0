/*
 * Sails the small pier boat out and back for filled orders by playing one timeline after another
 * on its root node. OnOrderCompleted either starts a voyage or, while _waiting is set, leaves the
 * order to the saved data in the order module. Each voyage ends by looking at that data and
 * starting the next one if orders are left. Init must run first, because it finds the nodes and
 * catches up on the saved orders.
 */
#include "orders/order_boat.h"

#include "core/time_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"
#include "orders/order_data_module.h"
#include "player/user_data_module.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service_extension.h"
#include "ui/effects/effect_handler.h"

namespace thornvale {
namespace {

constexpr double kLoadingSeconds = 0.2;
constexpr const char* kAnimationTrack = "Animation Track";
constexpr const char* kQuickEffect = "Prefab/Effect/chuan_kuaisu";

Ref<OrderDataModule> Orders() { return Injected<OrderDataModule>(); }

// Its timeline by the state, the order buff and the player's A/B version.
std::string TimelinePath(OrderBoat::AnimationState state) {
  using enum OrderBoat::AnimationState;
  // Version 0 outranks the buff: with AbVersion 0, Go gives "xiaochuan_speed up_B_1" whether or
  // not delivery is quick. The other versions choose between the quick and the normal timeline.
  const bool firstVersion = Injected<IUserDataModule>()->AbVersion == 0;
  const bool quick = Orders()->IsQuicklyDeliver();
  const auto pick = [&](const char* first, const char* speedUp, const char* normal) {
    return std::string("Prefab/TimeLine/") + (firstVersion ? first : quick ? speedUp : normal);
  };
  switch (state) {
    case Come:
      return pick("xiaochuan_speed up_C_1", "xiaochuan_speed up_C", "xiaochuan_come");
    case Idle:
      return pick("xiaochuan_speed up_I_1", "xiaochuan_speed up_I", "xiaochuan_idle");
    case Go:
      return pick("xiaochuan_speed up_B_1", "xiaochuan_speed up_B", "xiaochuan_back");
    default:
      return {};
  }
}

Handle<Node> EntityNode(int entityId) {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(entityId);
  return entity ? entity->GetNode() : Handle<Node>();
}

}  // namespace

void OrderBoat::Init(int entityID) {
  // A stopped voyage never reaches the line that clears _waiting, so the flag is reset by hand;
  // otherwise later orders would only be saved and the boat would stay put.
  _routines.StopAll();
  _waiting = false;
  const Handle<Animator> animator = GetNode()->GetInChildren<Animator>();
  // Stays 0 when the clip is missing, which SetMonthCardEff has to allow for before it divides.
  _aniTime = animator && animator->HasClip(BOAT_ANi) ? animator->ClipLength(BOAT_ANi) : 0;
  _runningParticle = GetNode()->Find("Root/OrderBoatRunningParticle");
  _stopParticle = GetNode()->Find("Root/OrderBoatStopParticle");
  _root = GetNode()->Find("Root");
  PlayParticle(false);
  SetMonthCardEff();
  _orderBoatEntityID = entityID;
  Orders()->SmallBoatEntityID = entityID;
  // A voyage started by SetMonthCardEff is still in its loading delay here, so the boat lies idle
  // until that ends.
  PlayAnimation(AnimationState::Idle);
}

// Item1 is the saved time and Item2 the number of voyages left. Voyages that would have ended
// since then are taken off: with 3 left, 25 elapsed and a clip of 10, two have ended and one
// remains to be sailed.
void OrderBoat::SetMonthCardEff() {
  const Ref<OrderDataModule> orders = Orders();
  const BoatLocalData saved = orders->GetBoatLocalData();
  if (saved.Item2 < 1) return;
  const int64_t elapsed = TimeUtil::GetNowTimeStamp() - saved.Item1;
  int ended = 0;
  // A clock that has not moved on, or was set back, takes nothing off. Without a clip length all
  // saved voyages count as ended.
  if (elapsed > 0) ended = _aniTime > 0 ? static_cast<int>(elapsed / _aniTime) : saved.Item2;
  orders->SetMonthCardEffLocalDataNum(saved.Item2 - ended);
  StartBoatAnim();
}

void OrderBoat::StartBoatAnim() {
  if (Orders()->GetBoatLocalData().Item2 > 0) OnOrderCompleted();
}

void OrderBoat::OnOrderCompleted() {
  // The boat is away, so the order is only noted in the saved data, and PlayOutAnimation picks it
  // up through StartBoatAnim.
  if (_waiting) return Orders()->SetMonthCardEffLocalData(true);
  _routines.Start(PlayLoadConsumables());
}

Task<> OrderBoat::PlayLoadConsumables() {
  // Set at once, so that an order filled meanwhile waits for its turn.
  _waiting = true;
  co_await Delay(kLoadingSeconds);
  Orders()->SetMonthCardEffLocalData(false);
  co_await PlayOutAnimation();
}

Task<> OrderBoat::PlayOutAnimation() {
  _waiting = true;
  PlayParticle(true);
  // PlayAnimation returns the timeline's length, so each delay lasts as long as its leg. A
  // timeline that fails to load gives 0, and the voyage goes on without it.
  co_await Delay(PlayAnimation(AnimationState::Go));
  co_await Delay(PlayAnimation(AnimationState::Come));
  PlayAnimation(AnimationState::Idle);
  PlayParticle(false);
  // Must be cleared before StartBoatAnim, or OnOrderCompleted would take the boat as away and save
  // the order again instead of sailing.
  _waiting = false;
  StartBoatAnim();
}

void OrderBoat::PlayParticle(bool isRunning) {
  if (isRunning && Orders()->IsQuicklyDeliver()) {
    PlayQuicklyRunningEffect();
  } else if (isRunning && _runningParticle) {
    _runningParticle->SetActive(true);
  }
  // Both running effects are stopped whatever the buff is now, since it may have changed after the
  // boat left.
  if (!isRunning) {
    if (_effectQuickRunning) _effectQuickRunning->StopEffect();
    if (_runningParticle) _runningParticle->SetActive(false);
  }
  if (_stopParticle) _stopParticle->SetActive(!isRunning);
}

void OrderBoat::PlayQuicklyRunningEffect() {
  if (!_effectQuickRunning) _effectQuickRunning = EffectHandler::Get(_root);
  _effectQuickRunning->PlayEffect(kQuickEffect);
}

// Each timeline moves the boat from its berth, so the one before gives the boat back first: the
// pose it holds at its end, out at sea and faded, would be where the next one starts from.
void OrderBoat::HideTimeLine() {
  if (_timeline) _timeline->Stop();
  _timeline = {};
  if (_timelineEntityID != 0) {
    // The id is zeroed as it is handed over, so a second call, such as the one from OnDestroy,
    // hides nothing twice.
    Injected<IEntityService>()->HideEntity(std::exchange(_timelineEntityID, 0));
  }
}

Handle<Timeline> OrderBoat::LoadTimeLine(AnimationState state) {
  const std::string path = TimelinePath(state);
  // Done even when the state has no timeline, so None simply puts the boat back at its berth.
  HideTimeLine();
  if (path.empty()) return {};
  _timelineEntityID = ShowDefaultEntity(path);
  const Handle<Node> node = EntityNode(_timelineEntityID);
  _timeline = node ? node->GetInChildren<Timeline>(Include::Inactive) : Handle<Timeline>();
  return _timeline;
}

float OrderBoat::PlayAnimation(AnimationState state) {
  const Handle<Timeline> timeline = LoadTimeLine(state);
  if (!timeline || !_root) return 0;
  for (const std::string& stream : timeline->Streams()) {
    // The timeline is loaded on its own and does not know this boat; binding the track to _root is
    // what makes it move.
    if (stream == kAnimationTrack) timeline->Bind(stream, _root);
  }
  timeline->SetTime(0);
  timeline->Play();
  return static_cast<float>(timeline->Duration());
}

void OrderBoat::ShowRoot() {
  if (_root) _root->SetActive(true);
}

void OrderBoat::OnDestroy() {
  // Stopped first, so that no voyage resumes and loads a new timeline after the last one is
  // hidden.
  _routines.StopAll();
  if (_effectQuickRunning) _effectQuickRunning->Release();
  _effectQuickRunning = nullptr;
  HideTimeLine();
}

}  // namespace thornvale
