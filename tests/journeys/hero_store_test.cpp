#include "core/event_system.h"
#include "engine/widgets/button.h"
#include "heroes/role_list_view_param.h"
#include "protos/purchase.h"
#include "sandbox/heroes.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr Vec2i kBrambleDen{22, 139};  // The back of its footprint, clear of the HUD.
constexpr int kNettle = 23003;         // On sale in the team, and nobody's at first.
constexpr char kView[] = "BuyWarriorInTeamView";

using HeroStoreJourney = Journey;

// Enters the island and opens the packs that sell Nettle, the third hero of the den's boss team.
void OpenNettlesPacksFromTheTeam(JourneyPlayer& player) {
  player.EnterIsland();
  player.Tap(kBrambleDen);
  player.Tap("btnPanel");
  player.WaitFor("BattleBossSelectView");
  player.Tap("BattleBossSelectView/scrollContent/*[2]");
  player.WaitFor(std::string(kView) + "/BuyWarriorInTeamItem0/buyBtn", 5);
}

bool Owns(JourneyServer& server, int card) {
  return server.Look([card](sandbox::Player& farmer) {
    for (const auto& [sid, hero] : farmer.Part<sandbox::Characters>().bySid) {
      if (hero->cardId == card) return true;
    }
    return false;
  });
}

bool OwnsNettle(JourneyServer& server) { return Owns(server, kNettle); }

// A hero on sale in the team opens its packs; buying one brings the hero, shown arriving once, and
// the packs give way.
TEST_F(HeroStoreJourney, AHeroOnSaleInTheTeamIsBoughtInItsPackAndArrives) {
  OpenNettlesPacksFromTheTeam(player);
  player.Wait(1);
  player.Shot("nettle's packs");
  EXPECT_EQ(player.Reads(std::string(kView) + "/MainTitle"), "A hero joins the team");
  // No discount hides the price before it; the other pack's shows.
  EXPECT_FALSE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem0/sourceText"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem1/sourceText"));
  EXPECT_TRUE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem1/Reward3"));
  EXPECT_FALSE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem0/Reward2"));
  EXPECT_FALSE(OwnsNettle(server));

  player.Tap(std::string(kView) + "/BuyWarriorInTeamItem0/buyBtn");
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(OwnsNettle(server));
  if (player.Sees("RewardView")) player.Tap("RewardView/confirmBtn");
  player.WaitFor("GetElfView", 10);
  player.Shot("nettle arrives");
  EXPECT_TRUE(OwnsNettle(server));
  EXPECT_FALSE(player.Sees(kView));
  // The hero is met once, though the purchase brought it too.
  player.Tap("GetElfView/confirmBtn");
  player.WaitUntilGone("GetElfView");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("GetElfView"));
}

// Hazel and Juniper, whose skills alone bring their own close-ups, are on sale after Nettle in
// packs of their own.
TEST_F(HeroStoreJourney, HazelAndJuniperAreBoughtInTheirPacksFromTheTeam) {
  player.EnterIsland();
  for (const auto& [cell, card] : {std::pair{3, 23004}, std::pair{4, 23005}}) {
    // The island's first den keeps its tag up once shown.
    if (!player.Sees("btnPanel")) player.Tap(kBrambleDen);
    player.Tap("btnPanel");
    player.WaitFor("BattleBossSelectView");
    player.Tap("BattleBossSelectView/scrollContent/*[" + std::to_string(cell) + "]");
    player.WaitFor(std::string(kView) + "/BuyWarriorInTeamItem0/buyBtn", 5);
    player.Wait(1);
    player.Shot("the pack of " + std::to_string(card));
    EXPECT_TRUE(player.Sees(std::string(kView) + "/BuyWarriorInTeamItem1/Reward3")) << card;
    player.Tap(std::string(kView) + "/BuyWarriorInTeamItem0/buyBtn");
    player.WaitFor("PopupTipTwoBtn");
    player.Tap("PopupTipTwoBtn/ConfirmBtn");
    player.WaitUntilQuiet();
    EXPECT_TRUE(Owns(server, card)) << card;
    if (player.Sees("RewardView")) player.Tap("RewardView/confirmBtn");
    player.WaitFor("GetElfView", 10);
    player.Shot("arrives: " + std::to_string(card));
    while (player.Sees("GetElfView") || player.Sees("BattleBossSelectView")) {
      player.Back();
      player.WaitUntilQuiet();
    }
  }
}

// Only this hero's arrival answers the offer: news of another character leaves it open.
TEST_F(HeroStoreJourney, AnotherCharactersNewsLeavesTheHerosOfferOpen) {
  OpenNettlesPacksFromTheTeam(player);
  const int other = server.Look([](sandbox::Player& farmer) {
    return farmer.Part<sandbox::Characters>().bySid.begin()->first;
  });
  EventSystem::Instance().Dispatch(LocalMessageType::UpdateCharacter, other);
  player.Wait(1);
  EXPECT_TRUE(player.Sees(kView));
  EXPECT_FALSE(player.Sees("GetElfView"));
}

constexpr char kStore[] = "RoleListStoreView";
constexpr int kStorePackages = 23112;  // The Common_items row that lists the store's packages.
constexpr int kSmallBook = 43021601;
constexpr int kMediumBook = 43021602;
constexpr int kLargeBook = 43021603;

std::string Page(int index, const std::string& part) {
  return std::string(kStore) + "/ViewRoot/*[" + std::to_string(index) + "]/" + part;
}

// The hero store pages through its packages, each card with its discount and what it holds; a
// quick double tap on a buy button buys the package once, and its books arrive.
TEST_F(HeroStoreJourney, TheHeroStoreSellsEachPackageOnceForADoubleTap) {
  player.EnterIsland();
  OpenView(kStore, RoleLisrViewParam(0, kStorePackages));
  player.WaitFor(std::string(kStore) + "/NextBtn", 3);
  player.Wait(0.5);
  player.Shot("first package");
  EXPECT_EQ(player.Count(std::string(kStore) + "/ViewRoot/*"), 2);
  EXPECT_FALSE(player.Sees(std::string(kStore) + "/PrevBtn"));
  EXPECT_EQ(player.Reads(Page(0, "BgRoot/*/DiscountText")), "100%");
  EXPECT_EQ(player.Reads(Page(0, "Buy/BuyBtn/BuyText")), "$4.99");
  EXPECT_EQ(player.Count(Page(0, "BgRoot/*/assets/*")), 2);
  EXPECT_EQ(player.Reads(Page(0, "BgRoot/*/assets/*[1]/Text")), "5");

  // The tips show at the treasure button and go at the next touch.
  player.Tap(Page(0, "BgRoot/*/TreasureBtn"));
  EXPECT_TRUE(player.Sees(Page(0, "RewardTips")));
  player.Shot("package tips");
  player.Tap(Page(0, "BgRoot/*/assets/*[0]"));
  EXPECT_FALSE(player.Sees(Page(0, "RewardTips")));

  DoubleTapToBuy(player, server, Page(0, "Buy/BuyBtn"));
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(server.Stock(kSmallBook), 10);
  EXPECT_EQ(server.Stock(kMediumBook), 5);

  player.Tap(std::string(kStore) + "/NextBtn");
  player.Wait(1);
  EXPECT_FALSE(player.Sees(std::string(kStore) + "/NextBtn"));
  player.Shot("second package");
  EXPECT_EQ(player.Reads(Page(1, "BgRoot/*/DiscountText")), "150%");
  EXPECT_EQ(player.Count(Page(1, "BgRoot/*/assets/*")), 3);
  player.Tap(Page(1, "Buy/BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 2);
  EXPECT_EQ(server.Stock(kSmallBook), 30);
  EXPECT_EQ(server.Stock(kLargeBook), 5);

  player.Tap(std::string(kStore) + "/CloseBtn");
  player.WaitUntilGone(kStore);
}

}  // namespace
}  // namespace thornvale
