/*
 * Wraps messages in the protocol's envelope, passes them to a function that answers as the server,
 * and parses the body that comes back. A login stores the uid and token that later envelopes
 * carry, so it goes before requests made as that player. The functions after the struct build a
 * currency request and read typed replies and totals out of responses.
 */
#pragma once

#include <functional>
#include <string>

#include "net/messages/codec.h"
#include "net/messages/proto_map.h"
#include "protos/currency.h"
#include "protos/envelope.h"
#include "protos/login.h"
#include "sandbox/server/exchange.h"

namespace sandbox {

// Speaks the protocol to a sandbox with none of the client's code in between.
struct WireClient {
  using Response = engine::Ref<protos::Common_response_S>;

  // Must be set before Send, since calling an empty std::function throws.
  std::function<HttpReply(const HttpRequest&)> door;
  int64_t uid = 0;
  std::string token;
  int sn = 0;

  // The message is serialized into the envelope's data, and then the envelope as a whole. Each
  // call takes the next `sn`, starting at 1, so sending one wrapped request twice repeats its
  // number, while two calls of Ask use two.
  HttpRequest Wrap(int id, const protos::Message& message) {
    protos::Common_request_C envelope;
    envelope.uid = uid;
    envelope.token = token;
    envelope.sn = ++sn;
    envelope.msgNo = "device_1";
    envelope.data = engine::MakeRef<protos::CommonData>();
    envelope.data->protoId = id;
    envelope.data->info = protos::Serialize(message);
    const protos::Bytes bytes = protos::Serialize(envelope);
    return {
        "POST", "/" + std::string(thornvale::ProtoMap::Get(id)->url), {bytes.begin(), bytes.end()}};
  }

  Response Send(const HttpRequest& request) const {
    const std::string body = door(request).body;
    return protos::Parse<protos::Common_response_S>(protos::Bytes(body.begin(), body.end()));
  }
  Response Ask(const auto& request) { return Send(Wrap(request.kId, request)); }

  // The login's own envelope carries the uid and token held so far, 0 and empty on a new client.
  Response LogIn(const std::string& account = "device") {
    protos::LoginByAuth_C login;
    login.platformId = 999;
    login.id = account;
    const Response response = Ask(login);
    const auto reply = protos::Parse<protos::Login_S>(response->data->info.value());
    uid = reply->uid;
    token = reply->token;
    return response;
  }
};

// The reply that a response carries, as the message that it is.
template <class Reply>
engine::Ref<Reply> ReplyOf(const WireClient::Response& response) {
  return protos::Parse<Reply>(response->data->info.value());
}

// Asks for currencies, given as {type, num}.
inline protos::CurrencyChanged_C Gift(std::initializer_list<std::pair<int, int>> amounts) {
  protos::CurrencyChanged_C request;
  for (const auto& [type, num] : amounts) {
    const auto entry = request.content.emplace_back(engine::MakeRef<protos::Currency>());
    entry->type = type;
    entry->num = num;
  }
  return request;
}

// Entries hold totals, not changes, so the last one of the type wins instead of being summed. A
// type without an entry gives 0, the same as a total of zero.
inline int TotalOf(const WireClient::Response& response, int type) {
  int total = 0;
  for (const auto& entry : response->updates->currency) {
    if (entry->type == type) total = entry->totalNum;
  }
  return total;
}

}  // namespace sandbox
