#pragma once

namespace thornvale {

// The names of the client's states.
class ClientState {
 public:
  static constexpr char STATE_LAUNCH[] = "LaunchState";
  static constexpr char STATE_LOGIN[] = "LoginState";
  static constexpr char STATE_BUILDFARM[] = "BuildFarmState";
  static constexpr char STATE_BATTLE[] = "BattleState";
};

}  // namespace thornvale
