#include "activities/update/update_tip_data_module.h"
#include "core/auto_user_info.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/scene/screen.h"
#include "engine/widgets/slider.h"
#include "launch/farm_state_param.h"
#include "launch/loader_bar_ui.h"
#include "launch/states/login_state.h"
#include "protos/farm.h"
#include "protos/gateway.h"
#include "protos/login.h"
#include "protos/login_data.h"
#include "protos/system.h"
#include "services/localization/localization_service.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using testing::HasSubstr;

class LaunchJourney : public Journey {
 protected:
  void LaunchAndAgree() {
    player.Launch();
    player.WaitFor("UserAgreementView");
    player.Tap("UserAgreementView/Confirm");
  }

  int Logins() const {
    return server.Count<protos::LoginByAuth_C>() + server.Count<protos::LoginByToken_C>();
  }

  // Counts the island's announcements that it can be played.
  void CountArrivals() {
    player.prepare = [this] {
      EventSystem::Instance().Listen(LocalMessageType::CC_ENTER_FARMSCENE,
                                     {_listener.get(), [this] { ++arrivals; }});
    };
  }

  int arrivals = 0;

 private:
  struct Listener : RefCounted {};
  Ref<Listener> _listener = MakeRef<Listener>();
};

TEST_F(SmokeJourney, AFirstRunLeadsThroughTheAgreementAndAGuestLoginToTheIsland) {
  player.Launch();
  player.WaitFor("UserAgreementView");
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::GetServerInfo_C>(), 1);
  EXPECT_EQ(server.Count<protos::LoginByAuth_C>(), 0);

  player.Tap("UserAgreementView/Confirm");
  player.WaitUntilGone("UserAgreementView");
  const auto loadingBar = [&] { return player.Find("LoadingView/Slider")->Get<Slider>()->Value(); };
  const float before = loadingBar();
  const std::string percentBefore = player.Reads("LoadingView/Title");
  player.Wait(0.5);
  EXPECT_GT(loadingBar(), before);
  EXPECT_NE(player.Reads("LoadingView/Title"), percentBefore);
  player.Shot("loading");

  player.EnterIsland();
  player.Shot("island");
  EXPECT_FALSE(player.Sees("LoadingView"));
  EXPECT_EQ(server.Only<protos::LoginByAuth_C>()->platformId, 999);
  EXPECT_EQ(server.Count<protos::LoginReqData_C>(), 1);
}

TEST_F(LaunchJourney, TheAgreementsPagesCanBeReadAndItIsAskedOnlyOnce) {
  player.Launch();
  player.Tap("UserAgreementView/Privacy");
  EXPECT_THAT(player.Reads("UserAgreementView/PageText"), HasSubstr("What the server is told"));
  player.Shot("privacy");
  player.Tap("UserAgreementView/CloseButton");
  // The back key leaves a page as its cross does, back on the agreement.
  for (const char* page : {"UserAgreementView/Privacy", "UserAgreementView/Terms"}) {
    player.Tap(page);
    player.WaitFor("UserAgreementView/PageText");
    player.Back();
    player.WaitUntilGone("UserAgreementView/PageText");
    EXPECT_TRUE(player.Sees("UserAgreementView/Confirm")) << page;
  }
  player.EnterIsland();

  player.Launch();
  player.WaitUntil("the second login", [&] { return Logins() == 2; });
}

// A new save speaks the device's language from its first screen on, so that the agreement is read
// before anything is chosen; a language chosen later wins over the device's at every start after.
TEST_F(LaunchJourney, TheFirstScreenSpeaksTheDevicesLanguageUntilOneIsChosen) {
  player.locale = "zh_CN";
  player.Launch();
  player.WaitFor("UserAgreementView");
  player.Wait(1);
  player.Shot("the agreement on a Chinese device");
  EXPECT_THAT(player.Reads("UserAgreementView/Content"), HasSubstr("隐私政策"));
  EXPECT_EQ(player.Reads("UserAgreementView/Confirm"), "同意并开始");
  player.EnterIsland();
  EXPECT_TRUE(player.SeesText("订单"));

  Game::Storage()->ConfigureSave("Language", std::to_string(static_cast<int>(Language::English)));
  player.Restart();
  player.EnterIsland();
  EXPECT_TRUE(player.SeesText("Orders"));
  EXPECT_FALSE(player.SeesText("订单"));
}

TEST_F(LaunchJourney, ASecondRunLogsTheSamePlayerInByATokenThatIsInNoLogOrPreference) {
  std::string log;
  player.settings = "[main]\nLogLevel = 1\n";
  player.prepare = [&] {
    LogListeners().Add({kNoOwner, [&](LogKind, std::string_view line) { log += line; }});
  };
  server.Gateway().collectLogs = true;
  player.EnterIsland();
  const AutoUserInfo first = AutoUserInfo::Load();
  ASSERT_FALSE(first.Token.empty());

  server.Forget();
  player.Restart();
  EXPECT_EQ(server.Only<protos::LoginByToken_C>()->uid, first.UID);
  EXPECT_EQ(server.Count<protos::LoginByAuth_C>(), 0);
  const AutoUserInfo second = AutoUserInfo::Load();
  EXPECT_EQ(second.UID, first.UID);

  player.Quit();
  EXPECT_THAT(log, HasSubstr("登陆成功"));
  int filesWithToken = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(player.DataFolder())) {
    const std::string bytes = file.is_regular_file() ? ReadWholeFile(file).value() : "";
    if (!Contains(bytes, first.Token) && !Contains(bytes, second.Token)) continue;
    ++filesWithToken;
    EXPECT_THAT(file.path().filename().string(), HasSubstr("secret"));
    const auto othersMay = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
    EXPECT_EQ(file.status().permissions() & othersMay, std::filesystem::perms::none);
  }
  EXPECT_EQ(filesWithToken, 1);
  EXPECT_FALSE(Contains(log, first.Token) || Contains(log, second.Token));
}

TEST_F(LaunchJourney, ARejectedTokenFallsBackToTheGuestLogin) {
  player.EnterIsland();
  AutoUserInfo forged = AutoUserInfo::Load();
  forged.Token = "forged";
  forged.Save();

  server.Forget();
  server.ExpectRefusal(sandbox::kBadLogin);
  player.Restart();
  EXPECT_EQ(server.Only<protos::LoginByAuth_C>()->platformId, 999);
  EXPECT_EQ(AutoUserInfo::Load().UID, forged.UID);
  EXPECT_NE(AutoUserInfo::Load().Token, forged.Token);
}

// Else the loading screen would wait for ever, with nothing to tap.
TEST_F(LaunchJourney, ALoginThatFailsEveryWayOffersToTryAgain) {
  player.EnterIsland();
  server.Answer<protos::LoginByToken_C>(500);
  server.Answer<protos::LoginByAuth_C>(500);
  player.Quit();
  player.Launch();
  player.WaitUntil("the offer", [&] { return player.SeesText("The server cannot be reached"); });
  player.Shot("login_failed");
  player.Tap(ScreenPoint{274, 892});
  player.Back();
  player.Wait(1);
  ASSERT_TRUE(player.SeesText("The server cannot be reached")) << "a tap beside or back keeps it";

  player.Tap("Tip/MainBtn");
  player.EnterIsland();
  EXPECT_EQ(server.Count<protos::LoginByToken_C>(), 2);
}

TEST_F(LaunchJourney, AReturnToTheLoginFetchesThePlayersDataAgain) {
  CountArrivals();
  player.EnterIsland();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  player.EnterIsland();
  EXPECT_EQ(server.Count<protos::LoginReqData_C>(), 2);
  // The modules that the return emptied are told of the new login as well.
  EXPECT_EQ(server.Count<protos::SystemConfig_C>(), 2);
  EXPECT_EQ(arrivals, 2);
}

// The second return comes while the island loads, and the batch that the first login asked for
// arrives while the third is under way: it belongs to a login that is over, and nobody takes it.
TEST_F(LaunchJourney, AReplyToALoginThatIsOverIsNotHandledAfterAReturnToTheLogin) {
  player.EnterIsland();
  server.Hold<protos::LoginReqData_C>();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitUntil("the batch is asked for again",
                   [&] { return server.Count<protos::LoginReqData_C>() == 2; });
  server.Hold<protos::LoginByToken_C>();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitUntil("the third login", [&] { return server.Count<protos::LoginByToken_C>() == 2; });
  server.Release();
  player.EnterIsland();

  EXPECT_EQ(server.Count<protos::LoginReqData_C>(), 3);
}

// The loading screen's closing plays on by itself; what it was to do for the island it opened onto
// goes with that island.
TEST_F(LaunchJourney, AReturnToTheLoginAsTheLoadingScreenOpensOntoTheIslandLeavesNoFlightBehind) {
  player.EnterIsland();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitUntil("the loading screen opens onto the island", [] {
    const Handle<Node> screen = Node::FindInScene("loginBg");
    const Handle<Animator> animator = screen ? screen->Get<Animator>() : nullptr;
    return animator && animator->State() == "NewLoading04";
  });
  GameApp::Instance()->activeState(ClientState::STATE_LOGIN);
  player.Wait(2);
  player.EnterIsland();
}

// The login's reply comes as the game returns to the login again: the island that it would lead to
// is not built on what the return clears away, and the next login leads there instead.
TEST_F(LaunchJourney, ALoginThatAReturnToTheLoginOvertakesLeadsNowhere) {
  player.EnterIsland();
  server.Hold<protos::LoginByToken_C>();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitUntil("the login", [&] { return server.Count<protos::LoginByToken_C>() == 1; });
  server.Release();
  GameApp::Instance()->activeState(ClientState::STATE_LOGIN);
  player.EnterIsland();
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::LoginByToken_C>(), 2);
}

// The modules hear of a login over some frames, and a return to the login that clears them
// meanwhile ends that: the rest ask nothing for the login that is over, and all hear of the next.
TEST_F(LaunchJourney, AReturnToTheLoginWhileTheModulesHearOfTheLoginStopsThem) {
  player.EnterIsland();
  server.Forget();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitUntil("the modules hear of the login",
                   [&] { return server.Count<protos::SystemConfig_C>() == 1; });
  GameApp::Instance()->activeState(ClientState::STATE_LOGIN);
  player.EnterIsland();
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::SystemConfig_C>(), 2);
  // The orders' module hears only of the login that goes on.
  EXPECT_EQ(server.Count<protos::GetFeedOrders_C>(), 1);
}

// Two logins at once would each take the other's token.
TEST_F(LaunchJourney, ASecondReturnToTheLoginBeforeTheFirstHasLoggedInLogsInOnce) {
  player.EnterIsland();
  server.Forget();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  GameApp::Instance()->QuitGameToLogin(true);
  player.EnterIsland();
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::LoginByToken_C>(), 1);
}

TEST_F(LaunchJourney, ANewAccountArrivesOnce) {
  CountArrivals();
  server.Rewrite<protos::LoginByAuth_C>([](protos::Common_response_S& response) {
    const auto login = protos::Parse<protos::Login_S>(*response.data->info);
    login->isNewAccount = true;
    response.data->info = protos::Serialize(*login);
  });
  player.EnterIsland();
  EventSystem::Instance().Dispatch(LocalMessageType::StoryVideoView_PlayEnd);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(LaunchJourney, TheIslandOpensEvenWithoutALoadingScreen) {
  CountArrivals();
  LaunchAndAgree();
  player.WaitUntil("the island's views", [] { return LoginState::LoginIsOver(); });
  LoaderBarUI::DestroyLoaderBar();
  player.EnterIsland();
  EXPECT_EQ(arrivals, 1);
}

TEST_F(LaunchJourney, MaintenanceCountsDownAndThenAsksAgain) {
  server.Gateway().maintenanceUntil = server.Now() + 90'000;
  player.Launch();
  player.Wait(1);
  const std::string atFirst = player.Reads("VersionTip/Describe");
  player.Shot("maintenance");
  player.Wait(80);
  EXPECT_NE(player.Reads("VersionTip/Describe"), atFirst);
  EXPECT_EQ(server.Sends(protos::GetServerInfo_C::kId).size(), 1);
  EXPECT_EQ(Logins(), 0);

  player.EnterIsland();
  EXPECT_EQ(server.Sends(protos::GetServerInfo_C::kId).size(), 2);
  EXPECT_FALSE(player.Sees("VersionTip"));
}

// The restart is the way out of a wait that ended early; the countdown must not restart the game
// that has gone on since.
TEST_F(LaunchJourney, TheMaintenanceRestartButtonEndsTheCountdownForGood) {
  server.Gateway().maintenanceUntil = server.Now() + 60'000;
  CountArrivals();
  player.Launch();
  player.WaitFor("VersionTip/MainBtn");
  server.Gateway().maintenanceUntil = server.Now();
  player.Tap("VersionTip/MainBtn");
  player.WaitFor("UserAgreementView", 5);
  EXPECT_EQ(server.Sends(protos::GetServerInfo_C::kId).size(), 2);

  player.EnterIsland();
  player.Wait(70);
  EXPECT_TRUE(player.IslandIsPlayable());
  EXPECT_FALSE(player.Sees("LoginView"));
  EXPECT_EQ(server.Sends(protos::GetServerInfo_C::kId).size(), 2);
  EXPECT_EQ(Logins(), 1);
  EXPECT_EQ(arrivals, 1);
}

// The game's own popups cannot open before the download, so the launch's notice speaks alone.
TEST_F(LaunchJourney, AGatewayInTroubleIsToldOfByTheLaunchsOwnNotice) {
  server.Answer<protos::GetServerInfo_C>(500);
  player.Launch();
  player.Wait(2);
  EXPECT_TRUE(player.SeesText("The server cannot be reached"));
  EXPECT_FALSE(player.SeesText("response status code error"));
  EXPECT_EQ(Logins(), 0);
}

TEST_F(LaunchJourney, AForcedUpdateOffersTheStoreAndGoesNoFurther) {
  server.Gateway().forceUpdate = true;
  player.Launch();
  EXPECT_THAT(player.Reads("VersionTip/Describe"), HasSubstr("new version"));
  player.Shot("forced");
  player.Tap("VersionTip/=Update/..");
  EXPECT_THAT(ReadWholeFile(player.DataFolder() / "phone" / "store.jsonl").value_or(""),
              HasSubstr("market://details?id="));
  player.Wait(20);
  EXPECT_FALSE(player.Sees("UserAgreementView"));
  EXPECT_EQ(Logins(), 0);
}

TEST_F(LaunchJourney, APassedUpdateDeadlineHoldsTheLogin) {
  server.Gateway().updateMustTime = server.Now() - 1;
  player.Launch();
  player.Tap("TipsMandatoryUpdateView/ConfirmBtn");
  player.Back();
  player.Wait(20);
  EXPECT_TRUE(player.Sees("TipsMandatoryUpdateView"));
  EXPECT_EQ(Logins(), 0);
}

TEST_F(LaunchJourney, AnUpdateIsSuggestedOnceAndRequiredWhenItsTimeComes) {
  server.Gateway().updateWeakTime = server.Now();
  server.Gateway().updateMustTime = server.Now() + 60'000;
  server.Gateway().updateReward = "0_1_500|1_1001_3";
  player.EnterIsland();
  const auto prompts = GameApp::Resolve<UpdateTipDataModule>();
  EXPECT_TRUE(prompts->IsNeedUpdate());
  EXPECT_EQ(player.Reads("TipsMandatoryUpdateView_1/content1"), "500");
  player.Wait(1);
  player.Tap("TipsMandatoryUpdateView_1/LaterBtn");
  EXPECT_FALSE(prompts->IsNeedUpdate());
  EXPECT_FALSE(player.Sees("TipsMandatoryUpdateView"));
  player.WaitFor("TipsMandatoryUpdateView");
}

// Before the download is over there is no screen to fade out. The check that the restart gave up
// is over: its server info, answered after all, leads to no second login.
TEST_F(LaunchJourney, ARestartTakenBeforeTheDownloadGoesBackToTheLoginQuietlyAndLogsInOnce) {
  server.CutLine(0);
  server.CutLine(1);
  player.Launch();
  player.WaitFor("Tip", 30);
  // Long enough for the restart's request not to be taken for a repeat of the first.
  player.Wait(6);
  server.Mend();
  player.Tap("Tip/MainBtn");
  player.EnterIsland();
  player.Wait(5);
  player.WaitUntilQuiet();

  EXPECT_GE(server.Sends(protos::GetServerInfo_C::kId).size(), 2);
  EXPECT_EQ(Logins(), 1);
  EXPECT_EQ(server.Count<protos::LoginReqData_C>(), 1);
}

TEST_F(LaunchJourney, WithNoServerThePlayerIsToldSo) {
  server.CutLine(0);
  server.CutLine(1);
  player.Launch();
  player.WaitFor("Tip", 30);
  player.Shot("no_server");
  // The gateway is asked again and again, and meanwhile the player is offered a restart.
  EXPECT_TRUE(player.SeesText("The connection is unsteady. Restart the game?"));
  EXPECT_EQ(Logins(), 0);
}

TEST_F(LaunchJourney, AnUnreadableServerInfoShowsATipThatQuits) {
  ExpectError("malformed GetServerInfo_S");
  server.Rewrite<protos::GetServerInfo_C>(
      [](auto& response) { response.data->info = protos::Bytes{0xff}; });
  player.Launch();
  player.Tap("Tip/MainBtn");
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(LaunchJourney, AnUpdateWithoutAnAddressShowsATip) {
  server.Gateway().hotUpdateVersion = "1.0.0.1";
  server.Gateway().downloadAddress.clear();
  player.Launch();
  player.WaitFor("Tip", 5);
}

TEST_F(LaunchJourney, ADeveloperPicksAServerAndWaitsOutItsMaintenance) {
  player.settings = "[main]\ndebug = true\n";
  LaunchAndAgree();
  player.WaitFor("LoginView");
  player.Wait(1);
  player.Tap("LoginView/ServerBtn");
  player.Tap("SelectServerView/=Sandbox/..");
  player.Wait(1);
  player.Tap("SelectServerView/btn_select");
  player.Tap("LoginView/inpitId");
  player.Type("mira");
  server.Gateway().maintenanceUntil = server.Now() + 10'000;
  player.Tap("LoginView/loginBtn1");
  player.WaitFor("MaintainView");
  EXPECT_EQ(Logins(), 0);
  const Handle<Node> countdown = player.Find("MaintainView/Describe");

  player.EnterIsland();
  ASSERT_TRUE(countdown);
  EXPECT_FALSE(countdown->ActiveSelf());
  EXPECT_EQ(server.Only<protos::LoginByAuth_C>()->id, "mira");
  EXPECT_EQ(server.Only<protos::LoginByAuth_C>()->selectAbVersion, 1);
}

TEST_F(LaunchJourney, TheLegalAndSupportViewsLeadWhereTheySay) {
  player.settings = "[web]\nsupport_mail = help@thornvale.test\n";
  player.EnterIsland();
  const auto show = [&](const std::string& view) {
    OpenView(view);
    player.Wait(1);
  };
  show("AboutGameView");
  // The pages read as they do on the agreement before the first login.
  player.Tap("AboutGameView/Privacy");
  EXPECT_EQ(player.Reads("AgreementView/TitleText"), Game::Localize("UI_SET_UserAgreement"));
  player.Back();
  player.WaitUntilGone("AgreementView");
  player.Tap("AboutGameView/Deletion");
  player.Wait(1);
  player.Tap("AccountDeletionView/Continue");
  EXPECT_EQ(player.Reads("AgreementView/TitleText"), "Deleting your account");
  player.Wait(1);
  player.Tap("AgreementView/ClostBtn");
  player.Tap("AccountDeletionView/Cancel");

  show("OfficeSupport");
  player.Tap("OfficeSupport/CancelBtn");
  EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("mailto:help@thornvale.test"));
  player.Tap("OfficeSupport/CloseBtn");

  show("PrivacyView");
  EXPECT_FALSE(player.Sees("PrivacyView/PreBtn"));
  player.Tap("PrivacyView/NextBtn");
  player.Tap("PrivacyView/NextBtn");
  EXPECT_THAT(player.Reads("PrivacyView/privacyContent"), HasSubstr("No warranty"));
  EXPECT_FALSE(player.Sees("PrivacyView/NextBtn"));
  player.Tap("PrivacyView/closeBtn");

  show("DownloadView");
  player.Tap("DownloadView/DownloadOk");
  show("InstanceFunctionView");
  EXPECT_FALSE(player.Sees("InstanceFunctionView/Map"));
  show("MovieView");
  EXPECT_EQ(player.Find("MovieView/Up")->AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace thornvale
