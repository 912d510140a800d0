#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "sandbox/server/server.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {

// A sandbox on the packed sample content, whose clock stands still at `kNow`, and a client that
// speaks to it over the wire.
struct WiredSandbox {
  static constexpr int64_t kNow = 1'700'000'000'000;

  WiredSandbox() = default;
  // The client's way in holds on to this one's server.
  WiredSandbox(const WiredSandbox&) = delete;

  Server server{
      {.packedContent = thornvale::BuildFolder() / "packed", .clock = [] { return kNow; }}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};

  // What `look`, given the client's player, returns.
  auto Look(const auto& look) {
    std::decay_t<decltype(look(std::declval<Player&>()))> seen{};
    server.Inspect(client.uid, [&](Player& player) { seen = look(player); });
    return seen;
  }
};

}  // namespace sandbox
