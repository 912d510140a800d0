/*
 * Carries an encounter from the question put to the player to the report sent to the server. Run
 * turns exceptions into a plain no and passes on to RunGuarded, which awaits the kind's own DoRun
 * and posts the use only on a yes; OnUsed then handles the reply whenever it comes. Most kinds ask
 * through AskInView, while the rare and fighting kinds open their views themselves because they
 * wait for another sort of answer. The row has to be set through SetEventData before a run, since
 * it is read without a check.
 */
#include "modes/explore/chapter/explore_events.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "battle/game_manager.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/player_data.h"
#include "modes/explore/views/explore_receive_reward_view_ex.h"
#include "net/net_manager.h"
#include "protos/explore.h"
#include "tables/Explore.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// No reply counts as 0, so the caller can still open its view.
Task<int> EventCountFromServer(int eventId) {
  protos::GetEventCount_C request;
  request.EventId = eventId;
  const auto reply = co_await NetManager::Ask(request);
  co_return reply ? reply->Result : 0;
}

// An empty roster gives 0, and null entries are skipped.
int RosterMaxLevel() {
  int most = 0;
  for (const Ref<PlayerData>& player : GameManager::Instance().playerList) {
    if (player) most = std::max(most, player->Level());
  }
  return most;
}

}  // namespace

ExploreEventType BaseExploreEvent::EventType() const {
  return static_cast<ExploreEventType>(_eventData->Type);
}

Task<bool> BaseExploreEvent::Run(Payload context) {
  try {
    co_return co_await RunGuarded(std::move(context));
  } catch (const std::exception& error) {
    // Errors thrown while the run is awaited, such as an unreadable requirement, end here as a
    // logged no.
    Log::FirebaseException(error);
    co_return false;
  }
}

// The run does not wait for the server's answer.
Task<bool> BaseExploreEvent::RunGuarded(Payload context) {
  // On a no the server hears nothing, and the event keeps its row and its finished callback.
  if (!co_await DoRun(std::move(context))) co_return false;
  protos::UseEvent_C request;
  request.EventId = _eventData->Id;
  // Read only after DoRun has ended, because the fighting kind learns its win flag during that
  // wait.
  request.FightingEventIsWin = GetCustomParam();
  NetManager::Post(request, {this, &BaseExploreEvent::OnUsed});
  co_return true;
}

void BaseExploreEvent::OnUsed(const Ref<protos::UseEvent_S>& reply) {
  // Without an accepted use the finished callback is not called, so the event stays with its grid.
  if (!reply || !reply->Result) return;
  const Ref<Explore_Event> row = _eventData;
  Game::Event().Dispatch(LocalMessageType::EXPLORE_USE_EVENT, row);
  if (_eventFinishedCallBack) _eventFinishedCallBack();
  if (reply->Count > 0)
    ExploreReceiveRewardViewEx::ShowEventExploreReward(reply->Count, reply->ItemIds,
                                                       reply->ItemCounts);
}

Task<bool> BaseExploreEvent::AskInView(std::string viewKey, int count) {
  // The coroutine stays suspended until the view calls the answer, so a view has to answer on
  // every way out.
  const CompletionSource<bool> answered;
  ExploreEventViewArg arg;
  arg.row = _eventData;
  arg.count = count;
  arg.answer = answered.Setter();
  OpenView(viewKey, arg);
  co_return co_await answered.task();
}

Task<bool> AdsExploreEvent::DoRun() { return AskInView("ExploreAdsEventView"); }

Task<int> RareExploreEvent::GetCurCountFromServer() {
  return EventCountFromServer(EventData()->Id);
}

Task<bool> RareExploreEvent::DoRun() {
  const int count = co_await GetCurCountFromServer();
  const CompletionSource<bool> seen;
  ExploreEventViewArg arg;
  arg.row = EventData();
  arg.count = count;
  // The false has no meaning: the result is dropped and DoRun returns true once the view has been
  // seen.
  arg.seen = {kNoOwner, [seen] { seen.SetResult(false); }};
  OpenView("ExploreRareEventView", arg);
  co_await seen.task();
  co_return true;
}

Task<bool> RewardExploreEvent::DoRun() { return AskInView("ExploreRewardEventView"); }

Task<int> PlotExploreEvent::GetCurCountFromServer() {
  return EventCountFromServer(EventData()->Id);
}

Task<bool> PlotExploreEvent::DoRun() {
  const int count = co_await GetCurCountFromServer();
  co_return co_await AskInView("ExplorePlotEventView", count);
}

// Needs both a yes and a high enough value: with a RequirementCount of 5 and a value of 4, even a
// yes ends as false and nothing is posted. The value is taken before the view opens, so a later
// gain does not count in this run.
Task<bool> RequirementExploreEvent::DoRun() {
  const int curCount = getCurCountFromRequirementType();
  const int maxCount = EventData()->RequirementCount;
  if (!co_await AskInView("RequirementEventView", curCount)) co_return false;
  co_return curCount >= maxCount;
}

// The number before the first underscore picks the requirement, so "7_x" is read as kind 7. A
// number without a case gives 0, while a text that is no number throws.
int RequirementExploreEvent::getCurCountFromRequirementType() const {
  const Explore_Event& row = *EventData();
  if (static_cast<ExploreEventType>(row.Type) != ExploreEventType::Requirement) return 0;
  const std::string kind = engine::Split(row.RequirementType, '_').at(0);
  const auto type = engine::TryParseInt(kind);
  if (!type) throw std::runtime_error("requirement type error " + kind);
  switch (static_cast<ExploreEventRequirementType>(*type)) {
    case ExploreEventRequirementType::ElvesMaxLevel:
      return RosterMaxLevel();
    case ExploreEventRequirementType::ElvesCount:
      return static_cast<int>(GameManager::Instance().playerList.size());
    default:
      return 0;
  }
}

Task<bool> InteractiveExploreEvent::DoRun() { return AskInView("ExploreInteractiveEventView"); }

Task<bool> FightingExploreEvent::DoRun() {
  // Cleared first, so that a repeated run cannot report the win of an earlier fight.
  _isWin = false;
  const CompletionSource<bool> answered;
  ExploreEventViewArg arg;
  arg.row = EventData();
  arg.fightAnswer = {this, [this, answered](bool isWin, bool answer) {
                       // Stored before the answer is set, because the answer lets the run go on to
                       // read the flag. The two are independent: a lost fight answered with yes is
                       // still posted, with the win flag false.
                       _isWin = isWin;
                       answered.SetResult(answer);
                     }};
  OpenView("ExploreFightingEventView", arg);
  co_return co_await answered.task();
}

// For "101_5,102_1,101_3" the result is 101 with 8 and 102 with 1. An entry needs exactly two
// numeric parts, so "101" or "101_5_2" throws and no partial reward is returned.
std::map<int, int> Explore_EventEx::GetReward(const Explore_Event& data) {
  std::map<int, int> rewards;
  for (const std::string& entry : engine::Split(data.Award, ',')) {
    const std::vector<std::string> parts = engine::Split(entry, '_');
    const auto id = parts.size() == 2 ? engine::TryParseInt(parts.at(0)) : std::nullopt;
    const auto count = parts.size() == 2 ? engine::TryParseInt(parts.at(1)) : std::nullopt;
    if (!id || !count)
      throw std::runtime_error("Event Reward is error. id:" + std::to_string(data.Id));
    rewards[*id] += *count;
  }
  return rewards;
}

}  // namespace thornvale
