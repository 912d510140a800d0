#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "protos/mail.h"
#include "protos/player_records.h"
#include "sandbox/mail.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kMailButton[] = "CommonView/MailBtn";
constexpr char kMailDot[] = "CommonView/MailBtn/Red_Node__";

class MailJourney : public Journey {
 protected:
  // A mail in English and Chinese, with coins and diamonds attached, or none.
  void SendMail(const std::string& title, bool withGifts, int64_t sentAgo = 0,
                int64_t lastsFor = 0) {
    server.Arrange([=](sandbox::Player& farmer) {
      auto mail = MakeRef<protos::Mail>();
      mail->tp = 2;
      mail->title = R"({"2":")" + title + R"(","1":"邮件 )" + title + R"("})";
      mail->content = "Hello from the harbour.";
      mail->time = farmer.Now() - sentAgo;
      if (lastsFor) mail->timeOut = farmer.Now() + lastsFor;
      if (withGifts)
        mail->assets = sandbox::ToMessages({sandbox::Coins(300), sandbox::Diamonds(7)});
      sandbox::SendMail(farmer, mail);
    });
  }
  sandbox::Mailbox Mailbox() {
    return server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::Mailbox>(); });
  }
  int ShownCoins() { return std::stoi(player.Reads("hud_main/CoText")); }
};

TEST_F(MailJourney, ALoginMailIsReadOnTheServerAndItsGiftsAreClaimedOnce) {
  SendMail("Welcome", true);
  player.EnterIsland();
  EXPECT_TRUE(player.Sees(kMailDot));
  const int coins = server.Coins();
  const int diamonds = server.Diamonds();

  player.Tap(kMailButton);
  player.WaitFor("MailView/MailInfo/HasMail");
  EXPECT_EQ(player.Reads("MailView/mailInfoTitle"), "Welcome");
  EXPECT_EQ(player.Count("MailView/ItemList/Content/*"), 2);
  player.WaitUntilQuiet();
  player.Shot("a mail with gifts");
  EXPECT_TRUE(Mailbox().mails.begin()->second->read);
  EXPECT_FALSE(player.Sees(kMailDot));
  EXPECT_FALSE(player.Sees("MailView/BtnAllDelete"));

  player.Tap("MailView/BtnAllReceive");
  player.WaitUntilGone("MailView");
  player.WaitUntilQuiet();
  player.Wait(4);
  EXPECT_EQ(server.Coins(), coins + 300);
  EXPECT_EQ(server.Diamonds(), diamonds + 7);
  EXPECT_EQ(ShownCoins(), server.Coins());
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
  EXPECT_TRUE(Mailbox().mails.begin()->second->take);

  // Opened again, the taken gifts are grey and cannot be claimed twice.
  player.Tap(kMailButton);
  player.WaitFor("MailView/MailInfo/HasMail");
  EXPECT_FALSE(player.Sees("MailView/BtnReceive"));
  EXPECT_TRUE(player.Sees("MailView/BtnAllDelete"));
  EXPECT_EQ(server.Count<protos::ReceiveMail_C>(), 1);
}

TEST_F(MailJourney, UnreadMailsComeFirstAndReadOnesAreDeletedAfterAsking) {
  SendMail("Older", false, 60'000);
  SendMail("Newer", false);
  SendMail("Gift", true);
  player.EnterIsland();
  player.Tap(kMailButton);
  player.WaitFor("MailView/MailInfo/HasMail");
  // Unread ones without gifts first, the newest of them on top.
  EXPECT_EQ(player.Reads("MailView/MailListContent/*[0]/mailTitle"), "Newer");
  EXPECT_EQ(player.Reads("MailView/MailListContent/*[1]/mailTitle"), "Older");
  EXPECT_EQ(player.Reads("MailView/MailListContent/*[2]/mailTitle"), "Gift");
  player.Tap("MailView/MailListContent/*[2]");
  player.WaitUntilQuiet();
  player.Tap("MailView/BtnReceive");
  player.WaitUntilQuiet();
  player.Wait(3);

  // Two are read and hold nothing more; the unread one stays.
  player.Tap("MailView/BtnAllDelete");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::DeleteMail_C>()->sids.size(), 2);
  EXPECT_EQ(Mailbox().mails.size(), 1);
  EXPECT_EQ(player.Count("MailView/MailListContent/*"), 1);
}

// The last gift claimed by the mail's own Claim turns Claim all into Delete read where it stood: a
// quick click that was on its way to Claim all asks nothing, and one made a moment later asks to
// delete the read mail.
TEST_F(MailJourney, AClickOnClaimAllAsItTurnsIntoDeleteReadAsksNothing) {
  SendMail("Welcome", true);
  player.EnterIsland();
  player.Tap(kMailButton);
  player.WaitFor("MailView/MailInfo/HasMail");
  player.WaitUntilQuiet();
  const Vec2 claimAll = player.OnScreen("MailView/BtnAllReceive").value();
  player.Click("MailView/BtnReceive");
  player.Wait(0.2);
  ASSERT_TRUE(player.Sees("MailView/BtnAllDelete"));
  player.Click(ScreenPoint{claimAll.x, claimAll.y});
  player.Wait(1);
  EXPECT_FALSE(player.Sees("PopupTipTwoBtn"));
  player.Click(ScreenPoint{claimAll.x, claimAll.y});
  player.WaitFor("PopupTipTwoBtn/ConfirmBtn");
}

// The welcome mail shows its expiry date; past it, the mail and its gifts are gone, also from a
// mail window left open over the date.
TEST_F(MailJourney, AnExpiredMailLeavesTheMailboxWithItsGifts) {
  constexpr int64_t kDay = 24LL * 3600 * 1000;
  SendMail("Stale", true, 0, kDay);
  SendMail("Fresh", true, 0, 3 * kDay);
  server.Arrange([](sandbox::Player& farmer) { farmer.MoveClockOn(2 * kDay); });
  player.EnterIsland();
  player.Tap(kMailButton);
  player.WaitFor("MailView/MailInfo/HasMail");
  EXPECT_EQ(player.Count("MailView/MailListContent/*"), 1);
  EXPECT_EQ(player.Reads("MailView/MailListContent/*[0]/mailTitle"), "Fresh");
  EXPECT_EQ(Mailbox().mails.size(), 1);

  const int coins = server.Coins();
  server.Arrange([](sandbox::Player& farmer) { farmer.MoveClockOn(2 * kDay); });
  player.Tap("MailView/BtnReceive");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins);
  EXPECT_TRUE(Mailbox().mails.empty());
  EXPECT_EQ(player.Count("MailView/MailListContent/*"), 0);
}

// The support page speaks the player's language.
TEST_F(MailJourney, TheSupportPageIsInThePlayersLanguage) {
  player.locale = "zh_CN";
  player.EnterIsland();
  player.Tap(kMailButton);
  player.WaitFor("MailView/BtnSupport");
  player.Tap("MailView/BtnSupport");
  player.WaitFor("AgreementView/Content");
  player.Shot("support");
  EXPECT_EQ(player.Reads("AgreementView/TitleText"), "客服");
  EXPECT_THAT(player.Reads("AgreementView/Content"), testing::HasSubstr("crash_reports.txt"));
  EXPECT_THAT(player.Reads("AgreementView/Content"), testing::Not(testing::HasSubstr("support")));
  player.Back();
  player.WaitUntilGone("AgreementView");
  player.Back();
  player.WaitUntilGone("MailView");
}

// Writing to us starts a mail to the support address, and without one it is not offered.
TEST_F(MailJourney, WritingToUsStartsAMailToTheSupportAddressWhereThereIsOne) {
  player.EnterIsland();
  player.Tap(kMailButton);
  player.WaitFor("MailView/BtnSupport");
  player.Shot("without an address");
  EXPECT_FALSE(player.Sees("MailView/BtnEmailUs"));
  player.Back();
  player.WaitUntilGone("MailView");

  player.settings = "[web]\nsupport_mail = help@thornvale.test\n";
  player.Restart(60);
  player.EnterIsland();
  player.Tap(kMailButton);
  player.WaitFor("MailView/BtnEmailUs");
  player.Tap("MailView/BtnEmailUs");
  EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre("mailto:help@thornvale.test"));
  EXPECT_FALSE(player.Sees("AgreementView"));
}

}  // namespace
}  // namespace thornvale
