#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tables/ItemSkip.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/price_discount.h"
#include "tests/support/replace_table.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kOldBakery = 842002;
constexpr int kBakery = 815101;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kRepairSeconds = 120;
constexpr int kRewardExperience = 12;
constexpr char kView[] = "RepairBuildingView";
constexpr char kTag[] = "BuildingRepairTag";
constexpr char kBook[] = "BuildingBookView";
constexpr char kDialog[] = "WorkNodeView_StoryDialogView2";
constexpr Vec2i kSecondRuin{41, 133};
constexpr int kWillow = 102001;

// Old bakeries, on the meadow unless told otherwise, and what their repairs take.
class RepairJourney : public Journey {
 protected:
  explicit RepairJourney(std::vector<Vec2i> ruins = {island::kMeadow}) : _ruins(std::move(ruins)) {}

  void SetUp() override {
    server.Arrange([this](sandbox::Player& farmer) {
      for (const Vec2i cell : _ruins) {
        _sids.push_back(sandbox::AddBuilding(farmer, kOldBakery, cell.x, cell.y)->sid);
      }
    });
    const int ruins = static_cast<int>(_ruins.size());
    server.Set(sandbox::Items(kPlank, 3 * ruins));
    server.Set(sandbox::Items(kNail, 2 * ruins));
    server.Set(sandbox::Coins(100 * ruins));
    player.EnterIsland();
  }

  static int KindAt(Vec2i cell) { return World::Current()->GetBuildingId(Vec3i(cell, 0)); }
  static int KindOnTheMeadow() { return KindAt(island::kMeadow); }

  // The first ruin's kind on the server, which keeps a repaired building's id.
  int ServerKind() {
    return server.Look([this](sandbox::Player& farmer) {
      return sandbox::FindBuilding(farmer, _sids.front())->cid;
    });
  }

  int Experience() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::Profile(farmer).exp; });
  }

  void HandIn(int row) {
    const std::string path = std::string(kView) + "/expend" + std::to_string(row);
    player.Tap(path + "/bg/BtnUp");
    player.WaitUntilQuiet();
  }

  // The last material starts the repair.
  void StartRepair(Vec2i ruin) {
    player.Tap(ruin);
    player.WaitFor(std::string(kView) + "/expend3/bg/BtnUp");
    for (int row = 1; row <= 3; ++row) HandIn(row);
    player.WaitUntilGone(kView);
  }

  void RepairAndReadThePage() {
    StartRepair(island::kMeadow);
    player.Wait(kRepairSeconds);
    player.WaitFor(std::string(kBook) + "/closeButton");
    player.Wait(1);
  }

  const std::vector<Vec2i> _ruins;
  std::vector<std::string> _sids;
};

class TwoRuinsJourney : public RepairJourney {
 protected:
  TwoRuinsJourney() : RepairJourney({island::kMeadow, kSecondRuin}) {}
};

TEST_F(RepairJourney, TheMaterialsGoInOneByOneAndTheRuinIsRepairedWhenItsTimeIsUp) {
  player.OpenBy(island::kMeadow, std::string(kView) + "/expend3/bg/BtnUp");
  player.Shot("the old bakery's materials");
  HandIn(1);
  HandIn(2);
  EXPECT_TRUE(player.Sees(std::string(kView) + "/expend1/bg/enoughIcon"));
  EXPECT_EQ(server.Stock(kPlank), 0);
  // The last one starts the repair.
  HandIn(3);
  player.WaitFor(std::string(kTag) + "/reparingNode/timeFrame/time");
  player.Wait(2);
  player.Shot("under repair");
  EXPECT_EQ(server.Count<protos::BuildingRepairTime_C>(), 3);
  EXPECT_EQ(server.Coins(), 60);
  EXPECT_EQ(KindOnTheMeadow(), kOldBakery);

  const int experience = Experience();
  player.Wait(kRepairSeconds);
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  player.Shot("the bakery stands");
  EXPECT_EQ(server.Only<protos::BuildingRepair_C>()->flag, 3);
  EXPECT_EQ(KindOnTheMeadow(), kBakery);
  EXPECT_EQ(ServerKind(), kBakery);
  EXPECT_EQ(Experience(), experience + kRewardExperience);
  EXPECT_EQ(server.Stock(kPlank), 1);
}

// A guide that ended with a row's taps off leaves them on again at the next refresh.
TEST_F(RepairJourney, ARowLeftUntappableByAGuideIsTappableAgainOnceTheRowsRefresh) {
  player.OpenBy(island::kMeadow, std::string(kView) + "/expend3/bg/BtnUp");
  const std::string row = std::string(kView) + "/expend3";
  for (const char* path : {"/bg", "/bg/BtnUp"})
    player.Find(row + path)->Get<Button>()->interactable = false;
  HandIn(1);
  HandIn(2);
  EXPECT_TRUE(player.Find(row + "/bg")->Get<Button>()->interactable);
  HandIn(3);
  EXPECT_EQ(server.Count<protos::BuildingRepairTime_C>(), 3);
}

// The bakery's page opens once it stands; its close button starts the bakery's line.
TEST_F(RepairJourney, ARepairedBakeryShowsItsPageAndItsCloseButtonStartsItsLine) {
  RepairAndReadThePage();
  player.Shot("the bakery's page");
  EXPECT_EQ(player.Reads(std::string(kBook) + "/TileText"), "The bakery");
  EXPECT_FALSE(player.Sees(kDialog));
  player.Tap(std::string(kBook) + "/closeButton");
  player.WaitUntilGone(kBook);
  player.WaitFor(std::string(kDialog) + "/TextContent");
  player.Wait(0.5);
  player.Shot("the bakery's line");
  EXPECT_EQ(player.Reads(std::string(kDialog) + "/TextContent"),
            "The bakery is open again! Its bread will fill many an order.");
  player.Tap(std::string(kDialog) + "/FullScreenBtn");
  player.WaitUntilGone(kDialog);
}

TEST_F(RepairJourney, TheBackKeyClosesTheBakerysPageWithoutItsLine) {
  RepairAndReadThePage();
  player.Back();
  player.WaitUntilGone(kBook);
  player.Wait(2);
  EXPECT_FALSE(player.Sees(kDialog));
}

TEST_F(RepairJourney, DiamondsCutARepairShort) {
  player.Tap(island::kMeadow);
  player.WaitFor(std::string(kView) + "/expend3/bg/BtnUp");
  for (int row = 1; row <= 3; ++row) HandIn(row);
  player.WaitFor(std::string(kTag) + "/reparingNode/SpeedUp");
  const int diamonds = server.Diamonds();
  player.Tap(std::string(kTag) + "/reparingNode/SpeedUp");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  EXPECT_LT(server.Diamonds(), diamonds);
  EXPECT_EQ(server.Count<protos::BuildingRepair_C>(), 2);
  EXPECT_EQ(KindOnTheMeadow(), kBakery);
}

// While diamonds cost a fifth less, cutting a repair short takes the price that the tag's button
// shows, which no discount lowers.
TEST_F(RepairJourney, WhileDiamondsCostLessARepairIsCutShortForThePriceThatItsTagShows) {
  RunADiscount(server, player, kFifthOffDiamonds, 60);
  player.Tap(island::kMeadow);
  player.WaitFor(std::string(kView) + "/expend3/bg/BtnUp");
  for (int row = 1; row <= 3; ++row) HandIn(row);
  player.WaitFor(std::string(kTag) + "/reparingNode/SpeedUp");
  player.Wait(2);
  player.Shot("the repair's finish at a discount");
  const int shown = std::stoi(player.Reads(std::string(kTag) + "/reparingNode/SpeedUp/diamondTxt"));
  const int diamonds = server.Diamonds();
  player.Tap(std::string(kTag) + "/reparingNode/SpeedUp");
  player.WaitUntilGone(kTag);
  player.WaitUntilQuiet();
  EXPECT_EQ(KindOnTheMeadow(), kBakery);
  EXPECT_EQ(server.Diamonds(), diamonds - shown);
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// A lacking material whose hand-in button shows a price is bought with diamonds and handed in.
TEST_F(RepairJourney, AHandInWithAPriceBuysTheLackingPlanks) {
  server.Set(sandbox::Items(kPlank, 0));
  server.Set(sandbox::Diamonds(500));
  player.Sync();
  player.Tap(island::kMeadow);
  player.WaitFor(std::string(kView) + "/expend1/bg/BtnUp/content/Text");
  player.Tap(std::string(kView) + "/expend1/bg/BtnUp");
  player.WaitFor("BuyCommonItemView/Buy");
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingRepairTime_C>(), 1);
  EXPECT_LT(server.Diamonds(), 500);
  EXPECT_TRUE(player.Sees(std::string(kView) + "/expend1/bg/enoughIcon"));
}

// A material got by a go-to panel keeps its go button beside the priced button, each where the
// other does not cover it; the go closes the page, buying nothing.
TEST_F(RepairJourney, ALackingMaterialWithAGoToShowsItsGoBesideItsPrice) {
  player.prepare = [] { ReplaceTable<ItemSkip_Data>("id,SkipFunc1", {"1503,1"}); };
  server.Set(sandbox::Items(kPlank, 0));
  server.Set(sandbox::Diamonds(500));
  player.Restart();
  const std::string row = std::string(kView) + "/expend1/bg/";
  player.OpenBy(island::kMeadow, row + "BtnUp/content/Text");
  player.Shot("a lacking plank with its go");
  ASSERT_TRUE(player.Sees(row + "BtnSkip"));
  EXPECT_FALSE(
      ScreenRect(player.Find(row + "BtnSkip")).Overlaps(ScreenRect(player.Find(row + "BtnUp"))));
  EXPECT_FALSE(player.Sees(std::string(kView) + "/expend2/bg/BtnSkip")) << "the nails are there";
  player.Tap(row + "BtnSkip");
  player.WaitUntilGone(kView);
  EXPECT_EQ(server.Diamonds(), 500);
}

// The sample's nails are got by the panel of ways to get them: a repair that lacks them shows its
// go, which from the gift centre's level leads there through the panel.
TEST_F(RepairJourney, LackingNailsAreGotThroughTheWaysToGetThem) {
  constexpr int kGiftCentreLevel = 4;
  server.SetLevel(kGiftCentreLevel);
  server.Set(sandbox::Items(kNail, 0));
  player.Restart();
  const std::string row = std::string(kView) + "/expend2/bg/";
  player.OpenBy(island::kMeadow, row + "BtnSkip");
  player.Shot("lacking nails with their go");
  EXPECT_TRUE(player.Sees(row + "BtnBuyNow") || player.Sees(row + "BtnUp"))
      << "the nails may still be bought";
  player.Tap(row + "BtnSkip");
  player.WaitFor("CurrencyCommonView");
  player.WaitUntilGone(kView);
  player.Wait(1);
  player.Shot("ways to get nails");
  player.Tap("CurrencyCommonView/*/=GO");
  player.WaitFor("OperatingCenterView");
  EXPECT_FALSE(player.Sees("CurrencyCommonView"));
}

// Away from home the energy count moves aside for the collection-rate button; at home, which has
// no such button, it keeps its place.
TEST_F(RepairJourney, TheEnergyCountMakesRoomForTheCollectionRateButtonAwayFromHome) {
  struct Case {
    const char* where;
    int island;
    bool button;
    float x;
  };
  server.SetLevel(8);
  player.Sync();
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  const int home = self->InstanceId;
  const std::string view = kView;
  for (const Case& c : {Case{"at home", home, false, 8}, Case{"away", kWillow, true, -20}}) {
    SCOPED_TRACE(c.where);
    self->InstanceId = c.island;  // For the popup alone: the home map stays, and its ruin.
    player.OpenBy(island::kMeadow, view + "/BtnClose");
    player.Shot(std::string("the old bakery's energy ") + c.where);
    EXPECT_EQ(player.Sees(view + "/addVimultiple"), c.button);
    EXPECT_EQ(player.Find(view + "/EnText")->LocalPosition(), Vec3(c.x, 1.8f, 0));
    self->InstanceId = home;
    player.Tap(view + "/BtnClose");
    player.WaitUntilGone(kView);
  }
}

// The server is not yet done with the first ruin when its time is up here, and says so twice. In
// the meantime the second one's completion succeeds: that is no answer for the first.
TEST_F(TwoRuinsJourney, ARefusedCompletionIsAskedAgainWhenAnotherRuinHasStoodUp) {
  int refusals = 2;
  server.Intercept(protos::BuildingRepair_C::kId, JourneyServer::kAlways,
                   [&](const JourneyServer::Send& send, const auto& pass) {
                     const auto request = protos::Parse<protos::BuildingRepair_C>(
                         send.Envelope()->data->info.value());
                     if (request->sid != _sids.front() || refusals == 0) return pass();
                     --refusals;
                     return JourneyServer::Refusal(send, sandbox::kNotReady);
                   });
  StartRepair(island::kMeadow);
  StartRepair(kSecondRuin);
  player.Wait(kRepairSeconds);
  player.WaitUntil("the second bakery", [] { return KindAt(kSecondRuin) == kBakery; });
  EXPECT_EQ(KindOnTheMeadow(), kOldBakery);

  player.WaitUntil("the first bakery", [] { return KindOnTheMeadow() == kBakery; });
  player.WaitUntilQuiet();
  EXPECT_EQ(refusals, 0);
  EXPECT_EQ(server.Count<protos::BuildingRepair_C>(), 4);
  EXPECT_FALSE(player.Sees(kTag));
}

}  // namespace
}  // namespace thornvale
