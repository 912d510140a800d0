#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

class ActivityInfo;

// What every grid lottery answers: a board of cells paid for with tickets, then opened one at a
// time. The server owns the board and names its group; the client follows the bean it sends.
template <class Bean>
class IGridLottery {
 public:
  virtual ~IGridLottery() = default;

  // The group id when it is a configured group; else 0, logged.
  virtual int GetGroupIdByInstanceId(int instanceId) const = 0;
  // The current board; null before the first reply.
  virtual Ref<Bean> GetTicketBean(int instanceId) const = 0;
  // The activity of that island (0: the player's own), if it runs.
  virtual Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError) const = 0;
  // Pays for the board of that group.
  virtual void RequestCost(int groupId) = 0;
  // Opens one cell of the paid board.
  virtual void RequestUse(int groupId, int gridIndex) = 0;
  virtual int GetRed(const std::string& sid, int instanceId) const = 0;
  // The tickets held.
  virtual int GetPayGiftNum(int stageId, int instanceId) const = 0;
  virtual void SetPayGiftNum(int stageId, int instanceId) = 0;
  virtual bool CanSkipGift(int instanceId) const = 0;
  virtual bool IsUnlock() const = 0;
  virtual bool IsRunning(int instanceId) const = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  // The island's duplicate activity drops this lottery's tickets, and it is open.
  virtual bool IsInstanceInclude(int instanceId) const = 0;
};

}  // namespace thornvale
