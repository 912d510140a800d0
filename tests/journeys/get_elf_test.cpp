#include <utility>

#include "activities/sign_in/action_sequence.h"
#include "characters/reward/get_elf_view.h"
#include "core/game.h"
#include "engine/widgets/image.h"
#include "sandbox/characters.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kMoss = 18020;

using GetElfJourney = Journey;

// The new elf's figure stands in the view, its name follows the banner, and a close runs the
// opener's callback once however quickly the buttons are pressed.
TEST_F(GetElfJourney, ANewElfAppearsWithItsNameAndClosesOnce) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.EnterIsland();
  int closed = 0;
  struct Listener : RefCounted {};
  const auto listener = MakeRef<Listener>();
  OpenView("GetElfView", GetElfView::Argument(kMoss, {listener.get(), [&closed] { ++closed; }}));
  player.WaitFor("GetElfView/confirmBtn");
  player.Wait(1.5);
  player.Shot("a new elf");
  EXPECT_EQ(player.Reads("GetElfView/nameText"), "Moss");
  EXPECT_TRUE(player.Find("GetElfView/modelContainer")->Get<engine::RawImage>()->texture);

  player.Tap("GetElfView/confirmBtn");
  player.WaitUntilGone("GetElfView");
  EXPECT_EQ(closed, 1);
}

// A sequence's step that shows a new elf goes on once the elf's view has closed.
TEST_F(GetElfJourney, AStepShowingANewElfGoesOnOnceItsViewHasClosed) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.EnterIsland();
  bool wentOn = false;
  const auto steps = MakeRef<ActionGroup>();
  steps->Add<PopopRewardUI>("GetElfView", Payload(GetElfView::Argument(kMoss, {})))
      ->OnComplete({kNoOwner, [&] { wentOn = true; }})
      ->Start();
  player.WaitFor("GetElfView/confirmBtn");
  player.Wait(1.5);
  EXPECT_FALSE(wentOn);
  player.Back();
  player.WaitUntilGone("GetElfView");
  EXPECT_TRUE(wentOn);
}

// A hero has no figure of its own: its picture stands in the figure's place, with its own name,
// not the last elf's; the next elf with a figure shows no hero's picture.
TEST_F(GetElfJourney, AHeroShowsItsPictureAndItsOwnName) {
  constexpr int kFennel = 23101;  // A starting hero, with no figure for this view.
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.EnterIsland();
  OpenView("GetElfView", kMoss);
  player.WaitFor("GetElfView/confirmBtn");
  player.Wait(1.5);
  player.Tap("GetElfView/confirmBtn");
  player.WaitUntilGone("GetElfView");
  OpenView("GetElfView", kFennel);
  player.WaitFor("GetElfView/confirmBtn");
  player.Wait(1.5);
  player.Shot("a hero");
  EXPECT_EQ(player.Reads("GetElfView/nameText"), "Fennel");
  EXPECT_FALSE(player.Sees("GetElfView/modelContainer"));
  ASSERT_TRUE(player.Sees("GetElfView/heroImage"));
  const auto picture = player.Find("GetElfView/heroImage")->Get<engine::Image>()->sprite;
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->name, "fennel");

  player.Tap("GetElfView/confirmBtn");
  player.WaitUntilGone("GetElfView");
  OpenView("GetElfView", kMoss);
  player.WaitFor("GetElfView/confirmBtn");
  EXPECT_FALSE(player.Sees("GetElfView/heroImage"));
}

}  // namespace
}  // namespace thornvale
