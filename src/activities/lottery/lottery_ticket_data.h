#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class ActivityInfo;

// The lottery ticket: a board paid for with tickets, then opened cell by cell. The server owns the
// board and names its group; the client only follows the bean it sends.
class ILotteryTicketDataImpl {
 public:
  virtual ~ILotteryTicketDataImpl() = default;
  // The group id when it is a configured group; else 0, logged.
  virtual int GetGroupIdByInstanceId(int instanceId) const = 0;
  // The current board, whatever the island; null before the first reply.
  virtual Ref<protos::LotteryTicketBean> GetTicketBean(int instanceId) const = 0;
  virtual Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError) const = 0;
  // The island's duplicate activity drops this activity's tickets, and it is open.
  virtual bool IsInstanceInclude(int instanceId) const = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  // Pays for the board of that group.
  virtual void RequestCost(int groupId) = 0;
  // Opens one cell of the paid board.
  virtual void RequestUse(int groupId, int gridIndex) = 0;
  // 1 when a board can be paid for or is paid, for the player's own island (0); else 0.
  virtual int GetRed(const std::string& sid, int instanceId) const = 0;
  // The tickets held.
  virtual int GetPayGiftNum(int stageId, int instanceId) const = 0;
  virtual void SetPayGiftNum(int stageId, int instanceId) = 0;
  virtual bool CanSkipGift(int instanceId) const = 0;
  virtual bool IsUnlock() const = 0;
  virtual bool IsRunning(int instanceId) const = 0;
  // The entrance's icon of the current board's group; empty when its row is missing.
  virtual std::string EnterIcon(int instanceId) const = 0;
};

}  // namespace thornvale
