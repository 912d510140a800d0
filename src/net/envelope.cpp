/*
 * Builds the envelope around an outgoing message and renders envelopes for the logs. WrapRequest
 * draws on HttpTool for the numbers and on the user module for the identity, and copes with either
 * module or player record being absent before the login. The log functions work on a decoded copy,
 * so the bytes that travel are not touched.
 */
#include "net/envelope.h"

#include <openssl/evp.h>

#include "core/app_version.h"
#include "core/game_app.h"
#include "net/http_tool.h"
#include "net/messages/codec.h"
#include "player/user_data_module.h"
#include "protos/login.h"
#include "services/tasks/running_main_tasks.h"

namespace thornvale {
namespace {

// The messages whose own fields hold a token.
bool HoldsToken(int protoId) {
  return protoId == protos::LoginByAuth_C::kId || protoId == protos::LoginByToken_C::kId ||
         protoId == protos::Bind_C::kId || protoId == protos::Login_S::kId;
}

std::string ToBase64(const Bytes& bytes) {
  // Four characters for every three bytes begun, plus one for the terminating zero that
  // EVP_EncodeBlock writes: 5 bytes need 8 + 1. The returned length leaves the zero out.
  Bytes text(4 * ((bytes.size() + 2) / 3) + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

template <class Envelope>
std::string WithoutTokens(const Bytes& bytes) {
  try {
    const auto envelope = protos::Parse<Envelope>(bytes);
    // Compiled only for an envelope type that has a token field, which lets one template serve
    // requests and replies.
    if constexpr (requires { envelope->token; }) envelope->token.clear();
    if (envelope->data && HoldsToken(envelope->data->protoId)) envelope->data->info.reset();
    return ToBase64(protos::Serialize(*envelope));
  } catch (const std::exception&) {
    // Bytes that do not parse cannot have their tokens found, so none of them are logged.
    return "unreadable";
  }
}

void Identify(protos::Common_request_C& envelope) {
  // Advances the shared serial number, so each call uses one up even if the envelope is then
  // dropped.
  envelope.sn = HttpTool::Instance().GetSerialId(1);
  envelope.ver = kAppVersion;
  if (const auto users = GameApp::Resolve<IUserDataModule>()) {
    envelope.uid = users->UiD;
    envelope.token = users->Token;
  }
  const Ref<UserData> self = FindSelfUser();
  // A player at level 1 or below sends no task ids.
  if (!self || self->Level <= 1) return;
  if (const auto tasks = GameApp::Resolve<IRunningMainTasks>()) {
    envelope.taskIdList = tasks->GetWipMainTaskIds();
  }
}

}  // namespace

Ref<UserData> FindSelfUser() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  return users ? users->GetSelfUser() : nullptr;
}

Ref<protos::Common_request_C> WrapRequest(int protoId, Bytes message) {
  const auto envelope = MakeRef<protos::Common_request_C>();
  if (HttpTool::Instance().IsGameServer) Identify(*envelope);
  envelope->msgNo = HttpTool::Instance().GetMsgNo();
  envelope->data = MakeRef<protos::CommonData>();
  envelope->data->protoId = protoId;
  envelope->data->info = std::move(message);
  if (const Ref<UserData> self = FindSelfUser()) envelope->instanceId = self->InstanceId;
  return envelope;
}

std::string RequestForLog(const Bytes& envelope) {
  return WithoutTokens<protos::Common_request_C>(envelope);
}

std::string ReplyForLog(const Bytes& envelope) {
  return WithoutTokens<protos::Common_response_S>(envelope);
}

}  // namespace thornvale
