/*
 * Carries HTTP exchanges from request to completion, one poll at a time. Http::Send only queues a
 * transfer with the time of sending; the next Http::Poll moves it to the running list and hands it
 * to the transport. The same poll then lets the transport work, ends the transfers that are late,
 * takes the ended ones off the list and calls their completions. A transport reports through
 * ReceiveHead, ReceiveData and End, which do nothing once the state has left Processing, so the
 * first ending stands.
 */
#include "engine/device/http.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/device/device.h"

namespace engine {
namespace {

struct Pending {
  Ref<HttpTransfer> transfer;
  double sentAt = 0;
};

// The callbacks are dropped at the end, since their owner usually holds the transfer in turn.
Callback<void(HttpTransfer&)> TakeCallbacks(HttpTransfer& transfer) {
  transfer.onData = {};
  return std::exchange(transfer.onDone, {});
}

struct Client {
  // Transfers still open here get no completion: their callbacks are dropped without being run,
  // which frees owners that hold the transfer and are held by its callback.
  ~Client() {
    for (const Pending& pending : waiting) TakeCallbacks(*pending.transfer);
    for (const Pending& pending : running) TakeCallbacks(*pending.transfer);
  }

  std::shared_ptr<HttpTransport> transport;
  std::vector<Pending> waiting;
  std::vector<Pending> running;
};
RunLocal<Client> client;

void Start(const Ref<HttpTransfer>& transfer) {
  // A transfer may be aborted between Send and its first poll. It then never reaches the
  // transport, but it is already on the running list, so Poll still completes it.
  if (transfer->IsDone()) return;
  if (!client->transport || Device::NetworkReachability() == Reachability::NotReachable) {
    transfer->End(HttpState::Error, "The network is not reachable");
    return;
  }
  try {
    client->transport->Start(transfer);
  } catch (const std::exception& error) {
    LogException(error);
    transfer->End(HttpState::Error, error.what());
  }
}

void ExpireIfLate(const Pending& pending) {
  const double timeout = pending.transfer->Request().timeout;
  // The time runs from Send, so the wait for the first poll counts too. With a timeout of 10 and
  // sentAt at 100, the first poll at 110 or later ends it.
  if (timeout > 0 && Clock::RealTime() - pending.sentAt >= timeout) {
    pending.transfer->End(HttpState::TimedOut, "Request timeout");
  }
}

}  // namespace

std::string FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return "";
}

std::string HttpTransfer::Error() const {
  if (_error.empty() && _status >= 400) return "HTTP " + std::to_string(_status);
  return _error;
}

float HttpTransfer::Progress() const {
  if (_state == HttpState::Finished) return 1;
  // An unknown length of -1 and a length of 0 both give 0, which also avoids a division by zero.
  // 50 bytes of 200 give 0.25.
  return _contentLength > 0 ? static_cast<float>(_received) / _contentLength : 0;
}

void HttpTransfer::ReceiveHead(int status, HttpHeaders headers) {
  if (IsDone()) return;
  _status = status;
  _headers = std::move(headers);
  _contentLength = TryParseLong(FindHeader(_headers, "Content-Length")).value_or(-1);
}

void HttpTransfer::ReceiveData(std::string_view block) {
  if (IsDone() || block.empty()) return;
  _received += std::ssize(block);
  // The body of an error is kept even when onData is set: 404 / 100 is 4, not 2, so the caller can
  // still read it from Body.
  if (!onData || _status / 100 != 2) {
    _body += block;
    return;
  }
  try {
    onData(block);
  } catch (const std::exception& error) {
    End(HttpState::Error, error.what());
  }
}

void HttpTransfer::End(HttpState state, std::string error) {
  if (IsDone()) return;
  _state = state;
  _error = std::move(error);
}

void HttpTransfer::Respond(int status, std::string_view body, HttpHeaders headers) {
  if (IsDone()) return;
  ReceiveHead(status, std::move(headers));
  // Must follow ReceiveHead, which takes the length from the headers; the real size of the body
  // replaces that.
  _contentLength = std::ssize(body);
  ReceiveData(body);
  End(HttpState::Finished);
}

Ref<HttpTransfer> Http::Send(HttpRequest request, Callback<void(HttpTransfer&)> onDone) {
  auto transfer = MakeRef<HttpTransfer>(std::move(request));
  transfer->onDone = std::move(onDone);
  client->waiting.push_back({transfer, Clock::RealTime()});
  return transfer;
}

Task<Ref<HttpTransfer>> Http::Fetch(HttpRequest request) {
  const Ref<HttpTransfer> transfer = Send(std::move(request));
  while (!transfer->IsDone()) co_await NextFrame();
  co_return transfer;
}

int Http::PendingCount() {
  return static_cast<int>(client->waiting.size() + client->running.size());
}

void Http::SetTransport(std::shared_ptr<HttpTransport> transport) {
  client->transport = std::move(transport);
}

void Http::Poll() {
  // The queue is emptied before the loop, so a Send made while a transfer starts goes to the fresh
  // list and waits for the next poll instead of disturbing this one.
  for (const Pending& pending : std::exchange(client->waiting, {})) {
    client->running.push_back(pending);
    Start(pending.transfer);
  }
  // The local copy keeps the transport alive if it is replaced during its own Poll.
  if (const auto transport = client->transport) transport->Poll();

  std::vector<Ref<HttpTransfer>> ended;
  std::erase_if(client->running, [&](const Pending& pending) {
    ExpireIfLate(pending);
    if (pending.transfer->IsDone()) ended.push_back(pending.transfer);
    return pending.transfer->IsDone();
  });
  // Completions run once the running list is settled, so they may send again, and PendingCount no
  // longer counts the transfers that ended here.
  for (const auto& transfer : ended) {
    Guarded("an HTTP completion", [&] { TakeCallbacks (*transfer)(*transfer); });
  }
}

}  // namespace engine
