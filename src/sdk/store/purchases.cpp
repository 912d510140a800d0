// Buying rows of ShopMall_Purchase: the order, the store, and what the player is shown.
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "activities/shop_mall/shop_mall_rows.h"
#include "buildings/skins/building_skin_module.h"
#include "core/game.h"
#include "core/log.h"
#include "core/system_config_info.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "net/net_loading.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "protos/purchase.h"
#include "protos/shop.h"
#include "sdk/ads/main_ad_controller.h"
#include "sdk/native/sdk_call.h"
#include "sdk/sdk_service_impl.h"
#include "sdk/store/purchase_records.h"
#include "sdk/store/purchase_response.h"
#include "tables/ItemBox.h"
#include "tables/ShopMall.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/json.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Goes into both the analytics record and the order request, so that the two name the same
// platform.
constexpr int kStorePlatform = 1;

// Reads the leading digits only, and gives 0 for text that is empty, starts with no number or
// overflows an int. ThirdPayFailed takes that 0 as "no id known" and falls back to the last
// ordered row.
int ReadId(const std::string& text) {
  int id = 0;
  std::from_chars(text.data(), text.data() + text.size(), id);
  return id;
}

// The whole text has to be a number: "4.99" gives 4.99, while "4.99 USD" or an empty text gives
// none. Callers then choose their own fallback.
std::optional<double> ReadAmount(const std::string& text) {
  double amount = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return amount;
}

std::string TwoDecimals(double amount) { return ToText(amount, "F2"); }

bool SwitchOn(SystemInfoType type) { return Injected<SystemConfigInfo>()->QuerySystemIsOpen(type); }

// For callers that cannot go on without the row: a missing one throws instead of coming back as
// null.
Ref<ShopMall_Trade> RequireTradeRow(int tradeId) {
  const auto row = ShopMall_Trade::Get(tradeId);
  if (!row) throw std::invalid_argument("You none ShopMall_Trade.id:" + std::to_string(tradeId));
  return row;
}

}  // namespace

void SDKServiceImpl::Purchase(int purchaseId, Callback<> callBack) {
  Purchase(purchaseId, Ref<PurchaseResponseBase>(MakeRef<PurchaseResponse>(std::move(callBack))));
}

// An exception on the way to the order is logged here and does not reach the caller.
void SDKServiceImpl::Purchase(int purchaseId, Ref<PurchaseResponseBase> response) {
  Log::Guard([&] { BeginPurchase(purchaseId, std::move(response)); });
}

// A purchase without a callback is under way all the same, so that a second click on its button
// makes no second order.
void SDKServiceImpl::Purchase(int purchaseId) { BeginPurchase(purchaseId, nullptr); }

// One purchase of a row at a time: asked for again while its purchase is under way, a row makes no
// second order. The store turned a second order down while the first one's sheet was open, and that
// refusal took the first purchase's callback with it, so the goods came and the feature that sold
// them never heard; a free row was granted twice.
void SDKServiceImpl::BeginPurchase(int purchaseId, Ref<PurchaseResponseBase> response) {
  // Looks for the key and not for the response, because a purchase without a callback is stored
  // with a null response and still counts as under way.
  if (thidPayDataDict.contains(purchaseId)) return;
  const auto row = ShopMall_Purchase::Get(purchaseId);
  if (!row) {
    Tip::P1("The order has been taken down and cannot be purchased", {}, "btn_ok", "ui_tips");
    return;
  }
  // Entered before any request goes out, since both ends of a purchase look it up by this id:
  // ThirdPaySuccessful to invoke the response, ThirdPayFailed to drop it. A row that was not found
  // has returned above and leaves no entry behind.
  thidPayDataDict[purchaseId] = std::move(response);
  PurchaseInternal(purchaseId, row);
}

// A return to the login takes the last login's views away, among them a reward view whose
// confirmation would have ended its purchase: left under way, that purchase kept its row from ever
// being bought again.
void SDKServiceImpl::ForgetPurchasesOfTheLastLogin() { thidPayDataDict.clear(); }

void SDKServiceImpl::PurchaseInternal(int purchaseID, Ref<ShopMall_Purchase> purchase) {
  // Only an empty price text makes a row free. A price of "0" still goes through an order.
  if (purchase->price.empty()) return PurchaseFree(purchaseID);
  PurchasePaid(purchaseID, purchase);
}

void SDKServiceImpl::PurchaseFree(int purchaseID) {
  // ThirdPaySuccessful and ThirdPayFailed both hide this again.
  NetLoading::Show();
  protos::CreateFreeGift_C request;
  request.purchaseId = purchaseID;
  NetManager::Post(request,
                   {this,
                    [this, purchaseID](const Ref<protos::CreateFreeGift_S>& reply) {
                      if (reply->status != 1) return ThirdPayFailed(purchaseID);
                      // No order stands behind a free gift, so the order id is empty and the sid
                      // is 0.
                      SendReward({}, 0, reply->purchaseId, ProtoToAssets(reply->assets),
                                 reply->json, {});
                    }},
                   {this, [this, purchaseID](int) { ThirdPayFailed(purchaseID); }});
}

void SDKServiceImpl::PurchasePaid(int purchaseID, Ref<ShopMall_Purchase> purchase) {
  // A price that reads as a number is written out again from that number; any other text is
  // reported as it stands.
  const std::string amount =
      ReadAmount(purchase->price) ? ToText(*ReadAmount(purchase->price)) : purchase->price;
  AnalyticsTrigger(AE_CreateOrder_Star{purchaseID, purchase->CurrencyUnit, amount, kStorePlatform});
  protos::CreateOrder_C request;
  request.purchaseId = purchaseID;
  request.purchaseTag = _sdkCall->GetPurchaseTag();
  request.platform = kStorePlatform;
  request.currencyUnit = purchase->CurrencyUnit;
  // An order that cannot be made fails the purchase, so that the row can be bought again.
  NetManager::Post(
      request,
      {this, [this, purchaseID](
                 const Ref<protos::CreateOrder_S>& order) { OnOrderCreated(purchaseID, order); }},
      {this, [this, purchaseID](int) { ThirdPayFailed(purchaseID); }});
}

void SDKServiceImpl::OnOrderCreated(int purchaseID, const Ref<protos::CreateOrder_S>& order) {
  // Looked up again because the reply comes later than the click, and Pay needs the row as well as
  // the order.
  const auto row = ShopMall_Purchase::Get(purchaseID);
  if (!order->result || !row) return ThirdPayFailed(purchaseID);
  AnalyticsTrigger(AE_CreateOrder_End{purchaseID, order->insideSid, order->insideOrderId});
  _lastInsideSid = order->insideSid;
  // Kept before the store is opened: a failed payment whose update names no product can then still
  // be matched to its row in ThirdPayFailed.
  _lastPurchaseId = purchaseID;
  _sdkCall->Pay(*order, *row);
}

// Takes the store's answer, where a resultCode of 0 means paid. The broadcast comes before that
// check, so listeners hear of failed payments too.
void SDKServiceImpl::OnPayUpdate(const std::string& jsonData) {
  const PurchaseUpdate result = JSON::Decode<PurchaseUpdate>(jsonData);
  Broadcast(LocalMessageType::SubscriptionMessage, result);
  const int purchaseId = ReadId(result.productId);
  if (result.resultCode != 0) return ThirdPayFailed(purchaseId);
  // Guarded apart from the report below, so that a paid order is still reported when granting its
  // goods throws.
  Log::Guard([&] {
    SendReward(result.insideOrderId, result.insideSid, purchaseId, result.assets, jsonData,
               result.boxRandomList);
    Injected<IShopMallDataModule>()->SaveInstanceGiftParamsByGiftId(purchaseId);
  });
  ReportPurchase(result, purchaseId);
}

// Sends each report that its switch calls for, once per inside order id. A missing row or user
// does not stop it: the fields concerned fall back to 0, "0" or an empty name.
void SDKServiceImpl::ReportPurchase(const PurchaseUpdate& result, int purchaseId) {
  const std::string& insideOrderId = result.insideOrderId;
  if (mHasReportOrderList.contains(insideOrderId)) return;
  const auto row = ShopMall_Purchase::Get(purchaseId);
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  if (SwitchOn(SystemInfoType::switch_open_fb_event)) {
    const JsonValue detail = {{"user", self ? self->Uid : 0},
                              {"pay_package_id", row ? std::to_string(row->ID) : "0"},
                              {"inId", insideOrderId}};
    // A price that cannot be read is reported as 0 here, whereas pay_amount below carries the
    // table's text unchanged.
    const double amount = row ? ReadAmount(row->price).value_or(0) : 0;
    _sdkCall->ReportFBPurchaseEvent(
        JsonValue{{"amount", amount}, {"currency", ""}, {"detail", detail}}.dump());
  }
  AE_PayRechargePurchase record;
  record.order_id = insideOrderId;
  record.pay_amount = row ? row->price : "0";
  record.pay_package_id = row ? std::to_string(row->ID) : "0";
  record.pay_packag_name = row ? Game::Localize(row->name) : "";
  // False when there is no user to ask.
  record.pay_first = self && self->isPay == 0;
  if (!SwitchOn(SystemInfoType::switch_open_firebase_event)) {
    AnalyticsTriggerWithOutFireBase(record);
  }
  // An order without its row is still counted as reported, so that it is never reported twice.
  if (row && SwitchOn(SystemInfoType::switch_open_adjust_event)) {
    AdjustTrigger(1, result, purchaseId, result.insideSid, *row);
  }
  // Reached only if nothing above threw. After a throw, another update for the same order goes
  // through the reports again.
  mHasReportOrderList.insert(insideOrderId);
}

// Ends a purchase that went through. Without an entry for the id, as after
// ForgetPurchasesOfTheLastLogin, the player still sees the message but no response is invoked.
void SDKServiceImpl::ThirdPaySuccessful(const std::string&, int64_t, int purchaseId,
                                        const std::string& jsonData) {
  _lastInsideSid = 0;
  NetLoading::Hide();
  Tip::T(Game::Localize("10"));
  const auto pending = thidPayDataDict.find(purchaseId);
  if (pending == thidPayDataDict.end()) return;
  // Taken out and erased before it is invoked, so that the callback may buy the same row again:
  // with the entry still there, BeginPurchase would ignore that call.
  const Ref<PurchaseResponseBase> done = std::move(pending->second);
  thidPayDataDict.erase(purchaseId);
  if (done) done->Invoke(jsonData);
}

// Ends a purchase that did not go through. The response is dropped without being invoked, so
// features learn of the failure from the PayFaile broadcast.
void SDKServiceImpl::ThirdPayFailed(int purchaseId) {
  Broadcast(LocalMessageType::PayFaile);
  _lastInsideSid = 0;
  NetLoading::Hide();
  Tip::T(Game::Localize("11"));
  // Frees the row to be bought again. If an update came without a product id after row 1203 was
  // ordered, purchaseId is 0 and the entry of 1203 is erased.
  thidPayDataDict.erase(purchaseId == 0 ? _lastPurchaseId : purchaseId);
}

void SDKServiceImpl::PurchaseTrade(int tradeId, Callback<void(int)> callBack) {
  // An unknown id throws to the caller before anything is sent.
  RequireTradeRow(tradeId);
  protos::TradeGift_C request;
  request.shopId = tradeId;
  NetManager::Post(request, {this, [callBack](const Ref<protos::TradeGift_S>& reply) {
                               // Runs before the row lookup, which can throw, so the caller hears
                               // of the trade either way. Both use the id in the reply, not the
                               // one asked for.
                               if (callBack) callBack(reply->shopId);
                               const auto row = RequireTradeRow(reply->shopId);
                               DropHelper::Drop(DropSetting(CovertToMultAssets(row->reward)), {});
                             }});
}

void SDKServiceImpl::SetFbReportStatus(int status) { _sdkCall->SetFbReportStatus(status); }

void SDKServiceImpl::OnConnectBilling(const std::string& state) {
  // Compared as text: only exactly "true" starts the query for product details.
  if (state == "true") RefreshBilling();
}

void SDKServiceImpl::RefreshBilling() { _sdkCall->QuerySkuDetails(); }

void SDKServiceImpl::OnUpdateLocalPrice(const std::string& products) {
  Log::Info(products);
  for (const Product& product : JSON::Decode<ProductList>(products).list) {
    // The first price received for a product stays; a later list does not replace it.
    if (!_productIdAndPriceMap.contains(product.productId)) {
      _productIdAndPriceMap[product.productId] = product.price;
    }
  }
}

// Gives an empty text for an unknown product, which GetSkuPrice takes as the sign to use the
// table's price.
std::string SDKServiceImpl::GetLocalPrice(const std::string& productId) const {
  const auto found = _productIdAndPriceMap.find(productId);
  return found == _productIdAndPriceMap.end() ? std::string() : found->second;
}

std::optional<SkuDetail> SDKServiceImpl::GetSkuData(int purchaseID) {
  const auto row = ShopMall_Purchase::Get(purchaseID);
  if (!row) return std::nullopt;
  const std::string details = _sdkCall->GetSubData(*row);
  if (details.empty()) return std::nullopt;
  return JSON::TryDecode<SkuDetail>(details);
}

// Tries three sources in turn: the store's details, the price kept by OnUpdateLocalPrice, and the
// table. A row with symbol "$" and price "4.99" ends as "$4.99" when the first two have nothing.
std::string SDKServiceImpl::GetSkuPrice(int purchaseID) {
  const auto row = ShopMall_Purchase::Get(purchaseID);
  if (!row) return {};
  if (const auto details = GetSkuData(purchaseID); details && !details->price.empty()) {
    return details->price;
  }
  // The store's product id is the row's id written in decimal, the same form that OnPayUpdate
  // reads back.
  const std::string local = GetLocalPrice(std::to_string(purchaseID));
  return local.empty() ? row->symbol + row->price : local;
}

// Returns a price text, from the details if there are any and otherwise from the table. The prices
// kept by OnUpdateLocalPrice are not consulted.
std::string SDKServiceImpl::GetSkuTitle(int purchaseID) {
  if (const auto details = GetSkuData(purchaseID)) return details->price;
  const auto row = ShopMall_Purchase::Get(purchaseID);
  return row ? row->symbol + row->price : std::string();
}

// Discount is a percentage of the present price, so 100 leaves it unchanged and 200 doubles it.
std::string SDKServiceImpl::GetBeforeDiscountSkuPrice(int purchaseID) {
  const auto row = ShopMall_Purchase::Get(purchaseID);
  if (!row) return {};
  if (const auto details = GetSkuData(purchaseID)) {
    return GetBeforeDiscountPrice(details->price, details->price_amount_micros, row->Discount);
  }
  const auto amount = ReadAmount(row->price);
  // Text that is not a number cannot be scaled, so it is shown as the table has it.
  if (!amount) return row->symbol + row->price;
  // With "$", "4.99" and a Discount of 200 this gives 4.99 * 200 / 100, shown as "$9.98".
  return row->symbol + TwoDecimals(*amount * row->Discount / 100);
}

// Finds the currency sign by cutting the amount out of the store's price text. For "$4.99",
// 4990000 micros and a disCount of 200, "4.99" is cut, "$" remains, and the result is "$9.98".
std::string GetBeforeDiscountPrice(const std::string& priceStr, int64_t price_micros,
                                   int disCount) {
  const float amount = static_cast<float>(price_micros) / 1'000'000.0f;
  const std::string written = TwoDecimals(amount);
  std::string currency = priceStr;
  // Ends because each pass shortens the text, and the written amount is never empty: even zero is
  // "0.00".
  for (auto at = currency.find(written); at != std::string::npos; at = currency.find(written)) {
    currency.erase(at, written.size());
  }
  return currency + TwoDecimals(static_cast<double>(amount) * disCount / 100);
}

}  // namespace thornvale
