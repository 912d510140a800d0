// The part of Tip that counts shortages and leads to offers.

#include <algorithm>

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/gifts/activity_gift_module.h"
#include "activities/gifts/blind_box_activity.h"
#include "activities/gifts/gold_props_gift_data.h"
#include "activities/gifts/ice/ice_gift_new.h"
#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/rebate_data_module.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "activities/sign_in/sign_data_module.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "player/expend_info.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "protos/story.h"
#include "tables/Instance.h"
#include "tables/ShopMall.h"
#include "ui/common/confirm/currency_common_view.h"
#include "ui/common/shortage_offers.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Places in Shortages::counts. The reported text uses other places: energy at 0 and coins at 1.
enum CountIndex { kEnergyCount, kDiamondCount, kCoinCount };
// Reports stop once energy and coins have both been short this many times.
constexpr int kReportedUpTo = 3;
constexpr int64_t kEnergyChainMilliseconds = 180'000;
constexpr char kDiamondsShortKey[] = "Exl_ErrorCode_Data_Describe_8";

// What is remembered between shortages. The three lists are handed out by reference through Tip,
// so code elsewhere can change them.
struct Shortages {
  std::vector<int> counts = std::vector<int>(41);
  std::vector<int> duplicateCounts = std::vector<int>(17);
  std::vector<int> cdRecords = std::vector<int>(17);
  // Starts at -1 so that the first step, one further on, lands on way 0.
  int coJumpIndex = -1;
  int viJumpIndex = -1;
  int64_t viJumpTime = 0;
  bool isFirstWarehouseSkip = true;
  // Starts at 1 so that the first raise gives 2, an even number, which is the turn of the sign-in
  // page in WareHouseSkipHandle.
  int warehouseSkipCount = 1;
};
constinit RunLocal<Shortages> shortages;

// Counts the shortage first, then sends both totals, so the report already includes the present
// one.
void CountAndReport(CurrencyType currency) {
  std::vector<int>& counts = shortages->counts;
  const auto record = MakeRef<protos::RecordData>();
  if (currency == CurrencyType::Vi) {
    ++counts[kEnergyCount];
    record->dataKey = EnumName(RecordDataType::VI);
  } else if (currency == CurrencyType::Co) {
    ++counts[kCoinCount];
    record->dataKey = EnumName(RecordDataType::CO);
  } else if (currency == CurrencyType::Di) {
    ++counts[kDiamondCount];
  }
  // Both must have reached the limit: counts of 5 and 2 are still sent, 3 and 3 are not.
  if (counts[kEnergyCount] >= kReportedUpTo && counts[kCoinCount] >= kReportedUpTo) return;
  // Energy comes first whichever currency ran short, as in "2|1" for two energy shortages and one
  // of coins. SetCountValue reads the same places back.
  record->dataValue = Format("{0}|{1}", counts[kEnergyCount], counts[kCoinCount]);
  protos::SaveRecordData_C request;
  request.recordData = record;
  NetManager::Post(request);
}

void OpenOperatingCenter(OperatingItemType page) { OpenView("OperatingCenterView", page); }

// Each shortage soon after the last moves on to the next way on offer.
void OfferEnergy() {
  const int64_t now = TimeUtil::GetServerSeconds();
  // The exchange stores the new time whether or not the shortage is chained, so the next gap is
  // measured from this one.
  const bool chained = now - std::exchange(shortages->viJumpTime, now) <= kEnergyChainMilliseconds;
  const auto& ways = ShortageOffers::Instance().Ways(CurrencyType::Vi);
  if (ways.empty()) return;
  // With three ways and way 2 shown last, (2 + 1) % 3 gives 0 and the round begins again. An
  // unchained shortage starts at way 0.
  int step = chained ? (shortages->viJumpIndex + 1) % static_cast<int>(ways.size()) : 0;
  while (!ways.at(step).OnOffer()) ++step;
  shortages->viJumpIndex = step;
  ways.at(step).show();
}

// By turns, each shortage the next way; a way not on offer at its turn shows nothing.
void OfferCoins() {
  const auto& ways = ShortageOffers::Instance().Ways(CurrencyType::Co);
  if (ways.empty()) return;
  const int step = (shortages->coJumpIndex + 1) % static_cast<int>(ways.size());
  // Stored before the way is asked whether it is on offer, so a turn that shows nothing is still
  // used up.
  shortages->coJumpIndex = step;
  if (ways.at(step).OnOffer()) ways.at(step).show();
}

// Keeps no index: the first way on offer wins each time, so the order of the list is the order of
// preference.
void OfferDiamonds() {
  const auto& ways = ShortageOffers::Instance().Ways(CurrencyType::Di);
  const auto way = std::ranges::find_if(ways, &ShortageOffers::Way::OnOffer);
  if (way != ways.end()) way->show();
}

// False when no such gift is known.
bool ShowDirectionGift(CurrencyType currency, bool asArgument) {
  const auto gift = Injected<IDirectionGiftImp>()->FindDirectionGift(currency);
  if (!gift) return false;
  // Set only once a gift is found, and before the view opens, so that the view can already read
  // it.
  Injected<DirectionGiftDataModule>()->HasPlayParticalByClose = true;
  OpenDirectionGiftViewAt(gift, asArgument);
  return true;
}

// The event carries the group and its SkipGroup entry in one text: group 3 with entry 5 gives
// "3_5".
void OpenActivityGiftGroup(int group) {
  OpenOperatingCenter(OperatingItemType::ActivityGift);
  Game::Event().Dispatch(
      LocalMessageType::EVENT_SHOWGIFTVIEW_DIAMONDNOTFULL,
      Format("{0}_{1}", group, Injected<ActivityGiftModule>()->SkipGroup.at(group)));
}

}  // namespace

// These return the live lists, not copies, so a write through them changes what is reported and
// what SkipGiftInDuplicate decides.
std::vector<int>& Tip::CountList() { return shortages->counts; }
std::vector<int>& Tip::DuplicateCountList() { return shortages->duplicateCounts; }
std::vector<int>& Tip::CdRecordList() { return shortages->cdRecords; }

// The confirm callback runs as soon as the offer has been made, whether or not a way was on offer.
void Tip::CommonDiamondTip(int, Callback<> confirmCb, Callback<>) {
  CommonTip(CurrencyType::Di);
  confirmCb();
}

void Tip::CommonGoldTip(int, Callback<> confirmCb) {
  // The gift is triggered before the offers are walked, so a way that depends on it is asked after
  // the trigger.
  Injected<IDirectionGiftImp>()->TriggerDirectionGift(CurrencyType::Co, {});
  CommonTip(CurrencyType::Co);
  confirmCb();
}

void Tip::CommonStrengthTip(int, Callback<> confirmCb) {
  Injected<IDirectionGiftImp>()->TriggerDirectionGift(CurrencyType::Vi, {});
  CommonTip(CurrencyType::Vi);
  confirmCb();
}

// The CurrencyType argument picks the overload that counts and offers, not the one for items.
void Tip::CommonTip(CurrencyType currencytype, int) { ItemNotEnough(currencytype); }

void Tip::ItemNotEnough(CurrencyType ct, int) {
  // Counted before offering, so a way whose condition reads CountList sees this shortage included.
  CountAndReport(ct);
  if (ct == CurrencyType::Vi) OfferEnergy();
  if (ct == CurrencyType::Co) OfferCoins();
  if (ct == CurrencyType::Di) OfferDiamonds();
}

// Offers a gift that matches the missing items; if the player has enough, or no gift matches,
// nothing is shown.
void Tip::ItemNotEnough(int itemID, int itemNum) {
  // Item 205 wanted 4 times gives the cost text "1_205_4".
  const ExpendInfo cost(Format("1_{0}_{1}", itemID, itemNum));
  if (cost.IsEnough()) return;
  const auto gift = Game::Data().Get<GoldPropsGiftData>()->GetMatchGift(cost);
  if (!gift) return;
  Game::Data().Get<GoldPropsGiftData>()->ReqTriggerGift(gift);
  ShowView("GoldPropsGiftView", gift);
}

void Tip::CommonRealDiamondTip(int needNum, Callback<> confirmCb, Callback<> closeCb) {
  // Runs later, from the button, so it holds its own copy of confirmCb. The popup is closed and
  // the callback run before the shop opens.
  const auto goToShop = [confirmCb] {
    BaseUIView::CloseView("CurrencyCommonView");
    Game::Event().Dispatch(LocalMessageType::Skip);
    confirmCb();
    OpenView("ShopMallView", ShopMallPage::kDiamonds);
  };
  OpenView<CurrencyCommonView>()->SetData(
      {.title = Game::Localize("Exl_ErrorCode_Data_Describe_8"),
       .desc = Game::Localize("tip_diamondNotEnough_desc", needNum),
       .itemList = {{.iconPath = "Atlas/Icon%Icon.icon_resources_03_A",
                     .desc = Game::Localize("ui_currencyCommon_Diamond_MallDesc"),
                     .goBtnDesc = "GO",
                     .btncallback = {kNoOwner, goToShop}}},
       .closeAction = std::move(closeCb)});
}

void Tip::OpenDirectionGiftView(CurrencyType ct) { ShowDirectionGift(ct, true); }

// Shows a gift that is already known; otherwise asks for one to be triggered and looks again when
// the answer comes.
void Tip::ShowOrTriggerDirectionGift(CurrencyType ct) {
  if (ShowDirectionGift(ct, false)) return;
  Injected<DirectionGiftDataModule>()->TriggerDirectionGift(
      ct, {kNoOwner, [ct] { ShowDirectionGift(ct, false); }});
}

// With no gift to offer, the player still hears why nothing happened.
void Tip::jumpToDirectionGift() {
  if (ShowDirectionGift(CurrencyType::Di, true)) return;
  // The gifts are fetched once and looked up again; the toast comes only if that second look fails
  // too.
  NetManager::Post(protos::GetAllDirectionalGiftInfo_C(), [] {
    if (!ShowDirectionGift(CurrencyType::Di, true)) T(Game::Localize(kDiamondsShortKey));
  });
}

bool Tip::CanOpenActivityGift() {
  return std::ranges::any_of(
      Injected<IOperatingCenterImp>()->AllGiftActivity(),
      [](const auto& entry) { return entry.first == OperatingItemType::ActivityGift; });
}

void Tip::SkipActivityGift() { OpenActivityGiftGroup(1); }

void Tip::BattleSkipActivityGift() { OpenActivityGiftGroup(3); }

void Tip::WareHouseSkipHandle() {
  const Injected<SignDataModule> signIn;
  // The order matters: the first-time flag is used up only when neither earlier condition holds,
  // since || stops at the first true one.
  if (Injected<ActivityGiftModule>()->BuyGoldItem() || signIn->HasGetRewardGold() ||
      std::exchange(shortages->isFirstWarehouseSkip, false)) {
    return SkipActivityGift();
  }
  // The counter is raised before IsOpen is asked. From 1 it goes to 2, which may open the sign-in
  // page, then to 3, which leads to the activity gift, and so on by turns.
  if (++shortages->warehouseSkipCount % 2 != 0 || !signIn->IsOpen(1)) return SkipActivityGift();
  OpenView("TaskSignCollectionView", OperatingItemType::SignTryo);
  Game::Event().Dispatch(LocalMessageType::EVENT_HAS_FES, 2);
}

// True where no limit is set for the instance. With a MaxCount of 2, counts up to 2 give true and
// 3 gives false.
bool Tip::SkipGiftInDuplicate() {
  const auto limit = CurrentDuplicateData();
  return !limit || shortages->duplicateCounts.at(limit->CountIndex) <= limit->MaxCount;
}

// A row of the instance itself wins over that of its main instance. Callers must expect null when
// neither has one.
Ref<ShopMall_DuplicateData> Tip::CurrentDuplicateData() {
  const int instanceId = Injected<IInstanceDataModule>()->InstanceId();
  auto limit = ShopMall_DuplicateData::Get(instanceId);
  if (const auto instance = Instance_Data::Get(instanceId); instance && !limit) {
    limit = ShopMall_DuplicateData::Get(instance->MainInstance);
  }
  return limit;
}

// Restores one count from the text that CountAndReport builds. From "4|2" the energy type takes 4
// and the coin type takes 2; each leaves the other count alone, and an empty value changes
// nothing.
void Tip::SetCountValue(const std::string& dataType, const std::string& value) {
  if (value.empty()) return;
  const auto numbers = Split(value, '|');
  if (dataType == EnumName(RecordDataType::VI)) {
    shortages->counts[kEnergyCount] = ParseInt(numbers.at(0));
  } else if (dataType == EnumName(RecordDataType::CO)) {
    shortages->counts[kCoinCount] = ParseInt(numbers.at(1));
  }
}

}  // namespace thornvale
