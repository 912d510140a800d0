// The desktop's attribution service: what the phone's would have sent is written, one JSON line a
// call, to the data folder's phone/attribution.jsonl.
#include "sdk/analytics/attribution.h"

#include "core/config_service.h"
#include "core/game_app.h"
#include "engine/device/device.h"
#include "sdk/native/phone_records.h"
#include "util/json.h"

namespace thornvale {
namespace {

// WritePhoneRecord builds the file name from this, so changing it starts a new record file.
constexpr char kChannel[] = "attribution";
// How the desktop's installs are attributed: to no campaign, as the store says of organic ones.
constexpr char kOrganic[] = "Organic";

// Gives an empty text while no config service is registered, so Start still writes its record
// then, with empty values.
std::string Setting(std::string_view key) {
  const auto config = GameApp::Resolve<IConfigService>();
  return config ? config->GetValue<std::string>("attribution", key) : std::string();
}

// A key added twice keeps its last value: a=1 followed by a=2 becomes {"a":"2"}.
JsonValue ToJson(const AttributionEvent::Parameters& parameters) {
  JsonValue json = JsonValue::object();
  for (const auto& [key, value] : parameters) json[key] = value;
  return json;
}

template <class Answer>
Task<> AnswerNextFrame(Callback<void(Answer)> answer, Answer value) {
  // The wait means the answer comes after the asking call has returned, even though the value is
  // already known. Both parameters are taken by value because they must outlive that call.
  co_await NextFrame();
  if (answer) answer(std::move(value));
}

}  // namespace

void Attribution::Start() {
  const JsonValue start = {{"appToken", Setting("app_token")},
                           {"environment", Setting("environment")}};
  WritePhoneRecord(kChannel, "start", start.dump());
}

void Attribution::TrackEvent(const AttributionEvent& event) {
  JsonValue line = {{"token", event.token},
                    {"callbackParameters", ToJson(event.callbackParameters)},
                    {"partnerParameters", ToJson(event.partnerParameters)}};
  // The optional tells no revenue from a revenue of zero: 0.0 is still written, with its currency,
  // while an unset one leaves out both fields.
  if (event.revenue) {
    line["revenue"] = *event.revenue;
    line["currency"] = event.currency;
  }
  if (!event.transactionId.empty()) line["transactionId"] = event.transactionId;
  WritePhoneRecord(kChannel, "trackEvent", line.dump());
}

void Attribution::GetAdid(Callback<void(std::string)> answer) {
  // The prefix marks the id as a desktop's, apart from the bare device id.
  AnswerNextFrame<std::string>(std::move(answer), "desktop-" + Device::UniqueId());
}

void Attribution::GetAttribution(Callback<void(AttributionRecord)> answer) {
  AttributionRecord record{.network = kOrganic};
  record.jsonResponse = JsonValue{{"network", kOrganic}}.dump();
  AnswerNextFrame<AttributionRecord>(std::move(answer), std::move(record));
}

std::string Attribution::InviteId() { return {}; }
std::string Attribution::StorePageName() { return {}; }
std::string Attribution::ListingVersion() { return {}; }

}  // namespace thornvale
