/*
 * Tells whether some feed's holding view is open right now, skipping feeds that name none.
 */
#include "buildings/building_feeds.h"

#include "core/game.h"
#include "ui/ui_service.h"

namespace thornvale {

bool BuildingFeeds::HoldsOpenedGround() const {
  for (const Feed& feed : _feeds) {
    if (feed.holdingView && Game::UI()->IsOpened(feed.holdingView)) return true;
  }
  return false;
}

}  // namespace thornvale
