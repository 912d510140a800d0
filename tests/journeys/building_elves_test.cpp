#include "buildings/tags/tag_shortcuts.h"
#include "engine/widgets/canvas.h"
#include "services/entities/entity_service.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"

namespace thornvale {
namespace {

class BuildingElvesJourney : public Journey {
 protected:
  bool MillerSpeaks() {
    return player.SeesText("Fresh feed, fresh from the stones!") ||
           player.SeesText("Round and round the sails go.") ||
           player.SeesText("Bring me grain and I will grind it.");
  }
};

// The miller stands at the feed mill and says one of his lines now and then, each for 4 seconds.
TEST_F(BuildingElvesJourney, TheMillerSpeaksNowAndThen) {
  player.EnterIsland();
  EXPECT_EQ(player.Count("BuildingElf"), 1);
  player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  player.Shot("the miller speaks");
  player.Wait(4.5);
  EXPECT_FALSE(MillerSpeaks());
  player.WaitUntil("the next line", [&] { return MillerSpeaks(); }, 20);
}

// Someone else speaks at the mill while the miller does: the later line stands above his, and
// comes down to its own place once his has gone.
TEST_F(BuildingElvesJourney, ALineSaidAtTheMillWhileTheMillerSpeaksStandsAboveHis) {
  constexpr char kBubble[] = "FarmElfTalkTag(Clone)";
  player.EnterIsland();
  player.WaitUntil("a line", [&] { return MillerSpeaks(); }, 20);
  const Rect his = ScreenRect(player.Find(kBubble));
  const int other = ShowTalkTag(player.Find("BuildingElf"), Vec3(0), "building_elf_miller_3");
  player.Wait(0.5);
  player.Shot("two lines at the mill");
  const std::vector<Handle<Node>> bubbles = screen_search::FindAll(kBubble);
  ASSERT_EQ(bubbles.size(), 2);
  EXPECT_FALSE(ScreenRect(bubbles[0]).Overlaps(ScreenRect(bubbles[1])));
  player.Wait(4);
  ASSERT_EQ(player.Count(kBubble), 1);
  EXPECT_TRUE(ScreenRect(player.Find(kBubble)).Overlaps(his));
  Injected<IEntityService>()->HideEntity(other);
}

}  // namespace
}  // namespace thornvale
