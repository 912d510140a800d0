#pragma once

namespace thornvale {

// The names of the client's states.
class ClientState {
 public:
  static constexpr char STATE_BUILDFARM[] = "BuildFarmState";
};

}  // namespace thornvale
