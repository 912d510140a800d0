#pragma once

#include <cstdint>

// When the activity requests were last sent, on the server's clock, so that none goes out twice in
// a moment. Only DelActivityTasks, GetAllActivity and GetDezaTask are recorded; the others read 0.
namespace thornvale::UIUtil {

int64_t GetActivityInfo_lastPostTime(int proId);
void SetActivityInfo_lastPostTime(int proId);

}  // namespace thornvale::UIUtil
