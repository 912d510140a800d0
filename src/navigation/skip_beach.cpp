/*
 * Leads the player to objects on the beach and to other ways of getting an item. Both beach
 * searches collect row ids from KillTime_Level, ask BeachController for the cell of each, and stop
 * at the first that has one. For the ad kind, places elsewhere that offer ads come before the
 * beach. GotoFeature covers items with no direct jump, and SkipBanchWithItemID falls back on it
 * when no row matches.
 */
#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_data_module.h"
#include "player/item_const.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "sdk/ads/ad_sign_reward_data_module.h"
#include "tables/KillTime.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/beach/beach_controller.h"
#include "world/regions/unlock_manager.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kFeaturesView[] = "FeaturesView";
constexpr int kSearchButton = -3;
constexpr int kSpecialItem = 5124022;
constexpr int kSpecialItemBuilding = 802001;
constexpr int kGoldPropLack = 5;

constexpr int kAdKind = 2;

template <class Board>
bool HasAdOrder() {
  const auto& orders = Injected<Board>()->AllOrders().entries();
  return std::ranges::any_of(orders, [](const auto& entry) { return entry.second->AdOrder(); });
}

// The ad sign-in, the ad gift, then an ad order of either board.
bool ToAnotherAdSource() {
  // The first branch that applies opens its place and ends the search; false sends
  // SkipBanchWithItemType on to the beach.
  if (Injected<AdSignRewardDataModule>()->IsCanReceive()) {
    OpenView("OperatingCenterView", OperatingItemType::AdSignReward);
  } else if (Injected<AdGiftInfoBeanModule>()->IsCanShowAdGift()) {
    Injected<AdGiftInfoBeanModule>()->OpenAdView();
  } else if (HasAdOrder<OrderDataModule>()) {
    OpenView("OrderView");
  } else if (HasAdOrder<BeachMarketDataModule>()) {
    OpenView("BeachMarketView");
  } else {
    return false;
  }
  return true;
}

std::vector<int> BeachKinds(int itemId) {
  std::vector<int> kinds;
  for (const auto& row : KillTime_Level::All()) {
    // Id 0 takes every row; otherwise the item id must equal the row's own id.
    if (itemId == 0 || row->id == itemId) kinds.push_back(row->id);
  }
  return kinds;
}

}  // namespace

void SkipHelper::SkipGoldProp(int itemId, int itemNum) { Tip::ItemNotEnough(itemId, itemNum); }

void SkipHelper::GotoFeature(int itemId) {
  const Handle<World> world = World::Current();
  // Order matters: once search is unlocked it serves every item, and the branches below are not
  // reached.
  if (UnlockManager::Instance().IsUnLock(UnlockConst::UnlockID::Search)) {
    ArrowHelper::Handle_To_UI_Only(kFeaturesView, kSearchButton,
                                   ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
  } else if (itemId == kSpecialItem && world &&
             world->GetBuildingGameObject(kSpecialItemBuilding)) {
    Game::Event().Dispatch(LocalMessageType::EVENT_REPAIRE_FINISH_SPECIALITEM,
                           Ref<SkipHelper>(this));
  } else if (ItemConst::IsGoldProp(itemId)) {
    SkipGoldProp(itemId, kGoldPropLack);
  } else {
    skip_moves::TipKey("tip_no_channel_get");
  }
}

bool SkipHelper::SkipBanchWithItemID(int itemId, bool) {
  // True without a move, so a caller that tries sources until one succeeds stops here.
  if (skip_moves::GuideHoldsJumps()) return true;
  const std::vector<int> kinds = BeachKinds(itemId);
  if (kinds.empty()) {
    // Passing -1 instead of the item keeps the special item branch from matching.
    GotoFeature(-1);
    return true;
  }
  for (const int kind : kinds) {
    Vec3i cell;
    if (!BeachController::Instance().GetBeachObjCellPos(kind, cell)) continue;
    // The cell is captured by value because the tap runs on arrival, when the loop's variable may
    // be gone.
    skip_moves::GlideTo(
        WorldUtil::CellPos2WorldPos(cell),
        {kNoOwner, [cell] { BeachController::Instance().TapDownBeachObjFromPos(cell); }});
    return true;
  }
  skip_moves::TipKey("Exl_ErrorCode_NOT_FIND_OBJECT");
  return false;
}

bool SkipHelper::SkipBanchWithItemType(int itemType, bool tips) {
  if (skip_moves::GuideHoldsJumps()) return true;
  if (itemType == kAdKind && ToAnotherAdSource()) return true;
  std::vector<int> kinds;
  for (const auto& row : KillTime_Level::All()) {
    if (itemType == 0 || row->type == itemType) kinds.push_back(row->id);
  }
  // With no row of this kind there is no tip, whatever `tips` says; the tips below are for rows
  // whose objects were not found.
  if (kinds.empty()) return false;
  for (const int kind : kinds) {
    Vec3i cell;
    if (!BeachController::Instance().GetBeachObjCellPos(kind, cell)) continue;
    ArrowSetting setting = ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds);
    setting.SetOffset(Vec2(0, 50));
    skip_moves::GlideAndPoint(cell, setting);
    return true;
  }
  if (!tips) return false;
  if (itemType != kAdKind) {
    skip_moves::TipKey("Exl_ErrorCode_NOT_FIND_OBJECT");
  } else {
    const bool home = Injected<IInstanceDataModule>()->ExistMajorCity();
    skip_moves::TipKey(home ? "lxb_tiaozhuan_05" : "lxb_tiaozhuan_06");
  }
  return false;
}

void SkipHelper::SkipGodKeyAndProp(const std::vector<int>& itemIds) {
  for (const int id : itemIds) {
    // Only the first gold prop leads to an offer, so a list with several does not raise one for
    // each.
    if (!ItemConst::IsGoldProp(id)) continue;
    SkipGoldProp(id, kGoldPropLack);
    return;
  }
}

}  // namespace thornvale
