#pragma once

#include <string>

#include "core/payload.h"
#include "services/activities/activity_type.h"

namespace thornvale {

// What the elves' gift and the genie's wishes keep alike of their activity: its phase at login, the
// HUD icon's wait to open the view, the score item, gift group and terms of the run, and the score
// total to show next.
class IElfActivityRecord {
 public:
  virtual ~IElfActivityRecord() = default;

  virtual ActivityState IsLoginOpenState() const = 0;
  virtual void SetIsLoginOpenState(ActivityState state) = 0;
  // The HUD's icon waits to open the view.
  virtual bool IsWaitOpenElfGift() const = 0;
  virtual void SetIsWaitOpenElfGift(bool wait) = 0;
  // The view shows its tasks by itself when it next opens.
  virtual bool IsOpenShowTask() const = 0;
  virtual void SetIsOpenShowTask(bool show) = 0;
  virtual int scoreID() const = 0;
  virtual int giftGroupId() const = 0;
  virtual const std::string& termIds() const = 0;
  virtual int NewTotalExp() const = 0;
  virtual void SetNewTotalExp(int total) = 0;
  // Opens the view, or queues it after what waits.
  virtual void OpenView(bool sequence, const Payload& param) = 0;
  // Whether the item is one that the activity hands out, or its score item.
  virtual bool IsElfGiftItem(int itemId) const = 0;
  virtual bool IsElfGiftScore(int itemId) const = 0;
};

// The record's fields and accessors, for a module that implements `Interface`.
template <class Interface>
class ElfActivityRecord : public Interface {
 public:
  ActivityState IsLoginOpenState() const override { return _isLoginOpenState; }
  void SetIsLoginOpenState(ActivityState state) override { _isLoginOpenState = state; }
  bool IsWaitOpenElfGift() const override { return _isWaitOpenElfGift; }
  void SetIsWaitOpenElfGift(bool wait) override { _isWaitOpenElfGift = wait; }
  bool IsOpenShowTask() const override { return _isOpenShowTask; }
  void SetIsOpenShowTask(bool show) override { _isOpenShowTask = show; }
  int scoreID() const override { return _scoreID; }
  int giftGroupId() const override { return _giftGroupId; }
  const std::string& termIds() const override { return _termIds; }
  int NewTotalExp() const override { return _newTotalExp; }
  void SetNewTotalExp(int total) override { _newTotalExp = total; }

 protected:
  ElfActivityRecord(int scoreId, int giftGroupId) : _giftGroupId(giftGroupId), _scoreID(scoreId) {}

  ActivityState _isLoginOpenState = ActivityState::None;
  bool _isWaitOpenElfGift = false;
  bool _isOpenShowTask = false;
  std::string _termIds;
  int _giftGroupId = 0;
  int _scoreID = 0;
  int _newTotalExp = 0;
};

}  // namespace thornvale
