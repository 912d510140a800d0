/*
 * Shows the offer of the paid row and starts its purchase. The opener passes the BattlePassData as
 * the payload; its config leads to the shop row that supplies the price, discount, background and
 * rewards. Buy sets the buying flag and starts the purchase, and the pay events then bring
 * ShowBuyable back to set the button again.
 */
#include "activities/battle_pass/views/battle_pass_pay_reward_view.h"

#include "activities/activity_info.h"
#include "activities/battle_pass/battle_pass_data_module.h"
#include "activities/battle_pass/battle_pass_ids.h"
#include "activities/battle_pass/views/pass_track.h"
#include "core/game.h"
#include "services/platform/sdk_service.h"
#include "tables/BattlePass.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char NewPresentItemPath[] = "Prefab/UI/NewPresentView/";
constexpr char kDefaultBackground[] = "NewPresent001";

}  // namespace

void BattlePassPayRewardView::InitUI() {
  OnClick("buyButton", {this, &BattlePassPayRewardView::Buy});
  OnClick("closeButton", {this, [this] { CloseView(); }});
}

void BattlePassPayRewardView::onOpen(const Payload& arg) {
  battlePassData = arg.As<BattlePassData>();
  // Without the data nothing is bound or filled in, and Buy returns at once.
  if (!battlePassData) {
    Log::Error("{0}.onOpen() 参数错误 {1}", getName(), arg.HasValue() ? "of another kind" : "none");
    return;
  }
  // Cleared at each opening, so that a purchase left unanswered last time does not lock the
  // button.
  buying = false;
  ShowBuyable();
  BindEvent(BattlePassIds::BattlePassPayRewardView_PaySuccess,
            {this, &BattlePassPayRewardView::ShowBuyable});
  // The flag is cleared first because ShowBuyable reads it. Success leaves it set, so the button
  // stays locked.
  BindEvent(LocalMessageType::PayFaile, {this, [this] {
                                           buying = false;
                                           ShowBuyable();
                                         }});
  const auto config = battlePassData->configData;
  const auto row = config ? ShopMall_Purchase::Get(config->PurchaseId) : nullptr;
  if (!row) return;
  // An empty GiftBg selects the default, which gives the path
  // Prefab/UI/NewPresentView/NewPresent001.
  const std::string bg = row->GiftBg.empty() ? kDefaultBackground : row->GiftBg;
  background = LoadAndBindChild(NewPresentItemPath + bg, Find("bgParent"));
  SetContent(Find<Text>("buyButton/priceText"), Game::Sdk()->GetSkuPrice(row->ID));
  SetContent(Find<Text>("disText"), fmt::format("{0}%", row->Discount));
  SetTips(Find<Text>("tileText"), config->name);
  SetTips(Find<Text>("descText"), "BattlePassPayRewardView_desc");
  if (const auto info = Injected<BattlePassDataModule>()->GetInfo())
    AddTimerComponent(Find("timeText"), info->ActivityData().timerID);
  PassTrack::FillRewardSlots(Find("Content"), CovertToMultAssets(row->reward));
}

void BattlePassPayRewardView::onClose() {
  BasePopup::onClose();
  // onOpen loads a background each time, so it is destroyed here or they would pile up. There is
  // none if onOpen returned early.
  if (background) background->Destroy();
  background = {};
}

// The price takes no tap while a purchase is under way, nor once the row is paid and the view
// stays on show a moment before it closes, so that nothing is bought twice.
void BattlePassPayRewardView::ShowBuyable() {
  if (const auto button = Find<Button>("buyButton"))
    button->interactable = battlePassData && !battlePassData->isPay && !buying;
}

void BattlePassPayRewardView::Buy() {
  // Repeats the button's conditions, so a call that does not depend on the button's state cannot
  // start a second purchase.
  if (!battlePassData || battlePassData->isPay || buying) return;
  Game::Sdk()->ViewButtonClick("BattlePassPayRewardView", "Buy_购买按钮", "");
  // Set before Purchase: if a failure were announced during that call, setting the flag afterwards
  // would lock the button again.
  buying = true;
  ShowBuyable();
  battlePassData->Purchase();
}

}  // namespace thornvale
