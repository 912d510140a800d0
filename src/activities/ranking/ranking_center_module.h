#pragma once

#include "activities/activity_type.h"
#include "core/prelude.h"

namespace thornvale {

enum class PosType;

// The ranking seasons.
class IRankingCenterModule {
 public:
  virtual ~IRankingCenterModule() = default;

  void DropScore(ActivityType, int /*itemId*/, int /*score*/) {}
  // Points of that activity earned at a place on the screen or in the world.
  virtual void DropScore(ActivityType type, int itemId, int score, Vec2 screenOriginPos,
                         PosType posType) = 0;
  virtual bool IsOpen() const = 0;
  virtual ActivityState GetActivityState(ActivityType type) const = 0;
  bool IsRunningActivityType(ActivityType type) const {
    return GetActivityState(type) == ActivityState::Starting;
  }
  // Whether the champion ranking of that type is the one that runs today.
  virtual bool IsTodayActivityType(ActivityType type) const = 0;
  // 0 without exchanges today, 2 when the player can pay for one, else 1.
  virtual int GetBuildingPopupState() const = 0;
  // Which idle clip the magic pot plays: 2 while there is something to exchange.
  virtual int GetBuildingSpineClip() const = 0;
};

}  // namespace thornvale
