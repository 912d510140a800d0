#pragma once

#include <string>
#include <vector>

#include "activities/activity_type.h"
#include "core/payload.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// The genie's wishes: a wish spends the wish item and adds gifts to a pool that waits to be
// collected, and each island keeps the energy spent toward its next wish.
class IGenieWishDataModule {
 public:
  virtual ~IGenieWishDataModule() = default;

  virtual ActivityState IsLoginOpenState() const = 0;
  virtual void SetIsLoginOpenState(ActivityState state) = 0;
  // The HUD's icon waits to open the view.
  virtual bool IsWaitOpenElfGift() const = 0;
  virtual void SetIsWaitOpenElfGift(bool wait) = 0;
  virtual bool IsOpenShowTask() const = 0;
  virtual void SetIsOpenShowTask(bool show) = 0;
  // The wish item.
  virtual int scoreID() const = 0;
  virtual int giftGroupId() const = 0;
  virtual const std::string& termIds() const = 0;
  // The player's count of the wish item.
  virtual int NewTotalExp() const = 0;
  virtual void SetNewTotalExp(int count) = 0;
  // The gifts that wait to be collected.
  virtual const std::vector<Ref<protos::Assets>>& assets() const = 0;
  // The energy spent toward the wish of an island, and what it needs, by "{instance}_{activity}".
  virtual int curVi(const std::string& key) const = 0;
  virtual int maxVi(const std::string& key) const = 0;
  // Collects the whole pool.
  virtual void RequestElvesGiftReward() = 0;
  virtual void RequestElvesGiftExchange(const protos::exchangeElvesGiftData_C& request) = 0;
  virtual bool IsUnlock(ActivityType activityType) const = 0;
  // Glides to the wish building and opens the view, or queues it after what waits.
  virtual void OpenView(bool sequence, const Payload& param) = 0;
  virtual bool IsElfGiftItem(int itemId) const = 0;
  virtual bool IsElfGiftScore(int scoreId) const = 0;
  // The grid's gifts for a player of that level; 0 is the player's own.
  virtual std::vector<Ref<ElvesSanctuary_GiftData>> GetElvesGiftDataList(int level) const = 0;
  // How many of the item wait in the pool.
  virtual int GetItemCount(int itemId) const = 0;
  virtual bool IsReceivable() const = 0;
};

}  // namespace thornvale
