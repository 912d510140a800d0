#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class ActivityInfo;

// The lucky oar: a board of cards paid for with tickets and turned one at a time, beside the
// boat building of the home island. The server names the group; the client follows its bean.
class ILuckyOarDataImpl {
 public:
  virtual ~ILuckyOarDataImpl() = default;

  // The group id when it is a configured group; else 0, logged.
  virtual int GetGroupIdByInstanceId(int instanceId) const = 0;
  // The current board for the player's own island (0); null for any other.
  virtual Ref<protos::QuantBean> GetTicketBean(int instanceId) const = 0;
  // The activity of the lucky oar of that island (0: the player's own), if it runs.
  virtual Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError) const = 0;
  virtual void RequestCost(int groupId) = 0;
  virtual void RequestUse(int groupId, int gridIndex) = 0;
  virtual int GetRed(const std::string& sid, int instanceId) const = 0;
  // The tickets held.
  virtual int GetPayGiftNum(int stageId, int instanceId) const = 0;
  virtual void SetPayGiftNum(int stageId, int instanceId) = 0;
  virtual bool CanSkipGift(int instanceId) const = 0;
  // The player's level reaches the lucky oar's row.
  virtual bool IsUnlock() const = 0;
  virtual bool IsRunning(int instanceId) const = 0;
  virtual bool IsActivityOpenAndLevelEnough() const = 0;
  virtual bool IsInstanceInclude(int instanceId) const = 0;
  virtual int GetLuckyOarActivityUnlockLevel() const = 0;
  // A board from the login or a data reply; one without a bean changes nothing.
  virtual void RefreshLuckyOarData(Ref<protos::TryGetQuantData_S> data) = 0;
  virtual Ref<protos::QuantBean> GetCurLuckyOarData() const = 0;
  // The view hands back the board of a use reply; null is ignored.
  virtual void SetCurLuckyOarData(Ref<protos::QuantBean> bean) = 0;
  // Asked once the farm is entered.
  virtual void RequestQuantBeanServerData() = 0;
  // The tickets held, and those one board costs.
  virtual int GetCurItemNum() const = 0;
  virtual int GetCostItemNum() const = 0;
};

}  // namespace thornvale
