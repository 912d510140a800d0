/*
 * Runs an HTTP or HTTPS server on the loopback host and passes GET and POST requests to one
 * handler, whose reply it writes back. The constructor first sets the routes and options, then
 * takes the port, then starts the thread that accepts connections. The destructor stops the server
 * before it joins that thread.
 */
#include "sandbox/server/listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

namespace sandbox {
namespace {

constexpr size_t kLargestRequest = 16 << 20;
constexpr size_t kRequestsPerConnection = 10000;
// An idle connection delays stopping by as long as it is kept.
constexpr time_t kIdleSeconds = 1;

std::unique_ptr<httplib::Server> MakeServer(const std::optional<Certificate>& certificate) {
  if (!certificate) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(certificate->certificateFile.c_str(),
                                                     certificate->keyFile.c_str());
  // The library's constructor does not throw for an unusable certificate or key; it only leaves
  // the server invalid.
  if (!server->is_valid()) throw std::runtime_error("cannot use the certificate");
  return server;
}

// The library's default lets two servers share a port without a word.
void ClaimPortAlone(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

void Write(const HttpReply& reply, httplib::Response& response) {
  constexpr char kType[] = "application/x-protobuf";
  if (reply.status == HttpReply::kCutOff) {
    // Promises one byte of body and fails to provide it, which makes the library give up on the
    // reply and close the connection.
    response.set_content_provider(1, kType,
                                  [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  // Left unset, the status becomes 206 for a request that asks for a range.
  if (reply.status != 200) response.status = reply.status;
  response.set_content(reply.body, kType);
}

}  // namespace

Listener::Listener(int port, const std::optional<Certificate>& certificate, Handler handler)
    : _server(MakeServer(certificate)), _secure(certificate.has_value()) {
  // The library calls this from its worker threads, so the handler must cope with several calls at
  // once.
  const auto serve = [handler = std::move(handler)](const httplib::Request& request,
                                                    httplib::Response& response) {
    Write(handler({request.method, request.path, request.body}), response);
  };
  _server->Get(".*", serve).Post(".*", serve);
  _server->set_socket_options(ClaimPortAlone)
      .set_tcp_nodelay(true)
      .set_payload_max_length(kLargestRequest)
      .set_keep_alive_max_count(kRequestsPerConnection)
      .set_keep_alive_timeout(kIdleSeconds);

  if (port == kAnyPort) {
    _port = _server->bind_to_any_port(kHost);
  } else if (_server->bind_to_port(kHost, port)) {
    _port = port;
  }
  // Covers both kinds of failure: `bind_to_port` leaves `_port` at 0, and `bind_to_any_port`
  // returns -1.
  if (_port <= 0) {
    throw std::runtime_error(
        fmt::format("cannot listen on {}:{}; is the port in use?", kHost, port));
  }
  _thread = std::thread([this] { _server->listen_after_bind(); });
  while (!_server->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
  _server->stop();
  _thread.join();
}

std::string Listener::Address() const {
  return fmt::format("{}://{}:{}/", _secure ? "https" : "http", kHost, _port);
}

}  // namespace sandbox
