#pragma once

#include <string>
#include <vector>

#include "activities/festival/elf_activity_record.h"
#include "core/payload.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace thornvale {

// The genie's wishes: a wish spends the wish item and adds gifts to a pool that waits to be
// collected, and each island keeps the energy spent toward its next wish.
// Its record's score item is the wish item, the total to show is the player's count of it, and
// its view glides to the wish building first.
class IGenieWishDataModule : public IElfActivityRecord {
 public:
  // The gifts that wait to be collected.
  virtual const std::vector<Ref<protos::Assets>>& assets() const = 0;
  // The energy spent toward the wish of an island, and what it needs, by "{instance}_{activity}".
  virtual int curVi(const std::string& key) const = 0;
  virtual int maxVi(const std::string& key) const = 0;
  // Collects the whole pool.
  virtual void RequestElvesGiftReward() = 0;
  virtual void RequestElvesGiftExchange(const protos::exchangeElvesGiftData_C& request) = 0;
  virtual bool IsUnlock(ActivityType activityType) const = 0;
  // The grid's gifts for a player of that level; 0 is the player's own.
  virtual std::vector<Ref<ElvesSanctuary_GiftData>> GetElvesGiftDataList(int level) const = 0;
  // How many of the item wait in the pool.
  virtual int GetItemCount(int itemId) const = 0;
  virtual bool IsReceivable() const = 0;
};

}  // namespace thornvale
