/*
 * Follows treasures from locked pieces to a whole set, and from a gift of Lantern Cove to the
 * treasure button on the HUD. The fixture works through the screen: it opens the view by a tap on
 * the meadow, reads the lock on each slot and counts the cells of the menu bar. A piece given on
 * the server reaches the game with a sync and brings a pop-up, which has to be confirmed before
 * the next step. The second test earns its piece by claiming tasks and opens the view from the HUD
 * instead.
 */
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/progress.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"

namespace thornvale {
namespace {

constexpr char kTreasures[] = "TreasureGiftView";
constexpr char kPiece[] = "TreasureRewardPopUp";
constexpr int kCompass = 1951;
constexpr int kMap = 1952;
constexpr int kKey = 1953;
constexpr int kTreasureHouse = 43050396;

class TreasureGiftJourney : public Journey {
 protected:
  // The house stands on the very cell that OpenTreasures taps, so the two must keep the same
  // place.
  void PutUpTheTreasureHouse() {
    server.Arrange([](sandbox::Player& farmer) {
      sandbox::AddBuilding(farmer, kTreasureHouse, island::kMeadow.x, island::kMeadow.y);
    });
  }
  void OpenTreasures() {
    player.Tap(island::kMeadow);
    player.WaitFor(kTreasures);
    player.Wait(0.5);
  }
  void CloseTreasures() {
    player.Tap(std::string(kTreasures) + "/CloseBtn");
    player.WaitUntilGone(kTreasures);
  }
  // Returns only when the pop-up has gone, so that of two calls in a row the second waits for its
  // own pop-up and not the first one's.
  void Receive(int piece) {
    server.Give(sandbox::Items(piece, 1));
    player.Sync();
    player.WaitFor(kPiece);
    player.Tap(std::string(kPiece) + "/confirmBtn");
    player.WaitUntilGone(kPiece);
  }
  // Slots count from 1. A false answer means an unlocked piece only while the view is open, since
  // a closed view shows no lock either.
  bool Locked(int slot) {
    return player.Sees(std::string(kTreasures) + "/Piece" + std::to_string(slot) + "/lock");
  }
  int MenuCells() { return player.Count(std::string(kTreasures) + "/MenuBar/Content/*"); }
};

TEST_F(TreasureGiftJourney, PiecesUnlockAsTheyComeAndAWholeTreasureOffersTheNext) {
  PutUpTheTreasureHouse();
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTreasures();
  player.Shot("treasures");
  EXPECT_TRUE(player.SeesText("The captain's chest"));
  EXPECT_TRUE(Locked(1) && Locked(2) && Locked(3));
  EXPECT_EQ(MenuCells(), 1);
  CloseTreasures();

  Receive(kCompass);
  OpenTreasures();
  player.Wait(1);
  EXPECT_FALSE(Locked(1));
  EXPECT_TRUE(Locked(2));
  CloseTreasures();

  Receive(kMap);
  Receive(kKey);
  OpenTreasures();
  player.Wait(1);
  player.Shot("a whole treasure");
  EXPECT_FALSE(Locked(1) || Locked(2) || Locked(3));
  EXPECT_EQ(MenuCells(), 2);
  // Index 1 is the second cell, which came with the completed chest. Its first slot is locked
  // again, as the chest's pieces do not count for it.
  player.Tap(std::string(kTreasures) + "/MenuBar/Content/*[1]/clickHandle");
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("The fairy lantern"));
  EXPECT_TRUE(Locked(1));
  CloseTreasures();
}

// Lantern Cove's last score gift brings the treasure house and the chest's first piece: the piece
// is shown as it comes, and the HUD of the cove offers the treasures with that piece in place.
TEST_F(TreasureGiftJourney, TheCovesLastGiftBringsTheFirstPieceAndTheHudsTreasureButton) {
  constexpr char kAwards[] = "TimeLimitDuplicateAwardView";
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) { lantern_cove::Runs(farmer); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("CommonView/TreasureBtn"));
  server.Arrange([](sandbox::Player& farmer) {
    // The three claims further down rest on these plantings, the reaping and the order, which the
    // game learns of at the sync.
    for (int i = 0; i < 3; ++i) farmer.Raise(sandbox::CropPlanted{1001});
    farmer.Raise(sandbox::CropReaped{1001, 6});
    farmer.Raise(sandbox::OrderFilled{1});
  });
  player.Sync();
  player.WaitUntilQuiet();

  player.Tap("HudGiftAndActivityView/DuplicateAwardBtn");
  player.WaitFor(kAwards);
  player.WaitUntilQuiet();
  // Back is pressed only when a tip is up, as it would otherwise act on the award view that the
  // claims need.
  if (player.Sees("TipsView")) player.Back();
  for (int claims = 0; claims < 3; ++claims) {
    // The path names no row, so each round takes a receive button that is still there; the waits
    // let one claim finish before the next.
    player.Tap(std::string(kAwards) + "/TaskScroll/Content/*/ReceiveBtn");
    player.WaitUntilQuiet();
    player.Wait(1);
  }
  player.Tap(std::string(kAwards) + "/GiftRoot/*[3]/Button");
  player.WaitFor(kPiece, 10);
  player.Shot("the first piece");
  EXPECT_TRUE(player.SeesText("Old Compass"));
  player.Tap(std::string(kPiece) + "/confirmBtn");
  player.WaitUntilGone(kPiece);
  player.Tap(std::string(kAwards) + "/CloseAwardBtn");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();

  // Away from home the HUD offers the treasures.
  EXPECT_FALSE(player.Sees("CommonView/TreasureBtn"));
  lantern_cove::LandPastTheGreeting(player);
  player.WaitFor("CommonView/TreasureBtn");
  player.Shot("the treasure button on the cove");
  player.Tap("CommonView/TreasureBtn");
  player.WaitFor(kTreasures);
  player.Wait(1);
  player.Shot("the chest with its first piece");
  EXPECT_FALSE(Locked(1));
  EXPECT_TRUE(Locked(2) && Locked(3));
}

}  // namespace
}  // namespace thornvale
