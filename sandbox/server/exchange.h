#pragma once

#include <string>

namespace sandbox {

// One HTTP request, whichever door it came through.
struct HttpRequest {
  std::string method;
  std::string path;
  std::string body;
};

struct HttpReply {
  // In place of a status: the connection is cut before the reply has been written.
  static constexpr int kCutOff = 0;

  int status = 200;
  std::string body;
};

}  // namespace sandbox
