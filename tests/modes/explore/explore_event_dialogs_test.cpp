/*
 * Opens the reward event view with two versions of one table row and reads the label its button
 * ends up with. An empty BtnText falls back to "Claim", while a filled one is a text key that is
 * looked up.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "engine/widgets/text.h"
#include "modes/explore/chapter/explore_events.h"
#include "tables/Explore.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

class ExploreEventDialogs : public UiTest {
 protected:
  void SetUp() override { StartDataModules(); }
};

// A reward event's button is labelled by its row, or else claims.
TEST_F(ExploreEventDialogs, ARewardEventsButtonTakesItsRowsLabelOrClaims) {
  const struct {
    std::string btnText;
    std::string label;
  } cases[] = {{"", "Claim"}, {"explore_event_1_btn", "Open"}};
  for (const auto& [btnText, label] : cases) {
    // Works on a copy, so that changing BtnText leaves the table's own row as it was.
    const auto row = MakeRef<Explore_Event>(*Explore_Event::Get(1));
    row->BtnText = btnText;
    const Ref<BaseUIView> view =
        OpenView("ExploreRewardEventView",
                 ExploreEventViewArg{.row = row, .answer = {kNoOwner, [](bool) {}}});
    Wait(1);  // Until it has opened.
    Picture("reward event labelled " + label);
    EXPECT_EQ(view->gameobject->FindDeep<Text>("BtnText")->GetText(), label) << btnText;
    Game::UI()->CloseView("ExploreRewardEventView");
    // The next case opens a view of the same name, so the closed one is given two frames first.
    Frames(2);
  }
}

}  // namespace
}  // namespace thornvale
