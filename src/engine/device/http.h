#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of a header, whatever the case of its name; empty when absent.
std::string FindHeader(const HttpHeaders& headers, std::string_view name);

// Bodies are bytes. A range is asked for with the "Range" header.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  double connectTimeout = 15;  // Seconds; 0 is no limit.
  double timeout = 0;          // Seconds for the whole exchange; 0 is no limit.
};

// Finished means that a whole response came, whatever its status.
enum class HttpState { Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

// One exchange. Its callbacks run in Http::Poll, never inside Http::Send.
class HttpTransfer : public RefCounted {
 public:
  explicit HttpTransfer(HttpRequest request) : _request(std::move(request)) {}

  // When set, the body of a 2xx response comes here block by block and is not kept.
  Callback<void(std::string_view)> onData;
  Callback<void(HttpTransfer&)> onDone;

  const HttpRequest& Request() const { return _request; }
  HttpState State() const { return _state; }
  bool IsDone() const { return _state != HttpState::Processing; }
  bool Succeeded() const { return _state == HttpState::Finished && _status / 100 == 2; }
  int Status() const { return _status; }  // 0 without a response.
  const HttpHeaders& Headers() const { return _headers; }
  const std::string& Body() const { return _body; }
  // What went wrong, also for a status of 400 or more; empty otherwise.
  std::string Error() const;
  int64_t ReceivedBytes() const { return _received; }
  int64_t ContentLength() const { return _contentLength; }  // -1 while unknown.
  float Progress() const;
  // Ends it now; onDone follows at the next poll, unless it has been cleared.
  void Abort() { End(HttpState::Aborted, "Request aborted"); }

  // For transports. Each is ignored once the transfer has ended.
  void ReceiveHead(int status, HttpHeaders headers);
  void ReceiveData(std::string_view block);
  void End(HttpState state, std::string error = "");
  // A whole response at once.
  void Respond(int status, std::string_view body, HttpHeaders headers = {});

 private:
  HttpRequest _request;
  HttpState _state = HttpState::Processing;
  int _status = 0;
  HttpHeaders _headers;
  std::string _body;
  std::string _error;
  int64_t _received = 0;
  int64_t _contentLength = -1;
};

// What carries the exchanges: the network (curl_transport.h), or a server in memory in tests.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  // Called in the first poll after the send. It may answer at once, in a later Poll, or never: the
  // request's timeout is kept by Http, on the engine's real-time clock.
  virtual void Start(Ref<HttpTransfer> transfer) = 0;
  virtual void Poll() {}
};

class Http {
 public:
  static Ref<HttpTransfer> Send(HttpRequest request, Callback<void(HttpTransfer&)> onDone = {});
  // Completes when the transfer has ended, in whatever state.
  static Task<Ref<HttpTransfer>> Fetch(HttpRequest request);
  static int PendingCount();

  // Holds until the run ends. Without a transport every request fails.
  static void SetTransport(std::shared_ptr<HttpTransport> transport);
  // Once a frame.
  static void Poll();
};

}  // namespace engine
