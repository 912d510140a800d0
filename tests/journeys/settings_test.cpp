#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/auto_user_info.h"
#include "core/game.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/scene/screen.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "protos/gift.h"
#include "protos/story.h"
#include "protos/user.h"
#include "sandbox/guide.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/server.h"
#include "services/platform/third_login.h"
#include "services/sound/sound_service.h"
#include "tests/support/back_steps.h"
#include "tests/support/flying_drops.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"

namespace thornvale {
namespace {

class SettingsJourney : public Journey {
 protected:
  void OpenSettings() {
    player.Tap("hud_main/yuan");
    player.Tap("SettingToggleView/SettingToggle");
    player.Tap("SettingAllView/BtnSystem");
    player.WaitFor("SettingView/AccountSettingRoot");
  }
  std::string NameTyped() {
    return player.Find("SettingView/InputField")->Get<InputField>()->GetText();
  }
  int Caret() { return player.Find("SettingView/InputField")->Get<InputField>()->CaretPosition(); }
  std::string NameOnServer() {
    return server.Look([](sandbox::Player& farmer) { return sandbox::Profile(farmer).name; });
  }
  // Empties the name field and types into it.
  void TypeName(const std::string& name) {
    player.Tap("SettingView/InputField");
    player.PressKey(Key::End);
    player.PressKey(Key::Backspace, 12);
    player.Type(name);
  }
  // At once, as a blind click, where the picture is even while the settings' veil lies over it.
  ScreenPoint ThePicture() {
    const Vec2 centre = screen_search::ScreenCentre(player.Find("hud_main/yuan"));
    return {centre.x, centre.y};
  }
  void Rename(const std::string& name) {
    TypeName(name);
    player.Tap("SettingView/Btn");
    player.WaitUntilQuiet();
  }
  // After a free rename to "Mira", the name typed since is turned down at its price by `turnDown`:
  // the field shows the saved name again, the close of the settings asks nothing, and the server
  // keeps "Mira".
  void TurnDownTheTypedNamesPrice(const std::function<void()>& turnDown) {
    player.Tap("SettingView/Btn");
    player.WaitFor("PopupTipPriceAssets/CancelBtn");
    turnDown();
    player.WaitUntilGone("PopupTipPriceAssets");
    player.WaitUntilQuiet();
    EXPECT_EQ(NameTyped(), "Mira");
    player.Tap("SettingView/closeBtn");
    player.WaitUntilGone("SettingView");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("PopupTipPriceAssets"));
    EXPECT_EQ(server.Count<protos::Rename_C>(), 1);
    EXPECT_EQ(NameOnServer(), "Mira");
  }
};

TEST_F(SettingsJourney, TheHubsTabsOpenTheirViewsInsideIt) {
  player.EnterIsland();
  player.Tap("hud_main/yuan");
  player.WaitFor("AccountSelectHeadIconView/Root");
  player.Tap("SettingToggleView/EmailToggle");
  player.WaitFor("MailView/NoMail");
  EXPECT_FALSE(player.Sees("AccountSelectHeadIconView"));
  EXPECT_FALSE(player.Sees("MailView/BtnClose"));
  player.Tap("SettingToggleView/SettingToggle");
  player.WaitFor("SettingAllView/BtnSystem");
  player.Shot("settings menu");
  // The tabs stand in one column of one width.
  for (const char* tab : {"HeadToggle", "FrameToggle", "EmailToggle"}) {
    EXPECT_EQ(ScreenRect(player.Find(std::string("SettingToggleView/") + tab)).width,
              ScreenRect(player.Find("SettingToggleView/SettingToggle")).width)
        << tab;
  }
  EXPECT_EQ(player.Reads("SettingAllView/DID"), "DID:" + std::to_string(server.Uid()));
  player.Back();
  player.WaitUntilGone("SettingToggleView");
  EXPECT_FALSE(player.Sees("SettingAllView"));
}

// A tap beside the settings shuts them with the page of the tab that stands in them, as their
// close and the back key do, not the page alone: the empty frame would stay over the island and
// take the next tap, on the player's picture among others, for one beside it.
TEST_F(SettingsJourney, ATapBesideTheSettingsShutsThemWithTheirPage) {
  player.UseASmallLaptopsWindow();
  player.EnterIsland();
  const struct {
    const char* tab;
    const char* page;
  } kTabs[] = {{"HeadToggle", "AccountSelectHeadIconView/Root"},
               {"EmailToggle", "MailView/NoMail"},
               {"SettingToggle", "SettingAllView/BtnSystem"}};
  for (const auto& [tab, page] : kTabs) {
    SCOPED_TRACE(tab);
    player.Tap("hud_main/yuan");
    player.Tap(std::string("SettingToggleView/") + tab);
    player.WaitFor(page);
    player.Wait(1);
    // The player's picture shows beside the frame, under its veil.
    player.Click(ThePicture());
    player.WaitUntilGone("SettingToggleView");
    EXPECT_FALSE(player.Sees(page));
  }
  // Renamed, then closed by its cross, the settings' page leaves the menu of the hub beneath it,
  // and a tap on the picture at once, with the word of the save still up, shuts the whole hub.
  OpenSettings();
  Rename("Wren");
  player.Tap("SettingView/closeBtn");
  player.WaitFor("CommentView/starsParentNode");
  player.Tap("CommentView/closeBtn");
  player.WaitUntilGone("CommentView");
  ASSERT_TRUE(player.SeesText(Game::Localize("tip_farm_edit_saveSuccess")));
  player.Click(ThePicture());
  player.WaitUntilGone("SettingToggleView");
  EXPECT_FALSE(player.Sees("SettingAllView"));
  player.Tap("hud_main/yuan");
  player.WaitFor("AccountSelectHeadIconView/Root");
}

// The settings' buttons that write to us start a mail to the support address, and without one the
// menu and the settings popup do not offer them: they opened the support page, as the button
// beside them does.
TEST_F(SettingsJourney, TheSettingsOfferToWriteToUsOnlyWhereThereIsAnAddress) {
  const std::pair<const char*, const char*> kMailButtons[] = {
      {"SettingAllView/BtnEmailUs", "SettingAllView/BtnSystem"},
      {"SettingView/emailBtn", "SettingView/supportBtn"},
      {"SettingView/OfficialHelp", "SettingView/supportBtn"}};
  const auto openOn = [this](const std::string& button) {
    player.Tap("hud_main/yuan");
    player.Tap("SettingToggleView/SettingToggle");
    player.WaitFor("SettingAllView/BtnSystem");
    if (button.starts_with("SettingView/")) player.Tap("SettingAllView/BtnSystem");
    player.WaitFor(button);
    player.Wait(1);
  };
  const auto closeAll = [this] {
    while (player.Sees("SettingToggleView")) player.Back();
  };
  player.EnterIsland();
  for (const auto& [mail, beside] : kMailButtons) {
    openOn(beside);
    player.Shot(std::string("without ") + (std::strchr(mail, '/') + 1));
    EXPECT_FALSE(player.Sees(mail)) << mail;
    closeAll();
  }

  player.settings = "[web]\nsupport_mail = help@thornvale.test\n";
  player.Restart(60);
  player.EnterIsland();
  size_t written = 0;
  for (const auto& [mail, beside] : kMailButtons) {
    openOn(mail);
    player.Tap(mail);
    EXPECT_EQ(Device::OpenedUrls(),
              std::vector<std::string>(++written, "mailto:help@thornvale.test"))
        << mail;
    EXPECT_FALSE(player.Sees("AgreementView")) << mail;
    closeAll();
  }
}

// The support page is a few lines: its window is as tall as they are, where a wide empty band lay
// under them. A long page, as the privacy policy, keeps the window's full height and scrolls in it.
TEST_F(SettingsJourney, APagesWindowIsAsTallAsItsTextUpToAFullWindow) {
  constexpr float kMostUnderTheText = 140;
  constexpr float kFullWindow = 820;
  const auto window = [this] { return ScreenRect(player.Find("AgreementView/Panel")); };
  player.EnterIsland();
  OpenSettings();
  player.Tap("SettingView/supportBtn");
  player.WaitFor("AgreementView/Content");
  player.Wait(1);
  player.Shot("support page");
  // The screen's heights count from its foot.
  const float textFoot = ScreenRect(player.Find("AgreementView/Content")).y;
  EXPECT_LT(textFoot - window().y, kMostUnderTheText);
  while (player.Sees("AgreementView")) player.Back();
  while (player.Sees("SettingToggleView")) player.Back();

  OpenView("AboutGameView");
  player.Tap("AboutGameView/Privacy");
  player.WaitFor("AgreementView/Content");
  player.Wait(1);
  player.Shot("privacy page");
  EXPECT_NEAR(window().height, kFullWindow, 1);
  EXPECT_GT(ScreenRect(player.Find("AgreementView/Page")).height,
            ScreenRect(player.Find("AgreementView/Viewport")).height);
}

// The veil that dims the screen under the settings covers all of it, with no strip at the left
// edge dimmed less than the rest; the mail, a tab inside their frame, adds none of its own, which
// would lie over the frame, and alone it has its own.
TEST_F(SettingsJourney, ATabsVeilCoversTheWholeScreen) {
  const auto expectOneWholeVeil = [] {
    const std::vector<Handle<Node>> veils = screen_search::FindAll("[Mask]");
    ASSERT_EQ(veils.size(), 1u);
    const Rect rect = ScreenRect(veils.front());
    EXPECT_EQ(Vec2(rect.x, rect.y), Vec2(0, 0)) << veils.front()->Parent()->name;
    EXPECT_EQ(Vec2(rect.width, rect.height), Screen::Size()) << veils.front()->Parent()->name;
  };
  player.EnterIsland();
  player.Tap("hud_main/yuan");
  player.Tap("SettingToggleView/EmailToggle");
  player.WaitFor("MailView/NoMail");
  player.Wait(1);
  player.Shot("mail tab");
  expectOneWholeVeil();
  player.Back();
  player.WaitUntilGone("SettingToggleView");
  player.Tap("CommonView/MailBtn");
  player.WaitFor("MailView/NoMail");
  player.Wait(1);
  expectOneWholeVeil();
}

// The settings are one window: their column of tabs and each tab's page stand inside their frame,
// where the tabs stuck out at the left of the page's window, over the HUD.
TEST_F(SettingsJourney, TheTabsAndEachTabsPageStandInsideTheSettingsFrame) {
  player.EnterIsland();
  player.Tap("hud_main/yuan");
  player.WaitFor("AccountSelectHeadIconView/Root");
  const Rect frame = ScreenRect(player.Find("SettingToggleView/Frame"));
  const auto expectInside = [&frame](const Handle<Node>& node) {
    const Rect rect = ScreenRect(node);
    EXPECT_EQ(rect.Intersection(frame).size(), rect.size()) << node->Path();
  };
  expectInside(player.Find("SettingToggleView/Tabs"));
  const std::vector<std::pair<std::string, std::string>> pages = {
      {"FrameToggle", "AccountSelectHeadIconView/UseBtn"},
      {"EmailToggle", "MailView/BtnAllDelete"},
      {"SettingToggle", "SettingAllView/VersionText"},
      {"HeadToggle", "AccountSelectHeadIconView/Root"}};
  for (const auto& [tab, part] : pages) {
    player.Tap("SettingToggleView/" + tab);
    player.WaitFor(part);
    player.Wait(1);
    player.Shot(tab);
    for (const Handle<Node>& shown : player.Find(part)->Parent()->Children()) {
      if (shown->ActiveInTree()) expectInside(shown);
    }
  }
}

// Each tab's window title stands over the middle of the settings' frame, as a window's title
// does, rather than over its page beside the tabs: in a big window and in a small laptop's.
TEST_F(SettingsJourney, EachTabsTitleStandsOverTheMiddleOfTheFrame) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "a small laptop's window" : "a big window");
    if (small) player.UseASmallLaptopsWindow();
    player.EnterIsland();
    player.Tap("hud_main/yuan");
    player.WaitFor("AccountSelectHeadIconView/Root");
    const float middle = ScreenRect(player.Find("SettingToggleView/Frame")).center().x;
    for (const auto& [tab, view] :
         {std::pair("FrameToggle", "AccountSelectHeadIconView"),
          std::pair("EmailToggle", "MailView"), std::pair("SettingToggle", "SettingAllView"),
          std::pair("HeadToggle", "AccountSelectHeadIconView")}) {
      player.Tap(std::string("SettingToggleView/") + tab);
      player.WaitFor(std::string(view) + "/TitleBar");
      player.Wait(1);
      player.Shot(Format("{0} title{1}", tab, small ? ", small window" : ""));
      EXPECT_NEAR(ScreenRect(player.Find(std::string(view) + "/TitleBar")).center().x, middle, 1)
          << tab;
    }
    player.Quit();
  }
}

// The mail, once a tab of the hub, is opened later from the HUD on its own, after the hub has
// been let go: the back key closes the mail alone.
TEST_F(SettingsJourney, TheBackKeyClosesTheMailOpenedFromTheHudAfterItWasATabOfTheHub) {
  player.EnterIsland();
  player.Tap("hud_main/yuan");
  player.Tap("SettingToggleView/EmailToggle");
  player.WaitFor("MailView/NoMail");
  player.Back();
  player.WaitUntilGone("SettingToggleView");
  // The mail, opened now and then, is kept while the hub, unused, is let go.
  for (int time = 0; time < 3; ++time) {
    player.Wait(2 * 60);
    player.Tap("CommonView/MailBtn");
    player.WaitFor("MailView/NoMail");
    player.Back();
    player.WaitUntilGone("MailView");
  }
}

// The rating prompt waits for the first close of the settings popup, over the hub that opened it,
// and never comes unasked again on this device.
TEST_F(SettingsJourney, TheRatingPromptComesOnceWithTheFirstCloseOfTheSettings) {
  player.EnterIsland();
  OpenSettings();
  Rename("Wren");
  player.Tap("SettingView/SoundToggle");
  player.Tap("SettingView/NotificationToggle");
  player.Tap("SettingView/HelperToggle");
  player.Tap("SettingView/SettingToggle");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("CommentView"));
  player.Tap("SettingView/closeBtn");
  player.WaitFor("CommentView/starsParentNode");
  EXPECT_TRUE(player.Sees("SettingToggleView"));
  player.Back();
  player.WaitUntilGone("CommentView");

  player.Tap("SettingToggleView/HeadToggle");
  player.Tap("SettingToggleView/SettingToggle");
  player.Tap("SettingAllView/BtnSystem");
  player.WaitFor("SettingView/AccountSettingRoot");
  player.Back();
  player.WaitUntilGone("SettingView");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("CommentView"));
  player.Restart();
  OpenSettings();
  player.Back();
  player.WaitUntilGone("SettingView");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("CommentView"));
}

// On a laptop's screen the back key over the support page shuts the page alone, and the settings
// stay; the next shuts the settings, their first close, which brings the rating question. A click
// made at once where their language button stood reaches the question, not the languages.
TEST_F(SettingsJourney, TheBackKeyShutsTheSupportPageAloneAndThenTheSettings) {
  player.UseALaptopsWindow();
  player.EnterIsland();
  player.OpenBy("CommonView/GmBtn", "SettingView/AccountSettingRoot");
  const Vec2 language = screen_search::ScreenCentre(player.Find("SettingView/Language"));
  player.OpenBy("SettingView/supportBtn", "AgreementView/Content");
  back_steps::ShutInTurn(player, "AgreementView", "SettingView", 1);
  EXPECT_TRUE(player.Sees("CommentView"));
  player.Click(ScreenPoint{language.x, language.y});
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ChooseLanguageView"));
  EXPECT_TRUE(player.Sees("CommentView"));
}

// The language button leaves the settings for the choice of a language, and that is their first
// close: the rating prompt opens beneath the choice, the name typed is saved and says so where it
// hides neither, and the back key then shuts the choice alone, then the prompt, down to the island.
TEST_F(SettingsJourney, LeavingForTheLanguagesIsTheFirstCloseAndBackShutsOneViewAtATime) {
  player.EnterIsland();
  player.OpenBy("CommonView/GmBtn", "SettingView/AccountSettingRoot");
  TypeName("Wren");
  player.PressKey(Key::Return);
  player.OpenBy("SettingView/Language", "ChooseLanguageView/SV");
  EXPECT_FALSE(player.Sees("SettingView"));
  EXPECT_TRUE(player.Sees("CommentView"));
  player.WaitUntil("the name is saved", [&] { return player.SeesText("Saved!"); });
  EXPECT_EQ(NameOnServer(), "Wren");
  // Risen to rest, the word stands clear of the languages, and of the question left beneath.
  player.Wait(2.1);
  ASSERT_TRUE(player.SeesText("Saved!"));
  for (const char* language :
       {"ChooseLanguageView/SV/Content/*[0]", "ChooseLanguageView/SV/Content/*[1]"}) {
    EXPECT_FALSE(screen_search::ToastOver(player.Find(language))) << language;
  }

  player.Back();
  player.WaitUntilGone("ChooseLanguageView");
  ASSERT_TRUE(player.SeesText("Saved!"));
  EXPECT_FALSE(screen_search::ToastOver(player.Find("CommentView/Question")));
  player.Shot("the rating prompt under the word");
  back_steps::StaysAsItIs(player, 1, "CommentView/starsParentNode", "SettingView");
  back_steps::LeaveByBack(player, "CommentView", 1, "SettingView");
  EXPECT_FALSE(player.Sees("ChooseLanguageView"));
}

// A happy rating asks the phone for its review sheet; the desktop, which has none, says so, where
// the prompt closed and nothing else showed.
TEST_F(SettingsJourney, AHappyRatingAsksForTheStoresReviewAndTheDesktopSaysItHasNone) {
  player.EnterIsland();
  player.Tap("hud_main/yuan");
  player.Tap("SettingToggleView/SettingToggle");
  player.OpenBy("SettingAllView/BtnScore", "CommentView/starsParentNode");
  player.Click("CommentView/goodBtn");
  player.WaitUntilGone("CommentView");
  player.Shot("rated");
  EXPECT_TRUE(player.SeesText("The desktop has no store to post a review to"));
  std::ifstream asked(engine::DataFolder() / "phone" / "review.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(asked, line));
  EXPECT_THAT(line, testing::HasSubstr("OnReview"));
}

TEST_F(SettingsJourney, AnUnhappyRatingSendsItsStarsAndTrimmedTitle) {
  player.EnterIsland();
  player.Tap("hud_main/yuan");
  player.Tap("SettingToggleView/SettingToggle");
  player.OpenBy("SettingAllView/BtnScore", "CommentView/starsParentNode");
  player.Tap("CommentView/starsParentNode/*[1]");
  player.OpenBy("CommentView/badBtn", "BadCommentView/title");
  EXPECT_TRUE(player.Sees("BadCommentView/starsParentNode/*[1]/Lit"));
  EXPECT_FALSE(player.Sees("BadCommentView/starsParentNode/*[2]/Lit"));

  player.Tap("BadCommentView/title");
  player.Type("   ");
  player.Tap("BadCommentView/sendBtn");
  EXPECT_TRUE(player.SeesText("Please give it a title"));
  EXPECT_EQ(server.Count<protos::SendBadComment_C>(), 0);

  player.Tap("BadCommentView/title");
  player.Type("  Too slow  ");
  player.Tap("BadCommentView/sendBtn");
  player.WaitUntilQuiet();
  const auto sent = server.Only<protos::SendBadComment_C>();
  EXPECT_EQ(sent->star, 2);
  EXPECT_EQ(sent->title, "Too slow");
  EXPECT_EQ(sent->content, "");
  EXPECT_TRUE(player.SeesText("Thank you for telling us!"));
}

// The lit tab's larger letters fit in a tab of the same size, so the row stands still as the
// pages are switched.
TEST_F(SettingsJourney, ThePageTabsKeepTheirPlacesAsThePagesAreSwitched) {
  player.EnterIsland();
  OpenSettings();
  player.Wait(1);
  const std::vector<std::string> tabs = {
      "SettingView/SettingToggle", "SettingView/NotificationToggle", "SettingView/HelperToggle"};
  std::vector<Rect> first;
  for (const std::string& tab : tabs) first.push_back(ScreenRect(player.Find(tab)));
  for (const std::string& page : {"SettingView/NotificationToggle", "SettingView/HelperToggle",
                                  "SettingView/SettingToggle"}) {
    player.Tap(page);
    player.Wait(1);
    for (size_t i = 0; i < tabs.size(); ++i) {
      const Rect now = ScreenRect(player.Find(tabs[i]));
      EXPECT_EQ(Vec2(now.x, now.y), Vec2(first[i].x, first[i].y)) << tabs[i] << " after " << page;
      EXPECT_EQ(Vec2(now.width, now.height), Vec2(first[i].width, first[i].height))
          << tabs[i] << " after " << page;
    }
  }
  player.Tap("SettingView/NotificationToggle");
  player.Wait(1);
  player.Shot("settings notifications");
}

// The settings' page opened from the hub covers the hub's frame with a frame of its size, on each
// of its tabs, where the window seemed to shrink as the page came over the hub.
TEST_F(SettingsJourney, TheSettingsPageCoversTheHubsFrameOnEachOfItsTabs) {
  player.EnterIsland();
  OpenSettings();
  player.Wait(1);
  const Rect hub = ScreenRect(player.Find("SettingToggleView/Frame"));
  for (const char* tab : {"NotificationToggle", "HelperToggle", "SettingToggle"}) {
    player.Tap(std::string("SettingView/") + tab);
    player.Wait(1);
    EXPECT_EQ(ScreenRect(player.Find("SettingView/Frame")), hub) << tab;
  }
}

TEST_F(SettingsJourney, MutingIsKeptOnTheDeviceAndToldToTheServer) {
  player.EnterIsland();
  OpenSettings();
  player.Shot("settings");
  // Each switch is named for what it does when on, and keeps its name in both positions.
  const auto expectNamesForMuting = [&] {
    EXPECT_EQ(player.Reads("SettingView/SoundToggle/Label"), "Mute sound effects");
    EXPECT_EQ(player.Reads("SettingView/MusicToggle/Label"), "Mute music");
  };
  expectNamesForMuting();
  player.Tap("SettingView/SoundToggle");
  player.Tap("SettingView/MusicToggle");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.Find("SettingView/SoundToggle")->Get<Toggle>()->IsOn());
  expectNamesForMuting();
  const auto records = server.All<protos::SaveRecordData_C>();
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[records.size() - 2]->recordData->dataKey, "SoundEffects");
  EXPECT_EQ(records[records.size() - 2]->recordData->dataValue, "0");
  EXPECT_EQ(records.back()->recordData->dataKey, "Music");
  EXPECT_EQ(records.back()->recordData->dataValue, "0");

  player.Restart();
  EXPECT_TRUE(Game::Audio()->IsMute(SoundGroup::Bgm));
  EXPECT_TRUE(Game::Audio()->IsMute(SoundGroup::Sound));
  OpenSettings();
  EXPECT_TRUE(player.Find("SettingView/MusicToggle")->Get<Toggle>()->IsOn());
}

TEST_F(SettingsJourney, TheFirstRenameIsFreeAndTheSecondCostsDiamonds) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  OpenSettings();
  Rename("Mira");
  EXPECT_EQ(NameOnServer(), "Mira");
  EXPECT_EQ(server.Diamonds(), diamonds);

  // The page shows no price, so a paid name is asked for with it first, named, with a button that
  // pays; turned down, it is not sent, and the field shows the saved name again.
  const int price = 50;
  Rename("Tomas");
  EXPECT_EQ(player.Reads("PopupTipPriceAssets/ItemsRoot/*/Count"), std::to_string(price));
  EXPECT_EQ(player.Reads("PopupTipPriceAssets/Title"), "Rename to “Tomas”?");
  EXPECT_EQ(player.Reads("PopupTipPriceAssets/ConfirmBtn/Text"), "Pay and rename");
  player.Tap("PopupTipPriceAssets/CancelBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::Rename_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds);
  EXPECT_EQ(NameTyped(), "Mira");
  Rename("Tomas");
  player.Tap("PopupTipPriceAssets/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(NameOnServer(), "Tomas");
  EXPECT_EQ(server.Diamonds(), diamonds - price);
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(diamonds - price));

  // Closing the settings with a paid name typed asks as well, naming the name that has gone.
  server.Set(sandbox::Diamonds(price));
  player.Sync();
  TypeName("Ada");
  player.Tap("SettingView/closeBtn");
  player.WaitFor("PopupTipPriceAssets/CancelBtn");
  EXPECT_EQ(player.Reads("PopupTipPriceAssets/Title"), "Rename to “Ada”?");
  player.Back();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::Rename_C>(), 2);
  player.Back();
  player.WaitUntilGone("CommentView");
  player.Tap("SettingAllView/BtnSystem");
  player.WaitFor("SettingView/AccountSettingRoot");

  // A name that the diamonds cannot pay for is not sent, and the player hears why.
  server.Set(sandbox::Diamonds(price - 1));
  player.Sync();
  Rename("Ada");
  EXPECT_TRUE(player.SeesText("Not enough diamonds."));
  // Closing the settings with it says so too, over the island that the settings leave.
  player.Wait(3);
  TypeName("Ada");
  player.Tap("SettingView/closeBtn");
  player.WaitUntilGone("SettingView");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("Not enough diamonds."));
  EXPECT_EQ(server.Count<protos::Rename_C>(), 2);
  EXPECT_EQ(NameOnServer(), "Tomas");
}

// A name typed and then turned down at its price is not asked for again when the settings close,
// and the next opening shows the name that the server has.
TEST_F(SettingsJourney, ANameTurnedDownAtItsPriceIsNotAskedForAgainAtTheClose) {
  player.EnterIsland();
  OpenSettings();
  Rename("Mira");
  TypeName("Mira Two");
  player.PressKey(Key::Return);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("PopupTipPriceAssets"));
  TurnDownTheTypedNamesPrice([&] { player.Tap("PopupTipPriceAssets/CancelBtn"); });
}

// The back key on a name's price turns the name down as the cancel button does.
TEST_F(SettingsJourney, TheBackKeyTurnsDownANamesPrice) {
  player.EnterIsland();
  OpenSettings();
  Rename("Mira");
  TypeName("Tomas");
  TurnDownTheTypedNamesPrice([&] { player.Back(); });
}

TEST_F(SettingsJourney, ANameKeepsToAllowedLettersAndTwelveBytes) {
  player.EnterIsland();
  OpenSettings();
  TypeName("");
  for (const char letter : std::string("Abcdefghijklm")) player.Type(std::string(1, letter));
  EXPECT_EQ(NameTyped(), "Abcdefghijkl");
  EXPECT_EQ(Caret(), 12);
  // A letter refused in the middle leaves the caret where it was typed.
  player.PressKey(Key::Home);
  player.PressKey(Key::Right, 3);
  player.Type("x");
  EXPECT_EQ(NameTyped(), "Abcdefghijkl");
  EXPECT_EQ(Caret(), 3);
  player.PressKey(Key::End);
  player.PressKey(Key::Backspace, 12);
  for (const char* ideograph : {"田", "野", "农", "场", "园"}) player.Type(ideograph);
  EXPECT_EQ(NameTyped(), "田野农场");
  player.PressKey(Key::Left);
  player.Type("-");
  EXPECT_EQ(NameTyped(), "田野农场");
  EXPECT_EQ(Caret(), 3);
}

TEST_F(SettingsJourney, ChoosingALanguageStartsTheGameAgainInIt) {
  player.EnterIsland();
  // The board's title is set once, when the view is built.
  player.Tap("FeaturesView/OrderBtn");
  EXPECT_EQ(player.Reads("OrderView/MainPanel/Title/TileText"), "Orders");
  player.Tap("OrderView/closeButton");
  player.WaitUntilGone("OrderView");
  OpenSettings();
  player.OpenBy("SettingView/Language", "ChooseLanguageView/SV");
  EXPECT_EQ(player.Reads("ChooseLanguageView/SV/Content/*[0]/*"), "English");
  player.Tap("ChooseLanguageView/SV/Content/*[1]");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  // The loading screen's hints come in the new language too.
  player.WaitUntil("a hint in Chinese", [&] {
    return player.Sees("LoadingView/Message") &&
           player.Reads("LoadingView/Message").find("。") != std::string::npos;
  });
  player.Wait(1);
  player.Shot("loading in Chinese");
  player.Wait(3);
  player.EnterIsland();
  player.Tap("CommonView/MailBtn");
  EXPECT_EQ(player.Reads("MailView/MailPanel/TitleBar/Text"), "邮件");
  player.Back();
  player.WaitUntilGone("MailView");
  player.Tap("FeaturesView/OrderBtn");
  EXPECT_EQ(player.Reads("OrderView/MainPanel/Title/TileText"), "订单");
}

// Leaving the popup for the language choice closes it, and a name typed but not confirmed is kept.
TEST_F(SettingsJourney, ANameTypedBeforeChoosingALanguageIsKeptAfterTheGameStartsAgain) {
  player.EnterIsland();
  OpenSettings();
  TypeName("Joe Tester");
  player.PressKey(Key::Return);
  player.OpenBy("SettingView/Language", "ChooseLanguageView/SV");
  player.Tap("ChooseLanguageView/SV/Content/*[1]");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.Wait(3);
  player.EnterIsland();
  EXPECT_EQ(NameOnServer(), "Joe Tester");
  OpenSettings();
  EXPECT_EQ(NameTyped(), "Joe Tester");
}

// A bind whose answer never came leaves its row out of the next row's answer.
TEST_F(SettingsJourney, ABindThatFailedOnTheWayTakesNoOtherRowsRefusal) {
  player.EnterIsland();
  OpenSettings();
  server.Answer<protos::Bind_C>(500);
  player.Tap("SettingView/BindRoot/*[0]/BindBtn");
  player.Tap("PopupTipOneBtn/ConfirmBtn");
  player.WaitUntilGone("PopupTipOneBtn");
  server.Refuse<protos::Bind_C>(1014);
  player.Tap("SettingView/BindRoot/*[1]/BindBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("SettingView/BindRoot/*[0]/BindBtn/Text_BindBtn"),
            Game::Localize("UI_SET_Account_bind"));
}

TEST_F(SettingsJourney, BindingRewardsTheFirstBindAndLetsAnotherDeviceSwitchToTheBoundAccount) {
  player.EnterIsland();
  const int64_t bound = server.Uid();
  const int diamonds = server.Diamonds();
  OpenSettings();
  player.Tap("SettingView/BindRoot/*[0]/BindBtn");
  // The first bind's diamonds fly to their counter, over the settings, where they are seen.
  WaitForFlying(player, {"diamond"});
  player.Shot("the first bind's reward");
  player.WaitUntilQuiet();
  EXPECT_EQ(player.Reads("SettingView/BindRoot/*[0]/BindBtn/Text_BindBtn"),
            Game::Localize("UI_SET_Account_Bound"));
  EXPECT_EQ(player.Reads("SettingView/BindRoot/*[1]/BindBtn/Text_BindBtn"),
            Game::Localize("UI_SET_Account_bind"));
  EXPECT_FALSE(server.Profile()->bindFacebookId.empty());
  EXPECT_EQ(server.Diamonds(), diamonds + 50);

  // Another device on the same desktop begins as a guest of its own.
  AutoUserInfo{}.Save();
  player.Quit();
  std::filesystem::remove(player.DataFolder() / "device_id");
  const int64_t guest = server.Backend().AddPlayer();
  server.Backend().Arrange(guest, sandbox::PassBeginnerGuide);
  player.EnterIsland();
  EXPECT_EQ(AutoUserInfo::Load().UID, guest);
  OpenSettings();
  server.ExpectRefusal(1015);
  player.Tap("SettingView/BindRoot/*[0]/BindBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntil("the restart", [] { return !JourneyPlayer::IslandIsPlayable(); });
  player.EnterIsland();
  EXPECT_EQ(AutoUserInfo::Load().UID, bound);
  EXPECT_EQ(AutoUserInfo::Load().PlatformId, static_cast<int>(ThirdPlatform::Facebook));
}

// The gear's mark asks a player whose account is bound to nothing to bind it: it goes once the
// settings, where the binding is done, have been seen, and comes back with the next start of the
// game for as long as nothing is bound.
TEST_F(SettingsJourney, TheGearsBindingMarkGoesOnceTheSettingsAreSeenAndIsBackNextTime) {
  constexpr char kMark[] = "CommonView/RedTip";
  const auto openAndClose = [&] {
    player.Tap("CommonView/GmBtn");
    player.WaitFor("SettingView/AccountSettingRoot");
    player.Back();
    player.WaitUntilGone("SettingView");
    if (player.Sees("CommentView")) player.Back();
    player.WaitUntilGone("CommentView");
  };
  player.EnterIsland();
  player.WaitFor("CommonView/GmBtn", 2);
  EXPECT_TRUE(player.Sees(kMark));
  openAndClose();
  EXPECT_FALSE(player.Sees(kMark));

  player.Restart();
  player.EnterIsland();
  player.WaitFor("CommonView/GmBtn", 2);
  EXPECT_TRUE(player.Sees(kMark));

  server.Arrange([](sandbox::Player& farmer) { sandbox::Profile(farmer).bindFacebookId = "fb-7"; });
  player.Restart();
  player.EnterIsland();
  player.WaitFor("CommonView/GmBtn", 2);
  EXPECT_FALSE(player.Sees(kMark));
}

}  // namespace
}  // namespace thornvale
