#include "net/net_queue.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game.h"
#include "core/game_app.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "net/http_msg_pool.h"
#include "net/http_tool.h"
#include "net/log_server.h"
#include "net/messages/proto_map.h"
#include "net/net_manager.h"
#include "net/net_tips.h"
#include "net/prediction/data_cache_provider.h"
#include "protos/envelope.h"
#include "protos/gateway.h"
#include "services/resources/resources_service.h"
#include "ui/tip_service.h"
#include "util/device_info.h"

namespace thornvale {
namespace {

RunLocal<Handle<NetQueue>> instance;

// Before the download is over, only the launch's own notices can show.
bool ViewsCanOpen() {
  const auto resources = GameApp::Resolve<IResourcesService>();
  return resources && resources->CanLoadAssets();
}

// Meaningless once the client talks to the game server.
bool IsGatewayCall(int protoId) {
  return protoId == protos::GetCdnUrl_C::kId || protoId == protos::TryCalibrationGameServer_C::kId;
}

// The game server's requests have positive ids; the others change nothing that the island shows.
bool MayHaveBeenKept(const RequsetMsg& request) {
  return request.reSendTimes > 0 && request.protoId > 0;
}

int IslandOf(const RequsetMsg& request) {
  return protos::Parse<protos::Common_request_C>(request.protoPkg)->instanceId;
}

int ResendBudget(int protoId) {
  const bool oneMore = NetManager::HasLoginSyncAllData(protoId) || IsGatewayCall(protoId);
  return ProtoMap::NeedResend(protoId) + (oneMore ? 1 : 0);
}

}  // namespace

Handle<NetQueue> NetQueue::Instance() {
  if (!*instance) {
    const Handle<Node> node = Node::Create("[Net Queue]");
    node->KeepAcrossScenes();
    *instance = node->Add<NetQueue>();
  }
  return *instance;
}

void NetQueue::PushRequestMsg(const Ref<RequsetMsg>& request) {
  request->pushTimes = Clock::UnixMilliseconds();
  request->session = _session;
  if (const Ref<RequsetMsg> twin = FindTwin(*request)) {
    const bool isRecent = request->pushTimes - twin->pushTimes <= CHECK_RESET_TIME;
    const bool sameSerial = twin->serialId == request->serialId;
    if (sameSerial && isRecent) return;
    // A repeat sent on another island tells the server where the player is now, which a resend of
    // the older undoes, so it goes as itself.
    const bool standsForTwin = !sameSerial && IslandOf(*twin) == IslandOf(*request);
    // One still on its way keeps its resends: the server may have applied it, and only its reply
    // brings what that changed, which a repeat that the server refuses does not.
    if (standsForTwin && twin->awaitingReply) return RequestQueue.push_back(request);
    if (standsForTwin && MayHaveBeenKept(*twin)) TakeOverResends(*request, *twin);
    Withdraw(twin);
  }
  RequestQueue.push_back(request);
}

// One whose reply was lost may have been applied too, so the repeat goes as its resend: the server
// answers that with what the first send changed, or applies it once if it never had it. Sent as an
// ask of its own, the repeat was a second one, which the server may refuse as sold out, and what
// the first send changed never reached the island.
void NetQueue::TakeOverResends(RequsetMsg& request, const RequsetMsg& twin) {
  request.protoPkg = twin.protoPkg;
  request.msgNo = twin.msgNo;
  request.reSendTimes = twin.reSendTimes;
  request.queuedResends = twin.reSendTimes;
}

// A request taken over is neither resent nor sent again from the queue.
void NetQueue::Withdraw(const Ref<RequsetMsg>& request) {
  Forget(request);
  std::erase(RequestQueue, request);
}

Ref<RequsetMsg> NetQueue::FindTwin(const RequsetMsg& request) const {
  // Each predicted request has already had its effect on screen, so each must be seen through.
  if (request.protoId == protos::GetServerStatus_C::kId) return nullptr;
  if (DataCacheProvider::IsPredicted(request.protoId)) return nullptr;
  for (const Ref<RequsetMsg>& sent : sentRequestQueue) {
    if (sent->protoId == request.protoId && sent->dataProtoPkg == request.dataProtoPkg) return sent;
  }
  return nullptr;
}

bool NetQueue::IsInFlight(const Ref<RequsetMsg>& request) const {
  return std::ranges::count(sentRequestQueue, request) > 0;
}

void NetQueue::PushResponseMsg(const Ref<RequsetMsg>& request, Bytes reply) {
  if (IsOfAnEarlierSession(*request)) return;
  LogServer::ReplyQueued(*request, reply);
  HttpMsgPool::SetProtoMsg(request->protoId, reply);
  Forget(request);
  ResponseQueue.push_back({request, std::move(reply)});
}

void NetQueue::OnRequestFail(const Ref<RequsetMsg>& request, const std::string& errorMessage) {
  if (!IsInFlight(request)) return;
  if (++request->reSendTimes > ResendBudget(request->protoId)) return GiveUp(request, errorMessage);
  ResendLater(request);
}

Task<> NetQueue::ResendLater(Ref<RequsetMsg> request) {
  ++_pausing;
  co_await DelayReal(RESEND_PROTO_TIME);
  --_pausing;
  // A repeat that took its place meanwhile is sent instead; sending this one as well would apply
  // it once more, after the repeat, as an island entered before the one the player is on now.
  if (IsOfAnEarlierSession(*request) || !IsInFlight(request)) co_return;
  request->queuedResends = request->reSendTimes;
  RequestQueue.push_back(request);
}

// After a send whose reply was lost, the server may hold a change that the client now takes back,
// and only a new login tells: the player is offered the restart that leads to it.
void NetQueue::GiveUp(const Ref<RequsetMsg>& request, const std::string& errorMessage) {
  Forget(request);
  if (MayHaveBeenKept(*request)) {
    // A server that has turned the client away has said what comes next.
    if (!NetManager::IsClosing())
      Guarded("Offering a restart",
              [] { NetTips::OfferRestart("请求失败", NetTips::Text("online_ping_tips")); });
  } else if (!errorMessage.empty() && ViewsCanOpen()) {
    Guarded("Showing a failed request", [&] {
      Injected<ITipService>()->P1("response status code error:" + errorMessage, {}, "btn_ok",
                                  "ui_tips");
    });
  }
  LogServer::TrackAction(fmt::format("{}HTTPRequest Retry", request->protoId),
                         fmt::format("protoId null Fail:{}", request->reSendTimes), LogType::Error);
  reqFail = true;
  request->errorCallBack(ErrorCode::kRequestFailed);
}

void NetQueue::ForgetAll() {
  ++_session;
  RequestQueue.clear();
  ResponseQueue.clear();
  sentRequestQueue.clear();
}

int NetQueue::GetNetLineIndex(const RequsetMsg& request) {
  return request.queuedResends > MAX_RESEND_TIMES ? 1 : 0;
}

bool NetQueue::OnRequestNums(int protoId, int serialId) const {
  const auto sent = std::ranges::find(sentRequestQueue, serialId, &RequsetMsg::serialId);
  return sent == sentRequestQueue.end() || (*sent)->reSendTimes < ProtoMap::NeedResend(protoId);
}

bool NetQueue::CheckNetReachability() { return DeviceInfo::IsConnectNetwork(); }

void NetQueue::Forget(const Ref<RequsetMsg>& request) { std::erase(sentRequestQueue, request); }

void NetQueue::Update() {
  SendOne();
  DeliverOne();
}

void NetQueue::SendOne() {
  if (RequestQueue.empty()) return;
  const Ref<RequsetMsg> request = RequestQueue.front();
  RequestQueue.pop_front();
  if (HttpTool::Instance().IsGameServer && IsGatewayCall(request->protoId)) return;
  if (!IsInFlight(request)) sentRequestQueue.push_back(request);
  HttpTool::Instance().Post(request);
}

void NetQueue::DeliverOne() {
  if (ResponseQueue.empty()) return;
  const auto [request, reply] = std::move(ResponseQueue.front());
  ResponseQueue.pop_front();
  LogServer::ReplyDelivered(*request);
  request->callback(reply, request->sonCb, request->errorCallBack);
}

}  // namespace thornvale
