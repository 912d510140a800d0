#include "sandbox/heroes.h"
#include "buildings/card_slots/views/building_card_slot_view.h"
#include "buildings/red/red_util.h"
#include "engine/assets/texture.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/role_upgrade_utils.h"
#include "heroes/views/role_list_view.h"
#include "protos/assets.h"
#include "protos/hero.h"
#include "sandbox/albums.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr int kSmallBook = 43021601;  // 50 experience.
constexpr int kFennel = 23101;  // The first hero of the list: a farm worker of the best quality.
constexpr int kFern = 18023;    // An elf whom a pack sells for good.
constexpr int kHeroShopRun = 9410;

class HeroJourney : public Journey {
 protected:
  void OpenHeroList() {
    player.EnterIsland();
    player.Tap("FeaturesView/PetsBtn");
    player.WaitFor("RoleListView");
  }

  void SelectHero(const std::string& name) {
    player.WaitUntilQuiet();
    const int cells = player.Count("RoleListView/RoleScrol/Viewport/Content/*");
    for (int cell = 0; cell < cells && player.Reads("RoleListView/TextRoleName") != name; ++cell)
      player.Tap(Format("RoleListView/RoleScrol/Viewport/Content/*[{0}]", cell));
    ASSERT_EQ(player.Reads("RoleListView/TextRoleName"), name);
  }

  Ref<protos::Hero> ServerHero(int card) {
    return server.Look([card](sandbox::Player& farmer) {
      for (const auto& [sid, hero] : farmer.Part<sandbox::Characters>().bySid) {
        if (hero->cardId == card) return hero->Clone();
      }
      return Ref<protos::Hero>();
    });
  }
};

TEST_F(HeroJourney, TheListShowsTheStartingHeroesWithTheBestWorkerChosen) {
  OpenHeroList();
  player.Shot("hero list");
  // The button names the heroes as the list does.
  EXPECT_EQ(player.Reads("FeaturesView/PetsBtn/Text"), player.Reads("RoleListView/Title/Text"));

  EXPECT_EQ(player.Count("RoleListView/RoleScrol/Viewport/Content/*"), 4);
  EXPECT_EQ(player.Reads("RoleListView/TextRoleName"), "Fennel");
  EXPECT_EQ(player.Reads("RoleListView/lv_allText"), "Lv.1/10");
  EXPECT_TRUE(player.Sees("RoleListView/FarmRolePropertyRoot"));
  EXPECT_EQ(player.Reads("RoleListView/workText"), "13%");
  EXPECT_EQ(player.Reads("RoleListView/workAddText"), "1%");
  // A worker's second column is what the next level adds, not a lower rate.
  EXPECT_TRUE(player.SeesText("Gain"));
  EXPECT_FALSE(player.SeesText("Next level"));
  // An idle worker's way to work: the arrow stands beside the button, off its words.
  ASSERT_TRUE(player.Sees("RoleListView/skipButton"));
  ASSERT_TRUE(player.Sees("RoleListView/skipArrow"));
  EXPECT_FALSE(ScreenRect(player.Find("RoleListView/skipArrow"))
                   .Overlaps(ScreenRect(player.Find("RoleListView/skipButton"))));

  player.Tap("RoleListView/RoleScrol/Viewport/Content/*[3]");
  EXPECT_TRUE(player.Sees("RoleListView/AttackRolePropertyRoot"));
  EXPECT_EQ(player.Reads("RoleListView/TextRoleName"), "Sorrel");
  EXPECT_EQ(player.Reads("RoleListView/nameText"), "Sorrel");
  player.Tap("RoleListView/skillItems/*[0]/node/mask/icon");
  EXPECT_EQ(player.Reads("RoleListView/SkillTips/Name"), "Leaf Dart");
  player.Shot("a skill's tip");
  player.Wait(2.5);
  EXPECT_FALSE(player.Sees("RoleListView/SkillTips"));
}

// The list marks a hero whose next star is paid for, and neither one at its last star nor one
// that lacks a piece, as the HUD's hero button counts them.
TEST_F(HeroJourney, TheListMarksOnlyAHeroWhoseNextStarIsPaidFor) {
  constexpr int kBramble = 23001;  // Its first star: 10 of its pieces and 500 coins.
  constexpr int kSorrel = 23002;
  server.Give(sandbox::Items(kBramble, 10));
  server.Arrange([](sandbox::Player& farmer) {
    for (const auto& [sid, hero] : farmer.Part<sandbox::Characters>().bySid) {
      if (hero->cardId == kSorrel) hero->star = 3;
    }
  });
  OpenHeroList();
  const std::map<int, bool> marked = {{kBramble, true}, {kSorrel, false}, {kFennel, false}};
  for (const auto& [sid, hero] : Injected<ICharacterDataModule>()->GetAllCharacters<PlayerData>()) {
    if (!marked.contains(hero->CardID)) continue;
    const Handle<Node> cell = Node::Create("cell", player.Find("RoleListView"));
    RoleListView::RoleRedNumRefresh(hero, cell, 0, 0);
    EXPECT_EQ(cell->Find(RedUtil::redNodeName)->ActiveSelf(), marked.at(hero->CardID))
        << hero->CardID;
  }
}

// Fern, an elf that a pack sells for good, joins the list of heroes framed by her quality, and
// shows the seeds that she finds at work as the other farm heroes do.
TEST_F(HeroJourney, AnElfBoughtForGoodStandsFramedInTheList) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::AddCharacter(farmer, kFern); });
  OpenHeroList();
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Count("RoleListView/RoleScrol/Viewport/Content/*"), 5);
  player.Shot("fern");
  SelectHero("Fern");
  EXPECT_EQ(player.Reads("RoleListView/workText"), "8%");
}

// Each row shows its hero's own portrait, Fern's from the elves' pictures included; only the
// chosen row is dimmed, by half, over that same picture.
TEST_F(HeroJourney, EachRowShowsItsHerosPortraitDimmedOnlyWhileChosen) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::AddCharacter(farmer, kFern); });
  OpenHeroList();
  player.WaitUntilQuiet();
  const auto icon = [this](int row) {
    return player.Find(Format("RoleListView/RoleScrol/Viewport/Content/*[{0}]/Icon", row))
        ->Get<Image>();
  };
  const int rows = player.Count("RoleListView/RoleScrol/Viewport/Content/*");
  ASSERT_EQ(rows, 5);
  for (int chosen = 0; chosen < rows; ++chosen) {
    player.Tap(Format("RoleListView/RoleScrol/Viewport/Content/*[{0}]", chosen));
    const std::string name = player.Reads("RoleListView/TextRoleName");
    const auto portrait = player.Find("RoleListView/roleImage")->Get<Image>()->sprite;
    ASSERT_TRUE(portrait && icon(chosen)->sprite) << name;
    EXPECT_TRUE(icon(chosen)->sprite->texture->Pixels().pixels ==
                portrait->texture->Pixels().pixels)
        << name << "'s row shows another picture";
    for (int row = 0; row < rows; ++row)
      EXPECT_EQ(icon(row)->color, row == chosen ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1))
          << name << ", row " << row;
  }
}

// Bought at level 1, Fern has nine levels to learn as the farm heroes have, where her page called
// her a hero at the top level, every gain "MAX" and no book to give.
TEST_F(HeroJourney, AnElfBoughtForGoodLearnsFromBooksToTheNextLevel) {
  server.Arrange([](sandbox::Player& farmer) { sandbox::AddCharacter(farmer, kFern); });
  server.Give(sandbox::Items(kSmallBook, 2));
  OpenHeroList();
  SelectHero("Fern");
  EXPECT_EQ(player.Reads("RoleListView/lv_allText"), "Lv.1/10");
  EXPECT_EQ(player.Reads("RoleListView/expText"), "0/100");
  EXPECT_EQ(player.Reads("RoleListView/workAddText"), "1%");
  EXPECT_FALSE(player.Sees("RoleListView/LevelMaxTipText"));
  ASSERT_TRUE(player.Sees("RoleListView/propNodeParent"));
  player.Shot("fern can learn");

  player.Tap("RoleListView/propNodeParent/*[0]/Icon");
  player.Tap("RoleListView/propNodeParent/*[0]/Icon");
  player.WaitUntilQuiet();
  EXPECT_EQ(ServerHero(kFern)->level, 2);
  EXPECT_EQ(ServerHero(kFern)->cid, kFern * 1000 + 2);
  EXPECT_EQ(player.Reads("RoleListView/lv_allText"), "Lv.2/10");
  EXPECT_EQ(player.Reads("RoleListView/workText"), "9%");
}

TEST_F(HeroJourney, TwoBooksRaiseTheHeroOneLevelOnScreenAndOnTheServer) {
  server.Give(sandbox::Items(kSmallBook, 3));
  OpenHeroList();
  player.Tap("RoleListView/propNodeParent/*[0]/Icon");
  player.Tap("RoleListView/propNodeParent/*[0]/Icon");
  player.WaitUntilQuiet();
  player.Shot("a level up");

  EXPECT_EQ(server.Count<protos::HeroAddExp_C>(), 2);
  const auto hero = ServerHero(kFennel);
  EXPECT_EQ(hero->level, 2);
  EXPECT_EQ(hero->exp, 0);
  EXPECT_EQ(hero->cid, kFennel * 1000 + 2);
  EXPECT_EQ(server.Stock(kSmallBook), 1);
  EXPECT_EQ(player.Reads("RoleListView/lv_allText"), "Lv.2/10");
  EXPECT_EQ(player.Reads("RoleListView/propNodeParent/*[0]/Count"), "1");
  EXPECT_EQ(player.Reads("RoleListView/workText"), "14%");
}

// Should the experience be refused after the book went, the book comes back.
TEST_F(HeroJourney, ABookWhoseExperienceIsRefusedIsGivenBack) {
  server.Give(sandbox::Items(kSmallBook, 3));
  OpenHeroList();
  server.Refuse<protos::HeroAddExp_C>();
  player.Tap("RoleListView/propNodeParent/*[0]/Icon");
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Stock(kSmallBook), 3);
  EXPECT_EQ(ServerHero(kFennel)->level, 1);
  EXPECT_EQ(ServerHero(kFennel)->exp, 0);
  EXPECT_EQ(player.Reads("RoleListView/propNodeParent/*[0]/Count"), "3");
  player.Shot("a refused reading");
}

TEST_F(HeroJourney, AFighterReachingASkillsLevelUnlocksIt) {
  server.Give(sandbox::Items(43021603, 1));  // 250 experience: Bramble goes from level 1 to 3.
  OpenHeroList();
  player.Tap("RoleListView/RoleScrol/Viewport/Content/*[2]");
  ASSERT_EQ(player.Reads("RoleListView/TextRoleName"), "Bramble");
  EXPECT_TRUE(player.Sees("RoleListView/skillItems/*[1]/node/LvText"));

  player.Tap("RoleListView/propNodeParent/*[2]/Icon");
  player.WaitUntilQuiet();

  EXPECT_EQ(player.Reads("RoleListView/lv_allText"), "Lv.3/10");
  EXPECT_FALSE(player.Sees("RoleListView/skillItems/*[1]/node/LvText"));
  EXPECT_TRUE(player.Sees("RoleListView/skillItems/*[2]/node/LvText"));
}

TEST_F(HeroJourney, ReadingToTheTopSpendsNoBookBeyondTheNeed) {
  // Level 1 to 10 needs 100 + 150 + ... + 500 = 2700: four small books and exactly ten great ones.
  server.Give(sandbox::Items(kSmallBook, 4));
  server.Give(sandbox::Items(43021603, 20));
  OpenHeroList();
  player.Tap("RoleListView/upLevButton");
  player.WaitUntilQuiet();

  EXPECT_EQ(ServerHero(kFennel)->level, 10);
  EXPECT_EQ(server.Stock(kSmallBook), 0);
  EXPECT_EQ(server.Stock(43021603), 10);
  EXPECT_EQ(player.Reads("RoleListView/workAddText"), "MAX");
  EXPECT_TRUE(player.Sees("RoleListView/LevelMaxTipText"));
}

TEST_F(HeroJourney, TheReadingPopupFeedsTheChosenHeroOnceWhileTheListIsOpenBelow) {
  server.Give(sandbox::Items(kSmallBook, 2));
  OpenHeroList();
  player.OpenBy("RoleListView/feedButton", "RoleListView_AddExpView");
  player.Shot("reading to a hero");
  player.Tap("RoleListView_AddExpView/propNodeParent/*[0]/Icon");
  player.Tap("RoleListView_AddExpView/propNodeParent/*[0]/Icon");
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::HeroAddExp_C>(), 2);
  EXPECT_EQ(ServerHero(kFennel)->level, 2);
  EXPECT_EQ(server.Stock(kSmallBook), 0);
  EXPECT_EQ(player.Reads("RoleListView_AddExpView/lv_allText"), "Lv.2/10");
  EXPECT_TRUE(player.Sees("RoleListView_AddExpView/noneParent"));
  EXPECT_EQ(player.Reads("RoleListView/workText"), "14%");
}

// A book worth two levels celebrates each of them, one after the other.
TEST_F(HeroJourney, TheReadingPopupCelebratesEachLevelGained) {
  constexpr int kLargeBook = 43021603;  // 250 experience: from level 1 to level 3.
  constexpr char kEffect[] = "RoleListView_AddExpView/uitx-jueseshengji";
  server.Give(sandbox::Items(kLargeBook, 1));
  OpenHeroList();
  player.OpenBy("RoleListView/feedButton", "RoleListView_AddExpView");
  player.Tap("RoleListView_AddExpView/propNodeParent/*[0]/Icon");
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees(kEffect));
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kEffect)) << "the second level's turn";
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kEffect));
  EXPECT_EQ(ServerHero(kFennel)->level, 3);
}

TEST_F(HeroJourney, ReadingToTheTopInThePopupCelebratesTheLevelsGained) {
  constexpr int kLargeBook = 43021603;
  constexpr char kEffect[] = "RoleListView_AddExpView/uitx-jueseshengji";
  server.Give(sandbox::Items(kLargeBook, 1));
  OpenHeroList();
  player.OpenBy("RoleListView/feedButton", "RoleListView_AddExpView");
  player.Tap("RoleListView_AddExpView/upLevButton");
  player.WaitUntil("the level-up", [&] { return player.Sees(kEffect); }, 3);
  player.Shot("read to the top");
  EXPECT_EQ(ServerHero(kFennel)->level, 3);
}

TEST_F(HeroJourney, RaisingAHeroByAnotherSpendsTheOtherAndTheItemsOnTheServer) {
  server.Give(sandbox::Items(kSmallBook, 3));
  player.EnterIsland();
  // Two workers of quality 2 at 1.5, one of quality 1 at 1 and one of quality 3 at 2.
  EXPECT_FLOAT_EQ(RoleUpgradeUtils::CalculateTotalValue(2, 0.5f), 1 + 2 + 3 + 2 + 0.5f);

  const auto fennel = Injected<ICharacterDataModule>()->GetPlayerDataByCidNotLevel(kFennel);
  const auto clover = Injected<ICharacterDataModule>()->GetPlayerDataByCidNotLevel(23102);
  const auto needs = RoleUpgradeUtils::NeedItems(*fennel);
  ASSERT_EQ(needs.size(), 2);
  EXPECT_EQ(needs[0].ItemMyBagCount, 3);
  auto book = MakeRef<protos::Item>();
  book->cid = kSmallBook;
  book->num = 2;
  int answered = 0;
  RoleUpgradeUtils::RequestHeroUpgrade(fennel->ID, fennel->CiD, {clover->ID}, {book},
                                       {kNoOwner, [&](const auto&) { ++answered; }});
  player.WaitUntilQuiet();

  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(ServerHero(23102));
  EXPECT_FALSE(Injected<ICharacterDataModule>()->GetCharacterData(clover->ID));
  EXPECT_EQ(server.Stock(kSmallBook), 1);
}

// Sent to work before the card slots open, a worker's way ends at the mill with the word of when
// they do; the slots that open later do not pick one for it by themselves.
TEST_F(HeroJourney, SendingAWorkerBeforeTheSlotsOpenSaysWhenTheyDo) {
  server.SetLevel(30);
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 3; });
  OpenHeroList();
  player.Tap("RoleListView/skipButton");
  player.WaitUntilGone("RoleListView");
  player.WaitFor("PlantView2");
  player.Wait(0.5);
  player.Shot("sent before the slots open");
  EXPECT_TRUE(player.SeesText("Opens in era 5"));
  EXPECT_FALSE(player.Sees("BuildingCardSlotView"));
  EXPECT_FALSE(BuildingCardSlotView::isAutoOpenCardSlotView);
}

// Books bought in the hero shop over the list count in its reading panel as soon as they arrive,
// where the panel showed the old count until the list was opened again.
TEST_F(HeroJourney, BooksBoughtInTheShopCountInTheListAtOnce) {
  server.SetLevel(6);
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, 41, kHeroShopRun)->giftGroupId = 1;
    farmer.Part<sandbox::Albums>().heroShop[kHeroShopRun].points = 10;
  });
  OpenHeroList();
  const std::string kBlueBooks = "RoleListView/propNodeParent/*[1]/Count";
  EXPECT_EQ(player.Reads(kBlueBooks), "<color=#fe635b>0</color>");
  player.OpenBy("RoleListView/ShopBtn", "HeroPhotosShopView/centerRoot");
  player.Tap("HeroPhotosShopView/centerRoot/*[2]/exchangeBtn");
  player.WaitUntilQuiet();
  player.Back();
  player.WaitUntilGone("HeroPhotosShopView");
  player.Shot("the books bought");
  EXPECT_EQ(player.Reads(kBlueBooks), "3");
}

// A hero sent to work from the list is still at work when the game and its server come back.
TEST_F(HeroJourney, AHeroAtWorkIsStillAtWorkAfterARestart) {
  server.KeepPlayersOnDisk();
  server.SetLevel(30);
  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).ageLevel = 30; });
  OpenHeroList();
  player.Tap("RoleListView/skipButton");
  player.WaitFor("BuildingCardSlotSelectView");
  if (player.Sees("BuildingCardSlotSelectView/BuildingCardSlotSelectTipsView"))
    player.Tap("BuildingCardSlotSelectView/CloseButton");
  player.Tap("BuildingCardSlotSelectView/ItemRoot/Viewport/Content/*[0]/mainBtn");
  player.Tap("BuildingCardSlotSelectView/cancelBtn");
  player.WaitUntilQuiet();
  player.Kill();
  server.Stop();
  server.Start();
  OpenHeroList();
  EXPECT_EQ(player.Reads("RoleListView/TextRoleName"), "Fennel");
  EXPECT_EQ(player.Reads("RoleListView/roleStateText"), "At work");
  EXPECT_FALSE(player.Sees("RoleListView/skipButton"));
}

}  // namespace
}  // namespace thornvale
