#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/activity_gift_module.h"
#include "activities/gifts/grid/grid_gift_ids.h"
#include "activities/operating/operating_center.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/red/red_util.h"
#include "core/game.h"
#include "engine/assets/content.h"
#include "engine/assets/sprite.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "protos/sign_in.h"
#include "sandbox/activities.h"
#include "sandbox/sign_in.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "tables/EnterGame.h"
#include "tables/GiftBag.h"
#include "tests/support/gift_row.h"
#include "tests/support/journey.h"
#include "tests/support/login_popups.h"
#include "tests/support/replace_table.h"
#include "tests/support/screen_search.h"
#include "tests/support/store_sheet.h"
#include "tests/support/task_window.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kTabs[] = "OperatingCenterView/BtnGroup";
constexpr char kCalendar[] = "SignTyroView";
constexpr int kTyroLevel = 3;
constexpr int kTyroGroup = 1;

// The veils that the interface spreads behind views, which bear their views' names.
int VeilsOf(const std::string& key) {
  return static_cast<int>(std::ranges::count_if(FindAllInScene<Node>(), [&](const auto& node) {
    return node->name == key && node->ActiveInTree() && !node->IsDoomed() &&
           node->template Get<RawImage>();
  }));
}

std::string Tab(int index) { return std::string(kTabs) + "/*[" + std::to_string(index) + "]"; }

class OperatingCenterJourney : public Journey {
 protected:
  // A player at the newcomers' sign-in, whose first day the login offers.
  void ReachTheSignIn() {
    server.SetLevel(kTyroLevel);
    server.Arrange(
        [](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>().group = kTyroGroup; });
    player.EnterIsland();
    player.WaitFor(kCalendar);
  }
  // The tab whose label reads `label`.
  std::string TabOf(const std::string& label) {
    for (int index = 0; index < player.Count(std::string(kTabs) + "/*"); ++index) {
      if (player.Reads(Tab(index) + "/UnChooseTxt") == label) return Tab(index);
    }
    ADD_FAILURE() << "no tab " << label;
    return Tab(0);
  }
  std::string BadgeOf(const std::string& label) {
    return TabOf(label) + "/Btn/" + RedUtil::redNodeName;
  }
  // As the newcomers' sign-in offers it once its guide is over.
  void OpenTheHub() {
    OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::SignTryo});
    player.WaitFor(kHub);
    player.Wait(1);
  }
};

TEST_F(OperatingCenterJourney, TheHubListsATabForEachOpenEntryAndItsBadgesFollowTheirEntries) {
  ReachTheSignIn();
  OpenTheHub();
  player.Shot("hub");
  EXPECT_EQ(player.Count(std::string(kTabs) + "/*"), 6);
  EXPECT_EQ(player.Reads(Tab(0) + "/UnChooseTxt"), "Welcome gifts");
  EXPECT_EQ(player.Reads(Tab(1) + "/UnChooseTxt"), "Daily tasks");
  EXPECT_EQ(player.Reads(Tab(2) + "/UnChooseTxt"), "Coin cards");
  // The month's two buff offers, which the server shows to every player.
  EXPECT_EQ(player.Reads(Tab(3) + "/UnChooseTxt"), "Busy factory");
  EXPECT_EQ(player.Reads(Tab(4) + "/UnChooseTxt"), "Rich fields");
  EXPECT_EQ(player.Reads(Tab(5) + "/UnChooseTxt"), "Calendar");
  EXPECT_TRUE(player.Sees(Tab(0) + "/Choose"));
  EXPECT_TRUE(player.Sees(std::string(kHub) + "/GiftRoot/SignTyroView"));

  // The day waits, and the tab says so until the day is taken inside the hub.
  const std::string badge = Tab(0) + "/Btn/" + RedUtil::redNodeName;
  EXPECT_TRUE(player.Sees(badge));
  // The hub keeps the top bar in place under its pages, the calendar's too, which counts the
  // day's coins.
  EXPECT_TRUE(player.Sees("hud_main/CoText"));
  player.Tap(std::string(kCalendar) + "/Day1/Content");
  player.WaitUntilQuiet();
  player.Wait(4);
  EXPECT_TRUE(player.Sees("hud_main/CoText"));
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_EQ(server.Count<protos::TrySendRewardWithSign_C>(), 1);
  EXPECT_FALSE(player.Sees(badge));
  // The track counts the day once the day's reward and its tick have flown.
  EXPECT_EQ(player.Reads(std::string(kCalendar) + "/ProgressRoot/RankValue/ValueTxt").substr(0, 14),
            "Days signed: 1");

  // The toast of a day still to come rests below the page's title.
  player.Tap(std::string(kCalendar) + "/Day2/Content");
  player.Wait(1.5);
  ASSERT_TRUE(player.SeesText("This gift opens on your second day of signing in."));
  player.Shot("toast in the hub");
  EXPECT_FALSE(screen_search::ToastOver(player.Find(std::string(kCalendar) + "/TitleTxt/..")));
}

// A hub whose column of tabs runs down the screen's edge keeps the column clear of a notch and
// shows the chosen entry in the middle of the screen.
TEST_F(OperatingCenterJourney, ATabColumnAlongTheScreensEdgeKeepsClearOfANotch) {
  constexpr float kNotch = 96;
  Content::AddFile("Prefab/UI/OperatingCenterView.xml", R"(
    <Node anchor="stretch">
      <Scroll name="BtnGroupScroll" style="inset" contentName="BtnGroup" anchor="stretch"
              margin="0 0 1460 0" gap="12" padding="12 12 12 24"/>
      <Box name="GiftRoot" size="1220 760" pos="200 0">
        <Box name="PageRoot" anchor="stretch"/>
      </Box>
      <IconButton name="Close" icon="Kit/Art/close" anchor="top right" pos="-20 -20"/>
      <Pill name="TimerBg" icon="Kit/Art/clock" textName="AllTimeTxt" text="0" anchor="top"
            size="260 56" active="false"/>
    </Node>)");
  ReachTheSignIn();
  Game::UI()->CalibrationCanvas(Rect{0, 0, kNotch, 1080});
  OpenTheHub();
  player.Shot("hub with its tabs along the screen's edge");
  EXPECT_NEAR(ScreenRect(player.Find(std::string(kHub) + "/BtnGroupScroll")).x, kNotch, 0.5);
  EXPECT_EQ(player.Find(std::string(kHub) + "/GiftRoot")->AnchoredPosition(), Vec2(0, 0));
  EXPECT_TRUE(player.Sees(std::string(kHub) + "/GiftRoot/SignTyroView"));
  EXPECT_TRUE(player.Sees(Tab(0) + "/Choose"));
}

// The tabs pop in one after another, each a tenth of a second after the one above and growing at
// an even pace over its own tenth: a picture taken meanwhile shows the lower tabs small or not yet
// there, and a moment later all of them whole.
TEST_F(OperatingCenterJourney, EachTabGrowsEvenlyATenthOfASecondAfterTheOneAbove) {
  constexpr double kFrame = 1.0 / 60;
  ReachTheSignIn();
  OpenView(kHub, OperatingCenterViewData{.itemtype = OperatingItemType::SignTryo});
  std::vector<float> first, second;
  for (int frame = 0; frame < 30; ++frame) {
    player.Step(kFrame);
    first.push_back(player.Find(Tab(0))->LocalScale().x);
    second.push_back(player.Find(Tab(1))->LocalScale().x);
  }
  const auto growing = [](const std::vector<float>& scales) {
    std::vector<float> steps;
    for (size_t frame = 1; frame < scales.size(); ++frame) {
      if (scales[frame - 1] > 0 && scales[frame] < 1)
        steps.push_back(scales[frame] - scales[frame - 1]);
    }
    return steps;
  };
  const auto firstFrame = [](const std::vector<float>& scales) {
    return std::ranges::find_if(scales, [](float scale) { return scale > 0; }) - scales.begin();
  };
  for (const auto& scales : {first, second}) {
    const std::vector<float> steps = growing(scales);
    ASSERT_GE(steps.size(), 3u);
    for (const float step : steps) EXPECT_NEAR(step, kFrame / 0.1, 0.01);
  }
  EXPECT_NEAR(firstFrame(second) - firstFrame(first), 0.1 / kFrame, 1);
  EXPECT_EQ(first.back(), 1);
  EXPECT_EQ(second.back(), 1);
}

TEST_F(OperatingCenterJourney, ATabTapReopensTheHubOnItsEntryAndTheBackKeyClosesIt) {
  ReachTheSignIn();
  OpenTheHub();
  player.OpenBy(Tab(1) + "/Btn", "ActivityDailyTaskView");
  player.Shot("daily tasks in the hub");
  // The hub's veil stands behind its page, which has none of its own to darken the island twice.
  EXPECT_EQ(VeilsOf("ActivityDailyTaskView"), 0);
  EXPECT_EQ(VeilsOf(kHub), 1);
  EXPECT_TRUE(player.Sees(Tab(1) + "/Choose"));
  EXPECT_FALSE(player.Sees(Tab(0) + "/Choose"));
  EXPECT_FALSE(player.Sees(kCalendar));
  player.Back();
  player.WaitUntilGone(kHub);
  EXPECT_FALSE(player.Sees("ActivityDailyTaskView"));
}

// A tab's badge stays for as long as its page holds something to take: the gift ladder's for the
// welcome box at the start of its bar after the free step is taken, the coin cards' until the
// page has been looked at once.
TEST_F(OperatingCenterJourney, ATabsBadgeStaysUntilItsPageHasNothingLeftToTake) {
  // The ladder runs from an hour into the player's schedule of activities.
  constexpr int64_t kHourMs = 3'600'000;
  server.StartActivitiesAgo(kHourMs);
  server.SetLevel(kTyroLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenView(kHub, OperatingCenterViewData{.itemtype = GridGiftRows::GridGift});
  player.WaitFor("GridGiftView");
  player.Wait(1);

  const auto take = [&](const std::string& button) {
    player.Tap(button);
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
    player.Wait(1);
  };
  take("GridGiftView/centerRoot/Step1/freeButton");
  player.Shot("the gift ladder after its free step");
  EXPECT_TRUE(player.Sees(BadgeOf("Gift ladder"))) << "the welcome box waits";
  take("GridGiftView/rewardParent/Box1/iconBtn");
  EXPECT_FALSE(player.Sees(BadgeOf("Gift ladder")));

  EXPECT_TRUE(player.Sees(BadgeOf("Coin cards")));
  player.Tap(TabOf("Coin cards") + "/Btn");
  player.WaitFor("GoldMonthCardView");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(BadgeOf("Coin cards")));
  player.Back();
  player.WaitUntilGone(kHub);
  OpenView(kHub, OperatingCenterViewData{.itemtype = GridGiftRows::GridGift});
  player.WaitFor("GridGiftView");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(BadgeOf("Coin cards"))) << "once looked at, the page is known";
  EXPECT_FALSE(player.Sees(BadgeOf("Gift ladder")));
}

// Whether the login's queue would open the offers on an entry, as each entry's own module says.
TEST_F(OperatingCenterJourney, TheLoginOpensTheOffersOnAnEntryWhenItsModuleSaysSo) {
  constexpr int kAdGiftLevel = 4;
  server.SetLevel(kAdGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto pops = [](OperatingItemType entry) {
    auto row = MakeRef<EnterGame_Popup>();
    row->data_param = static_cast<int>(entry);
    row->type = 5;
    return dynamic_cast<IEnterGamePopupDataImpl&>(*Injected<IOperatingCenterImp>()).IsPopup(row);
  };
  struct Case {
    OperatingItemType entry;
    bool popsUp;
  };
  for (const Case& test : {
           Case{OperatingItemType::ADGiftView, Injected<AdGiftInfoBeanModule>()->IsOpen(-1)},
           Case{OperatingItemType::ActivityGift,
                !Injected<ActivityGiftModule>()->IAPStorer().empty()},
           Case{OperatingItemType::FishingGiftNewView, false},  // No fishing runs.
           Case{OperatingItemType::ProsperityFund, false},      // Never offered in this game.
           Case{OperatingItemType::GrowGiftGift, false},        // Not in the table.
       }) {
    EXPECT_EQ(pops(test.entry), test.popsUp) << static_cast<int>(test.entry);
  }
  EXPECT_TRUE(Injected<AdGiftInfoBeanModule>()->IsOpen(-1)) << "the ad gift runs from its level";
}

// The starter pack on the gift centre's shelf is the login's first paid offer, on the gift
// centre's page of the hub; once it is bought the logins no longer offer it.
TEST_F(OperatingCenterJourney, TheLoginOffersTheStarterPackFirstOfThePaidOffersUntilItIsBought) {
  constexpr int kShelfLevel = 4;
  constexpr int kStarterPack = 1102;
  constexpr double kNextDay = 24 * 60 * 60;
  const auto offered = [&] {
    player.EnterIsland();
    for (int popup = 0; popup < 12 && Game::UI()->HasOpenView(); ++popup) {
      player.WaitUntilQuiet();
      player.Wait(1);
      const auto row = Injected<IEnterGamePopupImpl>()->Popup();
      if (player.Sees(kHub) && row && EnterGame_Extension::IsPayFirst(*row)) return true;
      player.Back();
    }
    return false;
  };
  player.firstPaidOfferSeen = false;
  server.SetLevel(kShelfLevel);
  ASSERT_TRUE(offered());
  player.Shot("the starter pack offered at the login");
  EXPECT_TRUE(player.Sees("ActivityGiftView"));
  EXPECT_TRUE(std::ranges::any_of(Injected<ActivityGiftModule>()->IAPStorer(),
                                  [&](const auto& entry) { return entry->id == kStarterPack; }));

  // The centre opens on the pack offered, not on the free pack before it; opened afterwards from
  // the strip, it starts from its first pack again.
  EXPECT_TRUE(player.Sees("ActivityGiftView/Dot/*[1]/Choose"));
  EXPECT_TRUE(player.Sees("ActivityGiftView/LeftBtn"));
  CloseTheLoginPopups(player);
  PutAnOpenTaskWindowAway(player);
  ShowTheGiftRow(player);
  player.OpenBy("HudGiftAndActivityView/ActivityCollection", "ActivityGiftView");
  EXPECT_TRUE(player.Sees("ActivityGiftView/Dot/*[0]/Choose"));
  player.Tap("ActivityGiftView/RightBtn");
  player.Wait(1);
  player.Tap("ActivityGiftView/ItemContent/*[1]/BG/BuyBtn");
  PayInTheStoreSheet(player);
  player.Back();
  player.WaitUntilGone(kHub);

  player.Restart(kNextDay);
  EXPECT_FALSE(offered());
}

// A blind box that holds card packs stands on its tab as the last of its packs.
class CardPackBoxJourney : public OperatingCenterJourney {
 protected:
  void SetUp() override {
    ReplaceTable<GiftBag_Package>(
        "ID,gid,Name,PaiXu,RestrictionsNum,purchase_id,itemContent,rewardShow,BlindBoxID,"
        "PrefabName,BgPrefabName",
        {"150001,15,blind_box_normal,1,3,15001,0_2_60|10_101_1|10_201_1,2_1,1501,"
         "BlindBoxGift_Normal,BlindBoxBg_Normal",
         "150002,15,blind_box_gathering,2,1,15002,0_1_3000|0_8_40|0_2_30,2_1,1502,"
         "BlindBoxGift_Normal,BlindBoxBg_Normal"});
    OperatingCenterJourney::SetUp();
  }
};

TEST_F(CardPackBoxJourney, TheBlindBoxsTabShowsTheLastCardPackItHolds) {
  constexpr int kBoxLevel = 6;
  server.SetLevel(kBoxLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  WaitForCarouselPanel(player, "BlindBoxPhotoBtn");
  player.OpenBy("HudGiftAndActivityView/BlindBoxPhotoBtn", "BlindBoxActivityView");
  player.Shot("a card pack box's tab");
  std::vector<std::string> icons;
  for (int tab = 0; tab < player.Count(std::string(kTabs) + "/*"); ++tab) {
    const auto icon = player.Find(Tab(tab) + "/iconImage")->Get<Image>();
    icons.push_back(icon->sprite ? icon->sprite->name : "");
    if (player.Reads(Tab(tab) + "/UnChooseTxt") == "Blind box") {
      EXPECT_EQ(icons.back(), "pack_hero");
    }
  }
  EXPECT_EQ(std::ranges::count(icons, "pack_hero"), 1) << "the other tabs keep their icons";
}

}  // namespace
}  // namespace thornvale
