// The repair popup's buttons: hand a material in, buy what lacks, and start the repair.

#include "activities/gifts/gold_props_gift_data.h"
#include "activities/warehouse_card/ware_house_free_dom.h"
#include "buildings/building_data.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/repair_steps.h"
#include "buildings/repair/views/repair_building_view.h"
#include "buildings/skins/building_skin_module.h"
#include "core/data_manager.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "guide/guide_data_manager.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/expend_info.h"
#include "player/item_data.h"
#include "player/item_service.h"
#include "protos/building.h"
#include "services/entities/entity_util_keys.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingLock.h"
#include "tables/Item.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/ui_pool.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_util.h"
#include "world/regions/building_un_lock.h"

namespace thornvale {

// Sent when the player looks for a material that a repair lacks.
struct AE_RepairBuildingNotEnoughClickItem {
  // Both ids travel as the number, an underscore and the localized name, as jumpHandle builds
  // them.
  std::string building_cid;
  std::string itemId;
  int needCount = 0;
  int ownCount = 0;
  // A field added to this struct has to be visited here too, under its own key.
  void Fields(auto& visit) {
    visit("building_cid", building_cid);
    visit("itemId", itemId);
    visit("needCount", needCount);
    visit("ownCount", ownCount);
  }
};

namespace {

constexpr char kRepairSound[] = "1002";
// jumpHandle can go straight on to the repair for this item; GoldItemLogicHandle states the
// conditions.
constexpr int kGoldKey = 5124022;
constexpr int kGoldKeyBuilding = 802001;
// Ruins with either of these two cids finish with the ground particle, and the rest with the
// building one.
constexpr int kGroundA = 43050260;
constexpr int kGroundB = 43050242;
constexpr char kGroundParticle[] = "uitx_tudi_wancheng";
constexpr char kBuildParticle[] = "uitx_jianzao_wancheng";
constexpr int kParticleOrder = 30001;
constexpr float kParticleSeconds = 2;
constexpr float kRepairingFlagSeconds = 5;

void PlayGateEffect() {
  Game::Event().Dispatch(LocalMessageType::PLAY_SCREEN_EFFECT, std::string("Prefab/Effect/kaimen"));
}

// Local mode is the negative answer of CheckLocalTaskInfo: true means that the server path is
// taken.
bool InLocalMode() { return !GuideDataManager::Instance().CheckLocalTaskInfo(); }

// Rows and totals carry the price before the discount. What is compared with the balance in the
// buying steps, and what is sent as payment, has to pass through here first.
int Discounted(int diamonds) {
  return Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, diamonds);
}

int Diamonds() { return Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di); }

// Wraps the amount as a list of one entry, the form in which the requests take their pay assets.
RepairAssets PaidInDiamonds(int diamonds) {
  return {AssetsToProto(AssetsEntry::OfCurrency(CurrencyType::Di, diamonds))};
}

void Report(const std::string& button, const std::string& parameter) {
  Game::Sdk()->ViewButtonClick(RepairBuildingView::kKey, button, parameter);
}

}  // namespace

// Leads the player to where a material can be had. A currency row closes the popup and goes to the
// currency's own jump, before anything is reported and without moving the guide. An item row is
// reported, moves the guide on and then jumps.
void RepairBuildingView::jumpHandle(const Row& row) {
  if (row.type == AssetsType::Currency) {
    OnClose();
    return Game::DataCurrency()->GoldSkipHandle(AssetsType::Currency);
  }
  PlayNormalUIBtnSound();
  const auto building = Item_items::Get(model->data->cid);
  const auto item = Item_items::Get(row.id);
  // The report needs both names, so it is left out when either id has no row in the item table;
  // the jump goes on regardless.
  if (building && item) {
    Game::Sdk()->AnalyticsTrigger(AE_RepairBuildingNotEnoughClickItem{
        .building_cid = std::to_string(model->data->cid) + "_" + Game::Localize(building->name),
        .itemId = std::to_string(row.id) + "_" + Game::Localize(item->name),
        .needCount = row.need,
        .ownCount = row.owned});
  }
  // `row.owned` is the count from when the row was drawn, while ExpendItem holds the need that
  // InitExpendPanel stored for this id. A guide step does not leave the popup for a material that
  // is already covered.
  if (GuideRuns() && row.owned >= ExpendItem.GetOr(row.id)) return;
  Game::Guide()->Next();
  if (GoldItemLogicHandle(row.id)) {
    OnClose();
    return SeverRepairSuccess({});
  }
  // When the jump does not happen the popup stays open and none of the events below are sent,
  // though the guide has already moved on.
  if (!Skip::Helper()->SkipInstanceItemABJump(MakeRef<ItemData>(row.id, row.need))) return;
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_SKIP_FUN_TIP_Close);
  Game::Event().Dispatch(LocalMessageType::Skip);
  OnClose();
  // Sent after OnClose, whereas the two events above go out while the popup is still open.
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_GuideProductState_Open);
}

// The order of the branches decides. With need 10, owned 4 and price 0 the tap jumps to the
// source; with price 30 and 50 diamonds it buys the missing 6. A row with enough material is
// handed in, and if it is the last one outstanding the whole repair starts instead. The jump and
// the purchase return early, so they do not send the closing guide event.
void RepairBuildingView::OnHandIn(const Row& row) {
  if (InLocalMode()) {
    SelfSetActive(row.tf->Find("bg/BtnUp"), false);
    SelfSetActive(row.tf->Find("bg/enoughIcon"), true);
    // No request goes out in local mode: the row is marked as handed in at once and the submission
    // is saved under the ruin's cid and the item's id.
    GuideDataManager::Instance().SaveBuildingToSubmit(model->cid, row.id);
  } else if (row.price < 1 && row.owned < row.need) {
    return jumpHandle(row);
  } else if (row.price >= 1 && row.diamonds >= row.price) {
    return OnBuyItemNow(row);
  } else if (isEndSumit()) {
    SeverRepairSuccess({});
  } else {
    payAssets(row.type, row.id, row.need);
  }
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_REPAIR_GIVE);
}

void RepairBuildingView::OnBuyItemNow(const Row& row) {
  Report("BuildUp_BuyNowBtn_购买按钮",
         "BuyNowBtn_" + std::to_string(row.id) + "_count:" + std::to_string(row.need));
  const int discounted = Discounted(row.price);
  // The balance is read afresh, since `row.diamonds` dates from when the row was drawn.
  if (Diamonds() < discounted) {
    Tip::CommonDiamondTip(row.price, {this, [this] {
                                        if (!Game::UI()->IsOpened("FeedCowView")) OnClose();
                                        CloseView("PlantView2");
                                        CloseView("MergeGameGoalView");
                                      }});
    return;
  }
  // Just the missing part is bought: need 10 with 4 owned gives 6.
  const std::vector<AssetsEntry> lack{{row.type, row.id, row.need - row.owned}};
  // The last material is not handed in by itself. SeverRepairSuccess shows its own offer and sends
  // the purchase together with the repair.
  if (isEndSumit()) return SeverRepairSuccess(lack);
  RepairAssets bought;
  std::vector<Ref<ItemData>> items;
  OrderedMap<CurrencyType, int> currencies;
  RepariBuildingMergeNetHelper::notEnoughAssetsToDiamond(lack, bought, items, currencies, cfgData,
                                                         model->level);
  BuyCommonItemViewData offer{.Title = Game::LocalizationService()->GetRawString("51"),
                              .CurrencyType = CurrencyType::Di,
                              .BuyitemList = items,
                              .Currencies = currencies};
  offer.BtnAction = {this, [this, row, discounted, bought] {
                       // The request names the whole need, not the missing part, because the
                       // bought assets travel in the same request. With need 10 and 4 owned,
                       // `bought` covers 6 and the hand-in is still for 10.
                       payAssets(AssetsType::Item, row.id, row.need, PaidInDiamonds(discounted),
                                 bought);
                     }};
  offer.JumpAction = {kNoOwner, [] { CloseView(kKey); }};
  offer.CloseAction = {kNoOwner, [](bool) { CloseView(kKey); }};
  BuyCommonMng::ShowBuyCommonItemUI(offer, -1);
}

// Tells whether handing in one more material completes the costs. With three costs and two
// recorded, 2 + 1 reaches 3 and the answer is true; with one recorded it is false. Without a
// record nothing has been handed in yet, so a single cost is needed. A record in another state
// than handing in gives false.
bool RepairBuildingView::isEndSumit() const {
  const auto costs = Costs();
  const auto record = Injected<IRepairBuildingDataModule>()->Get(model->data->sid);
  if (!record) return costs.size() == 1;
  return record->buildingState == IRepairBuildingDataModule::kHandingIn &&
         record->assets.size() + 1 >= costs.size();
}

// Hands one material in, with the diamonds paid and the assets bought for it when there are any.
// The popup is not updated here; it redraws on the refresh and change events bound in onOpen.
void RepairBuildingView::payAssets(AssetsType type, int id, int count, RepairAssets payassets,
                                   RepairAssets getassets) {
  protos::BuildingRepairTime_C request;
  request.sid = model->sid;
  request.assets = AssetsToProto(AssetsEntry{type, id, count});
  RepairSteps::Append(request.payAssets, payassets);
  RepairSteps::Append(request.getAssets, getassets);
  const std::string sid = model->sid;
  // Taps go off before the request is posted, and both the reply and the error turn them on again.
  // Either callback missing would leave the ruin untappable after that outcome. The sid is copied
  // so that neither callback has to reach into the popup.
  RepairSteps::EnableTaps(sid, false);
  NetManager::Post(request, {kNoOwner, [sid](const auto&) { RepairSteps::EnableTaps(sid, true); }},
                   {kNoOwner, [sid](int) { RepairSteps::EnableTaps(sid, true); }});
}

// Starts the repair with whatever has not been handed in yet. Nothing lacking starts it directly;
// otherwise the lack is offered for diamonds, on the server path or through the local purchase.
void RepairBuildingView::OnRepairBtnClick() {
  PlayNormalUIBtnSound();
  if (!model || !model->data || !cfgData) return;
  try {
    auto costs = Costs();
    // Materials handed in earlier are already paid, so they must not count as lacking now.
    std::erase_if(costs,
                  [this](const AssetsEntry& cost) { return model->data->HasSubmit(cost.id); });
    const auto lacking = GetNotEnoughAssets(costs);
    if (lacking.empty()) {
      Game::Event().Dispatch(LocalMessageType::CC_GUIDE_HIDE_ARROW);
      if (InLocalMode()) {
        // The two calls differ in their first flag: costs go in with false, the reward with true.
        GuideDataManager::Instance().UpdateItemData(CostText(), false, true);
        GuideDataManager::Instance().UpdateItemData(cfgData->reward, true, true);
        LocalRepairSuccess();
      } else {
        SeverRepairSuccess({});
      }
      return CloseView(kKey);
    }
    // If something among the lacking assets cannot be paid for, no offer is made: the popup closes
    // and a tip says so.
    if (IsContainDontCanPayAsset(lacking)) {
      SpecialLogicHandle(model->data->cid);
      return Tip::T(Game::LocalizationService()->GetRawString("Exl_Explore_Event_FailTip_2"));
    }
    if (!InLocalMode()) {
      SeverRepairSuccess(lacking);
    } else {
      _popBuy = TryPayNotEnoughAssets(lacking,
                                      {this,
                                       [this](bool bought) {
                                         // Has to be cleared before TryPopGoldPropsGift, which
                                         // does nothing while `_popBuy` is set.
                                         _popBuy = false;
                                         if (bought) return LocalRepairSuccess();
                                         CloseView(kKey);
                                         TryPopGoldPropsGift();
                                       }},
                                      true, "BuildRepairBuyItem");
    }
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
  // Also reached after a logged exception, so a cost text that cannot be read closes the popup
  // instead of leaving it stuck.
  CloseView(kKey);
}

// The popup closes for any cid; the gift view follows just for the one building tied to the key
// item.
void RepairBuildingView::SpecialLogicHandle(int cid) {
  CloseView(kKey);
  if (cid == kGoldKeyBuilding) {
    Injected<IWareHouseFreeDomImpl>()->OpenWareHouseGiftView(PurchaseIdGiftTYPE::JinyaoshiGift());
  }
}

// True when the item is the key, its building stands on the map and the gift has been bought.
// jumpHandle then repairs without looking for the material.
bool RepairBuildingView::GoldItemLogicHandle(int itemID) {
  return itemID == kGoldKey && BuildingUtils::HasBuildingInMap(kGoldKeyBuilding) &&
         Injected<BuildingSkinModule>()->isBuyPurchaseId(PurchaseIdGiftTYPE::JinyaoshiGift());
}

// Offers a gift that matches what the repair lacks. It stays silent while another gift view is
// open, while a purchase is pending, when nothing lacks, or when no gift matches.
void RepairBuildingView::TryPopGoldPropsGift() {
  if (Game::UI()->IsOpened("ActivityGiftView") || _popBuy || !model || !model->data || !cfgData) {
    return;
  }
  const ExpendInfo expend(CostText());
  if (expend.GetLackAssets().empty()) return;
  const auto gifts = Game::Data().Get<GoldPropsGiftData>();
  const auto gift = gifts->GetMatchGift(expend);
  if (!gift) return;
  gifts->ReqTriggerGift(gift);
  ShowView("GoldPropsGiftView", gift);
}

void RepairBuildingView::TryBuyItem(int id, int count, int ownedCount, int) {
  Tip::CommonItemTip({MakeRef<ItemData>(id, count - ownedCount)},
                     BuyLackWithDiamonds(AssetsType::Item, id, count, ownedCount),
                     {this, &RepairBuildingView::OnClose}, true, 0);
}

void RepairBuildingView::TryBuyCurrency(int id, int count, int ownedCount, int) {
  OrderedMap<CurrencyType, int> lacking;
  lacking[CurrencyType::Co] = count - ownedCount;
  Tip::CommonCurrencyTip(lacking, BuyLackWithDiamonds(AssetsType::Currency, id, count, ownedCount),
                         {this, &RepairBuildingView::OnClose}, true, 0);
}

// Builds the action behind the confirm button. It buys the missing part and, once that is paid,
// hands in the full count: with count 10 and 4 owned it buys 6 and hands in 10. An unpaid purchase
// hands in nothing.
Callback<> RepairBuildingView::BuyLackWithDiamonds(AssetsType type, int id, int count,
                                                   int ownedCount) {
  return {this, [this, type, id, count, ownedCount] {
            Injected<IItemService>()->PayItem(
                CurrencyType::Di, ItemCounts{{id, count - ownedCount}},
                {this, [this, type, id, count](bool paid, const ItemCounts&) {
                   if (paid) payAssets(type, id, count);
                 }});
          }};
}

// Plays the completion, raises the repairing flag for five seconds and sends the requests. If
// RepairTime reports no time to wait, the completion request follows at once.
void RepairBuildingView::RepairSuccess() {
  PlayCompletion();
  const std::string sid = model->sid;
  Game::Event().Dispatch(LocalMessageType::CC_IS_REPARIING_BUIDING, ReairingCls{sid, true});
  // A flag timer from an earlier call is closed first, and the exchange leaves no stale handle
  // behind.
  Timer::CloseOneTimer(std::exchange(_disposable, 0));
  _disposable = Timer::OpenOneTimerWithSecond(
      kRepairingFlagSeconds, {kNoOwner, [sid] {
                                Game::Event().Dispatch(LocalMessageType::CC_IS_REPARIING_BUIDING,
                                                       ReairingCls{sid, false});
                              }});
  // The callbacks hold this copy, so later changes to the model that the popup was opened with do
  // not reach the request under way.
  model = model->DeepCopy();
  const Ref<BuildingModel> copy = model;
  const bool gate = copy->IsRewardAreaGate();
  RepariBuildingNetHelper::RepairTime(
      copy, {kNoOwner, [copy, gate](bool timed) {
               if (timed) {
                 Game::Event().Dispatch(LocalMessageType::TASK_UPDATE_READY_STATE);
                 Game::Guide()->Next();
               } else {
                 RepariBuildingNetHelper::ComplateRepair(
                     copy, {kNoOwner, [] {
                              // An untimed repair moves the task state and the guide on just while
                              // a guide runs; a timed one does so in either case.
                              if (!GuideRuns()) return;
                              Game::Event().Dispatch(LocalMessageType::TASK_UPDATE_READY_STATE);
                              Game::Guide()->Next();
                            }});
               }
               // Does not wait for the completion request, which may still be under way.
               if (gate) PlayGateEffect();
             }});
}

// Starts the repair at once when nothing lacks. Otherwise it prices the lack and leaves the start
// to the offer's button, so closing the offer sends no request.
void RepairBuildingView::SeverRepairSuccess(std::vector<AssetsEntry> notEnoughAssets) {
  const bool timed = cfgData->repairTimes > 0;
  if (notEnoughAssets.empty()) {
    startrepair(timed, {}, {});
  } else {
    RepairAssets bought;
    std::vector<Ref<ItemData>> items;
    OrderedMap<CurrencyType, int> currencies;
    const int total = RepariBuildingMergeNetHelper::notEnoughAssetsToDiamond(
        notEnoughAssets, bought, items, currencies, cfgData, model->level);
    const int discounted = Discounted(total);
    BuyCommonItemViewData offer{.Title = Game::LocalizationService()->GetRawString("51"),
                                .CurrencyType = CurrencyType::Di,
                                .BuyitemList = items,
                                .Currencies = currencies};
    offer.BtnAction = {this, [this, timed, discounted, bought] {
                         // Checked when the button is pressed, since the balance may have changed
                         // while the offer was open.
                         if (Diamonds() < discounted) {
                           return Tip::CommonDiamondTip(
                               discounted, {kNoOwner, [] { CloseView(RepairBuildingView::kKey); }});
                         }
                         startrepair(timed, PaidInDiamonds(discounted), bought);
                       }};
    offer.JumpAction = {kNoOwner, [] { CloseView(RepairBuildingView::kKey); }};
    offer.CloseAction = {this, [this](bool closedByItsButton) {
                           CloseView(kKey);
                           // A gift is tried just when the offer was dismissed by its own close
                           // button.
                           if (closedByItsButton) TryPopGoldPropsGift();
                         }};
    BuyCommonMng::ShowBuyCommonItemUI(offer, -1);
  }
  ShowCompletionEffects();
}

void RepairBuildingView::ShowCompletionEffects() {
  PlaySound(kRepairSound);
  const bool ground = model->cid == kGroundA || model->cid == kGroundB;
  const std::string path =
      EntityUtilKeys::GetParticleFullPath(ground ? kGroundParticle : kBuildParticle);
  if (const auto particle = UIPool::Spawn(path, path, transform)) {
    UIUtil::SetAllRenderSorting(particle, kParticleOrder);
    // The particle may be gone by the time the delay ends, hence the check before it goes back to
    // the pool.
    DelayedCall(kParticleSeconds, {kNoOwner, [particle] {
                                     if (particle) UIPool::UnSpawn(particle);
                                   }});
  }
}

// Sends the repair with its payment, as a timer start or as an immediate completion. The caller
// derives `ishavetime` from the lock row's repair time.
void RepairBuildingView::startrepair(bool ishavetime, RepairAssets payassets,
                                     RepairAssets getassets) {
  // The request works on its own copy, and the callbacks below capture plain values, so the popup
  // can close before the reply arrives.
  model = model->DeepCopy();
  const bool gate = model->IsRewardAreaGate();
  const auto moveOn = [] {
    Game::Event().Dispatch(LocalMessageType::TASK_UPDATE_READY_STATE);
    Game::Guide()->Next();
  };
  if (ishavetime) {
    RepariBuildingMergeNetHelper::RepairTime(model,
                                             {kNoOwner,
                                              [moveOn, gate](bool) {
                                                // The reply's flag is ignored, because `ishavetime`
                                                // has already settled that there is a wait.
                                                moveOn();
                                                if (gate) PlayGateEffect();
                                              }},
                                             {}, std::move(payassets), std::move(getassets));
  } else {
    RepariBuildingMergeNetHelper::ComplateRepair(model,
                                                 {kNoOwner,
                                                  [moveOn] {
                                                    if (GuideRuns()) moveOn();
                                                  }},
                                                 {}, std::move(payassets), std::move(getassets),
                                                 RepariBuildingMergeNetHelper::kRepairNow);
    // Played as soon as the request is sent; the timed branch waits for the reply.
    if (gate) PlayGateEffect();
  }
  CloseView(kKey);
}

// The sound and the sparkle of a repair that is being made, and the popup goes.
void RepairBuildingView::PlayCompletion() {
  ShowCompletionEffects();
  CloseView(kKey);
}

}  // namespace thornvale
