#pragma once

#include "core/system_service.h"
#include "services/navigation/item_sources.h"

namespace thornvale {

// Hands the foundation's questions of where an item is got to the SkipHelper.
class ItemSourcesService : public SystemService, public IItemSources {
 public:
  bool SkipWithItemId(int itemId, bool useItemSkip, bool tips, bool rankTask) override;
};

}  // namespace thornvale
