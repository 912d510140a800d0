/*
 * Keeps the beach market's points, level and refresh time in step with the server, and drives the
 * bird on the stall. The orders themselves are kept by the base board; UpdateData feeds them in
 * along with the points and timer, while LocalOrderUpdate leaves points and timer alone. A filled
 * order brings new points and perhaps a stage reward through OnCompleted. The bird plays one
 * animation at a time, and the end of each picks the next from the orders and from flags left by
 * filling, deleting and closing the view.
 */
#include "orders/beach_market_data_module.h"

#include <algorithm>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/skeleton.h"
#include "guide/guide_data_manager.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "protos/order.h"
#include "protos/order_records.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr double kStageRewardDelaySeconds = 1;
constexpr const char* kName = "BeachMarketDataModule";

}  // namespace

void BeachMarketDataModule::SetUp() {
  DeliveryBoard::SetUp();
  BindEvent(protos::TryCompletedOrderElves_C::kId, {this, &BeachMarketDataModule::OnCompleted});
}

void BeachMarketDataModule::ShutDown() {
  DeliveryBoard::ShutDown();
  UnBindEvent(protos::TryCompletedOrderElves_C::kId);
  // The base binds this event in its SetUp, but its ShutDown does not unbind it, so it is done
  // here.
  UnBindEvent(LocalMessageType::CC_GUIDE_END_OF_VOYAGE);
}

void BeachMarketDataModule::handleEvent(const EventObject& eventObject) {
  DeliveryBoard::handleEvent(eventObject);
}

void BeachMarketDataModule::UpdateData(const Ref<protos::OrderElves>& transData,
                                       bool hasLoginSyncAllData) {
  // While this check fails the server's section is ignored whole. SendCompletion uses the same
  // check to fill orders locally.
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return;
  // A copy is sorted, so the message keeps its own order. Orders 30, 10, 20 are stored as 10, 20,
  // 30.
  auto grids = transData->Grid;
  std::ranges::sort(grids, {}, [](const auto& grid) { return grid->orderId; });
  StoreOrders(grids);
  RedManager::Instance().Refresh(RedConst::elves_feed);
  RedManager::Instance().Refresh(RedConst::farm_Elves_Begging);
  _curPoint = transData->curPoint;
  _maxPoint = transData->maxPoint;
  _curLevel = transData->curLevel;
  Broadcast(LocalMessageType::EVENT_BEACHMARKET_REFRESH_REWARD);
  RestartRefreshTimer(transData->nextRefreshTime);
  // Outside a full sync a delivered order goes through SetReceiveStatus, which starts the delivery
  // wait. In a full sync it can be received at once, with no wait, and the boat's saved data is
  // loaded.
  if (!hasLoginSyncAllData) return SetReceiveStatus(*transData);
  if (transData->ReceiveOrder)
    _isCanReceiveStatus.Set({true, MakeRef<BeachMarketData>(*transData->ReceiveOrder, nullptr)});
  LoadBoatLocalData();
}

void BeachMarketDataModule::RestartRefreshTimer(int64_t nextRefreshTime) {
  // A time below 1 means no refresh is planned. A moment already known changes nothing, so
  // repeated updates do not restart the timer.
  if (nextRefreshTime < 1 || nextRefreshTime == _refreshTimer) return;
  if (_refreshTimerId != 0) Timer::CloseOneTimer(std::exchange(_refreshTimerId, 0));
  _refreshTimer = nextRefreshTime;
  const int64_t seconds = GetRefreshTimeSecond();
  // A moment already past asks for the refresh at once. It was stored just before, so an answer
  // that names the same moment stops at the check above and does not ask again in a loop.
  if (seconds <= 0) return TryRefreshOrderElves();
  _refreshTimerId =
      Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, [this] {
                                                                    // The timer has run, so its id is forgotten before
                                                                    // the request, and a later restart has nothing to
                                                                    // close.
                                                                    _refreshTimerId = 0;
                                                                    TryRefreshOrderElves();
                                                                  }});
}

int64_t BeachMarketDataModule::GetRefreshTimeSecond() const {
  if (_refreshTimer < 1) return 0;
  return TimeUtil::SecondsUntil(_refreshTimer);
}

void BeachMarketDataModule::TryRefreshOrderElves() {
  NetManager::Post(protos::TryRefreshOrderElves_C());
}

void BeachMarketDataModule::LocalOrderUpdate(const Ref<protos::OrderElves>& transData) {
  StoreOrders(transData->Grid);
  SetReceiveStatus(*transData);
}

// Orders cannot be tapped while the completion is under way, so each way out has to set
// IsOrderTaskInteractable back to true, or the board would stay locked.
Task<bool> BeachMarketDataModule::TryCompletedOrderElves(int orderId) {
  IsOrderTaskInteractable = false;
  const Ref<BeachMarketData> order = FindOrder(orderId);
  if (!order || IsEnding(orderId)) {
    IsOrderTaskInteractable = true;
    co_return false;
  }
  const bool filled = co_await SendCompletion(order);
  IsOrderTaskInteractable = true;
  _isBirdNeedFly = true;
  co_return filled;
}

void BeachMarketDataModule::OnCompleted(const EventObject& eventObject) {
  const auto reply =
      eventObject.Data<NetResponsePackage>().GetData<protos::TryCompletedOrderElves_S>();
  if (!reply) return;
  if (!reply->stageAssets.empty()) ShowStageReward(ProtoToAssets(reply->stageAssets));
  _curLevel = reply->curLevel;
  _curPoint = reply->curPoint;
  _maxPoint = reply->maxPoint;
}

// The assets are taken by value because the coroutine needs them after the delay, when the reply
// they came from may be gone.
Task<> BeachMarketDataModule::ShowStageReward(std::vector<AssetsEntry> stageAssets) {
  co_await Delay(kStageRewardDelaySeconds);
  OpenView("RewardView", RewardModule(stageAssets, {}, true));
}

// Works in a circle with PlayAnimalByOrderState, which calls this when it has no bird. The circle
// ends because a found stall and bird pass the check there, while a missing one makes Init or
// InitSpinAnimal return early.
void BeachMarketDataModule::Init() {
  const Handle<World> world = World::Current();
  beggingBuilding = world ? world->GetBuildingGameObject(kBeggingBuilding) : Handle<Node>();
  if (!beggingBuilding) return Log::Info(Format("{0}.Init() beggingBuilding is null", kName));
  InitSpinAnimal();
}

void BeachMarketDataModule::InitSpinAnimal() {
  spinAnimation = beggingBuilding ? beggingBuilding->FindDeep<Skeleton>("spine") : nullptr;
  if (!spinAnimation) return Log::Error("{0}.InitSpinAnimal() spinAnimation is null", kName);
  PlayAnimalByOrderState();
}

// A held handle is not proof enough, as it may still name a node that the map has replaced. It is
// compared with the node the world gives for the stall now.
bool BeachMarketDataModule::HoldsTheStallOnTheMap() const {
  const Handle<World> world = World::Current();
  return world && beggingBuilding &&
         world->GetBuildingGameObject(kBeggingBuilding) == beggingBuilding;
}

void BeachMarketDataModule::PlayAnimalByOrderState() {
  // The stall is looked for again: it may stand only since the island was ready, or have been
  // drawn anew, as by a move, while the object that it left goes back to the pool. Its lack is no
  // error, only a bird missing from a stall is.
  if (!spinAnimation || !HoldsTheStallOnTheMap()) return Init();
  const Ref<Playback> current = spinAnimation->Current();
  // A running animation is left to finish, and the choice is made again at its end.
  if (current && !current->IsComplete()) {
    current->onComplete.Add({this, [this] { PlayAnimalByOrderState(); }});
    return;
  }
  switch (GetCurrentOrderState()) {
    case OrderState::Flying:
      return PlayAnimal("move");
    case OrderState::Completable:
      return PlayAnimal("happy");
    case OrderState::Deleting:
      return PlayAnimal("sad");
    default:
      return PlayAnimal("idle");
  }
}

void BeachMarketDataModule::PlayAnimal(const std::string& animationName) {
  // Played once and not looped, so that each end looks at the orders afresh. The idle bird goes on
  // only because idle is chosen again.
  const Ref<Playback> playing = spinAnimation->SetAnimation(0, animationName, false);
  if (playing) playing->onComplete.Add({this, [this] { PlayAnimalByOrderState(); }});
}

// Reading the state uses up the flags, so call this once for each animation to be played; a call
// made just to look would swallow the flight or the sulk. The flight comes first: with all three
// flags set, one call gives Flying and the next gives Deleting.
OrderState BeachMarketDataModule::GetCurrentOrderState() {
  // The bird flies only when a completion has been answered and the market's view has closed
  // since, so the flight is not spent behind the open view.
  if (_isBirdNeedFly && _isCloseBeachMarket) {
    _isBirdNeedFly = _isCloseBeachMarket = false;
    return OrderState::Flying;
  }
  if (!_isBirdNeedSad)
    return GetCanCompletedOrderCount() < 1 ? OrderState::Idle : OrderState::Completable;
  _isBirdNeedSad = false;
  return OrderState::Deleting;
}

}  // namespace thornvale
