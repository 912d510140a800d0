/*
 * Posts encoded envelopes and decides what each outcome means. Request numbers an envelope and
 * hands it to NetQueue, or straight to Post for the two unqueued kinds; Post checks token, route
 * and address, and Send starts the transfer. Its callback reaches OnAuthRequestFinished, which
 * ends in Deliver, in a refusal that sets NetManager's closing flag, or in a failure reported to
 * the queue. Failed exchanges and log posts share one count of bad exchanges, which a good one
 * clears.
 */
#include "net/http_tool.h"

#include <fmt/format.h>

#include <cmath>

#include "core/auto_user_info.h"
#include "core/config_service.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "net/log_server.h"
#include "net/messages/proto_map.h"
#include "net/net_loading.h"
#include "net/net_manager.h"
#include "net/net_queue.h"
#include "net/net_tips.h"
#include "player/user_data_module.h"
#include "protos/envelope.h"
#include "protos/gateway.h"
#include "protos/login.h"
#include "ui/tip_service.h"
#include "util/device_info.h"

namespace thornvale {
namespace {

constexpr double kTimeoutSeconds = 15;
constexpr int kBadExchangesBeforeRestartOffer = 4;
// Numbering of queued requests starts at 1, which leaves 0 to mark a request that the queue knows
// nothing of.
constexpr int kUnqueuedSerial = 0;

bool IsUnqueued(int protoId) {
  return protoId == protos::Ping::kId || protoId == protos::SendOffLineInfo_C::kId;
}

bool NeedsToken(int protoId) {
  return !NetManager::HasLoginSyncAllData(protoId) && protoId != protos::SendOffLineInfo_C::kId;
}

int64_t NowSeconds() { return Clock::UnixMilliseconds() / 1000; }

HttpRequest MakePost(std::string url, const Bytes& body) {
  constexpr char kType[] = "application/x-protobuf";
  return {.method = "POST",
          .url = std::move(url),
          .headers = {{"Content-Type", kType}, {"Accept", kType}},
          .body = {body.begin(), body.end()},
          .connectTimeout = kTimeoutSeconds,
          .timeout = kTimeoutSeconds};
}

// Judges by whole kilobytes and whole seconds, with 0 seconds taken as 1. For example, 1500 bytes
// in 10 s is 1 KB at 0.1 KB/s and too slow, while the same in 9 s gives 0.1111 and passes. A body
// under 1 KB has speed 0, which the first test spares, so only the 40 second limit can catch it.
bool WasTooSlow(int64_t bytes, int64_t seconds) {
  const int64_t kilobytes = bytes / 1024;
  const double exact = static_cast<double>(kilobytes) / static_cast<double>(seconds ? seconds : 1);
  const double speed = std::nearbyint(exact * 10000) / 10000;
  return (speed > 0 && speed < 0.109) || (kilobytes <= 50 && seconds > 40);
}

std::string DefaultLogServer() {
  const auto config = GameApp::Resolve<IConfigService>();
  return config ? config->GetValue<std::string>("log_server", "default_log_url") : "";
}

}  // namespace

// What fails here goes to the crash reporter, and the launch goes on without the rest.
void HttpTool::Init() {
  Log::Guard([this] {
    serialId = 1;
    msgNo = CreateMsgNo();
    _TimerNetErrorNums = 0;
    NetQueue::Instance();
    // Drops earlier bindings first, so that a second Init does not leave the pause event bound
    // twice.
    UnBindAllEvents();
    BindEvent(LocalMessageType::OnApplicationPause, {this, [this](const EventObject& event) {
                                                       applicationPauseFlag = event.Data<bool>();
                                                     }});
    // Comes last, so a throw in any step above leaves it false.
    isInit = true;
  });
}

std::string HttpTool::GetHttpsFormat(const std::string& ip, const std::string& port) {
  return fmt::format("https://{}:{}/", ip, port);
}

void HttpTool::SetNetUrl(std::string netUrl1, std::string netUrl2) {
  _urlList = {std::move(netUrl1), std::move(netUrl2)};
}

void HttpTool::SetGameUrlList(std::string netUrl1, std::string netUrl2) {
  _GameUrlList = {std::move(netUrl1), std::move(netUrl2)};
}

void HttpTool::SetLoginGameIpAndProt(const std::string& ip, const std::string& port) {
  _loginGameUrl = fmt::format("http://{}:{}/", ip, port);
}

void HttpTool::ResetIpAndPort(const std::string& ip, const std::string& port) {
  _url = fmt::format("http://{}:{}/", ip, port);
}

std::string HttpTool::CreateMsgNo() {
  return fmt::format("{}_{}", Device::UniqueId(), Clock::UnixMilliseconds());
}

bool HttpTool::HasToken() {
  const auto users = GameApp::Resolve<IUserDataModule>();
  return users && !users->Token.empty();
}

int HttpTool::Request(int protoId, Bytes protoPkg, Bytes dataProtoPkg, EnvelopeCallback onResp,
                      ReplyCallback sonCb, ErrorCallback errorCallBack) {
  const auto request = MakeRef<RequsetMsg>();
  request->protoId = protoId;
  request->protoPkg = std::move(protoPkg);
  request->dataProtoPkg = std::move(dataProtoPkg);
  request->callback = std::move(onResp);
  request->sonCb = std::move(sonCb);
  request->errorCallBack = std::move(errorCallBack);
  if (IsUnqueued(protoId)) {
    Post(request);
    return -1;
  }
  // WrapRequest has already advanced the number and written it into a game server envelope; the
  // same value is taken here without a step. Wrap and request must therefore follow each other
  // with no other envelope wrapped between them.
  request->serialId = serialId;
  // Uses up the message number that WrapRequest copied into the envelope and makes a fresh one for
  // the next. An unqueued request returns earlier and leaves the number as it was.
  request->msgNo = std::exchange(msgNo, CreateMsgNo());
  NetQueue::Instance()->PushRequestMsg(request);
  return request->serialId;
}

bool HttpTool::Post(const Ref<RequsetMsg>& request) {
  const int protoId = request->protoId;
  if (IsGameServer && NeedsToken(protoId) && !HasToken()) return false;
  const NetCls* route = ProtoMap::Get(protoId);
  if (!route) {
    Log::Debug("Post cls.Url Error：null");
    return false;
  }
  // The line must be 0 or 1, since at() throws for any other index, and this happens before the
  // try below.
  const int line = IsUnqueued(protoId) ? 0 : NetQueue::GetNetLineIndex(*request);
  const std::string& base =
      protoId == protos::GetServerStatus_C::kId ? GetServerStatusUrl(line) : GetUrlByIndex(line);
  if (base.empty()) {
    Log::Debug(fmt::format("No address for request {} on line {}", protoId, line));
    return false;
  }
  try {
    Send(request, base + std::string(route->url));
    return true;
  } catch (const std::exception& error) {
    // Send raises the flag before the transfer starts, so a throw from there has to lower it
    // again: no callback will.
    request->awaitingReply = false;
    Injected<ITipService>()->TL("tip_netlose");
    Log::FirebaseException(error);
    return false;
  }
}

void HttpTool::Send(const Ref<RequsetMsg>& request, const std::string& url) {
  LogServer::RequestStarted(*request, url);
  request->awaitingReply = true;
  Http::Send(MakePost(url, request->protoPkg),
             {this, [this, request, sendtime = NowSeconds()](HttpTransfer& transfer) {
                request->awaitingReply = false;
                LogServer::RequestFinished(*request, transfer.Request().url);
                OnAuthRequestFinished(request, transfer, sendtime);
              }});
}

void HttpTool::OnAuthRequestFinished(const Ref<RequsetMsg>& request, const HttpTransfer& transfer,
                                     int64_t sendtime) {
  const int status = transfer.Status();
  const bool finished = transfer.State() == HttpState::Finished;
  if (finished && status == ErrorCode::SUCCESS_200) return Deliver(request, transfer.Body());
  // Refusals are sorted out before the failure path, so they neither count as bad exchanges nor
  // reach the queue for a resend.
  if (ErrorCode::IsTokenRefusal(status)) return OnTokenRefused();
  if (status == ErrorCode::kVersionRefusedStatus) {
    NetManager::IsClosing() = true;
    return NetTips::ShowVersionRefused();
  }

  // Must run before the restart offer, which reads the count that this updates.
  OnAuthRequestNetWork(transfer, sendtime);
  Guarded("Offering a restart", [this] { OfferRestartIfConnectionIsBad(); });
  AnnounceFailure(*request);
  if (request->serialId == kUnqueuedSerial) return;
  // No complete answer came, so the server may or may not have kept the request; the queue is told
  // of a failure rather than made to give up.
  if (!finished) {
    const std::string error = transfer.Error();
    return NetQueue::Instance()->OnRequestFail(request, error.empty() ? "No Exception" : error);
  }
  // After a send whose reply was lost, only the server's answer tells whether it kept that one.
  const bool mayHaveBeenKept = ErrorCode::IsServerTrouble(status) && request->reSendTimes > 0;
  // A 503 on the first send is given up, but after a resend it goes back as a failure, since an
  // earlier send may have been kept. A 404 is given up in both cases.
  if (!mayHaveBeenKept) return NetQueue::Instance()->GiveUp(request, std::to_string(status));
  NetQueue::Instance()->OnRequestFail(request, std::to_string(status));
}

void HttpTool::Deliver(const Ref<RequsetMsg>& request, const std::string& body) {
  // Only failures in a row tell of a bad connection.
  _TimerNetErrorNums = 0;
  NetLoading::Hide();
  Bytes reply(body.begin(), body.end());
  // Nothing waits in the queue for an unqueued request, so its callback is called directly.
  if (request->serialId == kUnqueuedSerial) {
    request->callback(reply, request->sonCb, request->errorCallBack);
  } else {
    NetQueue::Instance()->PushResponseMsg(request, std::move(reply));
  }
}

void HttpTool::AnnounceFailure(const RequsetMsg& request) {
  // A listener that throws must not cost the request its resend.
  Guarded("Announcing a failed request", [&] {
    Broadcast(LocalMessageType::CC_REQUEST_SEND_ERROR, request.protoId);
    Broadcast(LocalMessageType::CC_REQUEST_SEND_FAIL_SERIALID, request.serialId);
  });
}

void HttpTool::OnAuthRequestNetWork(const HttpTransfer& transfer, int64_t sendtime) {
  const int64_t length = std::ssize(transfer.Body());
  // An empty body counts as bad even when the transfer finished. Replies with status 200 to
  // ordinary requests never come here, as Deliver clears the count whatever their speed.
  const bool bad = !DeviceInfo::IsConnectNetwork() || transfer.State() != HttpState::Finished ||
                   length == 0 || WasTooSlow(length, NowSeconds() - sendtime);
  _TimerNetErrorNums = bad ? _TimerNetErrorNums + 1 : 0;
}

void HttpTool::OfferRestartIfConnectionIsBad() {
  // While the app is paused the count is kept, so the next bad exchange after the pause can still
  // bring the offer. Making the offer clears it, and another four in a row are needed for the
  // next.
  if (applicationPauseFlag || _TimerNetErrorNums < kBadExchangesBeforeRestartOffer) return;
  _TimerNetErrorNums = 0;
  NetTips::OfferRestart("请求失败", NetTips::Text("online_ping_tips"));
}

void HttpTool::OnTokenRefused() {
  // Announced before the token is cleared, so listeners that run during the broadcast still find
  // the old one.
  Guarded("Announcing a refused token", [] { Broadcast(LocalMessageType::ON_Token_Error); });
  // With the token empty, Post turns away game server requests that need one.
  if (const auto users = GameApp::Resolve<IUserDataModule>()) users->Token.clear();
  // Overwrites the saved login with a record that keeps only the platform id; the other fields
  // fall back to their defaults. The old record is loaded before the new one is saved.
  AutoUserInfo{.isValid = true, .PlatformId = AutoUserInfo::Load().PlatformId}.Save();
  NetManager::IsClosing() = true;
  NetTips::OfferRestart("Token失败", NetTips::Text("login_token_error"));
}

void HttpTool::PostLog(int protoId, const Bytes& protoPkg) {
  const NetCls* route = ProtoMap::Get(protoId);
  if (!route || _loginGameUrl.empty()) return;
  Http::Send(MakePost(_loginGameUrl + std::string(route->url), protoPkg),
             {this, [this, sendtime = NowSeconds()](HttpTransfer& transfer) {
                // A log post only feeds the count. It offers no restart itself, but a bad one
                // brings the next offer closer.
                OnAuthRequestNetWork(transfer, sendtime);
              }});
}

void HttpTool::ToServerAnalyticsTrigger(int protoId, const Bytes& protoPkg) {
  const NetCls* route = ProtoMap::Get(protoId);
  // Before the login has given an address, the configured log server is used. The send has no
  // callback, so its outcome is not counted.
  const std::string base = _loginGameUrl.empty() ? DefaultLogServer() : _loginGameUrl;
  if (route && !base.empty()) Http::Send(MakePost(base + std::string(route->url), protoPkg));
}

}  // namespace thornvale
