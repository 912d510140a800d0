/*
 * Keeps one last-sent second per protocol id in a map. Reading an id that is not there inserts it
 * with 0, and setting any id but the three below does nothing.
 */
#include "activities/activity_post_times.h"

#include <map>

#include "core/time_util.h"
#include "engine/base/run_local.h"

namespace thornvale::UIUtil {
namespace {

constexpr int kDelActivityTasks = 9013;
constexpr int kGetAllActivity = 5015;
constexpr int kGetDezaTask = 5041;

RunLocal<std::map<int, int64_t>> lastPostTimes;

}  // namespace

int64_t GetActivityInfo_lastPostTime(int proId) { return (*lastPostTimes)[proId]; }

void SetActivityInfo_lastPostTime(int proId) {
  if (proId == kDelActivityTasks || proId == kGetAllActivity || proId == kGetDezaTask) {
    (*lastPostTimes)[proId] = TimeUtil::GetServerSeconds();
  }
}

}  // namespace thornvale::UIUtil
