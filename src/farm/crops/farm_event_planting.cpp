/*
 * Plants a crop on a plot before the server has answered. Plant checks the coins; PlantSeed then
 * makes a record of its own, shows the seedling and puts the plot into the batch of the drag or of
 * the double click. When coins are short, OfferCoins opens an offer whose button leads to
 * PlantWithDiamonds, which plants and either leaves the purchase with the world while the drag
 * goes on or sends it at once. HandleBuyCoinData buys the coins first and sends the drag's batch
 * only after that.
 */
#include "buildings/building_model.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/time_util.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/farm_event.h"
#include "hud/counters.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "protos/currency.h"
#include "protos/farm.h"
#include "services/guide/guide_service.h"
#include "tables/Crop.h"
#include "tables/Item.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kWithoutCoinGift = 1;

// What the plots that are planted and not yet sent will cost.
int CoinsPromised() {
  int coins = 0;
  for (const auto* batch : {&TempPlantData::ListTemp(), &DoubleClickTempPlantData::ListTemp()}) {
    for (const TempPlantCls& plot : *batch) coins += Crop_Crop::Get(plot.cropId)->Price;
  }
  return coins;
}

}  // namespace

void FarmEvent::Plant(Ref<Crop_Crop> crop, bool isDoubleClick) {
  // Plots that wait to be sent have not been paid for yet, so they count too: with two at 10 coins
  // waiting, a third needs 30. A free seed skips the check.
  if (crop->Price > 0 &&
      !Game::DataCurrency()->IsEnough(CurrencyType::Co, CoinsPromised() + crop->Price)) {
    return OfferCoins(crop, isDoubleClick);
  }
  PlantSeed(crop, isDoubleClick);
  // Shown before the guide hears of the plot: on its field's last plot the guide sends the batch,
  // whose answer, foreseen at once, takes the cost back off the counter.
  ShowCostBeforehand(CurrencyType::Co, crop->Price);
  Game::Event().Dispatch(LocalMessageType::OnPlantForGuideEvent, cellPos);
}

void FarmEvent::OfferCoins(Ref<Crop_Crop> crop, bool isDoubleClick) {
  if (Game::UI()->IsOpened("CurrencyCommonView")) return;
  BuyCommonItemViewData offer;
  offer.Title = Game::Localize("51");
  offer.Currencies[CurrencyType::Co] = crop->Price;
  offer.BtnAction = {this, [this, crop, isDoubleClick] { PlantWithDiamonds(crop, isDoubleClick); }};
  BuyCommonMng::ShowBuyCommonItemUI(offer, kWithoutCoinGift);
}

void FarmEvent::PlantWithDiamonds(Ref<Crop_Crop> crop, bool isDoubleClick) {
  const Handle<World> world = World::Current();
  const int diamonds =
      Game::DataCurrency()->GetSourceDiWithOtherCurrency(CurrencyType::Co, crop->Price);
  // Includes the diamonds that the world already holds as needed: 5 there and 3 for this plot take
  // 8.
  if (!Game::Data().ExpendDiscount->isEnoughNeedDiamond(diamonds + world->GetNeedDi())) {
    // This plot stays unplanted, but a purchase gathered before it still goes out. The sums are
    // read before the reset below clears them.
    if (world->ExistBuyCoin()) HandleBuyCoinData(world->GetNeedCoin(), world->GetNeedDi());
    world->ResetCoinAndDi();
    return Tip::ItemNotEnough(CurrencyType::Co);
  }
  // Only the drag's batch can carry a purchase.
  PlantSeed(crop, false);
  const bool dragGoesOn = !isDoubleClick && !Game::UI()->IsOpened("BuyCommonItemView");
  if (dragGoesOn) {
    world->SetCoinAndDi(crop->Price, diamonds);
  } else {
    TempPlantData::ToServerBuyingCoins(crop->Price, diamonds);
  }
}

void FarmEvent::PlantSeed(Ref<Crop_Crop> crop, bool isDoubleClick) {
  protos::PlantCrop seed;
  seed.sid = model->sid;
  seed.CropCid = crop->ID;
  seed.st = TimeUtil::GetNowTimeStamp();
  // The end is foreseen from the config: 60 seconds planted at 1000 end at 1060.
  seed.et = seed.st + crop->Time;
  serverData = MakeRef<PlantData>(seed, false);
  cropCfg = crop;
  itemCfg = Item_items::Get(crop->ID);
  hasCrop = true;
  SetState(CConst::CropState::Seedling);

  // While a guide runs, a double click joins the drag's batch as well.
  if (isDoubleClick && !Game::Guide()->HasGoingGuide()) {
    DoubleClickTempPlantData::Add(model->sid, crop->ID);
  } else {
    TempPlantData::Add(model->sid, crop->ID);
  }
}

void FarmEvent::HandleBuyCoinData(int needCoin, int needDi) {
  protos::CurrencyChangedUseDi_C request;
  request.useDi = needDi;
  const auto coins = request.content.emplace_back(MakeRef<protos::Currency>());
  coins->type = static_cast<int>(CurrencyType::Co);
  coins->num = needCoin;
  NetManager::Post(request,
                   {kNoOwner, [needCoin](const Ref<protos::CurrencyChangedUseDi_S>& reply) {
                      // A refused purchase leaves the counter as it is and the batch unsent.
                      if (!reply->result) return;
                      Game::Event().Dispatch(LocalMessageType::RefreshCurCurrenciesNoAnim,
                                             CurrencyAmounts{{CurrencyType::Co, needCoin}});
                      TempPlantData::ToServer();
                    }});
}

}  // namespace thornvale
