/*
 * Posts requests through NetManager and keeps a copy of each under its serial number until an
 * event reports its outcome. A failure posts the copy again, which files a new entry under the
 * number that post returns; an answer runs the stored callback.
 */
#include "net/net_priority.h"

#include "net/http_tool.h"
#include "net/net_manager.h"
#include "net/prediction/data_cache_provider.h"

namespace thornvale {

NetPriority::NetPriority() {
  BindEvent(LocalMessageType::CC_REQUEST_SEND_FAIL_SERIALID, {this, &NetPriority::OnSendFailed});
  BindEvent(LocalMessageType::CC_PRIORITY_REQUEST_SEND_SUCCESS, {this, &NetPriority::OnAnswered});
}

void NetPriority::Post(int protoId, Bytes request, ReplyCallback cb) {
  // Passed by copy, since the pool entry takes the originals below.
  const int serialId = NetManager::Post(protoId, request, cb);
  // Without a serial number of its own it stays an ordinary request.
  if (serialId < 0 || !HttpTool::Instance().IsGameServer ||
      DataCacheProvider::IsPredicted(protoId)) {
    return;
  }
  pool.emplace(serialId, Entry{protoId, std::move(request), std::move(cb)});
}

void NetPriority::Post(int protoId, const protos::Message& request, ReplyCallback cb) {
  Post(protoId, protos::Serialize(request), std::move(cb));
}

void NetPriority::OnSendFailed(const EventObject& event) {
  // Taken out before posting again, so the old entry cannot block the new one. An unknown serial
  // number does nothing.
  if (const auto entry = pool.extract(event.Data<int>())) {
    Post(entry.mapped().protoId, entry.mapped().request, entry.mapped().cb);
  }
}

void NetPriority::OnAnswered(const EventObject& event) {
  using Answer = std::pair<int, Bytes>;
  if (!event.m_eventData.Is<Answer>()) return;
  const auto [serialId, reply] = event.Data<Answer>();
  if (const auto entry = pool.extract(serialId)) entry.mapped().cb(reply);
}

}  // namespace thornvale
