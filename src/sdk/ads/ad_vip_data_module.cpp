#include "sdk/ads/ad_vip_data_module.h"
#include "sdk/ads/views/ad_sign_views.h"

#include "activities/operating/operating_center.h"
#include "activities/operating/operating_center_view_data.h"
#include "config/common_cfg.h"
#include "core/event_object.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/login.h"
#include "protos/month_card.h"
#include "sdk/ads/ad_manager.h"
#include "services/platform/sdk_service.h"
#include "tables/MonthlyPass.h"
#include "tables/OperatingCenter.h"
#include "tables/ShopMall.h"
#include "tables/Unlock.h"
#include "ui/built_views.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kUnlockRow = 150;
constexpr int kMaxChance = 100;
constexpr char kAdGiftAndSign[] = "AdGiftAndSignView";
constexpr char kOperatingCenter[] = "OperatingCenterView";
constexpr char kOfferPage[] = "ADVIPView";

int IntSetting(std::string_view key, int fallback) {
  return TryParseInt(CommonCfg::Instance().Get(key)).value_or(fallback);
}

}  // namespace

void ADVIPDataModule::SetUp() {
  _showADMax_Day = IntSetting("showADMax_Day", _showADMax_Day);
  _showADMax_Hour = IntSetting("showADMax_Hour", _showADMax_Hour);
  _showADHour_Hour = IntSetting("showADHour_Hour", _showADHour_Hour);
  const auto window = Split(CommonCfg::Instance().Get("ADVIP_BasicData"), '_');
  const auto part = [&](size_t at) {
    return at < window.size() ? TryParseInt(window[at]).value_or(0) : 0;
  };
  showvipMin = part(0);
  showvipMax = part(1);
  showvipWight = part(2);
  showAdSuccess = 0;
}

void ADVIPDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetMonthCardData_C::kId, {this, &ADVIPDataModule::OnCardReply});
  BindEvent(LocalMessageType::LoginSuccessful, {this, &ADVIPDataModule::OnLogin});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, &ADVIPDataModule::OnZeroRefresh});
  BindEvent(LocalMessageType::PayFaile, {this, [this] { _isPaying = false; }});
}

// The next login brings the card again, and the next player may hold none.
void ADVIPDataModule::ClearAllData(bool) {
  _isPaying = false;
  _advipcarddata = nullptr;
}

void ADVIPDataModule::ShutDown() { _isPaying = false; }

bool ADVIPDataModule::IsOpen() const {
  const auto unlock = Unlock_Data::Get(kUnlockRow);
  const auto user = _user->GetSelfUser();
  return unlock && user && user->Level >= unlock->Level;
}

bool ADVIPDataModule::isADVIP() const { return _advipcarddata && _advipcarddata->day != 0; }

bool ADVIPDataModule::isHaveVipEntrance() const { return IsOpen() && !isADVIP(); }

// Exactly at the window's start the offer always comes; inside it, by chance; past it, never.
bool ADVIPDataModule::OfferDue(bool forgetPastWindow) {
  if (!isHaveVipEntrance() || showAdSuccess < showvipMin) return false;
  if (showAdSuccess == showvipMin) return true;
  if (showAdSuccess >= showvipMax) {
    if (forgetPastWindow) showAdSuccess = 0;
    return false;
  }
  return Random::Range(0, kMaxChance + 1) <= showvipWight;
}

bool ADVIPDataModule::isCanShowADVIP() { return OfferDue(true); }

bool ADVIPDataModule::isShowADVIP(const AdData& ad) {
  if (!OfferDue(false)) return false;
  OpenOffer(ad);
  return true;
}

void ADVIPDataModule::OpenOffer(const AdData& ad) {
  if (Game::UI()->IsOpened(kAdGiftAndSign)) {
    Broadcast(LocalMessageType::OpenAdVipView, ad);
    return;
  }
  OpenOfferPage(ad);
}

void ADVIPDataModule::OpenOfferPage(const AdData& ad) {
  // The operating center shows the page on its ad page, which goes on to the ad; without that
  // entry the page opens by itself. The ad that was asked for travels with the page either way, so
  // that a player who takes the offer still gets what the interrupted ad was for.
  const Injected<IOperatingCenterImp> center;
  const auto adPage = center->GetTableDataSingle(OperatingItemType::ADGiftView);
  if (IsViewBuilt(kOperatingCenter) && adPage) {
    OperatingCenterViewData page{
        .uitype = OperatingUIType::OperatingUI,
        .itemtype = OperatingItemType::ADGiftView,
        .uiData = AdGiftAndSignView::OpenParams{.subviewKey = kOfferPage, .subviewParams = ad}};
    // A hub that is open already, on the video bonus for one, turns to its ad page as its tabs
    // do, keeping its list: opened again, it would stay where it is and the tap would show nothing.
    if (Game::UI()->IsOpened(kOperatingCenter)) {
      page.uitype = static_cast<OperatingUIType>(adPage->isShow);
      center->SetOperatingCenterCloseAct(page);
      Game::UI()->CloseView(kOperatingCenter);
      return;
    }
    OpenView(kOperatingCenter, page);
    return;
  }
  OpenView(kOfferPage, ad);
}

void ADVIPDataModule::CountShowAd() {
  if (isHaveVipEntrance()) ++showAdSuccess;
}

void ADVIPDataModule::ResetAdSuccessCount() {
  if (isHaveVipEntrance() && showAdSuccess >= showvipMax) showAdSuccess = 0;
}

// A card whose store row is gone is refused by the store at once and never reports a failure, so
// it must not leave the card's purchase under way.
void ADVIPDataModule::ReqBuyMonthCard(const Ref<MonthlyPass_Data>& row, const AdData& ad) {
  if (_isPaying || !row) return;
  _isPaying = static_cast<bool>(ShopMall_Purchase::Get(row->PurchaseId));
  SdkService->Purchase(row->PurchaseId, {this, [this, ad] { OnCardBought(ad); }});
}

void ADVIPDataModule::OnCardBought(const AdData& ad) {
  _isPaying = false;
  NetManager::Post(protos::GetMonthCardData_C{});
  if (ad.successCb) ad.successCb();
}

void ADVIPDataModule::TakeCards(const std::vector<Ref<protos::MonthCardData>>& cards) {
  for (const auto& card : cards) {
    if (card && card->monthCardType == kCardType) _advipcarddata = card;
  }
}

void ADVIPDataModule::OnCardReply(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  if (const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetMonthCardData_S>()) {
    TakeCards(reply->monthCardData);
  }
}

void ADVIPDataModule::OnLogin(const EventObject& event) {
  if (const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>()) {
    TakeCards(login->monthCardData);
  }
}

void ADVIPDataModule::OnZeroRefresh() {
  if (IsOpen()) NetManager::Post(protos::GetMonthCardData_C{});
}

}  // namespace thornvale
