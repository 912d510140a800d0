/*
 * Turns touches on an animal into feeding, collecting, unlocking and buying. Presses and drags go
 * through the view's LocalEndToSeverUpdateFieldState, while purchases and speed-ups are posted by
 * SeverUpdateFieldState, whose answer updates the data module before the cell is redrawn. The view
 * holds what the cells share during a gesture: isCollectDown, feedNum and collectList. A running
 * guide changes many of these paths, and its actions through SeverUpdateFieldState stay on the
 * client.
 */
#include "config/item_cfg.h"
#include "config/tile_cfg.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/base/log.h"
#include "farm/asset_messages.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/pasture/pasture_actions.h"
#include "farm/pasture/views/farm_cow_cow_item_script.h"
#include "farm/pasture/views/farm_cow_food_item_script.h"
#include "farm/pasture/views/feed_cow_view.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "net/send_msg_to_server.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "protos/flower.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildUpdate.h"
#include "tables/Farm.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kLocalCollectPause = 2;

bool InGuide() { return Game::Guide()->HasGoingGuide(); }

int Discounted(int diamonds) {
  return Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, diamonds);
}

// Leads the player away to the diamonds when they are short.
bool Affords(int diamonds) {
  if (Game::DataCurrency()->IsEnough(CurrencyType::Di, diamonds)) return true;
  Tip::CommonDiamondTip(diamonds, &CloseFeedCowView);
  return false;
}

// The purchase dialog is closed only after a successful skip; if there is nowhere to go, it stays
// open.
void GoWhereItIsMade(int itemId) {
  CloseFeedCowView();
  if (!Skip::Helper()->SkipWithItemId(itemId, true, true, false)) return;
  Game::Event().Dispatch(LocalMessageType::Skip);
  Game::UI()->CloseView("BuyCommonView");
}

}  // namespace

void FarmCow_CowItemScript::OnTap() {
  if (!feedcowview || (InGuide() && !isCanClickMilkGuide)) return;
  Game::Sdk()->ViewButtonClick("FarmCow_CowItemScript_农场成产物", "cowObjButtonHandler_生产按钮",
                               "");
  // Comes before the tests below, so a tap on any animal puts away a tip opened on another.
  feedcowview->HidenFeedTip();
  // The press of this tap took the egg, and the hen it left hungry has nothing to say of it.
  if (pressCollected) return;
  if (cowstate == CowState::FeedState) {
    feedcowview->FeedState(Handle<FarmCow_CowItemScript>(this));
  } else if (cowstate == CowState::UnlockState) {
    Tip::T(Game::Localize("79", ItemCfg::Instance().GetName(farmdata->AnimalFoodId)));
  } else if (cowstate == CowState::LockState && !InGuide()) {
    // During a guide a tap on a locked animal does nothing, so no purchase can interrupt it.
    OfferUnlock();
  }
}

void FarmCow_CowItemScript::OfferUnlock() {
  const int price = farmdata->GetAnimalGoldNum;
  // Runs when the dialog's button is pressed, so the balance is checked at that moment and not
  // when the offer opens.
  const auto unlock = [this, price](int) {
    if (Affords(Discounted(price)))
      SeverUpdateFieldState(CowBehaver::Unlock, {CurrencyAssets(CurrencyType::Di, price)});
  };
  BuyCommonMng::ShowBuyCommonUI({.title = TileCfg::Instance().GetName(farmdata->FarmId),
                                 .desc = Game::Localize(farmdata->desc),
                                 .buttondes = std::to_string(price),
                                 .iconPath = farmdata->AnimalIconPath,
                                 .buyid = index_,
                                 .buttonHandlerAction = {this, unlock},
                                 .isSkipFun = false});
}

void FarmCow_CowItemScript::OnPointerDown(PointerEvent& event) {
  pointerDownObject = event.hit.object;
  // Reset at every press, so that a collect from an earlier press cannot silence this tap in
  // OnTap.
  pressCollected = false;
  // The state is tested first, so the message about a full warehouse comes only for an animal with
  // something to collect. A guide skips the room check.
  if (cowstate != CowState::ProductState || (!InGuide() && ProductLacksRoom(farmdata))) return;
  // Set before the collect, which can change the state that OnTap would otherwise answer to.
  pressCollected = true;
  // While this is set, other animals with a product give it as the finger enters them.
  feedcowview->isCollectDown = true;
  feedcowview->LocalEndToSeverUpdateFieldState(index_, CowBehaver::Get);
}

void FarmCow_CowItemScript::OnPointerEnter(PointerEvent&) {
  // One attempt for each animal in a drag: once food has passed over it, entering again does
  // nothing until enterTimes is cleared.
  if (enterTimes > 0 || !feedcowview) return;
  if (cowstate == CowState::ProductState && feedcowview->isCollectDown)
    return feedcowview->LocalEndToSeverUpdateFieldState(index_, CowBehaver::Get);
  if (!feedcowview->fooditemscript->isDrag) return;
  // Counted even if the animal is not hungry, so one that becomes hungry later in the same drag is
  // not fed by a second pass.
  ++enterTimes;
  if (cowstate == CowState::UnlockState) Eat();
}

void FarmCow_CowItemScript::OnPointerUp(PointerEvent& event) {
  if (!feedcowview) return;
  feedcowview->isCollectDown = false;
  // A press and release on the same object with nothing collected is a plain tap, which is left to
  // OnTap.
  if (event.hit.object == pointerDownObject && feedcowview->collectList.empty()) return;
  feedcowview->OnCollectUp();
  enterTimes = 0;
}

// Chooses by the food in stock: with 3 needed and 7 owned, missing is -4 and the animal eats; with
// 1 owned, missing is 2. When food is short after feedNum has counted a meal, feeding finishes
// without an offer. A guide feeds even without stock, and only otherwise is the missing food
// offered for sale.
void FarmCow_CowItemScript::Eat() {
  Game::Sdk()->ViewButtonClick("FarmCow_CowItemScript_Make_农场成产物制造",
                               "OnPointerEnter_点击按钮", "");
  // A reference of its own keeps the view usable to the end, even if a call below leads to Dispose
  // and clears feedcowview.
  const Ref<FeedCowView> view = feedcowview;
  const int missing = farmdata->ConsumeFoodNum - view->fooditemscript->ownFoodNum;
  if (missing <= 0) {
    view->LocalEndToSeverUpdateFieldState(
        index_, InGuide() ? CowBehaver::GuideJoinIn : CowBehaver::JoinInFoctory);
    PlayFeedEffect();
    ++view->feedNum;
  } else if (view->feedNum > 0) {
    view->FeedFinsh();
  } else if (InGuide()) {
    view->LocalEndToSeverUpdateFieldState(index_, CowBehaver::GuideJoinIn);
  } else {
    OfferFood(missing);
  }
}

void FarmCow_CowItemScript::OfferFood(int missing) {
  const ItemCfg& items = ItemCfg::Instance();
  const int food = farmdata->AnimalFoodId;
  // Only the shortfall is sold: 3 missing at 2 diamonds each cost 6 before the discount.
  const int price = missing * items.GetDiamond(food);
  const auto buy = [this, food, missing, toPay = Discounted(price)](int) {
    if (!Affords(toPay)) return;
    PlayFeedEffect();
    // One request both buys and feeds: the missing food is listed as a gain, and the meal is then
    // taken from the completed stock.
    SeverUpdateFieldState(CowBehaver::PayItemJoinin, {CurrencyAssets(CurrencyType::Di, toPay)},
                          {ItemAssets(food, missing)});
  };
  BuyCommonMng::ShowBuyCommonUI({.title = items.GetName(food),
                                 .desc = items.GetDesc(food),
                                 .buttondes = std::to_string(price),
                                 .iconPath = items.GetIconPath(food),
                                 .buyid = food,
                                 .buttonHandlerAction = {this, buy},
                                 .jumpAction = {kNoOwner, [food] { GoWhereItIsMade(food); }}});
}

void FarmCow_CowItemScript::SeverUpdateFieldState(CowBehaver behaver, AssetList payAssets,
                                                  AssetList getAssets) {
  // A copy, because SetData in the guide branch replaces the record it is read from.
  const std::string sid = flowerfieldData->buildingID;
  if (InGuide()) {
    // A guide posts nothing and pays nothing: the cell gets a made-up record with the product
    // ready. Only the guide's speed-up goes on to tell the view and close the tip.
    SetData(MakeRef<FeedCowFieldData>(sid, index_, CowState::ProductState), feedcowview, true);
    if (behaver != CowBehaver::GuidePayForTimerEnd) return;
    feedcowview->SetGuideFakeData(index_, CowState::ProductState);
    return Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_FeedStateTips_Close);
  }
  // Without room for the product no collect request is sent.
  if (behaver == CowBehaver::Get && ProductLacksRoom(farmdata)) return;

  auto request = FieldRequest(sid, flowerfieldData->Index(), behaver);
  request.payAssets = std::move(payAssets);
  request.getAssets = std::move(getAssets);
  const auto answered = [this, behaver](const Ref<protos::FlowerBuildingNewUpdateData_S>& reply) {
    // An error in handling the answer is logged and reported here and goes no further.
    try {
      ApplyReply(behaver, *reply);
    } catch (const std::exception& error) {
      Log::FirebaseException(error);
      SDKServiceImpl::TrackInServerActionLog(
          "UpdateFarmCowView", Format("update_error:{0}", error.what()), LogType::Error);
    }
  };
  NetManager::Post(request, {this, answered});
}

// The record is the data module's, which passes over the empty field of a refused action.
void FarmCow_CowItemScript::ApplyReply(CowBehaver behaver,
                                       const protos::FlowerBuildingNewUpdateData_S& reply) {
  if (behaver == CowBehaver::GuidePayForTimerEnd)
    Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_FeedStateTips_Close);
  // The module is updated even if the view has closed meanwhile, and before Draw, which reads the
  // new state from the record.
  GameApp::Resolve<IFeedCowDataModule>()->UpdateState(reply.buildingSid, reply.gridInfo);
  if (feedcowview) Draw(true);
  if (behaver == CowBehaver::Get) {
    SendMsgToServer::SendTimeLimitTryFinish(static_cast<int>(CConst::TaskDailyType::Feedingtask),
                                            farmdata->ProductGoodId, 1);
  }
  if (behaver == CowBehaver::PayForTimerEnd)
    Game::Event().Dispatch(LocalMessageType::FeedCowSpeedGoNext);
}

void FarmCow_CowItemScript::LocalChangeToSpeed() {
  // The state must change before Draw, which would otherwise see nothing new and skip the
  // product's drawing.
  flowerfieldData->SetState(CowState::ProductState);
  Draw(true);
}

// Shows the collect at once: the record joins collectList, the animal turns hungry, and the
// experience and goods fly from the product. Nothing is posted here.
void FarmCow_CowItemScript::LocalChangeToCollect() {
  // For two seconds after a collect further calls are ignored, so repeated touches cannot take the
  // product twice. A guide must also have allowed it.
  if ((InGuide() && !isCanCollectMilk4Guide) || timerid != -1) return;
  timerid = Timer::OpenOneTimerWithSecond(kLocalCollectPause, {this, [this] { timerid = -1; }});
  flowerfieldData->MathExtraDropItems();
  feedcowview->collectList.push_back(flowerfieldData);
  flowerfieldData->SetState(CowState::UnlockState);
  Draw(true);
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_CollectMilk, index_);
  PlayUISound("1008");

  const int experience = CollectedExperience(*farmdata, feedcowview->UpLevelData().get());
  DropHelper::Drop(DropSetting(CurrencyType::Ex, experience).From(ProductPosition()));
  // A map of its own, so adding the product leaves the record's extras alone. An extra with the
  // product's id is merged: 1 extra and 2 products fly as 3.
  OrderedMap<int, int> goods = flowerfieldData->ExtraDropItems;
  goods[farmdata->ProductGoodId] += farmdata->ProductGoodNum;
  DropHelper::Drop(DropSetting(goods).From(ProductPosition()));
}

}  // namespace thornvale
