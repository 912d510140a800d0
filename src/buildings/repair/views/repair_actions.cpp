// The repair popup's buttons: hand a material in, buy what lacks, and start the repair.

#include "buildings/building_data.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/repair_steps.h"
#include "buildings/repair/views/repair_building_view.h"
#include "core/data_manager.h"
#include "guide/guide_data_manager.h"
#include "guide/guide_service.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "protos/building.h"
#include "sdk/sdk_service.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingLock.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kRepairSound[] = "1002";

bool GuideRuns() { return Game::Guide()->HasGoingGuide(); }
bool InLocalMode() { return !GuideDataManager::Instance().CheckLocalTaskInfo(); }

int Discounted(int diamonds) {
  return Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, diamonds);
}

int Diamonds() { return Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di); }

RepairAssets PaidInDiamonds(int diamonds) {
  return {AssetsToProto(AssetsEntry::OfCurrency(CurrencyType::Di, diamonds))};
}

void Report(const std::string& button, const std::string& parameter) {
  Game::Sdk()->ViewButtonClick(RepairBuildingView::kKey, button, parameter);
}

}  // namespace

void RepairBuildingView::OnJump(const Row& row) {
  PlayNormalUIBtnSound();
  if (row.type == AssetsType::Currency) {
    Game::DataCurrency()->GoldSkipHandle(AssetsType::Currency);
    return OnClose();
  }
  if (GuideRuns() && row.owned >= ExpendItem.GetOr(row.id)) return;
  Game::Guide()->Next();
  if (!Skip::Helper()->SkipInstanceItemABJump(MakeRef<ItemData>(row.id, row.need))) return;
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_SKIP_FUN_TIP_Close);
  Game::Event().Dispatch(LocalMessageType::Skip);
  OnClose();
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_GuideProductState_Open);
}

void RepairBuildingView::OnHandIn(const Row& row) {
  if (InLocalMode()) {
    SelfSetActive(row.tf->Find("bg/BtnUp"), false);
    SelfSetActive(row.tf->Find("bg/enoughIcon"), true);
    GuideDataManager::Instance().SaveBuildingToSubmit(model->cid, row.id);
  } else if (row.price < 1 && row.owned < row.need) {
    return OnJump(row);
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
  if (Diamonds() < discounted) {
    Tip::CommonDiamondTip(row.price, {this, [this] {
                                        if (!Game::UI()->IsOpened("FeedCowView")) OnClose();
                                        CloseView("PlantView2");
                                        CloseView("MergeGameGoalView");
                                      }});
    return;
  }
  const std::vector<AssetsEntry> lack{{row.type, row.id, row.need - row.owned}};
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
                       payAssets(AssetsType::Item, row.id, row.need, PaidInDiamonds(discounted),
                                 bought);
                     }};
  offer.JumpAction = {this, [this] { OnClose(); }};
  offer.CloseAction = {this, [this](bool) { OnClose(); }};
  BuyCommonMng::ShowBuyCommonItemUI(offer, -1);
}

bool RepairBuildingView::isEndSumit() const {
  const auto costs = Costs();
  const auto record = Injected<IRepairBuildingDataModule>()->Get(model->data->sid);
  if (!record) return costs.size() == 1;
  return record->buildingState == IRepairBuildingDataModule::kHandingIn &&
         record->assets.size() + 1 >= costs.size();
}

void RepairBuildingView::payAssets(AssetsType type, int id, int count, RepairAssets payassets,
                                   RepairAssets getassets) {
  protos::BuildingRepairTime_C request;
  request.sid = model->sid;
  request.cid = model->cid;
  request.assets = AssetsToProto(AssetsEntry{type, id, count});
  RepairSteps::Append(request.payAssets, payassets);
  RepairSteps::Append(request.getAssets, getassets);
  const std::string sid = model->sid;
  RepairSteps::EnableTaps(sid, false);
  NetManager::Post(request, {kNoOwner, [sid](const auto&) { RepairSteps::EnableTaps(sid, true); }},
                   {kNoOwner, [sid](int) { RepairSteps::EnableTaps(sid, true); }});
}

void RepairBuildingView::OnRepairBtnClick() {
  PlayNormalUIBtnSound();
  if (!model || !model->data || !cfgData) return;
  try {
    auto costs = Costs();
    std::erase_if(costs,
                  [this](const AssetsEntry& cost) { return model->data->HasSubmit(cost.id); });
    const auto lacking = GetNotEnoughAssets(costs);
    if (lacking.empty()) {
      Game::Event().Dispatch(LocalMessageType::CC_GUIDE_HIDE_ARROW);
      if (InLocalMode()) {
        GuideDataManager::Instance().UpdateItemData(CostText(), false, true);
        GuideDataManager::Instance().UpdateItemData(cfgData->reward, true, true);
        PlayCompletion();
      } else {
        SeverRepairSuccess({});
      }
      return;
    }
    if (IsContainDontCanPayAsset(lacking)) {
      CloseView(kKey);
      return Tip::T(Game::LocalizationService()->GetRawString("Exl_Explore_Event_FailTip_2"));
    }
    SeverRepairSuccess(lacking);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    CloseView(kKey);
  }
}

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
                         if (Diamonds() < discounted) {
                           return Tip::CommonDiamondTip(
                               discounted, {kNoOwner, [] { CloseView(RepairBuildingView::kKey); }});
                         }
                         startrepair(timed, PaidInDiamonds(discounted), bought);
                       }};
    offer.JumpAction = {kNoOwner, [] { CloseView(RepairBuildingView::kKey); }};
    offer.CloseAction = {kNoOwner, [](bool) { CloseView(RepairBuildingView::kKey); }};
    BuyCommonMng::ShowBuyCommonItemUI(offer, -1);
  }
  PlaySound(kRepairSound);
}

void RepairBuildingView::startrepair(bool ishavetime, RepairAssets payassets,
                                     RepairAssets getassets) {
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
                                                moveOn();
                                                if (gate) {
                                                  Game::Event().Dispatch(
                                                      LocalMessageType::PLAY_SCREEN_EFFECT,
                                                      std::string("Prefab/Effect/kaimen"));
                                                }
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
    if (gate) {
      Game::Event().Dispatch(LocalMessageType::PLAY_SCREEN_EFFECT,
                             std::string("Prefab/Effect/kaimen"));
    }
  }
  OnClose();
}

// In the guide's local mode the repair is made on the spot.
void RepairBuildingView::PlayCompletion() {
  PlaySound(kRepairSound);
  const Ref<BuildingModel> copy = model->DeepCopy();
  CloseView(kKey);
  RepariBuildingMergeNetHelper::ComplateRepair(copy, {}, {}, {}, {},
                                               RepariBuildingMergeNetHelper::kRepairNow);
}

}  // namespace thornvale
