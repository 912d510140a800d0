/*
 * Plays one fight at a time. The combat simulation decides the outcome up front, then the fighting
 * view shows it while the caller's coroutine waits for that view to close. The report and the
 * running flag are set before the view opens and dropped together in StopFighting, so a report
 * read later than that is null.
 */
#include "modes/explore/streams/explore_fighting.h"

#include <stdexcept>

#include "battle/combat/report_controller.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "engine/base/random.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kFightingViewKey[] = "ExploreFightingView";

}  // namespace

Task<bool> ExploreFighting::StartFighting(int selfId, int enemyId, float maxTime,
                                          Ref<ExploreSlotMachineData> curNodeExploreSlotMachineData,
                                          bool isRealFighting) {
  // Both ids and the running flag are checked before the state event goes out, so a refused call
  // leaves listeners untouched.
  if (selfId == 0) throw std::invalid_argument("Self team is error");
  if (enemyId == 0) throw std::invalid_argument("Enemy is erro");
  if (_isRunningFighting) throw std::runtime_error("Have Fighting.");
  Game::Event().Dispatch(LocalMessageType::EXPLORE_FIGHTING_STATE, true);
  _isRunningFighting = true;
  CreateFightingReport(selfId, enemyId, isRealFighting);
  const CompletionSource<bool> closed;
  ExploreFightingViewArg arg{_fightingReport,
                             selfId,
                             enemyId,
                             maxTime,
                             {},
                             isRealFighting,
                             std::move(curNodeExploreSlotMachineData)};
  // The waiting caller resumes inside the callback, while the report is still kept.
  arg.CallBack = {this, [this, closed] {
                    closed.SetResult(true);
                    OnViewClosed();
                  }};
  OpenView(kFightingViewKey, arg);
  // The awaited value is true whenever the view closes. It does not say who won, which has to be
  // read from the report.
  const bool result = co_await closed.task();
  Game::Event().Dispatch(LocalMessageType::EXPLORE_FIGHTING_STATE, false);
  co_return result;
}

void ExploreFighting::OnViewClosed() {
  // The caller resumed by SetResult may already have stopped the fight itself, in which case
  // nothing is left to do here.
  if (_isRunningFighting) StopFighting();
}

void ExploreFighting::CreateFightingReport(int selfId, int enemyId, bool isRealFighting) {
  _fightingReport = ReportController::Instance().DoCombat(
      {selfId}, {enemyId}, isRealFighting ? CombatType::Event : CombatType::Explore,
      Random::Bits());
}

void ExploreFighting::StopFighting() {
  if (!_isRunningFighting) return;
  _fightingReport = nullptr;
  _isRunningFighting = false;
}

}  // namespace thornvale
