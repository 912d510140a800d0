/*
 * Makes the screenshot component and the three feed classes known to the class registry when
 * RegisterSdkShare is called.
 */
#include "core/class_registry.h"
#include "sdk/share/capture_item.h"
#include "sdk/share/views/game_feed.h"
#include "sdk/share/views/share_popups.h"

namespace thornvale {

void RegisterSdkShare(ClassRegistry& registry) {
  registry.Add<CaptureItem>();
  registry.Add<GameFeed>();
  registry.Add<GameFeedTips>();
  registry.Add<GameFeedReward>();
}

}  // namespace thornvale
