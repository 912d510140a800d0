#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "sandbox/server/certificate.h"
#include "sandbox/server/exchange.h"

namespace httplib {
class Server;
}

namespace sandbox {

// Serves one loopback port on threads of its own, for as long as it lives.
class Listener {
 public:
  static constexpr char kHost[] = "127.0.0.1";
  static constexpr int kAnyPort = 0;
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  // Speaks HTTPS when given a certificate. Throws when the port is taken.
  Listener(int port, const std::optional<Certificate>& certificate, Handler handler);
  ~Listener();

  int Port() const { return _port; }
  // The base address, ending in "/".
  std::string Address() const;

 private:
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;
  bool _secure;
};

}  // namespace sandbox
