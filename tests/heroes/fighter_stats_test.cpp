#include <gtest/gtest.h>

#include "heroes/player_data.h"
#include "tables/Character.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

// Card 7 rises from quality 1 to 2 at its third star; card 8 has no row past its first.
TEST(FighterStats, TheTopStarIsTheLastBeforeTheQualityRises) {
  ReplaceTable<Character_StarUp>("StarID,StarNum,QualityID", {"700,0,1", "701,1,1", "702,2,1",
                                                              "703,3,2", "704,4,2", "800,0,1"});
  struct Case {
    int card, star, top;
  };
  for (const Case c : {Case{7, 0, 2}, Case{7, 2, 2}, Case{7, 3, 4}, Case{8, 0, 0},
                       Case{9, 0, 5}}) {  // No row: the top stays where it was.
    PlayerData hero;
    hero.CardID = c.card;
    hero.StarLevel(c.star);
    hero.GetCurMaxStar();
    EXPECT_EQ(hero.maxStarLevel(), c.top) << c.card << " from " << c.star;
  }
}

}  // namespace
}  // namespace thornvale
