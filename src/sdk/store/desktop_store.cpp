/*
 * Stands in for a phone's store on the desktop, with products taken from the shop table. A payment
 * is decoded from JSON, put to the player in a sheet, confirmed by the server and answered as a
 * JSON message; refusal, cancelling and failure take the same way out through Answer. Each
 * callback carries its own copy of the payment, so no state is kept between calls.
 */
#include "sdk/store/desktop_store.h"

#include <cmath>

#include "core/game.h"
#include "net/net_loading.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "protos/purchase.h"
#include "sdk/native/desktop_sheet.h"
#include "sdk/native/sdk_interface_server.h"
#include "tables/ShopMall.h"
#include "util/json.h"

namespace thornvale {
namespace {

struct Payment {
  std::string insideOrderId;
  int64_t insideSid = 0;
  std::string productID;
  std::string paytype;

  // These names are the JSON keys that Pay reads, so they must match what the caller sends.
  void Fields(auto& visit) {
    visit("insideOrderId", insideOrderId);
    visit("insideSid", insideSid);
    visit("productID", productID);
    visit("paytype", paytype);
  }
};

// Matches the store's product id against the android column, and the first row wins. An empty id
// is turned away first, or it would match a row that has none.
Ref<ShopMall_Purchase> FindProduct(const std::string& productId) {
  if (productId.empty()) return nullptr;
  for (const auto& row : ShopMall_Purchase::All()) {
    if (row->android == productId) return row;
  }
  return nullptr;
}

std::string PriceText(const ShopMall_Purchase& row) { return row.symbol + row.price; }

JsonValue AssetsJson(const std::vector<Ref<protos::Assets>>& granted) {
  JsonValue assets = JsonValue::array();
  for (const AssetsEntry& entry : ProtoToAssets(granted)) assets.push_back(json::Write(entry));
  return assets;
}

// The offer's own result comes first, so that the store's keys win over any of the same name.
JsonValue OfferResult(const protos::ConfirmPayOrder_S& reply) {
  JsonValue result = JsonValue::object();
  if (!reply.json.empty()) {
    // With exceptions turned off, bad text yields a discarded value instead of a throw. That, or
    // valid JSON such as [1], is replaced by an empty object so that keys can be added below.
    result = JsonValue::parse(reply.json, nullptr, false);
    if (!result.is_object()) result = JsonValue::object();
  }
  JsonValue boxes = JsonValue::array();
  for (const auto& box : reply.boxRandomList) {
    boxes.push_back({{"blindBoxId", box->blindBoxId}, {"assets", AssetsJson(box->assets)}});
  }
  result["assets"] = AssetsJson(reply.assets);
  result["boxRandomList"] = boxes;
  return result;
}

void Answer(const Payment& payment, int resultCode, JsonValue result = JsonValue::object()) {
  const auto row = FindProduct(payment.productID);
  // update overwrites keys of the same name, so an offer cannot change the result code or the
  // order's ids. The productId sent is the row's ID as decimal text, not the store id that was
  // paid for. Order "A17" gets orderId "DESKTOP.A17" on success, and an empty one otherwise.
  result.update(
      JsonValue{{"resultCode", resultCode},
                {"productId", row ? std::to_string(row->ID) : std::string()},
                {"insideOrderId", payment.insideOrderId},
                {"insideSid", payment.insideSid},
                // The store's own number of a payment that went through.
                {"orderId", resultCode == DesktopStore::kOk ? "DESKTOP." + payment.insideOrderId
                                                            : std::string()},
                {"purchaseState", resultCode == DesktopStore::kOk ? 1 : 0}});
  SDKInterfaceServer::Send("OnPayUpdate", result.dump());
}

void Confirm(const Payment& payment) {
  NetLoading::Show();
  protos::ConfirmPayOrder_C request;
  request.insideOrderId = payment.insideOrderId;
  request.insideSid = payment.insideSid;
  // A reply that says no and a request that fails both answer kError, so the game hears of either.
  NetManager::Post(request,
                   {kNoOwner,
                    [payment](const Ref<protos::ConfirmPayOrder_S>& reply) {
                      if (!reply->result) return Answer(payment, DesktopStore::kError);
                      Answer(payment, DesktopStore::kOk, OfferResult(*reply));
                    }},
                   {kNoOwner, [payment](int) { Answer(payment, DesktopStore::kError); }});
}

}  // namespace

void DesktopStore::Pay(const std::string& text) {
  const Payment payment = JSON::Decode<Payment>(text);
  const auto row = FindProduct(payment.productID);
  // The sheet shows one payment at a time, and every way out of it answers.
  if (!row || DesktopSheet::IsOpen()) return Answer(payment, kError);
  // The sheet is the store's own, above the game's wait.
  NetLoading::Hide();
  const std::string sheet =
      Game::Localize("sdk_store_sheet", Game::Localize(row->name), PriceText(*row));
  // One callback serves two of the sheet's ways out, and both count as cancelled by the player.
  const Callback<> cancelled = {kNoOwner, [payment] { Answer(payment, kUserCanceled); }};
  DesktopSheet::Show(sheet, {kNoOwner, [payment] { Confirm(payment); }}, cancelled, cancelled,
                     Game::Localize("sdk_store_pay"), "16", Game::Localize("sdk_store_title"));
}

void DesktopStore::QuerySkuDetails(const std::vector<std::string>& productIds, const std::string&) {
  JsonValue list = JsonValue::array();
  for (const std::string& productId : productIds) {
    // Unknown ids are left out, so the list can be shorter than the request. Entries carry the
    // row's ID, by which the game tells them apart.
    if (const auto row = FindProduct(productId)) {
      list.push_back({{"productId", std::to_string(row->ID)}, {"price", PriceText(*row)}});
    }
  }
  SDKInterfaceServer::Send("OnUpdateLocalPrice", JsonValue{{"list", list}}.dump());
}

std::string DesktopStore::GetSkuData(const std::string& productId) {
  const auto row = FindProduct(productId);
  if (!row) return {};
  char* end = nullptr;
  // Text that does not start with a number gives 0.
  const double amount = std::strtod(row->price.c_str(), &end);
  const JsonValue details = {{"productId", productId},
                             {"type", row->PayType},
                             {"title", Game::Localize(row->name)},
                             {"name", Game::Localize(row->name)},
                             {"price", PriceText(*row)},
                             {"price_amount_micros", std::llround(amount * 1e6)},
                             {"price_currency_code", row->currency}};
  return details.dump();
}

}  // namespace thornvale
