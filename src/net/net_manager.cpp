/*
 * Wraps a request in an envelope and sends it down one of two paths. An ordinary request goes to
 * HttpTool with a handler that passes the reply and the caller's callbacks to OnResp. A predicted
 * one is recorded with DataCacheProvider, queued, and answered from the prediction before the call
 * returns. The remaining functions replay held replies as events, clear what the last login left
 * behind, and answer questions about level, closing state and address.
 */
#include "net/net_manager.h"

#include <algorithm>

#include "core/event_system.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/run_local.h"
#include "engine/device/device.h"
#include "net/envelope.h"
#include "net/http_tool.h"
#include "net/login_data_cache.h"
#include "net/net_loading.h"
#include "net/net_queue.h"
#include "net/net_response_package.h"
#include "net/network_utils.h"
#include "net/ping_probe.h"
#include "net/prediction/data_cache_provider.h"
#include "net/record_times.h"
#include "net/reply_dispatch.h"
#include "player/user_data.h"
#include "protos/gift.h"

namespace thornvale {
namespace {

// NetQueue grants these ids one resend beyond their route's budget, so a route marked NONE gets 11
// instead of 10. Adding an id here changes its retries too.
constexpr int kLoginSyncProtos[] = {19, 91, 92, 95, 97, 6911};

RunLocal<bool> isClosing;

// Without a user this gives 0, which passes both level tests below.
int SelfLevel() {
  const Ref<UserData> self = FindSelfUser();
  return self ? self->Level : 0;
}

// The caller hears of the prediction only; the server's reply then corrects what it got wrong.
int PostPredicted(protos::Common_request_C& envelope, const ReplyCallback& callback) {
  DataCacheProvider& predictions = DataCacheProvider::Instance();
  // A nonzero lock refuses the request before anything is recorded or queued, and the caller gets
  // -1.
  if (predictions.GetActionDataLock(0) != 0) return -1;
  // Copied out by value because the handlers below run later, when the envelope may be gone.
  const int protoId = envelope.data->protoId;
  const int serialId = envelope.sn;
  const int sentOn = envelope.instanceId;
  const Callback<> answer = predictions.SetActionData(protoId, envelope, callback);
  // Queued before the caller is answered, so that what the callback posts comes after it.
  HttpTool::Instance().Request(
      protoId, protos::Serialize(envelope), *envelope.data->info,
      {kNoOwner, [=](const Bytes& reply, const ReplyCallback&,
                     const ErrorCallback&) { OnActionResp(reply, protoId, serialId, sentOn); }},
      {}, {kNoOwner, [=] { OnActionLost(protoId, serialId); }});
  answer();
  return answer ? protoId + 1 : -1;
}

}  // namespace

int NetManager::Post(int protoId, Bytes protoPkg, ReplyCallback callback,
                     ErrorCallback errorCallBack) {
  const auto envelope = WrapRequest(protoId, protoPkg);
  if (DataCacheProvider::IsPredicted(protoId)) return PostPredicted(*envelope, callback);

  // Both values are captured at posting time, so OnResp is told which serial number and island
  // this request had, even if the player has moved on when the reply comes.
  const auto onResp =
      [serialId = HttpTool::Instance().GetSerialId(0), sentOn = envelope->instanceId](
          const Bytes& reply, const ReplyCallback& succeeded, const ErrorCallback& failed) {
        OnResp(reply, succeeded, failed, serialId, sentOn);
      };
  return HttpTool::Instance().Request(protoId, protos::Serialize(*envelope), std::move(protoPkg),
                                      {kNoOwner, onResp}, std::move(callback),
                                      std::move(errorCallBack));
}

int NetManager::Post(int protoId, const protos::Message& request, ReplyCallback callback,
                     ErrorCallback errorCallBack) {
  return Post(protoId, protos::Serialize(request), std::move(callback), std::move(errorCallBack));
}

// Goes straight to the event system without touching the queue; listeners read it with GetData, as
// they would a successful reply.
void NetManager::Announce(int requestId, const protos::Message& reply) {
  EventSystem::Instance().Dispatch(requestId, NetResponsePackage::Of(reply));
}

void NetManager::ExecuteErrorCode(int code) { ShowErrorState(code); }

bool NetManager::HasLoginSyncAllData(int protoId) {
  return std::ranges::count(kLoginSyncProtos, protoId) > 0;
}

// ForgetAll also raises the queue's session number, so a reply still under way for the old login
// is dropped when it arrives.
void NetManager::Reset() {
  NetQueue::Instance()->ForgetAll();
  PingProbe::Reset();
  LoginDataCache::ForgetLoginData();
  DataCacheProvider::Instance().ForgetPredictions();
  RecordTimes::Instance().Forget();
}

// Gives a reference, so callers set the flag through the same call that reads it.
bool& NetManager::IsClosing() { return *isClosing; }

bool NetManager::IsInLevel() { return SelfLevel() <= 2; }

bool NetManager::IsLess4Lv() { return SelfLevel() <= 3; }

std::string NetManager::GetIPAddress() {
  for (const std::string& address : Device::NetworkAddresses()) {
    if (NetworkUtils::GetIpType(address) == AddressFamily::IPv4) return address;
  }
  return "Unknown";
}

// Reached when a reply cannot be parsed: the caller hears an ordinary request failure instead of
// an exception.
void NetManager::FailUnreadable(const std::exception& error, const ErrorCallback& errorCallBack) {
  Log::FirebaseException(error);
  errorCallBack(ErrorCode::kRequestFailed);
}

}  // namespace thornvale
