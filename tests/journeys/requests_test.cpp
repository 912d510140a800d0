/*
 * Journeys that play the client against a sandbox server and pin down what becomes of a request
 * when replies, connections, tokens or versions fail. The fixture enters the island, keeps the
 * coins as a baseline, and posts gifts of coins whose callbacks lead to a Witness. A test scripts
 * the server's answers first, then posts, lets simulated time pass, and checks what the Witness
 * heard, how often the request was sent, and whether client and server agree on the coins. The
 * last fixture puts curl and a TLS listener between the same client and sandbox.
 */
#include <openssl/evp.h>

#include <thread>

#include "core/auto_user_info.h"
#include "core/class_registry.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/global_property.h"
#include "core/synced_data_module.h"
#include "core/time_util.h"
#include "engine/base/text.h"
#include "engine/device/curl_transport.h"
#include "launch/hot_update_helper.h"
#include "launch/request_data.h"
#include "net/envelope.h"
#include "net/error_code.h"
#include "net/http_tool.h"
#include "net/net_loading.h"
#include "net/net_manager.h"
#include "net/net_priority.h"
#include "net/net_response_package.h"
#include "net/packed_messages.h"
#include "net/prediction/data_cache_provider.h"
#include "net/reply_dispatch.h"
#include "net/update_data_manager.h"
#include "player/currency_data_module.h"
#include "player/user_data_module.h"
#include "protos/gateway.h"
#include "protos/shop.h"
#include "sandbox/server/listener.h"
#include "tests/support/journey.h"
#include "tests/support/wire_client.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using Change = protos::CurrencyChanged_C;

// The amount is what makes two such requests equal or different, so tests post the same number for
// a repeat and different numbers for requests that must stay apart.
Change Coins(int num) { return sandbox::Gift({{sandbox::kCoins, num}}); }

// Writes down what reaches a data module, a listener and the callbacks, in order. It is fed by
// sections that no part of the game reads.
struct Witness : SyncNetSystemDataModuleListGeneric<protos::RepairBuilding, std::string> {
  // Ties the module to the repairBuilding list in a reply's removes: with {"a"} there, RemoveData
  // gets the key "a".
  std::string_view RemovePropertyName() const override { return "repairBuilding"; }
  void UpdateData(const std::vector<Ref<protos::RepairBuilding>>& records, bool) override {
    heard.push_back("update " + records.at(0)->sid);
    // The callback is taken out before it runs, so an update that it raises itself finds none and
    // the chain ends. Tests that set no callback rely on an empty one being callable.
    std::exchange(onUpdate, {})();
  }
  void RemoveData(const Keys& keys) override { heard.push_back("remove " + keys.at(0)); }
  void OnEvent(const EventObject& event) {
    heard.push_back("event " + std::to_string(event.Data<NetResponsePackage>().ErrorCode));
  }
  void OnReply() { heard.push_back("reply"); }
  void OnError(int state) { heard.push_back("error " + std::to_string(state)); }

  std::vector<std::string> heard;
  Callback<> onUpdate;
};

// One record under the given sid, which is all that UpdateData writes down: UpdateOf("a") is heard
// as "update a".
Ref<protos::Updates> UpdateOf(const std::string& sid) {
  const auto updates = MakeRef<protos::Updates>();
  updates->repairBuilding.emplace_back(MakeRef<protos::RepairBuilding>())->sid = sid;
  return updates;
}

class RequestJourney : public Journey {
 protected:
  void SetUp() override {
    // The Witness has to be registered while the game starts, because SetUp resolves it as soon as
    // the island is entered.
    player.prepare = [] { ClassRegistry::Instance().Add<Witness>(); };
    player.EnterIsland();
    witness = GameApp::Resolve<Witness>();
    coins = server.Coins();
    // Comes last, so that the requests of entering the island do not count in a test's numbers.
    server.Forget();
  }

  void Post(const Change& request) {
    NetManager::Post(request, {witness.get(), &Witness::OnReply},
                     {witness.get(), &Witness::OnError});
  }
  // Pings that go unanswered that many times tell of a lost connection; the last one's answer
  // would take the offer away again.
  void LoseTheConnection() {
    server.Drop<protos::Ping>(CConst::No_Net_Times + 1);
    for (int i = 0; i < CConst::No_Net_Times; ++i) NetManager::Ping();
    player.WaitUntilQuiet();
    NetManager::Ping();
    player.WaitUntilQuiet();
  }
  void ListenFor(int id) { EventSystem::Instance().Listen(id, {witness.get(), &Witness::OnEvent}); }
  // The line of each send of the coin request in the order of sending, resends included, so its
  // size is also the number of sends.
  std::vector<int> LinesUsed() {
    std::vector<int> lines;
    for (const auto& send : server.Sends(Change::kId)) lines.push_back(send.line);
    return lines;
  }

  Ref<Witness> witness;
  int coins = 0;
};

TEST_F(RequestJourney, AReplyRemovesUpdatesAnnouncesAndThenCallsBack) {
  ListenFor(Change::kId);
  // Both replies carry the same removal and update. With state 0 both are applied and the reply
  // callback runs; with 2008 the update still arrives, but the removal is not heard and the error
  // callback gets the state.
  for (const int state : {0, 2008}) {
    server.Rewrite<Change>([=](protos::Common_response_S& reply) {
      reply.state = state;
      reply.updates = UpdateOf("a");
      reply.removes->repairBuilding = {"a"};
    });
    Post(Coins(5));
    player.WaitUntilQuiet();
  }
  EXPECT_THAT(witness->heard, ElementsAre("remove a", "update a", "event 0", "reply",  //
                                          "update a", "event 2008", "error 2008"));
}

TEST_F(RequestJourney, AReplySetsTheClock) {
  // The server's clock is put 3,600,000 ms, one hour, ahead, far outside the 100 ms that the check
  // allows.
  server.Rewrite<Change>([](protos::Common_response_S& reply) { reply.unixTime += 3'600'000; });
  const auto asked = NetManager::Ask(Coins(5));
  player.WaitUntil("the reply", [&] { return asked.IsDone(); });
  EXPECT_NEAR(TimeUtil::GetNowTimeStampMillisecond(), server.Now() + 3'600'000, 100);
}

TEST_F(RequestJourney, AnUpdateRaisedDuringAnUpdateFollowsIt) {
  witness->onUpdate = [] {
    UpdateDataManager::Instance().NetUpdate(1, UpdateOf("inner"), false, {});
  };
  UpdateDataManager::Instance().NetUpdate(1, UpdateOf("outer"), false, {});
  EXPECT_THAT(witness->heard, ElementsAre("update outer", "update inner"));
}

TEST_F(RequestJourney, WhatIsNoReplyReachesTheErrorCallback) {
  ExpectError("CodecError");
  ExpectError("neither a message nor an error");
  // Four ways to be no reply: a failing status, bytes that do not parse, an empty body, and a
  // sound envelope whose inner message does not parse. Each ends as error -100.
  server.Answer<Change>(503);
  server.Answer<Change>(200, "\xff\xff");
  server.Answer<Change>(200, "");
  server.Rewrite<Change>([](protos::Common_response_S& reply) { reply.data->info = Bytes{0xff}; });
  // The amounts 0 to 3 differ, so that no request passes for a repeat of another.
  for (int i = 0; i < 4; ++i) Post(Coins(i));
  player.WaitUntilQuiet();
  EXPECT_EQ(witness->heard, std::vector<std::string>(4, "error -100"));
}

// The first send is kept but its reply lost, and the server fails the resend.
TEST_F(RequestJourney, AResendThatTheServerFailsIsSentAgainAndEndsWithWhatTheServerKept) {
  server.Drop<Change>();
  server.Answer<Change>(500, "busy");
  Post(Coins(5));
  player.WaitUntilQuiet();

  // The three sends are the one whose reply was lost, the resend answered with 500, and the resend
  // that succeeds. The coins still rise by 5 only once.
  EXPECT_EQ(server.Sends(Change::kId).size(), 3u);
  EXPECT_THAT(witness->heard, ElementsAre("reply"));
  EXPECT_EQ(server.Coins(), coins + 5);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
}

// A server in trouble for longer than the resends last may have kept the first send.
TEST_F(RequestJourney, ARequestGivenUpAfterALostReplyOffersTheRestartThatShowsWhatTheServerKept) {
  server.Drop<Change>();
  server.Answer<Change>(500, "busy", JourneyServer::kAlways);
  Post(Coins(5));
  player.WaitUntil("the offer", [&] { return player.SeesText("The connection is unsteady"); });
  // The callback hears of a failure although the server kept the first send, so the client's coins
  // are behind until the restart.
  EXPECT_THAT(witness->heard, ElementsAre("error -100"));
  EXPECT_FALSE(player.SeesText("response status code error"));
  player.Shot("restart_offer");

  // The server must answer again before the restart, or the login would meet the same 500.
  server.Mend();
  player.Tap("Tip/MainBtn");
  player.WaitFor("LoadingView");
  player.EnterIsland();
  EXPECT_EQ(server.Coins(), coins + 5);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
}

TEST_F(RequestJourney, TheFifthSendTakesTheSecondLine) {
  server.CutLine(0);
  Post(Coins(5));
  player.WaitUntilQuiet();
  EXPECT_THAT(LinesUsed(), ElementsAre(0, 0, 0, 0, 1));
  EXPECT_THAT(witness->heard, ElementsAre("reply"));
  EXPECT_EQ(server.Coins(), coins + 5);
}

TEST_F(RequestJourney, WithBothLinesDeadItIsGivenUpAfter31Sends) {
  server.CutLine(0);
  server.CutLine(1);
  const auto asked = NetManager::Ask(Coins(5));
  player.WaitUntil("the request to be given up", [&] { return asked.IsDone(); });
  // Time for one more send to show itself, so that 31 is the final count and not a count taken
  // midway.
  player.Wait(5);
  EXPECT_FALSE(asked.Get());
  EXPECT_EQ(asked.Get().error, -100);
  EXPECT_EQ(LinesUsed().size(), 31);
}

// The repeat is sent while its twin still waits for its reply, so the twin is resent all the same.
TEST_F(RequestJourney, ARequestOnItsWayIsResentBesideItsRepeat) {
  server.Hold<Change>();
  Post(Coins(1));
  Post(Coins(20));
  player.WaitUntilQuiet();
  Post(Coins(20));
  // Long enough for the two held requests to be resent, while the repeat, posted last, adds no
  // resend of its own.
  player.Wait(14.5);
  server.Release();
  player.WaitUntilQuiet();

  std::vector<int> resent;
  for (const auto& send : server.Sends(Change::kId)) {
    const auto request = protos::Parse<Change>(*send.Envelope()->data->info);
    // The amount tells which request a resend belongs to; the list must hold 1 and 20 once each.
    if (send.isResend) resent.push_back(request->content.at(0)->num);
  }
  EXPECT_THAT(resent, ElementsAre(1, 20));
}

// The first send never reached the server, and the repeat comes while it waits to be resent: the
// repeat stands for it, and the server applies the request once.
TEST_F(RequestJourney, ARepeatPostedWhileItsTwinWaitsToBeResentIsSentInItsPlace) {
  // Cut off before the backend sees the request, so nothing is kept. Drop differs: there the
  // server applies the request and only the reply is lost.
  server.Intercept(Change::kId, 1, [](const JourneyServer::Send&, const auto&) {
    return sandbox::HttpReply{sandbox::HttpReply::kCutOff};
  });
  Post(Coins(5));
  player.WaitUntil("the first send to fail", [&] { return !server.Sends(Change::kId).empty(); });
  // Half a second falls inside the pause before a resend, which is about 1.5 seconds, so the
  // repeat finds its twin still waiting.
  player.Wait(0.5);
  Post(Coins(5));
  // Outlasts the moment at which the twin's own resend would have gone out; a third send would
  // show in the count.
  player.Wait(3);
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Sends(Change::kId).size(), 2u);
  EXPECT_EQ(server.Coins(), coins + 5);
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
}

// The server kept the first purchase, whose reply was lost, and the repeat comes while it waits to
// be resent: the repeat brings what the server kept, where the server refused it as a second
// purchase of what a day sells once and the client never heard of the first.
TEST_F(RequestJourney, ARepeatOfAPurchaseThatTheServerKeptBringsWhatItKept) {
  constexpr int kEnergyOfTheDay = 1301;
  // The price of exactly one purchase, as the coins end at 0. Sync brings the amount to the client
  // before it buys.
  server.Set(sandbox::Coins(800));
  player.Sync();
  server.Drop<protos::ShopMallBuy_C>();
  protos::ShopMallBuy_C buy;
  buy.cid = kEnergyOfTheDay;
  const auto send = [&] {
    NetManager::Post(buy, {witness.get(), &Witness::OnReply}, {witness.get(), &Witness::OnError});
  };
  send();
  player.WaitUntil("the first send to fail",
                   [&] { return !server.Sends(protos::ShopMallBuy_C::kId).empty(); });
  player.Wait(0.5);
  send();
  player.Wait(3);
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Coins(), 0);
  // The client never got the first reply, so its coins and energy can match the server's only
  // through the answer to the repeat.
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co), server.Coins());
  EXPECT_EQ(Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi), server.Energy());
  // Two posts, one callback: the request that was replaced reports neither a reply nor an error.
  EXPECT_THAT(witness->heard, ElementsAre("reply"));
}

TEST_F(RequestJourney, RequestsThatShareASerialNumberAreResentEachForItself) {
  // Before the login every request carries the same serial number.
  HttpTool::Instance().IsGameServer = false;
  server.Hold<protos::GetServerInfo_C>();
  const auto slow = NetManager::Ask(protos::GetServerInfo_C());
  const auto quick = NetManager::Ask(protos::GetServerStatus_C());
  player.WaitUntil("the quick reply", [&] { return quick.IsDone(); });
  // Long enough for the held request to be resent once. If resends went by serial number alone,
  // the answered request could be taken for it.
  player.Wait(17);
  server.Release();
  player.WaitUntil("the slow reply", [&] { return slow.IsDone(); });
  // The flag belongs to the shared HttpTool instance, so it is put back as soon as both replies
  // are in.
  HttpTool::Instance().IsGameServer = true;

  EXPECT_TRUE(slow.Get());
  EXPECT_TRUE(quick.Get());
  EXPECT_EQ(server.Sends(protos::GetServerInfo_C::kId).size(), 2);
  EXPECT_EQ(server.Sends(protos::GetServerStatus_C::kId).size(), 1);
}

TEST_F(RequestJourney, Status602ClearsTheTokenAndKeepsThePlatform) {
  AutoUserInfo{.UID = server.Uid(), .Token = "saved", .isValid = true, .PlatformId = 2}.Save();
  server.Backend().RevokeToken(server.Uid());
  server.ExpectRefusal(602);
  Post(Coins(5));
  player.WaitUntilQuiet();
  // Posted after the refusal has closed the connection: it is never sent, which is why one send is
  // counted below, and its callbacks stay silent too.
  Post(Coins(6));
  player.WaitUntilQuiet();

  EXPECT_FALSE(HttpTool::HasToken());
  EXPECT_TRUE(NetManager::IsClosing());
  const AutoUserInfo saved = AutoUserInfo::Load();
  // The saved user loses the UID and the token together, while platform 2 stays as it was saved.
  EXPECT_EQ(std::tie(saved.UID, saved.Token, saved.PlatformId), std::tuple(0, "", 2));
  EXPECT_EQ(LinesUsed().size(), 1);
  EXPECT_THAT(witness->heard, ElementsAre());
}

TEST_F(RequestJourney, APriorityRequestIsPostedAnewAndAnsweredOnce) {
  server.Drop<protos::LoginLog_C>();
  NetPriority::Instance().Post(protos::LoginLog_C::kId, protos::LoginLog_C(),
                               {witness.get(), &Witness::OnReply});
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::LoginLog_C>(), 2);
  EXPECT_THAT(witness->heard, ElementsAre("reply"));
}

TEST_F(RequestJourney, NoTokenReachesTheLogServer) {
  const std::string token = GameApp::Resolve<IUserDataModule>()->Token;
  protos::LoginByToken_C login;
  login.uid = server.Uid();
  login.token = token;
  const Bytes request = protos::Serialize(*WrapRequest(login.kId, protos::Serialize(login)));
  // Asked of the backend directly, past the client, to get the raw bytes of a reply that carries
  // the token.
  const std::string reply =
      server.Backend()
          .Handle({"POST", "/mini/loginbytoken", {request.begin(), request.end()}})
          .body;
  // Without the token in the reply, the search for it in the logged text would pass without
  // proving anything.
  ASSERT_TRUE(Contains(reply, token));

  for (const std::string& logged :
       {RequestForLog(request), ReplyForLog({reply.begin(), reply.end()})}) {
    // Base64 turns four characters into three bytes, so a buffer as long as the text is always
    // large enough.
    Bytes plain(logged.size());
    // EVP_DecodeBlock returns -1 for malformed input, so a length above 20 shows that there is
    // real decoded text to search.
    ASSERT_GT(
        EVP_DecodeBlock(plain.data(), Bytes(logged.begin(), logged.end()).data(), logged.size()),
        20);
    EXPECT_FALSE(Contains(std::string(plain.begin(), plain.end()), token));
  }
  NetManager::ActionLog(SendLogToServerType::ActionType, "hello", "", "Log", "1", 0);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Only<protos::SendLogToServer_C>()->condition, "hello");
  // The log tells the client's version as the hot update keeps it.
  EXPECT_FALSE(HotUpdateHelper::GetCurVersion().empty());
  EXPECT_EQ(server.Only<protos::SendLogToServer_C>()->os, HotUpdateHelper::GetCurVersion());
  EXPECT_FALSE(Contains(server.Sends(protos::SendLogToServer_C::kId).at(0).http.body, token));
}

TEST_F(RequestJourney, UnansweredPingsShowTheSpinnerUntilOneIsAnswered) {
  server.Drop<protos::Ping>(8);
  for (int i = 0; i < 8; ++i) NetManager::Ping();
  player.WaitUntilQuiet();
  // Eight pings make eight sends: an unanswered ping is not resent.
  EXPECT_EQ(server.Sends(protos::Ping::kId).size(), 8);
  EXPECT_TRUE(player.Sees("NetLoading/Image"));
  player.Shot("spinner");

  // An answer that cannot be read is passed over: the pings still count as unanswered.
  server.Answer<protos::Ping>(200, "\xff\xff\xff");
  NetManager::Ping();
  player.WaitUntilQuiet();
  // Eight dropped pings and the unreadable one make 9; the answered ping that follows sets the
  // count back to 0.
  EXPECT_EQ(NetManager::HasNetNumber(), 9);

  NetManager::Ping();
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("NetLoading"));
  EXPECT_EQ(NetManager::HasNetNumber(), 0);
  EXPECT_LT(NetManager::PingRequestTime(), 91);
}

// A restart that the offer starts goes back through the login, and the next lost connection is
// offered a reconnect again.
TEST_F(RequestJourney, ALostConnectionIsOfferedAReconnectAgainAfterAReturnToTheLogin) {
  for (int login = 0; login < 2; ++login) {
    LoseTheConnection();
    ASSERT_TRUE(player.SeesText("The connection was lost.")) << "after login " << login + 1;

    player.Tap("Tip/MainBtn");
    player.WaitFor("LoadingView");
    player.EnterIsland();
  }
  // One for each pass of the loop, as SetUp's own login has been forgotten.
  EXPECT_EQ(server.Count<protos::LoginReqData_C>(), 2);
}

// Only the store can help a client whose version is refused.
TEST_F(RequestJourney, AfterARefusedVersionALostConnectionIsOfferedNoReconnect) {
  server.Answer<Change>(ErrorCode::kVersionRefusedStatus);
  Post(Coins(5));
  player.WaitFor("VersionTip");
  // The same steps bring up the offer in the test before, so its absence here is due to the
  // refused version.
  LoseTheConnection();
  EXPECT_FALSE(player.SeesText("The connection was lost."));
  EXPECT_TRUE(player.Sees("VersionTip"));
}

// A request that waits for its reply locks nothing: the back key's question still takes taps.
TEST_F(RequestJourney, APopupTakesTapsWhileAReplyWaits) {
  // The task window open beside the strip at the start takes the back key first.
  player.WaitFor("MainTaskWindowView");
  player.Back();
  player.WaitUntilGone("MainTaskWindowView");
  server.Hold<Change>();
  Post(Coins(5));
  player.Back();
  player.Tap("Popup_tip_twoBtnOneX/CloseBtn");
  player.WaitUntilGone("Popup_tip_twoBtnOneX", 1);
  // Nothing heard yet proves that the popup closed while the reply was still held.
  EXPECT_THAT(witness->heard, ElementsAre());

  server.Release();
  player.WaitUntilQuiet();
  EXPECT_THAT(witness->heard, ElementsAre("reply"));
}

TEST_F(RequestJourney, TheLoginBatchIsHandedOnOnceForEachLogin) {
  // Entering the island has already fetched the batch for this login, so this call sends nothing.
  // NetManager::Reset further down is what makes the next call ask again.
  RequestData::RequestLoginReqData();
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::LoginReqData_C>(), 0);

  server.Rewrite<protos::LoginReqData_C>([](protos::Common_response_S& reply) {
    protos::LoginReqData_S batch;
    batch.timeDataBean = MakeRef<protos::TimeDataBean>();
    batch.timeDataBean->getRandomDropTime = MakeRef<protos::GetRandomDropTime_S>();
    batch.giftPackDataBean = MakeRef<protos::GiftPackDataBean>();
    batch.giftPackDataBean->giftPackage.assign(2, MakeRef<protos::GetIAPStorer_S>());
    reply.data->info = protos::Serialize(batch);
  });
  // The listener of 8301 throws on purpose: the events of 5201 must still be handed on and the
  // batch must still finish.
  ExpectError("a broken listener");
  EventSystem::Instance().Listen(
      8301, {witness.get(), [] { throw std::runtime_error("a broken listener"); }});
  ListenFor(5201);
  NetManager::Reset();
  const Task<> batch = RequestData::RequestLoginReqData();
  player.WaitUntil("the batch", [&] { return batch.IsDone(); });

  EXPECT_THAT(witness->heard, ElementsAre("event 0", "event 0"));
  DataCacheProvider& cache = DataCacheProvider::Instance();
  // Both gift entries are cached as one list. The last call repeats these arguments and finds
  // nothing, so the data can be taken only once.
  EXPECT_EQ(UnpackList<protos::GetIAPStorer_S>(cache.GetCacheData(0, 5201).value()).size(), 2);
  EXPECT_FALSE(cache.GetCacheData(0, 5201, 7));
  EXPECT_FALSE(cache.GetCacheData(0, 5201));
}

TEST_F(RequestJourney, APredictionIsUndoneOnlyWhenTheServerDoesNotConfirmIt) {
  DataCacheProvider& predictions = DataCacheProvider::Instance();
  // The predictor lives on in the shared provider, so it holds its own reference to the witness
  // instead of reaching through the fixture.
  predictions.predictor = {witness, [witness = witness](int, int, Bytes&) {
                             const auto reply = MakeRef<protos::Common_response_S>();
                             reply->data = MakeRef<protos::CommonData>();
                             reply->updates = UpdateOf("predicted");
                             return Prediction{
                                 reply, {witness, [witness] { witness->heard.push_back("undo"); }}};
                           }};
  // Starts a prediction and runs it at once, so the predicted update and the reply are heard
  // before any answer. The serial number returned is what pairs the answer with this prediction.
  const auto predict = [&] {
    witness->heard.clear();
    const auto request = WrapRequest(505, {1});
    request->instanceId = RequestData::kHomeIsland;
    predictions.SetActionData(505, *request, {witness.get(), &Witness::OnReply})();
    return request->sn;
  };
  protos::Common_response_S reply;
  reply.data = MakeRef<protos::CommonData>();
  reply.updates = UpdateOf("true");

  // predict() is evaluated as an argument, so the prediction is complete before OnActionResp
  // begins. A confirming reply adds its true update and undoes nothing.
  OnActionResp(protos::Serialize(reply), 505, predict(), RequestData::kHomeIsland);
  EXPECT_THAT(witness->heard, ElementsAre("update predicted", "reply", "update true"));
  // A refusal undoes the prediction first and then applies the update it brings; the other order
  // would let the undo overwrite the true data.
  reply.state = sandbox::kNotReady;
  OnActionResp(protos::Serialize(reply), 505, predict(), RequestData::kHomeIsland);
  EXPECT_THAT(witness->heard, ElementsAre("update predicted", "reply", "undo", "update true"));
  // A lost action brings no update, so the undo alone restores the state.
  OnActionLost(505, predict());
  EXPECT_THAT(witness->heard, ElementsAre("update predicted", "reply", "undo"));
}

// The same client and sandbox, with the real network and TLS between them.
class RequestsOverHttps : public RequestJourney {
 protected:
  void TearDown() override {
    // The transport is shared by the whole client, while the listener ends with this fixture, so
    // the sandbox's own transport returns before the base class cleans up.
    Http::SetTransport(server.Connect());
    RequestJourney::TearDown();
  }

  // The client accepts only the certificate given here, whereas the listener always presents the
  // fixture's own. Both lines lead to the same listener.
  void Connect(const sandbox::Certificate& trusted) {
    Http::SetTransport(MakeCurlTransport(trusted.certificateFile));
    HttpTool::Instance().SetNetUrl(_listener.Address(), _listener.Address());
  }

  // Simulated time all but stands still while a transfer is under way.
  void PlayUntilAnswered() {
    // Ends at the first thing heard; the limit on steps keeps a request that is never answered
    // from hanging the test.
    for (int i = 0; i < 100'000 && witness->heard.empty(); ++i) {
      const bool waiting = Http::PendingCount() > 0;
      if (waiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // A waiting step costs 1 ms of real time but a microsecond of simulated time, so 1,000 of
      // them add only 1 ms to the game's clock and cause no timeout. With nothing pending, frames
      // of 1/60 second carry the game through the 1.5 seconds before a resend in about 90 steps.
      player.Step(waiting ? 1e-6 : 1.0 / 60);
    }
  }

  sandbox::HttpReply Serve(const sandbox::HttpRequest& request) {
    // The backend handles the request before the connection is cut, so the first send counts
    // although its reply is lost.
    const sandbox::HttpReply reply = server.Backend().Handle(request);
    if (!request.path.ends_with(ProtoMap::Get(Change::kId)->url)) return reply;
    const std::scoped_lock lock(mutex);
    arrivals.emplace_back(server.Now(), request.body);
    // The size is 1 only for the first arrival, as it has just been added; later ones get their
    // reply.
    return arrivals.size() == 1 ? sandbox::HttpReply{sandbox::HttpReply::kCutOff} : reply;
  }

  ScratchFolder folder;
  // Members are built in the order of declaration, so the folder has to stand before the
  // certificate written into it.
  sandbox::Certificate certificate = sandbox::Certificate::In(folder.Path());
  std::mutex mutex;
  std::vector<std::pair<int64_t, std::string>> arrivals;

 private:
  // Declared last, so it starts once the certificate, mutex and arrivals exist and is destroyed
  // before them; its handler uses them while it runs.
  sandbox::Listener _listener{sandbox::Listener::kAnyPort, certificate,
                              [this](const auto& request) { return Serve(request); }};
};

TEST_F(RequestsOverHttps, ARequestWhoseReplyIsLostIsResentAndCountsOnce) {
  Connect(certificate);
  Post(Coins(5));
  PlayUntilAnswered();
  // Leaves time for a further resend, which would make a third arrival.
  player.Wait(3);

  const std::scoped_lock lock(mutex);
  ASSERT_EQ(arrivals.size(), 2);
  // A resend repeats the body byte for byte, which lets the server know it for the same request
  // and count it once.
  EXPECT_EQ(arrivals[1].second, arrivals[0].second);
  EXPECT_NEAR(arrivals[1].first - arrivals[0].first, 1500, 100);
  EXPECT_THAT(witness->heard, ElementsAre("reply"));
  EXPECT_EQ(server.Coins(), coins + 5);
}

TEST_F(RequestsOverHttps, AWrongCertificateIsRefused) {
  // A second certificate made in a folder of its own, which the listener does not present. The
  // handshake fails, so no request arrives and the error callback gets -100.
  Connect(sandbox::Certificate::In(folder.Path() / "other"));
  Post(Coins(5));
  PlayUntilAnswered();

  const std::scoped_lock lock(mutex);
  EXPECT_THAT(arrivals, ElementsAre());
  EXPECT_THAT(witness->heard, ElementsAre("error -100"));
}

}  // namespace
}  // namespace thornvale
