#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class BattleStateParam;
class Report;

// Decides a boss battle before it is shown: fights the chosen level and, while the team wins, the
// building's next ones, reports the outcome at once, and holds the reply until the island is back.
class GameBattle_Cache {
 public:
  using Rewards = std::vector<Ref<protos::Assets>>;
  using RewardCallback = Callback<void(const Rewards&)>;

  // Starts a battle over. The fights draw from a seed of the run's generator.
  static void RequestData(Ref<BattleStateParam> stateParam);
  // Called with the rewards once the reply is in; at once if it is.
  static void RequestData(RewardCallback awardLstCb);
  // Called once if the server refuses the report: the battle must let the player leave.
  static void OnRefused(Callback<> refusedCb);
  static bool iscanNextLevel(const BattleStateParam& stateParam);
  // The level that follows this one, as the reports were made for it.
  static Ref<BattleStateParam> NextLevelOf(const BattleStateParam& level);

  static void ResponseData(int protoId, Ref<protos::Updates> updates, bool isLogin,
                           Ref<protos::Common_response_S> reply);
  // Takes the place of applying a fight's reply: the battle applies it itself, once the fight has
  // been shown.
  static void HoldReply(const Ref<protos::Common_response_S>& reply);
  // Applies the held replies, if any, and after a full clear posts the building's unlock. From then
  // until the next battle, a fight's reply that comes late is applied as it comes.
  static void SyncData(int index);
  static Ref<protos::BuildingUnLock_C> GetBuildingUnlock_C(const BattleStateParam& stateParam);

  // The levels fought, in order, and their reports: they are what the battle replays.
  static const std::vector<Ref<BattleStateParam>>& stateParams();
  static const std::vector<Ref<Report>>& reports();
  // None until the reply has come.
  static const std::optional<Rewards>& awardLst();
  static int passLevel();
  static bool IsRefused();

 private:
  static void GoNextLevel(const Ref<BattleStateParam>& stateParam);
  static Ref<Report> Fight(const BattleStateParam& stateParam);
  static void RequestLoop();
  // Whether a request went out.
  static bool SendReport();
  static void OnPassBossLevelBuilding(const BattleStateParam& level, bool win);
  static void OnPassBossLevelNormal(const BattleStateParam& level);
  static void TakeReply(int passLevel, const Rewards& reward);
  static void ApplyHeldReplies();
  static void RequestError(int errorCode);
  static void PostUnlock(const BattleStateParam& level);
};

}  // namespace thornvale
