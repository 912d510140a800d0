/*
 * Turns what went wrong without stopping a journey into test failures once it ends: logged errors,
 * faulty labels, the server's problems and expected errors that never came. ReportNewErrors goes
 * on from where it last stopped in the player's error list, so TearDown can call it both before
 * and after quitting without reporting an error twice.
 */
#include "tests/support/journey.h"

#include <iostream>
#include <map>

#include "engine/base/text.h"

namespace thornvale {

void Journey::DoubleTapWhileTheAnswerIsOnItsWay(const std::string& place, int requestId,
                                                double settle) {
  constexpr double kLateBy = 0.2;
  server.Delay([requestId](const JourneyServer::Send& send) {
    return send.id == requestId ? kLateBy : 0.0;
  });
  player.DoubleTap(place);
  player.Wait(settle);
  player.WaitUntilQuiet();
  server.Delay([](const JourneyServer::Send&) { return 0.0; });
}

void Journey::TearDown() {
  ReportNewErrors();
  player.NoteFaultyLabels();
  for (const std::string& label : player.FaultyLabels()) ADD_FAILURE() << "A label of " << label;
  for (const std::string& expected : _expectedErrors) {
    const auto holdsIt = [&](const std::string& error) { return Contains(error, expected); };
    // Looked for before the client quits, so an error logged only while quitting does not fulfil
    // an expectation.
    if (std::ranges::none_of(player.Errors(), holdsIt)) {
      ADD_FAILURE() << "The expected error never came: " << expected;
    }
  }
  for (const std::string& problem : server.Problems()) ADD_FAILURE() << problem;

  // Both branches need the client's screen, so they come before Quit.
  if (HasFailure()) {
    std::cout << player.DescribeScreen() << "Last requests:\n" << server.DescribeLastRequests();
  } else {
    player.ShootNewViews();
  }
  player.Quit();
  ReportNewErrors();
}

void Journey::ReportNewErrors() {
  std::map<std::string, int> unexpected;
  for (; _errorsRead < player.Errors().size(); ++_errorsRead) {
    const std::string& error = player.Errors()[_errorsRead];
    const auto isInIt = [&](const std::string& expected) { return Contains(error, expected); };
    if (std::ranges::none_of(_expectedErrors, isInIt) &&
        std::ranges::none_of(_allowedErrors, isInIt))
      ++unexpected[error];
  }
  // Equal texts make one failure with their count.
  for (const auto& [error, times] : unexpected) {
    ADD_FAILURE() << "The client logged (" << times << "x): " << error;
  }
}

}  // namespace thornvale
