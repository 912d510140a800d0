#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "farm/crops/plant_data_module.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/manual/manual_guide.h"
#include "player/item_data_module.h"
#include "protos/building.h"
#include "protos/farm.h"
#include "sandbox/buffs.h"
#include "sandbox/crops.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/history.h"
#include "tables/CharacterStatic.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"

namespace thornvale {
namespace {

using island::kPlotA;
using island::kPlotB;

constexpr int kDairy = 809101;
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";  // Wheat, 15 seconds.
constexpr char kFarmSlot[] = "BuildingCardSlotView/RightRoot/*[0]/mainBtn";
constexpr char kFirstCard[] = "BuildingCardSlotSelectView/ItemRoot/Viewport/Content/*[0]/mainBtn";

// A player whose card slots are open, past the plantings that ripen at once.
class CardSlotJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    server.SetLevel(5);
    server.Arrange([](sandbox::Player& farmer) { sandbox::CountHistory(farmer, "Plant", 6); });
    player.EnterIsland();
  }

  void OpenPlanting(Vec2i plot) {
    player.Tap(plot);
    player.WaitFor("BuildingCardSlotView");
    player.Tap(kSeed);
  }

  // Marks the first card of the selection, or takes its mark away, and confirms.
  void ChooseFirstCard() {
    player.Tap(kFarmSlot);
    player.WaitFor("BuildingCardSlotSelectView");
    if (player.Sees("BuildingCardSlotSelectView/BuildingCardSlotSelectTipsView"))
      player.Tap("BuildingCardSlotSelectView/CloseButton");
    player.Tap(kFirstCard);
    player.Tap("BuildingCardSlotSelectView/cancelBtn");
    player.WaitUntilQuiet();
  }

  // The heroes that may be sent to the feed mill, past the day's tips.
  void OpenTheMillsChoice() {
    player.Tap(island::kFeedMill);
    player.WaitFor("BuildingCardSlotView");
    player.Tap(kFarmSlot);
    player.WaitFor("BuildingCardSlotSelectView");
    player.WaitUntilQuiet();
    if (player.Sees("BuildingCardSlotSelectView/BuildingCardSlotSelectTipsView"))
      player.Tap("BuildingCardSlotSelectView/CloseButton");
  }

  // The growing time of the crop that the server has on the plot planted last.
  int64_t ServerGrowingSeconds() {
    const std::string sid = server.All<protos::Plant_Plant_C>().back()->plants.front()->sid;
    return server.Look([sid](sandbox::Player& farmer) {
      const auto& crop = farmer.Part<sandbox::Plots>().growing.at(sid);
      return crop->et - crop->st;
    });
  }

  static std::string Seconds(int seconds) {
    return "<size=34>" + std::to_string(seconds) + "</size><size=34>S</size>";
  }
};

// Sent to the fields by a seed search, the player is shown the farm's card slot under a mask.
TEST_F(CardSlotJourney, ASeedSearchsDispatchArrowComesWithTheMaskOverTheCardSlot) {
  const auto info = MakeRef<BuildingDispatchInfo>();
  info->buildingCid = kCropPlotCid;
  info->searchTimes = 1;
  ManualGuide::AddInfo(info);
  player.Tap(kPlotA);
  player.WaitFor("BuildingCardSlotView");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees("WorkNodeView_ArrowGuide2"));
  EXPECT_TRUE(player.Sees("CommonMaskTip"));
  player.Wait(1);
  player.Shot("dispatch arrow and mask");
}

TEST_F(CardSlotJourney, ClosingTheCardSlotsAtOnceLeavesNoDetailsArrowBehind) {
  const auto info = MakeRef<BuildingDispatchInfo>();
  info->buildingCid = kCropPlotCid;
  info->searchTimes = 1;
  info->dispatched = true;
  ManualGuide::AddInfo(info);
  player.Tap(kPlotA);
  player.WaitFor("BuildingCardSlotView");
  player.Back();
  player.WaitUntilGone("BuildingCardSlotView");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("WorkNodeView_ArrowGuide2"));
}

TEST_F(CardSlotJourney, AHeroInTheFarmsSlotShortensGrowingAndLeavingRevertsIt) {
  OpenPlanting(kPlotA);
  player.Shot("an empty farm slot");
  EXPECT_EQ(player.Reads("DialogFarmCropsPlant/time"), Seconds(15));
  EXPECT_EQ(player.Count("BuildingCardSlotView/RightUpRoot/*"), 3);

  player.OpenBy(kFarmSlot, "BuildingCardSlotSelectView");
  player.Tap("BuildingCardSlotSelectView/CloseButton");
  player.Shot("choosing a hero");
  player.Tap(kFirstCard);
  player.Tap("BuildingCardSlotSelectView/cancelBtn");
  player.WaitUntilQuiet();
  player.Shot("a hero at work");
  const auto insert = server.Only<protos::TryInsertOrUpdateRoleToCardSlot_C>();
  EXPECT_EQ(insert->buildingCid, 43050004);
  EXPECT_EQ(insert->cardSlotIndex, 0);
  EXPECT_TRUE(player.Sees("BuildingCardSlotView/RightRoot/*[0]/unlockRoot"));
  EXPECT_EQ(player.Reads("BuildingCardSlotView/RightUpRoot/*[0]/percentage"), "+13%");
  EXPECT_EQ(player.Reads("DialogFarmCropsPlant/time"), Seconds(14));

  ChooseFirstCard();
  EXPECT_EQ(server.Count<protos::TryRmRoleFromCardSlot_C>(), 1);
  EXPECT_TRUE(player.Sees("BuildingCardSlotView/RightRoot/*[0]/emptyRoot"));
  EXPECT_EQ(player.Reads("BuildingCardSlotView/RightUpRoot/*[0]/percentage"), "+0%");
  EXPECT_EQ(player.Reads("DialogFarmCropsPlant/time"), Seconds(15));
  player.Drag(kSeed, {kPlotA});
  player.WaitUntilQuiet();
  EXPECT_EQ(ServerGrowingSeconds(), 15);

  OpenPlanting(kPlotB);
  ChooseFirstCard();
  player.Drag(kSeed, {kPlotB});
  player.WaitUntilQuiet();
  EXPECT_EQ(ServerGrowingSeconds(), 14);
}

TEST_F(CardSlotJourney, AHeroStaysWhileACropGrows) {
  OpenPlanting(kPlotA);
  ChooseFirstCard();
  player.Drag(kSeed, {kPlotA});
  player.WaitUntilQuiet();

  OpenPlanting(kPlotB);
  player.Tap(kFarmSlot);
  player.Tap(kFirstCard);
  EXPECT_TRUE(player.SeesText("The hero cannot leave while the work goes on."));
  player.Tap("BuildingCardSlotSelectView/cancelBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryRmRoleFromCardSlot_C>(), 0);
  EXPECT_TRUE(player.Sees("BuildingCardSlotView/RightRoot/*[0]/unlockRoot"));
}

// A seed carried out over the island takes the heroes' panel away with the seeds.
TEST_F(CardSlotJourney, TheSlotsHideWithTheSeedsWhileASeedIsCarried) {
  OpenPlanting(kPlotA);
  player.Press(kSeed);
  player.MoveTo(kPlotB);
  EXPECT_FALSE(player.Sees("DialogFarmCropsPlant/BackGround"));
  EXPECT_FALSE(player.Sees(kFarmSlot));
  player.Lift();
}

TEST_F(CardSlotJourney, AHeroGoesToWorkInAFactorysFirstSlot) {
  player.Tap(island::kFeedMill);
  player.WaitFor("BuildingCardSlotView");
  ChooseFirstCard();
  player.Shot("a hero in the mill");

  const auto insert = server.Only<protos::TryInsertOrUpdateRoleToCardSlot_C>();
  EXPECT_FALSE(insert->buildingSid.empty());
  EXPECT_EQ(insert->cardSlotIndex, 0);
  EXPECT_TRUE(player.Sees("BuildingCardSlotView/RightRoot/*[0]/unlockRoot"));
  EXPECT_EQ(player.Reads("BuildingCardSlotView/RightUpRoot/*[0]/percentage"), "+13%");
}

// Nothing in the choice is lit before a tap: the card of a hero of the highest talent was the
// kit's highlighted gold, and read as chosen, while Done sent no one. The tapped card is the one
// lit, and the one that Done sends.
TEST_F(CardSlotJourney, OnlyTheTappedHeroIsLitAndSent) {
  OpenTheMillsChoice();
  const Handle<Node> cards = player.Find("BuildingCardSlotSelectView/ItemRoot/Viewport/Content");
  // The cards that look chosen: the kit's highlighted card, or the selection's ring and tick.
  const auto lit = [&] {
    int shown = 0;
    for (const Handle<Node>& card : cards->Children()) {
      if (!card->ActiveSelf()) continue;
      bool highlighted = card->FindDeep("selectGo")->ActiveSelf();
      for (const Handle<Node>& child : card->Children()) {
        const auto image = child->Get<engine::Image>();
        if (child->ActiveSelf() && child->name.starts_with("Frame") && image->sprite)
          highlighted = highlighted || image->sprite->name == "gold";
      }
      shown += highlighted;
    }
    return shown;
  };
  player.Shot("nothing chosen yet");
  EXPECT_EQ(lit(), 0);
  player.Tap(kFirstCard);
  EXPECT_EQ(lit(), 1);
  EXPECT_TRUE(cards->Children().front()->FindDeep("selectGo")->ActiveSelf());
  player.Tap("BuildingCardSlotSelectView/cancelBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryInsertOrUpdateRoleToCardSlot_C>(), 1);
}

// Before a hero works at the mill, its buff list offers both of the heroes' gains at nothing, after
// those of its levels, and the way to send one.
TEST_F(CardSlotJourney, TheMillsBuffListOffersItsHeroesBeforeOneWorks) {
  player.Tap(island::kFeedMill);
  player.WaitFor("BuildingCardSlotView");
  player.OpenBy("PlantView2/BuffBtn", "ShowBuffView/Grid");
  player.Shot("the mill's heroes to come");
  EXPECT_FALSE(player.Sees("ShowBuffView/Empty"));
  ASSERT_EQ(player.Count("ShowBuffView/Grid/*"), 4);
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[2]/Num"), "0%");
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[3]/Num"), "0%");
  player.Tap("ShowBuffView/Grid/*[2]");
  player.Tap("ShowBuffView/goBtn");
  player.WaitFor("BuildingCardSlotSelectView");
}

// Each buff of the farm is signed by its kind and gains by its own line: the rich soil and the
// fields gift add, the hero's speed-up that comes third takes time away, and the hero's rare finds
// that come fourth name their own next value, not the fields gift's.
TEST_F(CardSlotJourney, EachBuffOfTheFarmShowsItsOwnGain) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::GrantBuff(farmer, 1005, 3600);  // One more of each harvest.
    sandbox::GrantBuff(farmer, 1061, 3600);  // Harvests up to a fifth larger.
  });
  player.Sync();
  OpenPlanting(kPlotA);
  ChooseFirstCard();
  player.OpenBy("DialogFarmCropsPlant/BuffBtn", "ShowBuffView/Grid");
  ASSERT_EQ(player.Count("ShowBuffView/Grid/*"), 4);
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[0]/Num"), "+1%");
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[1]/Num"), "+20%");
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[2]/Num"), "-10%");
  EXPECT_EQ(player.Reads("ShowBuffView/Grid/*[3]/Num"), "+7%");
  player.Tap("ShowBuffView/Grid/*[2]");
  EXPECT_EQ(player.Reads("ShowBuffView/selectNum"), "-12%");
  player.Tap("ShowBuffView/Grid/*[3]");
  player.Shot("the hero's rare finds selected");
  EXPECT_EQ(player.Reads("ShowBuffView/selectNum"), "+10%");
  EXPECT_EQ(player.Reads("ShowBuffView/info"), "A hero's luck brings more extra finds: +3%");
}

// What a reap flies to the warehouse is what the server puts there: with a hero at work in the
// farm's slot, whose speed-up and rare finds leave the harvest as it is, with the rich soil under
// it, which brings one more of each crop, and with a good rain besides, which makes those two a
// fifth larger, rounded up to three.
TEST_F(CardSlotJourney, AReapBringsTheHarvestThatItsDropShows) {
  constexpr int kWheat = 1001;
  constexpr char kNumber[] = "HudDropView/InventoryRoot/Num";
  const struct {
    const char* name;
    bool hero;
    int buff;
    int harvest;
  } cases[] = {{"nothing", false, 0, 1},
               {"a hero", true, 0, 1},
               {"the hero and rich soil", false, 1005, 2},
               {"the hero, rich soil and good rain", false, 1007, 3}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.buff) {
      server.Arrange([&](sandbox::Player& farmer) { sandbox::GrantBuff(farmer, test.buff, 3600); });
      player.Sync();
    }
    OpenPlanting(kPlotA);
    if (test.hero) ChooseFirstCard();
    player.Drag(kSeed, {kPlotA});
    player.WaitUntilQuiet();
    const int stock = server.Stock(kWheat);
    player.Wait(20);
    player.Tap(kPlotA);
    player.WaitFor("dialog_farm_reap");
    player.Drag("dialog_farm_reap/Scroll View/*[0]", {kPlotA});
    std::string shown;
    for (int frame = 0; frame < 600 && (shown.empty() || player.Sees(kNumber)); ++frame) {
      if (player.Sees(kNumber)) shown = player.Reads(kNumber);
      player.Step();
    }
    player.WaitUntilQuiet();
    EXPECT_EQ(server.Stock(kWheat), stock + test.harvest);
    EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), stock + test.harvest);
    EXPECT_EQ(shown, std::to_string(Game::DataItem()->CurWareHouseCapacity()) + "/" +
                         std::to_string(WareHouseSpace::GetWareHouseSumCapacity()));
  }
}

// Sent from the heroes list to the mill where another hero works, the player chooses in front of
// the mill's column of buffs, and the back key puts the choice away first: the column's button
// stood over the choice's help and its cards.
TEST_F(CardSlotJourney, TheHeroChoiceFromTheListStandsInFrontOfTheMillsBuffs) {
  player.Tap(island::kFeedMill);
  player.WaitFor("BuildingCardSlotView");
  ChooseFirstCard();
  player.Tap("PlantView2/closeBtn");
  player.WaitUntilGone("PlantView2");
  player.Tap("FeaturesView/PetsBtn");
  player.WaitFor("RoleListView");
  player.Tap("RoleListView/RoleScrol/Viewport/Content/*[1]");
  player.Tap("RoleListView/skipButton");
  player.WaitFor("BuildingCardSlotSelectView");
  player.WaitFor("FarmBuffDescribesView/LeftShowButton");
  player.WaitUntilQuiet();
  player.Shot("the choice before the mill's buffs");

  const Handle<Node> button = player.Find("FarmBuffDescribesView/LeftShowButton");
  const std::vector<Hit> hits =
      PointerDispatcher::Current().HitTest(screen_search::ScreenCentre(button));
  ASSERT_FALSE(hits.empty());
  EXPECT_FALSE(hits.front().object->IsWithin(player.Find("FarmBuffDescribesView")))
      << hits.front().object->Path();

  player.Back();
  player.WaitUntilGone("BuildingCardSlotSelectView");
  EXPECT_TRUE(player.Sees("FarmBuffDescribesView/LeftShowButton"));
}

// The heroes hang beside the mill's header, not over its upgrade button.
TEST_F(CardSlotJourney, TheMillsHeroesLeaveItsUpgradeButtonUncovered) {
  player.OpenBy(island::kFeedMill, "BuildingCardSlotView");
  player.Shot("the mill's heroes beside its header");
  // The sample's mill has a single slot, and none that waits for a higher level.
  EXPECT_EQ(player.Count("BuildingCardSlotView/RightRoot/*"), 1);
  player.Tap("PlantView2/btnUpLevel");
  player.WaitFor("BuildUp/=Plank");
}

// The dairy's second slot waits for the dairy's own level, not the player's.
TEST_F(CardSlotJourney, TheDairysSecondSlotWaitsForItsThirdLevel) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, kDairy, island::kMeadow.x, island::kMeadow.y);
  });
  player.Restart();
  player.EnterIsland();
  player.OpenBy(island::kMeadow, "BuildingCardSlotView");
  player.Shot("the dairy's locked second slot");
  EXPECT_EQ(player.Count("BuildingCardSlotView/RightRoot/*"), 2);
  EXPECT_TRUE(player.Sees("BuildingCardSlotView/RightRoot/*[1]/lockRoot"));
  EXPECT_EQ(player.Reads("BuildingCardSlotView/RightRoot/*[1]/lockDescribe"), "Building Lv.3");
}

// Fern, an elf bought for good, has a card of her own among the heroes that can be sent.
TEST_F(CardSlotJourney, EveryCardOfTheChoiceShowsItsHerosPicture) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::AddCharacter(farmer, 18023); });
  player.Restart();
  player.Tap(island::kFeedMill);
  player.WaitFor("BuildingCardSlotView");
  player.Tap(kFarmSlot);
  player.WaitFor("BuildingCardSlotSelectView");
  player.WaitUntilQuiet();
  player.Shot("the heroes to send");
  const Handle<Node> cards = player.Find("BuildingCardSlotSelectView/ItemRoot/Viewport/Content");
  int pictures = 0;
  for (const Handle<Image>& image : cards->GetAllInChildren<Image>()) {
    if (image->GetNode()->name != "IconImage") continue;
    EXPECT_TRUE(image->sprite) << image->GetNode()->Path();
    ++pictures;
  }
  EXPECT_EQ(pictures, cards->ChildCount());
}

// A card whose hero has no picture shows a stand-in and says so in the log: a hero not owned by
// the row drawn for it, an owned one by its own record.
TEST_F(CardSlotJourney, ACardWithoutItsHerosPictureSaysSo) {
  constexpr int kFern = 18023;
  const auto card = CharacterStatic_Data::Get(kFern);
  const std::string picture = card->RoleImage;
  card->RoleImage = "Atlas/CardIcon_1%CardIcon_1.no_such_hero";
  const auto seeTheCards = [&] {
    player.Tap(island::kFeedMill);
    player.WaitFor("BuildingCardSlotView");
    player.Tap(kFarmSlot);
    player.WaitFor("BuildingCardSlotSelectView");
    player.WaitUntilQuiet();
  };
  AllowError("Missing asset: Atlas/CardIcon_1%CardIcon_1.no_such_hero");
  ExpectError("BuildingCardSlotItem.SetData(2) sid:0 cid:18023001 cardId:18023 icon is null");
  seeTheCards();
  server.Arrange([](sandbox::Player& farmer) { sandbox::AddCharacter(farmer, kFern); });
  player.Restart();
  ExpectError("BuildingCardSlotItem.SetData(1) sid:");
  seeTheCards();
  card->RoleImage = picture;
}

// A hero the player lacks has a grey card, whose quality, level and drop rates keep their colours.
TEST_F(CardSlotJourney, AHeroNotOwnedIsGreyButForItsQualityLevelAndRates) {
  OpenTheMillsChoice();
  const auto grey = [](const Handle<Node>& node) {
    return static_cast<bool>(node->Get<engine::Graphic>()->material);
  };
  int lacking = 0;
  const Handle<Node> cards = player.Find("BuildingCardSlotSelectView/ItemRoot/Viewport/Content");
  for (const Handle<Node>& card : cards->Children()) {
    if (!card->ActiveSelf() || !card->FindDeep("searchBtn")->ActiveSelf()) continue;
    ++lacking;
    Handle<Node> frame;
    for (const Handle<Node>& child : card->Children()) {
      if (child->ActiveSelf() && child->name.starts_with("Frame")) frame = child;
    }
    ASSERT_TRUE(frame);
    EXPECT_TRUE(grey(frame));
    EXPECT_TRUE(grey(frame->FindDeep("IconImage")));
    for (const char* kept : {"QualityImage", "QualityBgImage", "LevelText_2"})
      EXPECT_FALSE(grey(frame->FindDeep(kept))) << kept;
    EXPECT_TRUE(grey(card->FindDeep("seedArray")));
    EXPECT_FALSE(grey(card->FindDeep("Drop1")->FindDeep("DropRateText_2")));
  }
  EXPECT_GT(lacking, 0);
  player.Shot("heroes to find");
}

// The cowshed has a slot of its own beside its cows, and names the rare seeds its milking may
// bring.
TEST_F(CardSlotJourney, TheCowshedOpensItsCardSlotBesideItsCows) {
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::AddBuilding(farmer, 821101, island::kMeadow.x, island::kMeadow.y);
  });
  player.Restart();
  player.EnterIsland();
  player.Tap(island::kMeadow);
  player.WaitFor("FeedCowView");
  player.WaitFor("BuildingCardSlotView");
  player.Wait(1);
  player.Shot("the cowshed's slot");
  EXPECT_EQ(player.Count("BuildingCardSlotView/RightRoot/*"), 1);
  ChooseFirstCard();
  player.Shot("a hero in the cowshed");
  const auto insert = server.Only<protos::TryInsertOrUpdateRoleToCardSlot_C>();
  EXPECT_EQ(insert->buildingSid, BuildingDataModule()->GetBuildingByCid(821101)->sid);
  EXPECT_TRUE(player.Sees("BuildingCardSlotView/RightRoot/*[0]/unlockRoot"));
}

TEST_F(CardSlotJourney, ARefusedInsertAsksForTheIslandAgainAndLeavesTheSlotEmpty) {
  OpenPlanting(kPlotA);
  server.Refuse<protos::TryInsertOrUpdateRoleToCardSlot_C>();
  ExpectError("InsertRoleToFarmCardSlot(2)");
  ChooseFirstCard();

  EXPECT_EQ(server.Count<protos::RefreshInfoWhenBuildingLoaded_C>(), 1);
  EXPECT_TRUE(player.Sees("BuildingCardSlotView/RightRoot/*[0]/emptyRoot"));
  // The guard has ended with the answer, so the slot opens the choice again at once.
  player.Tap(kFarmSlot);
  EXPECT_TRUE(player.Sees("BuildingCardSlotSelectView"));
}

using LockedCardSlotJourney = Journey;

// Before the slots open, the mill's go button says from which era its heroes may work.
TEST_F(LockedCardSlotJourney, TheMillsGoButtonSaysWhenHeroesMayWork) {
  server.SetLevel(2);
  player.EnterIsland();
  player.Tap(island::kFeedMill);
  player.OpenBy("PlantView2/BuffBtn", "ShowBuffView/Grid");
  // The heroes' gains come after those of the mill's levels.
  player.Tap("ShowBuffView/Grid/*[2]");
  player.Tap("ShowBuffView/goBtn");
  EXPECT_TRUE(player.SeesText("Heroes can work in buildings from era 5."));
  player.Shot("when heroes may work");
  EXPECT_FALSE(player.Sees("BuildingCardSlotSelectView"));
}

}  // namespace
}  // namespace thornvale
