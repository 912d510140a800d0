/*
 * Passes item-source requests with their flags unchanged to the skip helper and returns its
 * answer.
 */
#include "navigation/item_sources_service.h"

#include "navigation/skip.h"

namespace thornvale {

bool ItemSourcesService::SkipWithItemId(int itemId, bool useItemSkip, bool tips, bool rankTask) {
  return Skip::Helper()->SkipWithItemId(itemId, useItemSkip, tips, rankTask);
}

}  // namespace thornvale
