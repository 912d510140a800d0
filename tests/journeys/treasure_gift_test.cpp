#include "sandbox/rules/building_records.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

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
  void Receive(int piece) {
    server.Give(sandbox::Items(piece, 1));
    player.Sync();
    player.WaitFor(kPiece);
    player.Tap(std::string(kPiece) + "/confirmBtn");
    player.WaitUntilGone(kPiece);
  }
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
  player.Tap(std::string(kTreasures) + "/MenuBar/Content/*[1]/clickHandle");
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("The fairy lantern"));
  EXPECT_TRUE(Locked(1));
  CloseTreasures();
}

}  // namespace
}  // namespace thornvale
