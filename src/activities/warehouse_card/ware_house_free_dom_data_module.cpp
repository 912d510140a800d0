/*
 * Keeps the card's remaining days, sells the card, times the gift window and adds up the
 * warehouse's capacity. The days arrive with the login and with month card replies, both through
 * TakeCards, and a purchase adds to them at once. The gift window is stored only as a start time
 * in the preferences, from which the seconds left and the red dot are worked out, so it carries on
 * after a restart. The capacity is summed anew at each call.
 */
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"

#include <optional>

#include "activities/operating/operating_center_view_data.h"
#include "activities/shop_mall/ship_vip_data.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "core/constants/c_const_enums.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/device/preferences.h"
#include "farm/warehouse/warehouse_capacity_cache.h"
#include "farm/warehouse/warehouse_space.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/login.h"
#include "protos/month_card.h"
#include "services/platform/sdk_service.h"
#include "tables/MonthlyPass.h"
#include "tables/Unlock.h"
#include "tables/WareHouse.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kCardType = 3;
constexpr int kUnlockRow = 141;
constexpr int kWarehouseTag = static_cast<int>(CConst::BuildingTag::WareHouse);
constexpr char kView[] = "WareHouseFreeDomView";
constexpr char kHub[] = "OperatingCenterView";
constexpr char kWindowStart[] = "WareHouseGiftTime";
constexpr const char* kRedPaths[] = {"Main.WareHouseFreeDom.Center", "Main.ActivityGift.Center",
                                     "Main.OperatingGift.Center"};

struct AE_WareHouseFreeDomCardPaySuccess {
  int WareHouseFreeDomCardType = 0;
  int WareHouseFreeDomCardLevel = 0;

  void Fields(auto& visit) {
    visit("WareHouseFreeDomCardType", WareHouseFreeDomCardType);
    visit("WareHouseFreeDomCardLevel", WareHouseFreeDomCardLevel);
  }
};

// None for a building without a row; an unreadable capacity counts as 0.
std::optional<int> CapacityOf(const BuildingData& building) {
  const auto row = FindWarehouseRow(WareHouse_ware::All(), building.cid, building.level);
  if (!row) return std::nullopt;
  return engine::TryParseInt(row->capacity).value_or(0);
}

Ref<UserData> Self() { return Injected<IUserDataModule>()->GetSelfUser(); }

}  // namespace

void WareHouseFreeDomDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetMonthCardData_C::kId,
            {this, [this](const EventObject& event) {
               const auto reply =
                   event.Data<NetResponsePackage>().GetData<protos::GetMonthCardData_S>();
               if (reply) TakeCards(reply->monthCardData);
             }});
  BindEvent(LocalMessageType::LoginSuccessful,
            {this, [this](const EventObject& event) {
               const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
               if (!login) return;
               TakeCards(login->monthCardData);
               RedManager::Instance().Refresh("Main.WareHouseFreeDom.Center");
               RedManager::Instance().Refresh("Main.Hud_main.OperatingCenter");
               RedManager::Instance().Refresh("Main.OperatingGift.Center");
             }});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, [this] {
                                                  // The days are asked for again only while the page
                                                  // is open; otherwise the count stays until a later
                                                  // reply or login.
                                                  if (Game::UI()->IsOpened(kView))
                                                    _monthCardDataModule->ReqGetMonthCardData();
                                                }});
}

void WareHouseFreeDomDataModule::TakeCards(const std::vector<Ref<protos::MonthCardData>>& cards) {
  for (const auto& card : cards) {
    // Cards of other types are passed over, and if the list holds no card of this type, the count
    // stays as it was.
    if (!card || card->monthCardType != kCardType) continue;
    _countDownDays = card->day;
    if (card->day < 1) WareHouseSpace::GetOverTakeTime() = 0;
  }
}

bool WareHouseFreeDomDataModule::IsOpen(int) const {
  const auto row = UnlockUtil::getUnlockDataByID(kUnlockRow);
  const auto user = Self();
  // Without the unlock row or the user, the card counts as closed. The parameter plays no part.
  return row && user && user->Level >= row->Level;
}

int WareHouseFreeDomDataModule::OpenLevel() const {
  const auto row = UnlockUtil::getUnlockDataByID(kUnlockRow);
  // A 0 for a missing row does not mean open from the start, since IsOpen answers false in that
  // case.
  return row ? row->Level : 0;
}

void WareHouseFreeDomDataModule::ReqBuyWareHouseCard(int cardType) {
  const auto row = MonthlyPass_Data::Get(cardType);
  if (!row) return;
  SdkService->Purchase(row->PurchaseId,
                       {this, [this, cardType] {
                          const auto bought = MonthlyPass_Data::Get(cardType);
                          // The days are added without waiting for the server: 5 left and a
                          // DurationDays of 30 make 35. The next list that holds the card replaces
                          // this sum with the server's count.
                          if (bought) _countDownDays += bought->DurationDays;
                          SdkService->AnalyticsTrigger(AE_WareHouseFreeDomCardPaySuccess{
                              cardType, Self() ? Self()->ExpLevel : 0});
                          // Sent after the days have changed, because the page reads CountDownDays
                          // when it redraws.
                          Broadcast(LocalMessageType::RefreshWareHouseFreeDomUI,
                                    Ref<WareHouseFreeDomDataModule>(this));
                        }});
}

void WareHouseFreeDomDataModule::OpenWareHouseGiftView(int giftType) {
  // Set before the hub opens, because the page's onOpen reads openData to choose its gift.
  openData = WarehouseGiftData{.purchaseid = giftType};
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::WareHouseFreeDom});
}

int WareHouseFreeDomDataModule::hasCountDownTime() {
  if (!engine::Preferences::HasKey(kWindowStart)) return -1;
  // After 600 seconds of the 1800, 1200 are left; from 1800 on the answer is 0. The -1 above tells
  // a window that was never started from one that has ended, though the page treats both as not
  // running.
  const int elapsed = TimeUtil::GetNowTimeStamp() - engine::Preferences::GetInt(kWindowStart);
  if (elapsed == 0 || elapsed >= showTime) return 0;
  return showTime - elapsed;
}

int WareHouseFreeDomDataModule::GetRed(const std::string&) const {
  // The dot shows while the window runs; -1 and 0 both put it out. HaveRed relies on this too, and
  // the path passed in is not looked at.
  return hasCountDownTime() > 0 ? 1 : 0;
}

void WareHouseFreeDomDataModule::SaveCountDownTime() {
  // The start has to be stored first, since RefreshRed reads it back to time the end of the
  // window.
  engine::Preferences::SetInt(kWindowStart, TimeUtil::GetNowTimeStamp());
  RefreshRed();
  RefreshReds();
}

// The red dot goes out when the window ends.
void WareHouseFreeDomDataModule::RefreshRed() {
  if (!engine::Preferences::HasKey(kWindowStart)) return;
  const int elapsed = TimeUtil::GetNowTimeStamp() - engine::Preferences::GetInt(kWindowStart);
  if (elapsed >= showTime) return;
  // Timed from what is left, not from the full length, because SetUp also calls this for a window
  // begun earlier: 500 seconds in, the refresh comes after 1300.
  DelayedCall(static_cast<float>(showTime - elapsed), {this, [] { RefreshReds(); }});
}

void WareHouseFreeDomDataModule::RefreshReds() {
  for (const char* path : kRedPaths) RedManager::Instance().Refresh(path);
}

int WareHouseFreeDomDataModule::GetWareHouseLimit() const {
  const auto warehouses = BuildingDataModule()->GetBuildingsByTag(kWarehouseTag);
  // Without a warehouse the answer is 0, and the user's extension is not counted either.
  if (warehouses.empty()) return 0;
  int total = 0;
  for (const auto& building : warehouses) {
    const std::optional<int> capacity = building ? CapacityOf(*building) : std::nullopt;
    // Null buildings and those without a table row are skipped. Capacities of 200 and 300 with an
    // extension of 50 give 550.
    if (!capacity) continue;
    Log::Debug("StoreHouseInfo  capacity  " + std::to_string(*capacity) +
               "   buildingData.Cid    " + std::to_string(building->cid));
    total += *capacity;
  }
  const int extension = Self() ? Self()->whExt : 0;
  Log::Debug("StoreHouseInfo  selfUser.whExt  " + std::to_string(extension));
  return total + extension;
}

WarehouseLimits WareHouseFreeDomDataModule::GetWareHouseLimits() const {
  // The namespace is needed: the bare name would find this method and call it again without end.
  return thornvale::GetWareHouseLimits();
}

int WareHouseFreeDomDataModule::GetFreeNum() const {
  // Goes below zero when more is stored than the limit allows, and takes no account of IsMax.
  return GetWareHouseLimit() - Injected<IItemDataModule>()->CurWareHouseCapacity();
}

}  // namespace thornvale
