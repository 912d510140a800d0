/*
 * Checks what is shown, logged and credited when a request fails, either because the network gives
 * it up or because the server refuses it. Each row of a table brings the steps for one handler,
 * and Fail runs them in a fixed order for the two parameterised tests. A separate test on the
 * plain Journey fixture covers a claim sent twice while the first reply is lost.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "player/currency_data_module.h"
#include "protos/ads.h"
#include "protos/building.h"
#include "protos/factory.h"
#include "protos/shop.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/history.h"
#include "sandbox/server/refusal.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kWarehouse = 801101;
constexpr int kPlank = 1503;
constexpr int kNail = 1504;
constexpr int kHinge = 1505;
constexpr char kFreeCoins[] = "ShopMallView/specialContent/currencyContent/*[1]/Button";
constexpr int kFreeCoinsAmount = 200;

// A handler whose request fails: what leads up to it, the trouble on the way, and what sends it.
struct Handler {
  // Also ends the test's name, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  // Runs while the server still answers as usual, and stops just short of the request under test.
  std::function<void(JourneyServer&, JourneyPlayer&)> reach;
  std::function<void(JourneyServer&, bool lost)> trouble;
  std::function<void(JourneyPlayer&)> send;
  // What the handler logs of a refusal.
  std::vector<const char*> refused;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const Handler& handler, std::ostream* out) { *out << handler.name; }

// Has the signature of Handler::trouble, so a row only has to name its request type.
template <class Request>
void Trouble(JourneyServer& server, bool lost) {
  // The 500 is given to every attempt, so that a resend cannot succeed and hide the loss.
  if (lost) return server.Answer<Request>(500, "busy", JourneyServer::kAlways);
  server.Refuse<Request>();
}

const Handler kHandlers[] = {
    {.name = "FarmCardSlot",
     .reach =
         [](JourneyServer& server, JourneyPlayer& player) {
           // The level and the planting history are set before entry, so the island is entered
           // with them in place.
           server.SetLevel(5);
           server.Arrange(
               [](sandbox::Player& farmer) { sandbox::CountHistory(farmer, "Plant", 6); });
           player.EnterIsland();
           player.Tap(island::kPlotA);
           player.WaitFor("BuildingCardSlotView");
           player.Tap("DialogFarmCropsPlant/Seed1");
         },
     .trouble = Trouble<protos::TryInsertOrUpdateRoleToCardSlot_C>,
     .send =
         [](JourneyPlayer& player) {
           player.Tap("BuildingCardSlotView/RightRoot/*[0]/mainBtn");
           player.WaitFor("BuildingCardSlotSelectView");
           // The tips are closed only if they are up, so the steps work with or without them.
           if (player.Sees("BuildingCardSlotSelectView/BuildingCardSlotSelectTipsView"))
             player.Tap("BuildingCardSlotSelectView/CloseButton");
           player.Tap("BuildingCardSlotSelectView/ItemRoot/Viewport/Content/*[0]/mainBtn");
           player.Tap("BuildingCardSlotSelectView/cancelBtn");
         },
     .refused = {"InsertRoleToFarmCardSlot(2)"}},
    {.name = "EnergyForAVideo",
     .reach =
         [](JourneyServer&, JourneyPlayer& player) {
           player.EnterIsland();
           player.WaitFor("hud_main/MainAdView/AdBtn", 90);
         },
     .trouble = Trouble<protos::SendADCDTimerEnd_C>,
     .send =
         [](JourneyPlayer& player) {
           player.Tap("hud_main/MainAdView/AdBtn");
           player.WaitFor("PopupTipTwoBtn");
           player.Tap("PopupTipTwoBtn/ConfirmBtn");
         },
     .refused = {"main ad view, click errorCode", "m_eventId=SendADCDTimerEnd_C, errorCode"}},
    {.name = "WarehouseUpgrade",
     .reach =
         [](JourneyServer& server, JourneyPlayer& player) {
           server.Arrange([](sandbox::Player& farmer) {
             // Relies on the farmer owning a warehouse, as front() on an empty list is undefined.
             sandbox::BuildingsOfKind(farmer, kWarehouse).front()->level = 1;
           });
           server.SetLevel(3);
           for (const int material : {kPlank, kNail, kHinge})
             server.Set(sandbox::Items(material, 4));
           server.Set(sandbox::Coins(500));
           player.EnterIsland();
           player.Tap(island::kWarehouse);
           // The rows are filled here and not in send, so that only the upgrade itself meets the
           // trouble. Waiting for each row's icon makes sure that it is met before the next is
           // tapped.
           for (const char* row : {"*[0]", "*[1]", "*[2]"}) {
             player.WaitFor(std::string("BuildUp/ItemsContent/") + row + "/bg/BtnUp");
             player.Tap(std::string("BuildUp/ItemsContent/") + row + "/bg/BtnUp");
             player.WaitFor(std::string("BuildUp/ItemsContent/") + row + "/bg/enoughIcon");
           }
         },
     .trouble = Trouble<protos::FactoryBuildingUpgrade_C>,
     .send =
         [](JourneyPlayer& player) {
           player.Tap("BuildUp/BtnNoCostOrCostEoughUpLevel");
           // The panel goes away even though the upgrade fails in both tests.
           player.WaitUntilGone("BuildUp");
         },
     .refused = {"errorCode=1101", "errorCode:1101"}},
};

class LostRequestJourney : public Journey, public testing::WithParamInterface<Handler> {
 protected:
  // The trouble starts after reach, so that entering the island is not hit by it, and before send,
  // so that the first attempt already fails. The wait at the end lets the failure play out before
  // a test looks at its result.
  void Fail(bool lost) {
    const Handler& handler = GetParam();
    handler.reach(server, player);
    handler.trouble(server, lost);
    handler.send(player);
    player.WaitUntilQuiet();
  }
};

// A request that the network gives up is told of by the network's own notice, so its handler logs
// no error of its own, which would fail the journey.
TEST_P(LostRequestJourney, IsLeftToTheNetworksNotice) {
  Fail(true);
  // Either form of the notice will do: the status text or the TipInPackage view.
  EXPECT_TRUE(player.SeesText("response status code error:500") || player.Sees("TipInPackage"));
}

TEST_P(LostRequestJourney, RefusedIsTheHandlersError) {
  // Announced before the failure, as an error that was not expected fails the journey.
  for (const char* error : GetParam().refused) ExpectError(error);
  Fail(false);
}

// The server keeps the first claim of the free coins, but its reply is slow and then lost; the
// player taps again meanwhile, and the server refuses that claim of the same gift, which a day
// gives once. The first claim's coins must still reach the island.
TEST_F(Journey, ARequestRepeatedWhileItsReplyIsLostStillBringsWhatTheServerKept) {
  player.EnterIsland();
  // Read after entry, so that the difference at the end comes from the claims alone.
  const int coins = server.Coins();
  player.OpenBy("hud_main/Shop", "ShopMallView");
  // A claim that is not a resend waits 5 seconds, while resends and other messages are not held
  // up. The second tap, about 3 seconds after the first, therefore falls while the first reply is
  // still out.
  server.Delay([](const JourneyServer::Send& send) {
    return send.id == protos::ShopMallBuy_C::kId && !send.isResend ? 5.0 : 0.0;
  });
  server.Drop<protos::ShopMallBuy_C>();
  server.ExpectRefusal(sandbox::kLimitReached);
  player.Tap(kFreeCoins);
  player.Wait(3);
  player.Tap(kFreeCoins);
  player.WaitUntilQuiet();

  // The gift counts once for two claims: from 500 coins the server must stand at 700, not 900.
  EXPECT_EQ(server.Coins(), coins + kFreeCoinsAmount);
  // The client's own count must agree, which shows that the lost reply's coins arrived and that
  // the refusal did not take them back.
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
}

// Both tests run for each row, so three handlers make six tests, with names that end in the
// handler's name, such as WarehouseUpgrade.
INSTANTIATE_TEST_SUITE_P(Handlers, LostRequestJourney, testing::ValuesIn(kHandlers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornvale
