#include <cstdint>
#include <cstdlib>
#include <string>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/score/elf_temple_data_module.h"
#include "core/client_state.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "protos/login.h"
#include "sandbox/come_back.h"
#include "sandbox/rules/assets.h"
#include "tests/support/album.h"
#include "tests/support/broken_update.h"
#include "tests/support/building_editor.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/login_popups.h"
#include "tests/support/merge_board.h"
#include "tests/support/mine_grid.h"
#include "tests/support/monkey.h"
#include "tests/support/running_activity.h"
#include "tests/support/task_window.h"
#include "tests/support/willow_isle.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

class MonkeyJourney : public Journey {
 protected:
  void SetUp() override {
    for (const char* error : Monkey::kErrorsByDesign) AllowError(error);
    // The monkey itself holds these to its launches with a broken download.
    for (const char* error : BrokenUpdate::kErrors) AllowError(error);
  }
  // Logs in at level 30 three days on, when the spirit temple and the come-back gift both come
  // among the login's popups.
  void EnterWithTheTempleAndTheComeBackGift() {
    server.SetLevel(30);
    server.Arrange([](sandbox::Player& farmer) {
      farmer.Part<sandbox::ComeBack>().waiting = 1;
      farmer.MoveClockOn(3 * sandbox::kDayMs);
    });
    player.EnterIsland();
  }
};

double FromEnvironment(const char* name, double fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stod(value) : fallback;
}

// A short fixed game by default; ./check monkey plays longer ones of the seed it is given.
TEST_F(MonkeyJourney, RandomPlayOnABadNetworkBreaksNothing) {
  const auto seed = static_cast<uint64_t>(FromEnvironment("THORNVALE_MONKEY_SEED", 1));
  const auto actions = static_cast<int>(FromEnvironment("THORNVALE_MONKEY_ACTIONS", 250));
  Monkey(player, server, seed, FromEnvironment("THORNVALE_MONKEY_TROUBLE", 1),
         static_cast<int>(FromEnvironment("THORNVALE_MONKEY_LEVEL", 0)))
      .Play(actions);
}

// Where every feature is open: the modes, the other islands and the battles.
TEST_F(MonkeyJourney, RandomPlayWithEveryFeatureOpenBreaksNothing) {
  Monkey(player, server, 2, 1, 30).Play(250);
}

// A login falls quiet for a moment before it hands the island over, which a settle waits out
// when the game goes back to its login of itself after the island was found.
TEST_F(MonkeyJourney, SettlesOnTheIslandOfALoginThatBeganMeanwhile) {
  player.EnterIsland();
  Monkey monkey(player, server, 1);
  Timer::OpenOneTimerWithSecond(
      0.1f, {kNoOwner, [](const Payload&) { GameApp::Instance()->QuitGameToLogin(true); }});
  monkey.Settle();
  EXPECT_TRUE(JourneyPlayer::IslandIsPlayable());
}

// The editor asks at back whether to keep a change, and back shuts the question again: the settle
// goes round that circle no more than once, and leaves by the question's answers.
TEST_F(MonkeyJourney, LeavesAPanelWhoseBackAsksAQuestionThatBackShuts) {
  constexpr Vec2i kScarecrow{27, 140};
  player.EnterIsland();
  EnterBuildingEditor(player);
  player.Tap("dialog_edit/ModeBtns/clearModeBtn");
  player.Wait(0.3);
  player.Tap(PictureOf(kScarecrow));
  player.WaitFor("dialog_edit/batchBtnPanel/batchConfirm");
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(UIManager::Instance()->IsOpened("dialog_edit"));
}

// Away from home the settle takes the way home, which a page of text over the mail hides until its
// close button, named otherwise than the others, shuts it.
TEST_F(MonkeyJourney, LeavesAPageOfTextOverTheMailOnAnotherIsland) {
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) { lantern_cove::Runs(farmer); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  lantern_cove::SailThere(player);
  player.WaitUntilQuiet();
  CloseTheLoginPopups(player);
  player.Tap("CommonView/MailBtn");
  player.WaitFor("MailView/BtnSupport");
  player.Tap("MailView/BtnSupport");
  player.WaitFor("AgreementView/ClostBtn");
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(UIManager::Instance()->IsOpened("AgreementView"));
}

// An island reached from another, in a state of its own, is left by the same way home.
TEST_F(MonkeyJourney, ComesHomeFromAnIslandReachedFromAnother) {
  willow_isle::SailOnFromWillow(player, server, 104001);
  ASSERT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE2));
  Monkey(player, server, 1).Settle();
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
}

// Off the island the back key does nothing, and a skill taken in hand on the merge board hides the
// board's way home: the settle puts the skill away at its icon, as a player does, and leaves the
// board by its own button.
TEST_F(MonkeyJourney, PutsAwayAMergeSkillAndLeavesTheBoard) {
  constexpr int kAcorn = 4308101;
  constexpr int kSwap = 43015002;
  ArrangeMergeGame(server, {{15, 15, kAcorn}, {16, 16, kAcorn}}, 20);
  server.Give(sandbox::Items(kSwap, 1));
  player.EnterIsland();
  EnterTheRunningMergeGame(player);
  player.OpenBy("MergeGameMainView/SkillItem2/icon", "MergeGameUseSkillView");
  player.Tap(Vec2i(15, 15));
  Monkey(player, server, 1).Settle();
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  EXPECT_EQ(server.Stock(kSwap), 1);
}

// The developer's commands are answered to the command tool, and the running game hears of the days
// and the level that they moved on with its next reply, which the settle waits for.
TEST_F(MonkeyJourney, SettlesOnTheDaysAndTheLevelThatTheDevelopersCommandsMovedOn) {
  server.ListAsDeveloper();
  player.EnterIsland();
  player.WaitUntilQuiet();
  Monkey monkey(player, server, 1);
  server.Command({"days 3", "level 3"});
  monkey.Settle();
  EXPECT_EQ(player.Reads("hud_main/LevelValue"), "3");
}

// The score ladder that greets the player after a login shows over the toasts, and the main tasks
// wait for the login's chain of popups to end: the settle closes it before it compares them.
TEST_F(MonkeyJourney, LeavesTheLoginsPopupThatHoldsTheTasksBack) {
  constexpr char kSanctuary[] = "AdorablePetSanctuaryView";
  server.SetLevel(2);
  server.Arrange([](sandbox::Player& farmer) {
    const auto term = RunAlone(farmer, 34, 3401);
    term->giftGroupId = 3401;
    term->scoreID = 43040012;
    term->termIds = "340101";
  });
  player.EnterIsland();
  player.WaitFor(std::string(kSanctuary) + "/ExpText");
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(UIManager::Instance()->IsOpened(kSanctuary));
}

// The apples of the tree, collected as the come-back gift closes, show over the island before the
// login's next popup: the chain waits for their reward to go, and the main tasks wait for the
// chain.
TEST_F(MonkeyJourney, LeavesTheRewardThatHoldsTheLoginsPopupsBack) {
  constexpr char kGift[] = "LeaveReturnRewardView/BuyBtn";
  server.SetLevel(30);
  server.Arrange([](sandbox::Player& farmer) { farmer.Part<sandbox::ComeBack>().waiting = 1; });
  player.EnterIsland();
  player.WaitFor(kGift, 30);
  player.Tap(kGift);
  player.Tap("BuildingGiftTag/GiftTagParent/GiftButton");
  player.WaitFor("RewardView/confirmBtn");
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(UIManager::Instance()->IsOpened("RewardView"));
}

// The elf temple's reward is still to collect when the temple closes by itself, and the login's
// chain waits behind it. Its coins take a second to fly, and the chain walks on to the come-back
// gift only a moment after: the settle waits for the gift, and closes it, before it compares the
// main tasks that the chain holds back.
TEST_F(MonkeyJourney, WaitsForTheLoginsPopupThatFollowsTheRewardThatHeldItBack) {
  constexpr char kTemple[] = "ElfTempleView";
  EnterWithTheTempleAndTheComeBackGift();
  player.WaitFor(kTemple, 30);
  OpenView("RewardView", RewardModule(AssetsEntry::OfCurrency(CurrencyType::Co, 10)));
  Game::UI()->CloseView(kTemple);
  player.WaitFor("RewardView/confirmBtn");
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(Injected<IEnterGamePopupImpl>()->IsPopped());
}

// The HUD opens the spirit temple when its score bar fills, which may be between two popups of the
// login's chain: the chain's next popup waits for the temple to close, though the temple is not the
// chain's own popup of the moment, and the settle closes it.
TEST_F(MonkeyJourney, LeavesTheTempleThatOpensBetweenTheLoginsPopups) {
  constexpr char kTemple[] = "ElfTempleView";
  constexpr char kGift[] = "LeaveReturnRewardView";
  EnterWithTheTempleAndTheComeBackGift();
  player.WaitFor(std::string(kTemple) + "/ExpText", 30);
  Game::UI()->CloseView(kTemple);
  player.WaitFor(std::string(kGift) + "/BuyBtn", 30);
  Game::UI()->CloseView(kGift);
  OpenView(kTemple);
  player.WaitFor(std::string(kTemple) + "/ExpText");
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(UIManager::Instance()->IsOpened(kTemple));
  EXPECT_FALSE(Injected<IEnterGamePopupImpl>()->IsPopped());
}

// Gives the spirit temple's score when the temple first closes, and lets the client hear of it.
struct ScoreAfterTheTemple : RefCounted, EventObserver {
  explicit ScoreAfterTheTemple(JourneyServer& server) : server(server) {}
  void handleEvent(const EventObject& event) override {
    if (granted || !event.m_eventData.Is<std::string>() ||
        event.m_eventData.Get<std::string>() != "ElfTempleView")
      return;
    granted = true;
    const int scoreItem = Injected<ElfTempleDataModule>()->scoreID;
    server.Arrange(
        [=](sandbox::Player& farmer) { sandbox::Grant(farmer, sandbox::Items(scoreItem, 400)); });
    NetManager::Post(protos::LoginLog_C());
  }
  JourneyServer& server;
  bool granted = false;
};

// Score that fills a level of the spirit temple after back has closed it, while the login's popups
// go on, has the HUD open the temple anew, which plays the levels passed and answers its close
// button only once they are paid: when no button is left to try, the settle presses back again,
// though the screen looks like the one where back was pressed before.
TEST_F(MonkeyJourney, LeavesTheTempleThatReopensAfterBackClosedIt) {
  constexpr char kTemple[] = "ElfTempleView";
  EnterWithTheTempleAndTheComeBackGift();
  player.WaitFor(std::string(kTemple) + "/ExpText", 30);
  const auto score = MakeRef<ScoreAfterTheTemple>(server);
  Game::Event().subscribeEvent(LocalMessageType::EVENT_CLOSE_VIEW, score.get());
  Monkey(player, server, 1).Settle();
  Game::Event().unsubscribeEvent(LocalMessageType::EVENT_CLOSE_VIEW, score.get());
  EXPECT_TRUE(score->granted);
  EXPECT_FALSE(UIManager::Instance()->IsOpened(kTemple));
}

// Back in the mine does nothing while the miner digs, and its end button leaves once it is done.
TEST_F(MonkeyJourney, LeavesTheMineThatBackFoundDigging) {
  player.EnterIsland();
  PutTheTaskWindowAway(player);
  player.Tap(PictureOf(island::kMine));
  player.WaitFor("RoleMineSelectLayerView/GridRoot/*[0]/Bg");
  player.Tap("RoleMineSelectLayerView/GridRoot/*[0]/Bg");
  player.WaitFor(mine_grid::Cell({0, 0}));
  player.WaitUntilQuiet();
  const MinePoint aboveTheEntrance{2, 1};
  player.Tap(mine_grid::Cell(aboveTheEntrance));
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(UIManager::Instance()->IsOpened("RoleMineView"));
}

// The photos that a pack turns over lie on the toasts, over a photo of the album shown large, which
// back shuts and a tap beside cannot reach: back goes on to the photo, its page and the album.
TEST_F(MonkeyJourney, LeavesTheAlbumUnderThePhotosThatAPackTurnsOver) {
  album::Runs(server);
  album::Open(player);
  album::OpenTheFirstPhotoLarge(player);
  server.Arrange([](sandbox::Player& farmer) {
    sandbox::Grant(farmer, sandbox::Asset{album::kCardPack, album::kSmallPack, 1});
  });
  player.Sync();
  player.WaitFor("JouneryPhotoPackageRewardView/confirmBtn", 10);
  player.Tap("JouneryPhotoPackageRewardView/confirmBtn");
  player.WaitFor("JouneryPhotosRewardView", 5);
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(UIManager::Instance()->IsOpened("JouneryPhotosMainView"));
}

// The choice of heroes for the seeds' slots shows its tips, which back puts away; its cancel then
// shuts it, and the slot's button opens it again: the settle does not go round that circle.
TEST_F(MonkeyJourney, LeavesTheSeedsUnderAHeroChoiceThatTheSlotsButtonReopens) {
  server.SetLevel(30);
  player.EnterIsland();
  player.Tap(island::kPlotA);
  player.WaitFor("BuildingCardSlotView/RightRoot/*[0]/mainBtn");
  player.Tap("BuildingCardSlotView/RightRoot/*[0]/mainBtn");
  player.WaitFor("BuildingCardSlotSelectView/BuildingCardSlotSelectTipsView");
  Monkey(player, server, 1).Settle();
  EXPECT_FALSE(UIManager::Instance()->IsOpened("DialogFarmCropsPlant"));
}

}  // namespace
}  // namespace thornvale
