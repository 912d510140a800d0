/*
 * Offers a warehouse purchase with its price, its rewards and the room the next level of the paid
 * warehouse adds. onOpen takes the gift from its argument, looks up the purchase row and fills one
 * of two layouts by purchase id. The buy button uses the same gift data, and a completed purchase
 * closes the view and leads to the building.
 */
#include "farm/warehouse/views/warehouse_gift_view.h"

#include "activities/enter_game/enter_game_popup.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "farm/warehouse/warehouse_capacity_cache.h"
#include "navigation/skip.h"
#include "services/platform/sdk_service.h"
#include "tables/ShopMall.h"
#include "tables/WareHouse.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Serves as the building's cid, as the key of its capacity rows and as the target of the skip
// after a purchase, so the three must agree.
constexpr int kPaidWarehouse = 802101;
constexpr int kLeftOutOfKeyRewards = 5124022;
constexpr int kGoldBricks = 5124006;

// The paid warehouse's level; 0 when it is not built. A simulated one counts as built.
int PaidWarehouseLevel() {
  const Ref<BuildingData> building =
      Injected<IBuildingDataModule>()->GetBuildingByCid(kPaidWarehouse, true);
  return building ? building->level : 0;
}

// A level without a row counts as no room, which also covers level 0 if the table has no row for
// it.
int CapacityAt(int level) {
  const Ref<WareHouse_ware> row = FindWarehouseRow(WareHouse_ware::All(), kPaidWarehouse, level);
  return row ? WarehouseRowCapacity(*row) : 0;
}

}  // namespace

int WarehouseGiftView::GetCurrentHouseCapacity() { return CapacityAt(PaidWarehouseLevel()); }

// At the top level there is no next row, and so nothing to add.
int WarehouseGiftView::GetNextHousCapacity() {
  const int level = PaidWarehouseLevel();
  // Without this check a missing next row would count as 0 and the difference would turn negative.
  if (!FindWarehouseRow(WareHouse_ware::All(), kPaidWarehouse, level + 1)) return 0;
  const int next = CapacityAt(level + 1);
  // From 300 at level 2 to 500 at level 3 the gain is 200; when nothing is built, the whole room
  // of level 1 is the gain.
  return level == 0 ? next : next - GetCurrentHouseCapacity();
}

void WarehouseGiftView::InitUI() {
  OnClick("closeBtn", {this, [this] { CloseView(); }});
  OnClick("buyBtn", {this, &WarehouseGiftView::buyBtnHandler});
}

void WarehouseGiftView::onOpen(const Payload& arg) {
  // An argument of another type gives default gift data, so nothing stays from an earlier opening.
  giftData = arg.Is<WarehouseGiftData>() ? arg.Get<WarehouseGiftData>() : WarehouseGiftData{};
  purchasedata = ShopMall_Purchase::Get(giftData.purchaseid);
  SetContent(Find<Text>("priceText"), Game::Sdk()->GetSkuPrice(giftData.purchaseid));
  const int increase = GetNextHousCapacity();
  const bool goldenKey = giftData.purchaseid == PurchaseIdGiftTYPE::JinyaoshiGift();
  SelfSetActive(Find("WarehouseGift_bg1"), goldenKey);
  SelfSetActive(Find("WarehouseGift_bg2"),
                giftData.purchaseid == PurchaseIdGiftTYPE::JinzhuanGift());
  // Both reward methods read purchasedata unchecked, so they run only when the row was found.
  if (purchasedata) {
    if (goldenKey) {
      ShowGoldenKeyRewards();
    } else {
      ShowGoldBricks();
    }
  }
  // At the top level the gain is 0, and the line is hidden instead of showing "+0".
  SetActive(Find<Text>("capacityText"), increase > 0);
  SetContent(Find<Text>("capacityText"), Format("+{0}", increase));
}

void WarehouseGiftView::ShowGoldenKeyRewards() {
  const Handle<Node> layout = Find("WarehouseGift_bg1");
  SetContent(layout->Find<Text>("leftRoot/discountText"), Format("{0}%", purchasedata->Discount));
  bool first = true;
  for (const AssetsEntry& reward : CovertToMultAssets(purchasedata->reward)) {
    // Skipped before first changes, so the left-out reward takes no slot: if it leads the list,
    // the next reward still goes to slot 1 and the one after it to slot 2.
    if (reward.type == AssetsType::Item && reward.id == kLeftOutOfKeyRewards) continue;
    const char* slot = first ? "1" : "2";
    LoadSprite(layout->Find<Image>(Format("leftRoot/rewardIcon{0}", slot)), reward.type, reward.id);
    SetContent(layout->Find<Text>(Format("leftRoot/rewardNum{0}", slot)), reward.count);
    first = false;
  }
}

void WarehouseGiftView::ShowGoldBricks() {
  const Handle<Node> layout = Find("WarehouseGift_bg2");
  for (const AssetsEntry& reward : CovertToMultAssets(purchasedata->reward)) {
    // The text is written only when the row holds this item; otherwise it keeps what the layout
    // had.
    if (reward.type == AssetsType::Item && reward.id == kGoldBricks)
      SetContent(layout->Find<Text>("leftRoot/jinzhuanNumText"), reward.count);
  }
}

// The rewards come with the server's updates; this leads on to the warehouse.
void WarehouseGiftView::buyBtnHandler() {
  Game::Sdk()->Purchase(giftData.purchaseid, {this, [this] {
                                                // The callback is optional and runs before the view
                                                // closes.
                                                if (giftData.buysuccessCallback)
                                                  giftData.buysuccessCallback();
                                                CloseView();
                                                Skip::Helper()->SkipToBuilding(kPaidWarehouse,
                                                                               false);
                                              }});
}

void WarehouseGiftView::onClose() {
  // Placed here, the next popup follows both ways out, the close button and a purchase.
  BasePopup::onClose();
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
