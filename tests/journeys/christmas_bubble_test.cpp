#include "tests/support/christmas_festival.h"

namespace thornvale {
namespace {

using namespace christmas_festival;

// The bubble's parts, found from its bell.
constexpr char kEnable[] = "bell/..";
constexpr char kBubble[] = "bell/../..";

class ChristmasBubbleJourney : public FestivalJourney {
 protected:
  static std::string Part(const std::string& name) {
    // The lock stands alone once the bell's face is hidden.
    return name == "disable" ? name : std::string(kEnable) + "/" + name;
  }
};

// With the bells of the first stage in hand the tree's bubble offers it, and a tap opens the tree.
TEST_F(ChristmasBubbleJourney, TheBubbleOffersTheStageThatTheBellsPayFor) {
  ChristmasRuns(100);
  player.Shot("christmas bubble");
  EXPECT_TRUE(player.Sees(Part("upgrade")));
  EXPECT_EQ(player.Reads(Part("num")), "230101") << "the next stage's row";
  EXPECT_FALSE(player.Sees(Part("disable")));
  player.Tap(kBubble);
  player.WaitFor("ChristmasView");
}

// With fewer than the stage asks it shows a lock while stages remain.
TEST_F(ChristmasBubbleJourney, ShortOfBellsTheBubbleIsLocked) {
  ChristmasRuns(3);
  EXPECT_TRUE(player.Sees(Part("disable")));
  EXPECT_FALSE(player.Sees(kEnable));
}

}  // namespace
}  // namespace thornvale
