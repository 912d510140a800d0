#pragma once

#include "engine/base/date_time.h"

namespace thornvale {

class ActivityInfo;

// Whether a duplicate's run is open to play: it runs, or a bought extension carries it on.
bool IsDuplicateRunning(const ActivityInfo& activity);

// When the run ends as the player meets it: at the bought extension's end while that runs, else at
// the run's own end.
DateTime DuplicateRunEnd(const ActivityInfo& activity);

}  // namespace thornvale
