#pragma once

#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "tests/support/running_activity.h"

// The heroes' album, for the journeys that open it.
namespace thornvale::album {

inline constexpr int kAlbumRun = 9370;
inline constexpr int kShopRun = 9380;
inline constexpr int kCardPack = 10;
inline constexpr int kSmallPack = 101;

// The album and its shop run, from the level that opens them.
inline void Runs(JourneyServer& server) {
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, 37, kAlbumRun)->giftGroupId = 1;
    RunAlone(farmer, 38, kShopRun)->giftGroupId = 1;
  });
}

// From the home island's button.
inline void Open(JourneyPlayer& player) {
  player.EnterIsland();
  player.WaitFor("FeaturesView/PhotoBtn", 10);
  player.Tap("FeaturesView/PhotoBtn");
  player.WaitFor("JouneryPhotosMainView/ShopBtn", 5);
}

// From the album's window: its first page, and that page's first photo shown large.
inline void OpenTheFirstPhotoLarge(JourneyPlayer& player) {
  player.WaitFor("JouneryPhotosMainView/GroupRoot/*[0]/Slot1/Btn", 5);
  player.Tap("JouneryPhotosMainView/GroupRoot/*[0]/Slot1/Btn");
  player.WaitFor("JouneryPhotosDetailView/Paper2/Left/*[0]/PageBtn", 5);
  player.Wait(1);
  player.Tap("JouneryPhotosDetailView/Paper2/Left/*[0]/PageBtn");
  player.WaitFor("JouneryPhotosOverView/BG", 3);
}

}  // namespace thornvale::album
