#include <string>
#include <utility>

#include "tables/LimitTimeActivity.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using CenterCardsTest = UiTest;

// A folded card of the activity centre shows the pictures of its lines in its body, so each line of
// the sample activities that the centre lists comes with a picture.
TEST_F(CenterCardsTest, EachLineOfAListedActivityHasItsPicture) {
  for (const Ref<LimitTimeActivity_LimitTime>& row : LimitTimeActivity_LimitTime::All()) {
    if (row->activitycenter_hide != 0) continue;
    for (const auto& [line, picture] : {std::pair{row->desc1, row->descIcon1},
                                        {row->desc2, row->descIcon2},
                                        {row->desc3, row->descIcon3}}) {
      if (!line.empty()) EXPECT_FALSE(picture.empty()) << row->id << " " << line;
    }
  }
}

}  // namespace
}  // namespace thornvale
