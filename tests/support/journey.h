#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"

namespace thornvale {

// The real client with its real content, against the sandbox in memory, on a simulated clock. It
// fails on any error that the client logs and any request that the sandbox refuses or lacks, unless
// told to expect it. See docs/testing.md.
class Journey : public testing::Test {
 protected:
  // Errors that hold this text are no failure, and at least one must come.
  void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }
  // Errors that hold this text are no failure, whether or not one comes.
  void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }

  // A quick double tap on `place` while each answer to the request `requestId` comes 0.2 s late,
  // so that the second tap meets the first one's request on its way; then `settle` seconds and
  // until the network is quiet, after which the answers come at once again.
  void DoubleTapWhileTheAnswerIsOnItsWay(const std::string& place, int requestId, double settle);

  void TearDown() override;

  JourneyServer server;
  JourneyPlayer player{server};

 private:
  void ReportNewErrors();

  std::vector<std::string> _expectedErrors;
  std::vector<std::string> _allowedErrors;
  size_t _errorsRead = 0;
};

// These run before every change lands, so keep them few and short.
using SmokeJourney = Journey;

}  // namespace thornvale
