/*
 * Keeps one encoded reply per request id: a newer one replaces the older, readers get their own
 * copy, and an id without a reply gives nullopt.
 */
#include "net/http_msg_pool.h"

#include <unordered_map>

#include "engine/base/run_local.h"

namespace thornvale {
namespace {

engine::RunLocal<std::unordered_map<int, protos::Bytes>> lastReplies;

}  // namespace

void HttpMsgPool::SetProtoMsg(int protoId, protos::Bytes msg) {
  (*lastReplies)[protoId] = std::move(msg);
}

std::optional<protos::Bytes> HttpMsgPool::GetProtoMsg(int protoId) {
  const auto stored = lastReplies->find(protoId);
  if (stored == lastReplies->end()) return std::nullopt;
  return stored->second;
}

}  // namespace thornvale
