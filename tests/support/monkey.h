#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/broken_update.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "tests/support/watchdog.h"

namespace thornvale {

// Plays the game at random, as a careless player on a bad network would, and checks after every
// action that nothing went wrong. Any fault ends the play with an exception that says what came
// before it. One seed always plays the same game.
class Monkey {
 public:
  // What the game logs as an error when a request fails, as an ad's reward that could not be
  // claimed, or when a view shows nothing to work on: the wish view that its building opens with
  // no wish running, the beach market's board while it has no order to choose, and the islands'
  // tab of a duplicate whose run the clock has ended, as the keys of what that island stores once
  // its run is over; a turn of the day that has passed already, as the developer's days
  // command or an old reply told again makes it; and the wheel's view that its reply queued
  // behind a battle, opened after the days command took the wheel's run off the list of
  // activities, whose clock then has no run to count down to.
  static constexpr const char* kErrorsByDesign[] = {
      "main ad view, click errorCode",
      "handleEvent() m_eventId=SendADCDTimerEnd_C, errorCode",
      "GenieWishView_0.onOpen() activityInfo is null",
      "BeachMarketView UpdateOrderState: _orderNow is null",
      "InstanceEntryToggle: the duplicate",
      "No activity runs on island",
      "0点刷新  时间戳有误:",
      "TurnTableDataModuleImpl2.GetActivityInfo() activityInfo is null or state is close!"};

  // `trouble` multiplies the odds of a lost reply, a dropped request and an HTTP 500. A `level`
  // above 0 is the player's from the start, as 30 opens every feature; else the first.
  Monkey(JourneyPlayer& player, JourneyServer& server, uint64_t seed, double trouble = 1,
         int level = 0);
  Monkey(const Monkey&) = delete;
  ~Monkey();

  void Play(int actions);
  // Ends the trouble, lets the network fall quiet, and checks what needs calm: from wherever the
  // play has led, the island must come back.
  void Settle();

 private:
  // What can be counted of the client, to see that reopening a view leaves nothing behind.
  struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  struct Census {
    long objects = 0;
    long nodes = 0;
    long subscriptions = 0;
    // The island's own buildings, which come back by themselves, as felled trees grow again.
    size_t buildings = 0;
  };
  // What the play did of its rarer kinds, for its log to show that it did them.
  struct Tally {
    int restarts = 0;
    int killsMidRequest = 0;
    int killsWithAReplyOnItsWay = 0;
    int killsMidSave = 0;
    int filesLeftHalfWritten = 0;
    int sandboxRestarts = 0;
    int sandboxRestartsWithAReplyOnItsWay = 0;
    int brokenUpdates = 0;
    int oldRepliesReplayed = 0;
    int developerCommands = 0;
  };

  void PlayFor(int actions);
  void Act();
  void TapSomething();
  void TapControl();
  void TapBuilding();
  void TapAnywhere();
  void Touch(ScreenPoint point, const std::string& what);
  // A wheel's turn or a pinch, somewhere.
  void Zoom();
  void DragSomewhere();
  // Seeds, feed and goods are dragged from a panel onto the buildings.
  void DragOverTheBuildings(const std::vector<Handle<Node>>& controls,
                            const std::vector<Vec2i>& buildings);
  void DragAWayOut(int attempt);
  void DragThrough(const Handle<Node>& control, const std::vector<Vec2i>& buildings);
  void Restart();
  // Now and then a launch meets a hot update with a broken file, which it must refuse, keeping the
  // old version, and play on.
  void Launch();
  void WithdrawTheBrokenUpdate();
  // The developer's commands move the player's days and level on, as the command tool does.
  void MoveDaysOrLevelOn();
  void HearTheDevelopersNews();
  // A kill leaves what was on disk at its moment; one in the middle of a save leaves a file half
  // written, as the system leaves a write that it stops.
  void KillMidRequest();
  void KillMidSave();
  void LeaveAHalfWrittenFile(const std::filesystem::path& before,
                             const std::filesystem::path& disk);
  void ComeBackAfterAKill();
  void RestartTheSandboxMidRequest();
  // Taps controls, then plays on until a reply is on its way or a moment has passed.
  void TapAndWaitForARequest();
  bool ARequestIsOnItsWay() const;
  size_t RequestsSent() const;
  void Wait(double seconds);
  // `again` finds the same place later.
  void TapAt(const Place& place, const Place& again, const std::string& what);

  void TroubleTheNetwork();
  sandbox::HttpReply Trouble(const JourneyServer::Send& send,
                             const std::function<sandbox::HttpReply()>& pass);
  double Lag(const JourneyServer::Send& send);
  // A request is applied and its reply lost; the resend is answered with that first reply, which
  // comes only after newer ones, as a replay of an old reply.
  bool IsAReplay(const JourneyServer::Send& send) const;

  void RequireNoNewFaults();
  void RequireTheIsland();
  void RequireQuietOnTheIsland();
  void RequireTheServersState();
  void RequireAWayOut();
  void RequireTheLoginsChainToEnd();
  // Skips the close buttons whose paths are in `tried`, and every button in `circling`.
  Handle<Node> WayOut(const std::set<std::string>& tried = {},
                      const std::set<std::string>& circling = {}) const;
  Handle<Node> WayHome() const;
  // What goes on through what plays away from the island, when nothing closes.
  Handle<Node> WayOn() const;
  void TapBeside();
  void RequireNoGrowthFromReopening();
  std::vector<Census> Reopen(const std::string& key, const Place& opener);
  std::vector<Census> StopReopening(const std::string& key, const char* why,
                                    std::vector<Census> censuses);
  Census Count() const;
  void Report(const std::string& when) const;

  std::vector<Handle<Node>> TappableControls() const;
  // Those that a tap would reach, or also those that a panel covers.
  std::vector<Vec2i> BuildingsOnScreen(bool evenUnderThePanels = false);
  Place RandomPoint();
  void Note(std::string action);
  [[noreturn]] void Fail(const std::string& fault) const;

  bool Chance(double share) { return std::bernoulli_distribution(share)(_random); }
  double Between(double low, double high) {
    return std::uniform_real_distribution(low, high)(_random);
  }
  template <class T>
  const T& PickOne(const std::vector<T>& from) {
    return from.at(std::uniform_int_distribution<size_t>(0, from.size() - 1)(_random));
  }

  JourneyPlayer& _player;
  JourneyServer& _server;
  const uint64_t _seed;
  const double _trouble;
  const int _level;
  std::mt19937_64 _random;
  std::mt19937_64 _networkRandom;
  int _done = 0;
  bool _repliesComeLate = false;
  // The bodies of the requests whose replies are to come again late, by their hashes.
  std::set<size_t> _toReplay;
  std::optional<BrokenUpdate> _brokenUpdate;
  int _updatesOffered = 0;
  size_t _errorsSeen = 0;
  size_t _problemsSeen = 0;
  std::deque<std::string> _lastActions;
  // A place that opened each view from the island, for reopening it.
  std::map<std::string, Place> _openers;
  std::set<std::string> _viewsSeen;
  std::set<std::string> _viewsAtHome;
  // Those that reopened often enough for their counts to be compared.
  std::vector<std::string> _viewsReopened;
  // Those that did not, and why.
  std::vector<std::string> _reopeningsStopped;
  Tally _tally;
  // What the last comparison with the server's state found on both sides.
  std::string _lastCompared = "nothing yet";
  std::unique_ptr<Watchdog> _watchdog;
};

}  // namespace thornvale
