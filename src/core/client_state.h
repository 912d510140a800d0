#pragma once

namespace thornvale {

// The names of the client's states, which the foundation checks against while the features make the
// states. A run goes from the launch through the download and the login to an island; see
// docs/launch.md.
class ClientState {
 public:
  static constexpr char STATE_LOADING[] = "LoadingState";
  static constexpr char STATE_SELECTCUSTOM[] = "SelectCustomState";
  static constexpr char STATE_BATTLE[] = "BattleState";
  static constexpr char STATE_INSTANCE[] = "InstanceState";
  static constexpr char STATE_INSTANCE2[] = "InstanceState2";
  static constexpr char STATE_DOWNLOAD[] = "DownLoadState";
  static constexpr char STATE_BUILDFARM[] = "BuildFarmState";
  static constexpr char STATE_OTHERUSER_BUILDFARM[] = "OtherUserBuildFarmState";
  static constexpr char STATE_EXPLORE[] = "ExploreState";
  static constexpr char STATE_LOGIN[] = "LoginState";
  static constexpr char STATE_MergeGame[] = "MergeGameState";
  static constexpr char STATE_LAUNCH[] = "LaunchState";
  static constexpr char STATE_SHOWANIM[] = "ShowAnimState";
  static constexpr char BATTLE_LOADING[] = "BattleLoadingState";
  static constexpr char BATTLE_INTRO[] = "BattleIntroState";
  static constexpr char BATTLE_STORY[] = "BattleStoryState";
  static constexpr char BATTLE_VS[] = "BattleVsState";
  static constexpr char BATTLE_CONTROL[] = "BattleControlState";
  static constexpr char BATTLE_PLAYING[] = "BattlePlayingState";
  static constexpr char BATTLE_RESULT[] = "BattleResultState";
  static constexpr char BATTLE_UNLOADING[] = "BattleUnloadState";
  static constexpr char BATTLE_IDLE[] = "BattleIdle";
  static constexpr char Find_NPC[] = "findNPC";
  static constexpr char SKIN_STATE[] = "SkinState";

  static bool IsCurrent(const char* stateName);
  // Set by the island states once their views are open after a login.
  static bool& LoginIsOver();
  // In a battle or on the home island.
  static bool IsInGameState() { return IsCurrent(STATE_BATTLE) || IsCurrent(STATE_BUILDFARM); }
};

}  // namespace thornvale
