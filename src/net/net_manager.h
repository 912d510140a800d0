#pragma once

#include <concepts>

#include "net/error_code.h"
#include "net/log_server.h"
#include "net/messages/codec.h"
#include "net/net_callbacks.h"
#include "net/ping_probe.h"

namespace thornvale {

// What `co_await NetManager::Ask(request)` gives. It tests false when the request failed.
template <class Reply>
struct NetResult {
  Ref<Reply> reply;
  int error = ErrorCode::SUCCESS;

  explicit operator bool() const { return static_cast<bool>(reply); }
  Reply* operator->() const { return reply.operator->(); }
};

// The one way to send a request.
//
//   protos::Rename_C request;
//   request.newName = name;
//   NetManager::Post(request, {this, &NameView::OnRenamed}, {this, &NameView::OnRefused});
//   if (const auto reply = co_await NetManager::Ask(request)) Show(reply->isSuccessful);
//
// By the time either answers, the reply's updates are in the data modules, its event has gone out,
// and an error has been shown to the player. A predicted request is answered inside the call. A
// view that has closed is still answered, as some go on with their reply once closed (the duplicate
// offer opens the islands' page); one that has been let go is not.
class NetManager : public LogServer, public PingProbe {
 public:
  template <class Request>
  using TypedCallback = Callback<void(const Ref<typename Request::Reply>&)>;

  // These give the request's serial number, or -1 when it does not go through the queue.
  static int Post(int protoId, Bytes protoPkg, ReplyCallback callback = {},
                  ErrorCallback errorCallBack = {});
  static int Post(int protoId, const protos::Message& request, ReplyCallback callback = {},
                  ErrorCallback errorCallBack = {});

  template <std::derived_from<protos::Message> Request>
  static int Post(const Request& request, TypedCallback<Request> callback = {},
                  ErrorCallback errorCallBack = {}) {
    const auto decode = [callback, errorCallBack](const Bytes& bytes) {
      if (!callback && !errorCallBack) return;
      Ref<typename Request::Reply> reply;
      try {
        reply = protos::Parse<typename Request::Reply>(bytes);
      } catch (const std::exception& error) {
        return FailUnreadable(error, errorCallBack);
      }
      callback(reply);
    };
    return Post(Request::kId, request, {kNoOwner, decode}, errorCallBack);
  }
  template <class Request>
  static int Post(const Ref<Request>& request, TypedCallback<Request> callback = {},
                  ErrorCallback errorCallBack = {}) {
    return Post(*request, std::move(callback), std::move(errorCallBack));
  }

  template <std::derived_from<protos::Message> Request>
  static Task<NetResult<typename Request::Reply>> Ask(const Request& request) {
    using Reply = typename Request::Reply;
    const CompletionSource<NetResult<Reply>> result;
    Post(request, {kNoOwner, [result](const Ref<Reply>& reply) { result.SetResult(reply); }},
         {kNoOwner, [result](int error) { result.SetResult(nullptr, error); }});
    return result.task();
  }
  template <class Request>
  static auto Ask(const Ref<Request>& request) {
    return Ask(*request);
  }

  // Hands a reply that the client holds to the listeners of that request, as if it had just come.
  static void Announce(int requestId, const protos::Message& reply);
  // Tells the player about a reply state, as the table ErrorCode_Data says.
  static void ExecuteErrorCode(int code);
  // Whether the id is one of LoginSyncProtos, the messages that set up a login.
  static bool HasLoginSyncAllData(int protoId);

  // Forgets what belonged to the last login.
  static void Reset();
  // Set while the client returns to the login, and once the server has turned it away, until the
  // restart. While it is set, a lost connection is offered no reconnect.
  static bool& IsClosing();

  // Up to era level 2, and up to level 3; both also hold before the login.
  static bool IsInLevel();
  static bool IsLess4Lv();
  // The device's first IPv4 address, or "Unknown".
  static std::string GetIPAddress();

  static void FailUnreadable(const std::exception& error, const ErrorCallback& errorCallBack);
};

}  // namespace thornvale
