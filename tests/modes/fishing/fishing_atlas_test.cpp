/*
 * Checks that FishingAtlasView::GetRankiconPath gives ranks 1 to 3 icons of their own and falls
 * back to rank_icon_00 for 0, 4 and -1.
 */
#include <gtest/gtest.h>

#include "modes/fishing/views/fishing_atlas_view.h"

namespace thornvale {
namespace {

TEST(FishingAtlas, TheFirstThreePlacesHaveTheirOwnRankIconAndEveryOtherThePlainOne) {
  const struct {
    int rank;
    const char* icon;
  } cases[] = {{1, "rank_icon_01"}, {2, "rank_icon_02"}, {3, "rank_icon_03"},
               {0, "rank_icon_00"}, {4, "rank_icon_00"}, {-1, "rank_icon_00"}};
  for (const auto& c : cases)
    EXPECT_EQ(FishingAtlasView::GetRankiconPath(c.rank), c.icon) << c.rank;
}

}  // namespace
}  // namespace thornvale
