#include "core/game_app.h"
#include "engine/widgets/canvas.h"
#include "protos/building.h"
#include "protos/gift.h"
#include "protos/purchase.h"
#include "tests/support/farm_store.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kGift[] = "IceGiftNewView";
constexpr char kPacks[] = "IceGiftView";
constexpr int kGiftLevel = 5;
constexpr int kFirstDayDiamonds = 120;
constexpr int kSecondDayCoins = 3000;
constexpr int kLeftPackDiamonds = 60;
constexpr double kDaySeconds = 24 * 60 * 60;
// The idle spells before the first and the second welcome of a day.
constexpr double kFirstIdleSeconds = 120;
constexpr double kNextIdleSeconds = 300;

std::string Gift(const std::string& path) { return std::string(kGift) + "/" + path; }
std::string Packs(const std::string& path) { return std::string(kPacks) + "/" + path; }

class IceGiftJourney : public Journey {
 protected:
  void OpenTheGift() { player.OpenBy("HudGiftAndActivityView/IceGiftNewBtn", kGift); }
  // Which puts the welcome packs on offer.
  void BuyTheThreeDayGift() {
    server.SetLevel(kGiftLevel);
    player.EnterIsland();
    player.WaitUntilQuiet();
    OpenTheGift();
    player.Tap(Gift("BuyBtn"));
    PayInTheStoreSheet(player);
    CloseWhatIsOpen("OperatingCenterView");
  }
  void CloseWhatIsOpen(const char* view) {
    if (player.Sees(view)) player.Back();
    player.WaitUntilQuiet();
  }
};

TEST_F(IceGiftJourney, TheFirstDayIsBoughtOnceAndTheFreeDaysComeOneDayAfterTheOther) {
  server.SetLevel(kGiftLevel);
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/IceGiftNewBtn/IceGiftNewRed"));
  OpenTheGift();
  player.Shot("three-day gift");
  EXPECT_EQ(player.Reads(Gift("BuyTxt")), "$1.99");
  EXPECT_EQ(player.Reads(Gift("SignTxt")), "80%");
  EXPECT_EQ(player.Reads(Gift("Day2/lockBtnText")), "Comes tomorrow");
  // The first day's own button buys it as the price does, and so says nothing of collecting.
  EXPECT_EQ(player.Reads(Gift("Day1/GetBtn/Text")), "Get");
  // One title heads the three days, and the first of them is paid: it promises nothing free.
  for (const char* day : {"Day1", "Day2", "Day3"}) {
    EXPECT_EQ(player.Reads(Gift(std::string(day) + "/bg/title")), "Pack") << day;
  }

  const int diamonds = server.Diamonds();
  player.Tap(Gift("BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Diamonds(), diamonds + kFirstDayDiamonds);
  EXPECT_EQ(player.Reads(Gift("BuyTxt")), "Unlocked");
  EXPECT_TRUE(player.Sees(Gift("Day2/Time")));
  player.Shot("first day bought");

  // A second store order of the first day is refused.
  player.Tap(Gift("BuyBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);

  // The next day the second day is collected once; the older packs greet the player at login.
  player.Restart(kDaySeconds);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(10);
  EXPECT_TRUE(player.Sees(kPacks));
  EXPECT_EQ(player.Reads(Packs("GiftL/Name")), "Welcome pack");
  EXPECT_EQ(player.Reads(Packs("GiftR/Name")), "Big welcome pack");
  player.Shot("welcome packs at login");
  const int packDiamonds = server.Diamonds();
  player.Tap(Packs("GiftL/BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Diamonds(), packDiamonds + kLeftPackDiamonds);
  EXPECT_TRUE(player.Sees(Packs("GiftL/Mask")));
  // The word over the bought pack leaves its contents' counts to be read.
  EXPECT_FALSE(ScreenRect(player.Find(Packs("GiftL/Mask/CollectedTxt")))
                   .Overlaps(ScreenRect(player.Find(Packs("GiftL/Contents")))));
  player.Shot("a welcome pack bought");
  EXPECT_FALSE(player.Sees(Packs("GiftR/Mask")));
  CloseWhatIsOpen(kPacks);

  OpenTheGift();
  EXPECT_EQ(player.Reads(Gift("Day2/GetBtn/Text")), "Get");
  // With the second day here, the third counts down to midnight, and its word keeps to that.
  EXPECT_TRUE(player.Sees(Gift("Day3/Time")));
  EXPECT_EQ(player.Reads(Gift("Day3/lockBtnText")), "Comes after day 2");
  const int coins = server.Coins();
  player.Tap(Gift("Day2/GetBtn"));
  player.WaitUntilQuiet();
  if (player.Sees("RewardView")) player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + kSecondDayCoins);
  EXPECT_EQ(player.Reads(Gift("Day2/GetBtn/Text")), "Collected");
  player.Tap(Gift("Day2/GetBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::tryGetRewardData_C>(), 1);
}

// Once the three-day gift is bought the welcome packs are on offer: they greet the player at the
// login and after idle spells, as often as the day's counts allow, and again the next day.
TEST_F(IceGiftJourney, TheWelcomePacksComeAtLoginAndAfterIdleSpellsUpToTheDaysCounts) {
  BuyTheThreeDayGift();

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(10);
  ASSERT_TRUE(player.Sees(kPacks));
  CloseWhatIsOpen(kPacks);
  // The day's one greeting at a login is spent: the next start of the day opens on the island.
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(10);
  EXPECT_FALSE(player.Sees(kPacks));
  for (const double idle : {kFirstIdleSeconds, kNextIdleSeconds}) {
    player.Wait(idle - 10);
    EXPECT_FALSE(player.Sees(kPacks));
    player.Wait(20);
    EXPECT_TRUE(player.Sees(kPacks)) << idle;
    CloseWhatIsOpen(kPacks);
  }
  player.Wait(2 * kNextIdleSeconds);
  EXPECT_FALSE(player.Sees(kPacks));

  // The day's counts are spent, but the next day they start again.
  player.Restart(kDaySeconds);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(10);
  EXPECT_TRUE(player.Sees(kPacks));
}

// A return to the login clears the face gift's checker; the next login arms it again, and the
// welcome packs greet the player as after a launch.
TEST_F(IceGiftJourney, TheWelcomePacksStillComeAfterAReturnToTheLogin) {
  BuyTheThreeDayGift();

  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(10);
  ASSERT_TRUE(player.Sees(kPacks));
  CloseWhatIsOpen(kPacks);
  player.Wait(kFirstIdleSeconds + 10);
  EXPECT_TRUE(player.Sees(kPacks));
}

// A building held ready to place keeps the welcome packs back, so that the tick places it; they
// come after a further idle spell once nothing is in hand.
TEST_F(IceGiftJourney, TheWelcomePacksWaitForTheBuildingInHand) {
  BuyTheThreeDayGift();
  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(10);
  CloseWhatIsOpen(kPacks);

  player.Tap("FeaturesView/BluePrintBtn");
  BuyTheFirstDecoration(player);
  player.Tap(island::kMeadow);
  player.Wait(kFirstIdleSeconds + 10);
  EXPECT_FALSE(player.Sees(kPacks));
  server.Forget();
  player.Tap("Cur_Btns/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingBuyNew_C>(), 1);
  // The store offers a second flower bed, which is given back.
  player.Tap("Cur_Btns/recoveBtn");
  player.WaitUntilGone("Cur_Btns");
  player.Wait(kFirstIdleSeconds + 10);
  EXPECT_TRUE(player.Sees(kPacks));
}

// The gift's countdowns, on its icon and in its window, follow the day's reset without stopping it:
// bought, the gift turned its countdown to another timer and, in doing so, closed the reset that
// the other countdowns of the day follow, which then read nothing, as the tabs of the tasks and
// sign-ins did, and the day was no longer turned over while the game ran.
TEST_F(IceGiftJourney, BuyingTheGiftLeavesTheDaysResetRunning) {
  BuyTheThreeDayGift();
  OpenTheGift();
  player.Wait(2);
  player.Back();
  player.WaitUntilGone("OperatingCenterView");
  player.Tap("HudGiftAndActivityView/TaskSignCollectBtn");
  player.WaitFor("TaskSignCollectionView/DailyTaskBtn/GiftTime");
  player.Wait(1);
  EXPECT_NE(player.Reads("TaskSignCollectionView/DailyTaskBtn/GiftTime"), "-");
}

}  // namespace
}  // namespace thornvale
