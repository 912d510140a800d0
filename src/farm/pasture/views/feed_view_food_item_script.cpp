/*
 * Handles one required item or currency: handing in what the player owns, showing where to get it,
 * or buying the rest with diamonds. The owner fills in assetsType, assetsId, assetsNumber and
 * ownItemNum and then calls ShowuiByState, which works out the amount or the price that the
 * buttons use later. Without that call PayIn and OfferMissing have only old or zero numbers to go
 * by.
 */
#include "farm/pasture/views/feed_view_food_item_script.h"

#include "config/item_cfg.h"
#include "engine/anim/tween.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kFlightSeconds = 0.4f;
constexpr float kFlightGap = 0.1f;

void LeaveHeroList() { Game::UI()->CloseView("RoleListView"); }

}  // namespace

void FeedView_FoodItemScript::Awake() {
  OnClick("foodIconImage", {this, &FeedView_FoodItemScript::ShowWhereToGet});
  OnClick("canCompundImage", {this, &FeedView_FoodItemScript::PayIn});
  OnClick("buyButton", {this, &FeedView_FoodItemScript::OfferMissing});
}

void FeedView_FoodItemScript::ShowuiByState(FoodItemState state) {
  foodState = state;
  if (state == FoodItemState::enoughState) consumeItemNum = assetsNumber;
  if (state != FoodItemState::unenoughState) return;
  // The price covers the shortfall alone: 10 needed, 4 owned and 3 diamonds apiece make 18.
  if (assetsType == AssetsType::Item)
    needDiamond = ItemCfg::Instance().GetDiamond(assetsId) * GetNotEnoughNum();
  SetContent(Find<Text>("currencyNumText"), needDiamond);
}

// nullState is set in both cases, so a cell that is being filled needs ShowuiByState afterwards.
void FeedView_FoodItemScript::SetNull(bool isNull) {
  foodState = FoodItemState::nullState;
  for (const char* part : {"BG", "foodIconImage", "foodNumText"})
    SelfSetActive(Find(part), !isNull);
  SelfSetActive(Find("nullBG"), isNull);
}

void FeedView_FoodItemScript::FeedFinish(int order) {
  const Handle<Node> icon = Find("foodIconImage");
  if (const auto plate = icon->Parent()->Get<Image>()) plate->SetEnabled(false);
  // Order 2 waits 0.2 s, flies for 0.4 s and hides the cell at 0.6 s, so the icons leave one after
  // another.
  TweenLocalMove(icon, eatPoint, kFlightSeconds)
      ->SetDelay(static_cast<float>(order) * kFlightGap)
      ->OnComplete({this, [this] { GetNode()->SetActive(false); }});
}

void FeedView_FoodItemScript::ShowWhereToGet() {
  if (assetsType != AssetsType::Item || foodState != FoodItemState::unenoughState) return;
  Tip::SkipFunTip(MakeRef<ItemData>(assetsId, GetNotEnoughNum()),
                  Find("foodIconImage")->Position() + Vec3(0, 1.5f, 0), &LeaveHeroList,
                  SkipFunArrowDirType::BottomType);
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_ROLE_LIST_VIEW_FoodIcon);
}

void FeedView_FoodItemScript::PayIn() {
  if (assetsType == AssetsType::Item) {
    Game::DataItem()->RemoveItem(assetsId, consumeItemNum, {});
  } else {
    Game::DataCurrency()->Pay(static_cast<CurrencyType>(assetsId), consumeItemNum,
                              ICurrencyDataModule::Answer());
  }
}

void FeedView_FoodItemScript::OfferMissing() {
  PlayNormalUIBtnSound();
  if (!Game::DataCurrency()->IsEnough(CurrencyType::Di, needDiamond))
    return Tip::CommonDiamondTip(needDiamond);
  if (assetsType != AssetsType::Item) return;
  BuyCommonMng::ShowBuyCommonItemUI(
      {.Title = Game::Localize("51"),
       .BuyitemList = {MakeRef<ItemData>(assetsId, GetNotEnoughNum())},
       .BtnAction = {this, &FeedView_FoodItemScript::BuyMissing},
       .JumpAction = &LeaveHeroList});
}

void FeedView_FoodItemScript::BuyMissing() {
  // With 10 needed and 4 owned, the diamonds stand for the missing 6, and once they are paid the 4
  // are removed; with none owned there is nothing to remove. Id and count are copied and the
  // answer has no owner, so it does not read the cell, which may have changed by then.
  const auto handInOwned = [item = assetsId, owned = ownItemNum](bool paid) {
    if (paid && owned > 0) Game::DataItem()->RemoveItem(item, owned, {});
  };
  Game::DataCurrency()->Pay(CurrencyType::Di, needDiamond,
                            ICurrencyDataModule::Answer{kNoOwner, handInOwned});
}

}  // namespace thornvale
