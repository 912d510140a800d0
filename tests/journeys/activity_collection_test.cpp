#include "core/game.h"
#include "engine/widgets/image.h"
#include "sandbox/activities.h"
#include "tests/support/gift_row.h"
#include "tests/support/journey.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kGiftCentreLevel = 4;

class ActivityCollectionJourney : public Journey {
 protected:
  // On the island with the step gifts running, which start an hour after the first login, and
  // the strip's row of gift icons out.
  void EnterWithTheStepGiftsRunning() {
    constexpr int64_t kHourMs = 3'600'000;
    server.StartActivitiesAgo(kHourMs);
    server.SetLevel(kGiftCentreLevel);
    player.EnterIsland();
    player.WaitUntilQuiet();
    PutAnOpenTaskWindowAway(player);
    ShowTheGiftRow(player);
  }
};

bool Selected(const Ref<BaseUIView>& view, const char* tab) {
  return view->Find(std::string(tab) + "/selectEffect")->ActiveSelf();
}

// The frame marks the tab of the page asked for, falls back to the first-purchase gift for a page
// it does not hold, and offers the tabs of features that do not run only while they run.
TEST_F(ActivityCollectionJourney, TheTabOfThePageAskedForIsMarked) {
  server.SetLevel(kGiftCentreLevel);
  player.EnterIsland();
  auto view = OpenView("ActivityCollectionView");
  player.Wait(0.5);
  EXPECT_TRUE(Selected(view, "ActivityGiftBtn"));
  EXPECT_FALSE(view->Find("BlindBoxActivityBtn")->ActiveSelf());
  EXPECT_FALSE(view->Find("Three_Red_Node__")->ActiveSelf());
  EXPECT_EQ(view->Find<Text>("threeNum")->GetText(), "0");
  player.Shot("collection");
  view->CloseView();
  player.Wait(0.5);

  for (const auto& [page, tab] :
       {std::pair{"SixgridactivityView", "SixgridBtn"}, {"NoSuchView", "IceGiftNewBtn"}}) {
    view = OpenView("ActivityCollectionView", std::string(page));
    player.Wait(0.5);
    EXPECT_TRUE(Selected(view, tab)) << page;
    EXPECT_FALSE(Selected(view, "ActivityGiftBtn")) << page;
    view->CloseView();
    player.Wait(0.5);
  }
}

// The page that was current when the frame closed opens again with it, not an empty frame.
TEST_F(ActivityCollectionJourney, TheFrameOpensOnItsPageAgain) {
  server.SetLevel(kGiftCentreLevel);
  player.EnterIsland();
  for (int opening = 0; opening < 2; ++opening) {
    const auto view = OpenView("ActivityCollectionView");
    player.Wait(1);
    EXPECT_TRUE(player.Sees("ActivityGiftView")) << opening;
    player.Tap("ActivityCollectionView/CloseBtn");
    player.WaitUntilGone("ActivityCollectionView");
  }
}

// Without packs the gift centre would close at once: its tab goes, and the frame opens on the
// first-purchase gift, whatever page was asked for.
TEST_F(ActivityCollectionJourney, WithoutPacksTheGiftCentreHasNoTab) {
  player.EnterIsland();
  for (const Payload& asked : {Payload(), Payload(std::string("ActivityGiftView"))}) {
    const auto view = OpenView("ActivityCollectionView", asked);
    player.Wait(1);
    EXPECT_FALSE(view->Find("ActivityGiftBtn")->ActiveSelf());
    EXPECT_TRUE(Selected(view, "IceGiftNewBtn"));
    EXPECT_TRUE(player.Sees("IceGiftNewView"));
    // The frame's close stands for the page's own.
    EXPECT_TRUE(player.Sees("ActivityCollectionView/CloseBtn"));
    EXPECT_FALSE(player.Sees("IceGiftNewView/close"));
    player.Shot("without packs");
    view->CloseView();
    player.Wait(0.5);
  }
}

// A page draws no veil of its own over the frame, whose tabs stay in reach.
TEST_F(ActivityCollectionJourney, APageLeavesTheTabsInReach) {
  server.SetLevel(kGiftCentreLevel);
  player.EnterIsland();
  const auto view = OpenView("ActivityCollectionView", std::string("IceGiftNewView"));
  player.Wait(1);
  ASSERT_TRUE(player.Sees("IceGiftNewView"));
  player.Tap("ActivityCollectionView/ActivityGiftBtn");
  player.Wait(1);
  EXPECT_TRUE(Selected(view, "ActivityGiftBtn"));
}

// The step gift's bow opens the frame of gift packs and the tent the offers: two windows that hold
// other pages, and say so in their titles.
TEST_F(ActivityCollectionJourney, TheGiftPacksAndTheOffersBearTitlesOfTheirOwn) {
  EnterWithTheStepGiftsRunning();
  player.OpenBy("HudGiftAndActivityView/ThreegridBtn", "ActivityCollectionView");
  EXPECT_EQ(player.Reads("ActivityCollectionView/Title"), "Gift packs");
  player.Back();
  player.WaitUntilGone("ActivityCollectionView");
  player.OpenBy("HudGiftAndActivityView/OperatingCenterBtn", "OperatingCenterView");
  EXPECT_EQ(player.Reads("OperatingCenterView/Title"), "Offers");
}

// The gift trail wears one picture on the strip, in the gift packs and in the offers, and no other
// icon of the strip's gift row wears it.
TEST_F(ActivityCollectionJourney, TheGiftTrailWearsOnePictureWhereverItIsOffered) {
  EnterWithTheStepGiftsRunning();
  const auto pictureOf = [](const Handle<Node>& node) {
    const auto image = node->Get<Image>();
    return image && image->sprite ? image->sprite->name : std::string();
  };
  const auto picture = [&](const std::string& path) { return pictureOf(player.Find(path)); };
  // A plated icon's picture stands on its plate.
  const std::string trail = picture("HudGiftAndActivityView/SixgridBtn/Icon");
  ASSERT_FALSE(trail.empty());
  for (const Handle<Node>& icon : player.Find("HudGiftAndActivityView/GitIconRoot")->Children()) {
    if (icon->name != "SixgridBtn" && icon->ActiveSelf())
      EXPECT_NE(pictureOf(icon->Find("Icon")), trail) << icon->name;
  }

  player.OpenBy("HudGiftAndActivityView/SixgridBtn", "ActivityCollectionView");
  EXPECT_EQ(picture("ActivityCollectionView/SixgridBtn/SixgridIcon"), trail);
  player.Back();
  player.WaitUntilGone("ActivityCollectionView");
  player.OpenBy("HudGiftAndActivityView/OperatingCenterBtn", "OperatingCenterView");
  EXPECT_EQ(picture("OperatingCenterView/=Gift trail/../../iconImage"), trail);
}

}  // namespace
}  // namespace thornvale
