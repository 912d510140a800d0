// The moments of the game that the attribution service hears of: logins, purchases, and the
// events that the server names.
#include <string>

#include "activities/gifts/activity_gift_module.h"
#include "core/config_service.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/log.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/story.h"
#include "sdk/analytics/attribution.h"
#include "sdk/sdk_service_impl.h"
#include "sdk/store/purchase_records.h"
#include "tables/ShopMall.h"
#include "util/json.h"

namespace thornvale {
namespace {

// The key under which SaveFirstPurchase stores its mark with the server.
constexpr char kFirstPurchaseRecord[] = "First_Purchase";
// The purchase status whose event is the completed purchase.
constexpr int kCompletedPurchase = 1;
// Store prices come in millionths of a currency unit: 4990000 micros divided by this is 4.99.
constexpr double kMicros = 1'000'000;

// The service's tokens are settings, so that they follow its dashboard.
std::string Token(std::string_view event) {
  const auto config = GameApp::Resolve<IConfigService>();
  return config ? config->GetValue<std::string>("attribution", event) : std::string();
}

// The setting is one comma-separated list indexed by purchase status. With "aa, bb", status 1
// gives "bb", trimmed of its space, while status 2 or -1 is out of range and gives an empty text.
std::string PurchaseToken(int status) {
  const std::vector<std::string> tokens = Split(Token("purchase"), ',');
  return status >= 0 && status < static_cast<int>(tokens.size()) ? Trim(tokens.at(status)) : "";
}

// Attribution is off while the server says so, once the settings can say what the server said.
bool AttributionOpen() {
  // Without a config service the left side is already true, so GlobalProperty is not asked and
  // attribution counts as open.
  return !GameApp::Resolve<IConfigService>() || GlobalProperty::OpenTrigger();
}

// May be null, for instance before the user module is registered, so callers check it before they
// read the Uid.
Ref<UserData> SelfUser() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  return users ? users->GetSelfUser() : nullptr;
}

// Each entry both for the game's callbacks and for the partners; without the service, none.
void AddParameters(AttributionEvent& event,
                   std::initializer_list<std::pair<const char*, std::string>> entries) {
  // This drops the parameters alone; the caller still sends the event with its token.
  if (!GameApp::Resolve<ISdkService>()) return;
  for (const auto& [key, value] : entries) event.AddBoth(key, value);
}

// The common path of the events that carry a few fixed parameters. The entries are read before
// this returns, which matters because an initializer list does not outlive the call it is written
// in.
void TrackNamed(std::string token,
                std::initializer_list<std::pair<const char*, std::string>> entries) {
  if (!AttributionOpen()) return;
  AttributionEvent event{.token = std::move(token)};
  AddParameters(event, entries);
  Attribution::TrackEvent(event);
}

void LogAttribution(const AttributionRecord& record) {
  Log::Debug("adjust attribution 1= {0}", record.fbInstallReferrer);
  Log::Debug("adjust attribution 2= {0}", record.campaign);
  Log::Debug("adjust attribution 3= {0}", record.creative);
  Log::Debug("adjust attribution 4= {0}", record.jsonResponse);
}

// Shared by the purchase event and the first-purchase event, so both describe an order with the
// same keys. With no player at hand the Uid is sent as 0.
void AddOrder(AttributionEvent& event, const std::string& orderId, int purchaseId,
              int64_t insideSid, const ShopMall_Purchase& data) {
  const Ref<UserData> self = SelfUser();
  event.AddBoth("Uid", std::to_string(self ? self->Uid : 0));
  event.AddBoth("Tag", data.tag);
  event.AddBoth("OrderId", orderId);
  event.AddBoth("CsvId", std::to_string(purchaseId));
  event.AddBoth("Sid", std::to_string(insideSid));
}

void AddPrice(AttributionEvent& event, const SkuDetail& sku, double revenue) {
  // A price of zero adds neither the amount nor its currency. Both are callback parameters, so the
  // partners do not get them from here.
  if (sku.price_amount_micros == 0) return;
  event.AddCallbackParameter("price", fmt::format("{}", revenue));
  event.AddCallbackParameter("price_currency_code", sku.price_currency_code);
}

void SaveFirstPurchase() {
  protos::SaveRecordData_C request;
  request.recordData = MakeRef<protos::RecordData>();
  request.recordData->dataKey = kFirstPurchaseRecord;
  request.recordData->dataValue = "1";
  NetManager::Post(request);
}

}  // namespace

void SDKServiceImpl::TrackInBeforeServerInitializeWithAdjust() {
  if (!AttributionOpen()) return;
  AttributionEvent event{.token = Token("login_existing")};
  if (const auto sdk = GameApp::Resolve<ISdkService>())
    event.AddBoth("DeviceID", sdk->GetDeviceID());
  // A missing player leaves the id out, where AddOrder would send 0.
  if (const Ref<UserData> self = SelfUser()) event.AddBoth("UiD", std::to_string(self->Uid));
  Attribution::TrackEvent(event);
}

void SDKServiceImpl::TrackInLoginWithAdjust() {
  if (!AttributionOpen()) return;
  AttributionEvent event{.token = Token("login_new")};
  if (const auto sdk = GameApp::Resolve<ISdkService>()) {
    // Unlike the event for an existing login, this one keeps its ids to the callback parameters,
    // so they are not passed on to the partners.
    event.AddCallbackParameter("DeviceID", sdk->GetDeviceID());
    event.AddCallbackParameter("DistinctID", sdk->GetDistinctId());
  }
  if (const Ref<UserData> self = SelfUser()) {
    event.AddCallbackParameter("UiD", std::to_string(self->Uid));
  }
  Attribution::TrackEvent(event);
  // The answer comes a frame later and is only logged. LogAttribution is a free function, so no
  // object has to stay alive for it.
  Attribution::GetAttribution({kNoOwner, LogAttribution});
}

void SDKServiceImpl::TrackUnlockAchieventmrntWithAdjust(const std::string& taskId) {
  TrackNamed(Token("achievement"), {{"fb_description", taskId}, {"fb_content_type", taskId}});
}

void SDKServiceImpl::TrackTurtorialEventWithAdjust(const std::string& desc) {
  TrackNamed(Token("tutorial"), {{"fb_description", desc}});
}

// Shares the tutorial token with TrackTurtorialEventWithAdjust. The description is the fixed word
// "taskid", which tells the two apart, and the id itself travels in the other two parameters.
void SDKServiceImpl::TrackTaskEventWithAdjust(const std::string& taskId) {
  TrackNamed(
      Token("tutorial"),
      {{"fb_description", "taskid"}, {"fb_content_type", taskId}, {"fb_tutorial_step", taskId}});
}

void SDKServiceImpl::TrackAgeLevelEventWithAdjust(const std::string& level) {
  TrackNamed(Token("level_up"), {{"fb_level", level}});
}

void SDKServiceImpl::TrackCustomEventWithAdjust(const std::string& enevtId,
                                                const std::string& taskId) {
  // The caller's id is itself the service's token here and is not looked up in the settings.
  TrackNamed(enevtId, {{"fb_description", taskId}});
}

void SDKServiceImpl::TrackServerEventWithAdjust(const std::string& enevtId,
                                                const std::string& args) {
  if (!AttributionOpen()) return;
  AttributionEvent event{.token = enevtId};
  if (GameApp::Resolve<ISdkService>()) {
    const JsonValue entries = json::Parse(args);
    for (const auto& [key, value] : entries.items()) {
      // Parameters are texts, so a string is taken without its JSON quotes and anything else as
      // its JSON form: {"uid":7,"name":"x"} gives uid "7" and name "x".
      event.AddBoth(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
  }
  Attribution::TrackEvent(event);
}

// The first call returns an empty text, because GetAdid answers a frame later and fills adjustAdid
// then. Callers must accept that and ask again; each call made before the answer starts another
// request, and later ones return the kept id.
std::string SDKServiceImpl::GetAdjustID() const {
  if (adjustAdid.empty()) {
    Attribution::GetAdid({this, [this](std::string adid) { adjustAdid = std::move(adid); }});
  }
  return adjustAdid;
}

// Sends the event of the given purchase status and, for a completed purchase whose first-purchase
// flag is not yet "1", a second event, after which the mark is saved.
void SDKServiceImpl::AdjustTrigger(int status, const PurchaseUpdate& purchaseUpdate, int purchaseId,
                                   int64_t insideSid, const ShopMall_Purchase& data) {
  const std::string token = PurchaseToken(status);
  // A row without a price ends here, before either event is sent or the mark saved.
  if (data.price.empty()) return;
  AttributionEvent event{.token = token};
  const std::optional<SkuDetail> sku = GetSkuData(purchaseId);
  // Without store details for the item, the event still goes out with its order but has no
  // revenue, currency or price.
  if (sku) {
    const double revenue = static_cast<double>(sku->price_amount_micros) / kMicros;
    event.revenue = revenue;
    event.currency = sku->price_currency_code;
    AddPrice(event, *sku, revenue);
    Log::Debug(" skuData price: {0}  price_currency_code = {1}", revenue, sku->price_currency_code);
  }
  event.transactionId = purchaseUpdate.orderId;
  AddOrder(event, purchaseUpdate.orderId, purchaseId, insideSid, data);
  Attribution::TrackEvent(event);

  if (status != kCompletedPurchase) return;
  // The flag is compared with "1", the same text that SaveFirstPurchase writes.
  if (Injected<ActivityGiftModule>()->mHasSendFirstPurchaseEvent == "1") return;
  // Revenue and transaction id stay on the purchase event above. This one carries the price as a
  // mere parameter, so the same order's revenue is not reported twice.
  AttributionEvent first{.token = Token("first_purchase")};
  if (sku) AddPrice(first, *sku, static_cast<double>(sku->price_amount_micros) / kMicros);
  AddOrder(first, purchaseUpdate.orderId, purchaseId, insideSid, data);
  Attribution::TrackEvent(first);
  SaveFirstPurchase();
}

}  // namespace thornvale
