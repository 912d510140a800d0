/*
 * Ties the bubbles of trade buildings and houses to counts. Each Init method prepares what its
 * bubble needs and then binds a Show method, which receives the binding and a count and creates,
 * shows, hides or replaces the bubble. Orders, ship, market, airport rewards and houses share the
 * one handle redTipNode, while airport help has redMutualObj and the help that is left has an
 * entry of redTipLockNode, so those two can stand beside another bubble. A tap on the order bubble
 * opens a view, directly or through the game's sequence.
 */
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "buildings/tips/feed_order_bubble.h"
#include "buildings/tips/help_bubbles.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/widgets/button.h"
#include "orders/order_event.h"
#include "orders/ship/ship_order_building_view.h"
#include "orders/ship/ship_order_red_views.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "ui/effects/spine_tools.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_pool.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/widget_extensions.h"

// The bubbles of the pier, the stall, the lighthouse, the market, the airport and the houses.
namespace thornvale {
namespace {

// The counts that the ship's data module gives; any other says that goods can be loaded.
constexpr int kNoShip = 0;
constexpr int kNothingToLoad = 1;
constexpr int kGiftsWait = 3;

// Puts the view in the game's sequence instead of opening it on the spot; the tag goes with the
// queued step.
void QueueView(const char* key, const char* stepTag) {
  Game::Sequence()->Insert(ShowUIFormChunkSetting(key).Tagged(stepTag));
}

}  // namespace

// False as well when no guide step is running, since the null step is tested before its group is
// read.
bool FarmBuildingRedTip::ChestGuideRuns() {
  const auto step = Game::Guide()->GetCurRunningGuideData();
  return step && step->Group == "daisuodabaoxiang";
}

void FarmBuildingRedTip::InitOrderTip(const RedTipBinding& binding) {
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowOrders);
}

// Any positive count shows the bubble, and zero or less hides it but keeps the node for the next
// count. The tap handler is attached only when Create reports a new node, so later counts don't
// attach it again.
void FarmBuildingRedTip::ShowOrders(const RedTipBinding&, int count) {
  if (Create(redTipNode, RedUtil::SetRedNodeOrder)) {
    SetOnClick(redTipNode->Find<Button>("bgImage"), {this, &FarmBuildingRedTip::OnOrdersClicked});
  }
  // The pier's own animation follows the same test as the bubble; a building without an OrderEvent
  // just goes without it.
  if (const auto pier = Get<OrderEvent>()) pier->isWorkSpine(count > 0);
  redTipNode->SetActive(count > 0);
}

// While a guide is going, the order view is opened directly, past the sequence, whatever the red
// type; during the chest guide the tap does nothing. Without a guide, the red type picks the view
// to queue, and types not named here lead to the orders.
void FarmBuildingRedTip::OnOrdersClicked() {
  Log::Debug("Order bubble tapped: {0}", redType);
  if (Game::Guide()->HasGoingGuide()) {
    if (!ChestGuideRuns()) OpenView("OrderView", false);
  } else if (redType == RedConst::farm_Elves_Begging) {
    QueueView("BeachMarketView", "Show BeachMarketView");
  } else if (redType == RedConst::luckyOar_building) {
    QueueView("LuckyOarView", "Show LuckyOarView");
  } else {
    QueueView("OrderView", "Show Pier view");
  }
}

void FarmBuildingRedTip::InitLightHouse(const RedTipBinding& binding) {
  // No count that the ship gives is -1, so the first one is taken as a change, even kNoShip. It is
  // set ahead of Bind so that it can't wipe out a count that has already been handled.
  _curRedNodeNumber = -1;
  GetSpriteHeight();
  // The binding is rebuilt with kNoSid, so the caller's sid plays no part here.
  Bind({binding.redType, binding.cid, RedManager::kNoSid, binding.building},
       &FarmBuildingRedTip::ShowLightHouse);
}

// Each state of the ship has a bubble of its own, so a change of count discards the old node and
// builds another. For the counts 0, 0, 2 the first builds the bubble for no ship, the second
// returns at once, and the third replaces it with the one for loading.
void FarmBuildingRedTip::ShowLightHouse(const RedTipBinding&, int count) {
  if (std::exchange(_curRedNodeNumber, count) == count) return;
  // The handle is emptied as the node is discarded, so the Create calls below start without one.
  UIPool::Discard(std::exchange(redTipNode, nullptr));
  if (const auto lighthouse = Get<ShipOrderBuildingView>())
    lighthouse->isWorkSpine(count != kNoShip);
  if (count == kNoShip) {
    Create(redTipNode, RedUtil::SetRedNodeShipOrderNoneShip);
    redTipNode->GetOrAdd<ShipOrderRedTipView>();
  } else if (count == kGiftsWait) {
    Create(redTipNode, RedUtil::SetRedNodeShipOrderReceive);
    redTipNode->GetOrAdd<ShipOrderRedReceiveView>();
  } else {
    Create(redTipNode, count == kNothingToLoad ? RedUtil::SetRedNodeShipOrderDisable
                                               : RedUtil::SetRedNodeShipOrder);
  }
}

void FarmBuildingRedTip::InitMarketRedNode(const RedTipBinding& binding) {
  GetSpriteHeight();
  Bind(binding, &FarmBuildingRedTip::ShowMarket);
}

// Only a count of exactly 1 shows this bubble; 2 hides it just as 0 does.
void FarmBuildingRedTip::ShowMarket(const RedTipBinding&, int count) {
  if (count == 1) Create(redTipNode, RedUtil::SetMarketWill);
  SelfSetActive(redTipNode, count == 1);
}

void FarmBuildingRedTip::InitAirportMutualRedNode(const RedTipBinding& binding) {
  Log::Debug("Airport help bubble: cid {0}, sid {1}", binding.cid, binding.sid);
  BuildF = Find("BuildF");
  // The idle figure is looked up only when the building has no BuildF, and whichever was found is
  // switched on.
  if (!BuildF) BuildIdleF = Find("BuildF_idle");
  SelfSetActive(BuildF ? BuildF : BuildIdleF, true);
  Bind(binding, &FarmBuildingRedTip::ShowAirportHelp);
}

void FarmBuildingRedTip::ShowAirportHelp(const RedTipBinding& binding, int count) {
  Create(redMutualObj, RedUtil::SetRedNodeAirportMutualBubble);
  redMutualObj->SetActive(count > 0);
  if (count <= 0) return;
  Log::Debug("Airport help asked: cid {0}, sid {1}, count {2}", binding.cid, binding.sid, count);
  // GetOrAdd, because RemoveAirportMutualRedNode destroys this component but keeps the node; the
  // next positive count then puts a new one on it.
  redMutualObj->GetOrAdd<RedNode_AirportMutualNubble>()->SetData(binding.sid);
}

// Hides the bubble, lets the request do its own removal while it still exists, and only then
// destroys it. Without a bubble or a request on it there is nothing to do.
void FarmBuildingRedTip::RemoveAirportMutualRedNode() {
  const auto request = redMutualObj ? redMutualObj->Get<RedNode_AirportMutualNubble>() : nullptr;
  if (!request) return;
  redMutualObj->SetActive(false);
  request->Remove();
  request->DestroyNow();
}

void FarmBuildingRedTip::InitAirportMutualRewardRedNode(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowAirportRewards);
}

// The offset is applied only when the node is new, so later counts change the number shown and not
// the place.
void FarmBuildingRedTip::ShowAirportRewards(const RedTipBinding&, int count) {
  if (Create(redTipNode, RedUtil::SetRedNodeAirportMutualReward))
    AddOffset(redTipNode, 0, -2.3f, 0);
  redTipNode->SetActive(count > 0);
  if (count > 0) redTipNode->GetOrAdd<RedNode_AirportMutualReward>()->SetData(count);
}

void FarmBuildingRedTip::InitAirportMutualRemainNum(const RedTipBinding& binding) {
  Bind(binding, &FarmBuildingRedTip::ShowAirportHelpLeft);
}

void FarmBuildingRedTip::ShowAirportHelpLeft(const RedTipBinding& binding, int count) {
  // A reference into the map, so that Create fills the entry for this red type itself and the next
  // call finds the node there.
  Handle<Node>& bubble = redTipLockNode[binding.redType];
  if (Create(bubble, RedUtil::SetRedNodeAirportMutualRemain)) AddOffset(bubble, 0, -1, 0);
  bubble->SetActive(count > 0);
}

void FarmBuildingRedTip::InitPeopleHouseItem(const RedTipBinding& binding) {
  BuildF = Find("BuildF");
  // A house that shows no resident has the bubble over its roof.
  _anchor = BuildF ? Anchor::Bone : Anchor::Building;
  // The height is measured on whatever the anchor stands on: the resident's figure if there is
  // one, the building otherwise. Both are set ahead of Bind, so ShowPeopleHouse finds them ready
  // however soon it is called.
  spriteHeight = BuildF ? BuildingUtils::GetBuildFHeight(GetNode())
                        : BuildingUtils::GetBuildingHeight(GetNode());
  Bind(binding, &FarmBuildingRedTip::ShowPeopleHouse);
}

// The count is ignored: the bubble is shown whenever this runs, and its content comes from the
// order under the binding's sid. A house without a resident is finished after that, as the rest
// concerns the figure.
void FarmBuildingRedTip::ShowPeopleHouse(const RedTipBinding& binding, int) {
  Create(redTipNode, RedUtil::SetRedNodePeopleHouse);
  redTipNode->SetActive(true);
  redTipNode->name = "[FeedOrder]";
  redTipNode->Get<Red_FeedOrder>()->SetData(binding.sid);
  if (!BuildF) return;
  const PeoplehouseBuildFState state = Injected<IFeedOrderImp>()->GetFeedOrderState(binding.sid);
  // The enumerator's name is used as the name of the animation, so renaming one in
  // PeoplehouseBuildFState changes what is asked of the figure.
  SpineTools::Play(BuildF, std::string(EnumName(state)), true);
  AddOffset(redTipNode, FigureIsTurned() ? 100 : -100, -50, 0);
}

}  // namespace thornvale
