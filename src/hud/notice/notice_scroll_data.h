#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class ActivityInfo;
struct LimitTimeActivity_LimitTime;

// The kinds of notice, which are also their weights in the queue.
enum class NoticeScrollType {
  OfficialType = 100,
  ActivityOpenType = 90,
  PlayerSelfType = 80,
  PlayerOtherType = 70
};

// The kinds of BroadcastConfig_Data row of the festival (activity type 23).
enum class NoticeSeverType {
  StartNoticeType = 2301,
  LevelUpType = 2302,
  LevelMaxType = 2303,
  PayLevelMaxType = 2304
};

// The activity types that the notices about players treat apart.
enum class NoticeSeverActivityType {
  None = 0,
  ChristmasType = 23,
  TurntableType = 24,
  LotteryTicketType = 36
};

// One notice of the banner, shared by the queues and the banner that plays it.
class NoticeScrollData : public RefCounted {
 public:
  NoticeScrollData() = default;
  NoticeScrollData(const ActivityInfo& activity, const LimitTimeActivity_LimitTime& row);
  NoticeScrollData(int64_t _id, int _noticeScrollType, int _showcount, std::string _message,
                   float _speed, int64_t _startTime, int _delaytime);
  explicit NoticeScrollData(const protos::broadcastData& broadcast);

  bool IsOfType(NoticeScrollType type) const { return noticeScrollType == static_cast<int>(type); }

  int64_t id = 0;
  int noticeScrollType = static_cast<int>(NoticeScrollType::OfficialType);
  bool isSelf = true;
  int curCount = 0;
  int showCount = 5;
  std::string message;
  // Server milliseconds; a player notice's start is in seconds.
  int64_t startTime = 0;
  int64_t endTime = 0;
  int delayTime = 0;
  int weight = static_cast<int>(NoticeScrollType::OfficialType);
  int grade = 0;
  float playspeed = 1000;
  int timerid = 0;
  int activityType = 0;
  int64_t uid = 0;
  // Kept hidden until the notices are resumed.
  bool pause = false;
};

// How often an official or activity notice has been shown, kept for the player.
struct NoticeLocalData {
  int64_t id = 0;
  int type = 0;
  int curCount = 0;
  // Unix milliseconds.
  int64_t lastShowTime = 0;

  void Fields(auto& visit) {
    visit("id", id);
    visit("type", type);
    visit("curCount", curCount);
    visit("lastShowTime", lastShowTime);
  }
};

}  // namespace thornvale
