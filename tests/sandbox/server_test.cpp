/*
 * Runs a whole server in process: the fixture's client passes its requests straight to Handle, and
 * the tests compare the replies with the player's state and the logged notices. Between requests,
 * Arrange changes the player and Inspect reads it. The clock, the log and the folders belong to
 * the fixture, so a test begins with a fresh player holding 100 coins, and the clock moves only
 * when the test moves it.
 */
#include "sandbox/server/server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "protos/gateway.h"
#include "protos/lottery.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

constexpr int kItem = 77;

class Sandbox : public testing::Test {
 protected:
  // The first login supplies the uid that Arrange needs. The second takes up the change arranged
  // here, so that it is not left to ride on the first reply of a test that expects its own change
  // at currency.at(0).
  Sandbox() {
    client.LogIn();
    server.Arrange(client.uid, [](Player& player) { SetHeld(player, Coins(100)); });
    client.LogIn();
  }

  // Reads the balance from the server's own player, so it holds even where a reply was refused or
  // tells an older total.
  int CoinsHeld() {
    int coins = 0;
    server.Inspect(client.uid, [&](Player& player) { coins = Balance(player, kCoins); });
    return coins;
  }

  // The order of these members matters: the server's options read the folder's path and its
  // callbacks reach now and notices, so all three are built before it and destroyed after it. The
  // client comes last because it calls the server.
  thornvale::ScratchFolder folder;
  int64_t now = 1'700'000'000'000;
  std::vector<Notice> notices;
  Server server{{.packedContent = thornvale::BuildFolder() / "packed",
                 .downloads = folder.Path() / "downloads",
                 .clock = [this] { return now; },
                 .log = [this](const Notice& notice) { notices.push_back(notice); }}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};
};

TEST_F(Sandbox, LoginCarriesTheBalancesAndTheBatchCarriesTheIsland) {
  std::string sid;
  server.Arrange(client.uid, [&](Player& player) {
    Grant(player, Items(kItem, 3));
    sid = AddBuilding(player, 1, 5, 6)->sid;
  });
  const int64_t uid = client.uid;
  const auto login = client.LogIn();
  EXPECT_EQ(client.uid, uid);
  EXPECT_EQ(login->data->protoId, 92);
  EXPECT_EQ(login->updates->user.at(0)->instanceId, kHomeIsland);
  EXPECT_EQ(TotalOf(login, kCoins), 100);
  EXPECT_EQ(login->updates->item.at(0)->num, 3);

  const auto batch = client.Ask(protos::LoginReqData_C());
  EXPECT_EQ(batch->data->protoId, 6912);
  EXPECT_EQ(batch->sn, client.sn);
  // The fixture's clock stands still here, so the server itself has to make each reply's time
  // later than the one before.
  EXPECT_GT(batch->unixTime, login->unixTime);
  EXPECT_EQ(batch->updates->building.back()->sid, sid);
  // The login has already told the balances, so the batch does not repeat them.
  EXPECT_TRUE(batch->updates->currency.empty() && batch->updates->item.empty());

  client.LogIn("another device");
  EXPECT_NE(client.uid, uid);
}

TEST_F(Sandbox, ChecksTokens) {
  protos::LoginByToken_C login;
  login.uid = client.uid;
  login.token = client.token;
  EXPECT_EQ(client.Ask(login)->state, 0);
  // One flipped bit keeps the token's length and leaves everything else right, so only a
  // comparison of the whole token can refuse it.
  login.token.back() ^= 1;
  EXPECT_EQ(client.Ask(login)->state, kBadLogin);

  // A bad token on an ordinary request is refused by the HTTP status, not by a state inside a
  // reply, and the gift is not applied.
  for (const std::string& token : {login.token, std::string()}) {
    client.token = token;
    EXPECT_EQ(server.Handle(client.Wrap(101, Gift({{kCoins, 5}}))).status, 602);
  }
  EXPECT_EQ(CoinsHeld(), 100);
}

// A resend is answered with the first reply as it was, its time included, which the client finds
// older than the replies sent meanwhile.
TEST_F(Sandbox, AResendChangesNothingAndGetsTheFirstReply) {
  // The request is wrapped once and sent twice, so both sendings carry the same sn. The balance
  // ends at 100 + 5 + 20 = 125, while the resend still tells the 105 of its own moment.
  const HttpRequest first = client.Wrap(101, Gift({{kCoins, 5}}));
  const auto told = client.Send(first);
  const auto second = client.Ask(Gift({{kCoins, 20}}));
  const auto again = client.Send(first);

  EXPECT_EQ(CoinsHeld(), 125);
  EXPECT_EQ(again->sn, second->sn - 1);
  EXPECT_EQ(again->updates->currency.at(0)->num, 5);
  EXPECT_EQ(TotalOf(again, kCoins), 105);
  EXPECT_EQ(again->unixTime, told->unixTime);
  EXPECT_LT(again->unixTime, second->unixTime);
}

TEST_F(Sandbox, ARefusalUndoesWhatCameBeforeItAndHoldsForTheResend) {
  // The first gift brings 100 to 105, and 105 + INT_MAX - 104 is one more than an int holds.
  // Without the first gift the second would fit, so the refusal shows that the first was applied,
  // and the 100 left afterwards shows that it was undone.
  const HttpRequest tooMuch = client.Wrap(101, Gift({{kCoins, 5}, {kCoins, INT_MAX - 104}}));
  const auto refused = client.Send(tooMuch);
  EXPECT_EQ(refused->state, kLimitReached);
  EXPECT_FALSE(refused->updates);
  EXPECT_TRUE(refused->data->info.has_value());
  EXPECT_EQ(CoinsHeld(), 100);

  // From 0 coins both gifts would fit, so a second refusal can only be the remembered answer.
  server.Arrange(client.uid, [](Player& player) { SetHeld(player, Coins(0)); });
  EXPECT_EQ(client.Send(tooMuch)->state, kLimitReached);
  EXPECT_EQ(client.Ask(Gift({{kCoins, -5}}))->state, kBadRequest);
}

TEST_F(Sandbox, ArrangedChangesRideOnOneReply) {
  server.Arrange(client.uid, [](Player& player) { Pay(player, Coins(30)); });
  // This reply neither carries the arranged payment nor uses it up; the next one tells it, once.
  EXPECT_TRUE(client.Ask(protos::LoginReqData_C())->updates->currency.empty());
  EXPECT_EQ(client.Ask(protos::LoginLog_C())->updates->currency.at(0)->num, -30);
  EXPECT_TRUE(client.Ask(protos::LoginLog_C())->updates->currency.empty());
}

TEST_F(Sandbox, CostsAreSummedAndNameWhatIsShort) {
  server.Inspect(client.uid, [](Player& player) {
    // Entries are split at the bars and read as type, id and count: 0_1_60 is 60 coins and 1_77_2
    // is two of item 77. A lone 0 and an empty entry add nothing. With a default type given, 77
    // alone means one of that item.
    EXPECT_EQ(ParseAssets("0_1_60|0|1_77_2|"), (Assets{Coins(60), Items(kItem, 2)}));
    EXPECT_EQ(ParseAssets("77|8_2", kItemAsset), (Assets{Items(kItem, 1), Items(8, 2)}));
    EXPECT_TRUE(CanPay(player, {Coins(60), Coins(40)}));
    // Either cost alone is within the 100 coins, but together they come to 101.
    EXPECT_FALSE(CanPay(player, {Coins(60), Coins(41)}));
    for (const auto& [cost, state] : {std::pair(Coins(101), kNotEnoughCoins),
                                      {Items(kItem, 1), kNotEnoughItems},
                                      {Coins(-1), kBadRequest}}) {
      EXPECT_THAT([&] { Pay(player, cost); },
                  testing::Throws<Refusal>(testing::Field(&Refusal::state, state)));
    }
  });
}

TEST_F(Sandbox, AMissingRouteIsAnErrorStateAndALogLine) {
  EXPECT_EQ(client.Ask(protos::PayLottery_C())->state, kNoSuchRoute);
  EXPECT_EQ(notices.back().kind, Notice::Kind::Fault);
  EXPECT_THAT(notices.back().text, testing::HasSubstr("api/lottery/pay_lottery"));
}

TEST_F(Sandbox, DamagedRequestsAreAnsweredWithoutAFault) {
  // Left at its default seed, the generator gives the same damage in every run, so a failing round
  // can be repeated.
  std::mt19937 chance;
  for (int round = 0; round < 500; ++round) {
    HttpRequest request = client.Wrap(101, Gift({{kCoins, 1}}));
    request.body[chance() % request.body.size()] = static_cast<char>(chance());
    // Odd rounds also cut the body, to anything from empty to one byte short.
    if (round % 2) request.body.resize(chance() % request.body.size());
    EXPECT_THAT(server.Handle(request).status, testing::AnyOf(200, 602));
  }
  for (const Notice& notice : notices) EXPECT_NE(notice.state, kServerFault) << notice.text;
}

TEST_F(Sandbox, TheGatewayTellsOfMaintenanceAndUpdates) {
  const auto ask = [&](const std::string& version) {
    protos::GetServerInfo_C request;
    request.minorAppVersion = version;
    return protos::Parse<protos::GetServerInfo_S>(*client.Ask(request)->data->info);
  };
  server.gateway.hotUpdateVersion = "2";
  // Both conditions hold at first, and maintenance is told before the update. The 30,000 ms left
  // are told as 30 seconds; once the clock reaches the end time itself, maintenance is over and
  // the old version hears of the update.
  server.gateway.maintenanceUntil = now + 30'000;
  EXPECT_EQ(ask("1")->state, 2);
  EXPECT_EQ(ask("1")->gameServerData->remainSecond, 30);
  now += 30'000;
  EXPECT_EQ(ask("1")->hotUpdateData->minorAppVersion, "2");
  EXPECT_EQ(ask("2")->state, 1);
}

TEST_F(Sandbox, DownloadsStayInsideTheirFolder) {
  std::filesystem::create_directory(folder.Path() / "downloads");
  std::ofstream(folder.Path() / "downloads/pack") << "new";
  // This file lies beside the downloads folder. It is asked for once by climbing out with dots and
  // once by its absolute path, which would replace the folder if the two were simply joined as
  // filesystem paths.
  std::ofstream(folder.Path() / "key") << "secret";
  EXPECT_EQ(server.Handle({"GET", "/downloads/pack"}).body, "new");
  EXPECT_EQ(server.Handle({"GET", "/downloads/../key"}).status, 404);
  EXPECT_EQ(server.Handle({"GET", "/downloads/" + (folder.Path() / "key").string()}).status, 404);
}

}  // namespace
}  // namespace sandbox
