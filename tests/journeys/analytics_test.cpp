/*
 * Runs the game through whole journeys and checks what it reports about itself on two paths: calls
 * handed to the phone's channels, read back from JSON lines files, and points and log lines sent
 * to the server. The fixture's helpers narrow these records by channel, call, event or token, and
 * the tests then check the fields. Most tests first set collectLogs on the gateway and then enter
 * the island, because the login and loading already produce records. The tests that leave it unset
 * show what is withheld and what still goes out.
 */
#include <fstream>

#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/device/files.h"
#include "protos/gateway.h"
#include "protos/login.h"
#include "protos/player_records.h"
#include "protos/story.h"
#include "sandbox/rules/profile.h"
#include "sdk/sdk_service_impl.h"
#include "services/platform/sdk_service.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "util/json.h"

namespace thornvale {
namespace {

// Purchased as a number, but expected back as the text "101" in the CsvId parameter.
constexpr int kDiamondPouch = 101;  // $0.99.
// The type an error's log line carries; the error test matches it together with the message text.
constexpr int kErrorLine = 14;
// The id passed to the server's Balance, whose answer must equal the reported pickax_count.
constexpr int kPickaxes = 10;

// Each helper reads the records anew and returns copies, so a result taken before a wait does not
// grow with what is recorded afterwards.
class AnalyticsJourney : public Journey {
 protected:
  // What the phone's modules of one channel were handed, one JSON object a call.
  std::vector<JsonValue> PhoneRecords(const std::string& channel) {
    // A channel that has written no file fails to open, the loop ends at once and the result is
    // empty; checks for an empty result therefore also hold when the channel was never used.
    std::ifstream file(engine::DataFolder() / "phone" / (channel + ".jsonl"));
    std::vector<JsonValue> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(json::Parse(line));
    return lines;
  }

  std::vector<JsonValue> Calls(const std::string& channel, const std::string& call) {
    std::vector<JsonValue> data;
    for (const JsonValue& line : PhoneRecords(channel)) {
      // Only the data part is kept, in the order of the calls; the call's name is gone from the
      // result.
      if (line["call"] == call) data.push_back(line["data"]);
    }
    return data;
  }

  // The analytics points of one event that reached the log server, as their parameters.
  std::vector<JsonValue> Points(const std::string& event) {
    std::vector<JsonValue> points;
    for (const auto& point : server.All<protos::SendPointToServer_C>()) {
      // The condition field is itself JSON text, so it has to be parsed before its parameters can
      // be read by name.
      if (point->pointKey == event) points.push_back(json::Parse(point->condition));
    }
    return points;
  }

  std::vector<JsonValue> AttributionEvents(const std::string& token) {
    std::vector<JsonValue> events;
    // The vector from Calls is a temporary that lives until the loop ends and belongs to nobody
    // else, so its matching elements can be moved out instead of copied.
    for (JsonValue& event : Calls("attribution", "trackEvent")) {
      if (event["token"] == token) events.push_back(std::move(event));
    }
    return events;
  }
};

// A relaunch in the same process reports its loading as a fresh start does: the new account that
// the run before logged in is not known before the login.
TEST_F(AnalyticsJourney, LoadingStepsFromBeforeTheNetworkLeaveFirstAndInOrder) {
  server.Gateway().collectLogs = true;
  // Used for both launches. A failed ASSERT inside returns from the lambda only, so the test
  // carries on to the relaunch, and the SCOPED_TRACE tells which launch failed.
  const auto expectStepsInOrder = [&] {
    std::vector<std::string> steps;
    for (const JsonValue& point : Points("LoadingProgress"))
      steps.push_back(point["progress_index"]);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "1");
    const auto at = [&](const char* step) {
      return std::ranges::find(steps, step) - steps.begin();
    };
    EXPECT_LT(at("4_1"), at("4_2"));
    EXPECT_LT(at("4_2"), at("4_3"));
    // A step that was never sent gets the index steps.size(). With the steps 1, 4_1, 4_2 the
    // missing 4_3 gets 3, and 2 < 3 would still pass above; this line fails on 3 < 3, so together
    // the checks prove that all three steps came.
    EXPECT_LT(at("4_3"), static_cast<long>(steps.size()));
    EXPECT_EQ(Points("LoadingProgress").front()["isFirst"], false);
  };
  player.EnterIsland();
  {
    SCOPED_TRACE("the first launch");
    expectStepsInOrder();
  }
  player.Quit();
  // Drops the first run's messages, so the relaunch is judged by its own steps and not by those
  // already checked.
  server.Forget();
  player.EnterIsland();
  {
    SCOPED_TRACE("the relaunch");
    expectStepsInOrder();
  }

  // Once the first island has loaded, a loading is a switch to another.
  SDKServiceImpl::TrackInBeforeServerInitialize("35_1");
  player.WaitUntilQuiet();
  ASSERT_FALSE(Points("SwitchLoadingProgress").empty());
  EXPECT_EQ(Points("SwitchLoadingProgress").back()["progress_index"], "35_1");
}

TEST_F(AnalyticsJourney, ErrorsOfTheRunAreSentToTheLogServerWhileItAsks) {
  server.Gateway().collectLogs = true;
  player.EnterIsland();
  ExpectError("The bell of the harbour has cracked");
  Log::Error("The bell of the harbour has cracked");
  SDKServiceImpl::TrackInServerActionLog("harbour", "bells rung");
  player.WaitUntilQuiet();

  // The run sends other log lines too, so the two of interest are searched for rather than
  // counted.
  const auto lines = server.All<protos::SendLogToServer_C>();
  const auto error = std::ranges::find_if(lines, [](const auto& line) {
    return line->type == kErrorLine && Contains(line->condition, "harbour has cracked");
  });
  ASSERT_NE(error, lines.end());
  EXPECT_EQ((*error)->logLevel, "Error");
  const auto action =
      std::ranges::find_if(lines, [](const auto& line) { return line->condition == "harbour"; });
  ASSERT_NE(action, lines.end());
  // The action log's first argument travels as the condition and its second as the stacktrace,
  // here "harbour" and "bells rung".
  EXPECT_EQ((*action)->stacktrace, "bells rung");
  EXPECT_EQ((*action)->logLevel, "Log");
}

TEST_F(AnalyticsJourney, NothingGoesToTheLogServerOnceTheServerSaysNo) {
  player.EnterIsland();
  // The zero counts below cover what is sent from here on: the error and the button click.
  server.Forget();
  ExpectError("The bell of the harbour has cracked");
  Log::Error("The bell of the harbour has cracked");
  Game::Sdk()->ViewButtonClick("hud_main", "bell", "");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::SendLogToServer_C>(), 0);
  EXPECT_EQ(server.Count<protos::SendPointToServer_C>(), 0);
  // The analytics module still hears of the click, a frame after the record was raised.
  EXPECT_TRUE(std::ranges::any_of(Calls("analytics", "Track"), [](const JsonValue& data) {
    return data["eventName"] == "button_click" && data["button_name"] == "bell";
  }));
}

TEST_F(AnalyticsJourney, APlantingDragReportsThePlotsItPlantedAndWhereItLetGo) {
  player.EnterIsland();
  player.OpenBy(island::kPlotA, "DialogFarmCropsPlant");
  player.Drag("DialogFarmCropsPlant/Seed1", {island::kPlotA, island::kPlotB, island::kPlotC});
  player.WaitUntilQuiet();
  std::vector<JsonValue> drags;
  for (const JsonValue& data : Calls("analytics", "Track")) {
    if (data["eventName"] == "Crop_FinishedAction") drags.push_back(data);
  }
  // One drag over three plots makes one event with Count 3, not three events; CellPos likewise
  // names a single cell for the whole drag. The ASSERT also guards the indexing below.
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_EQ(drags[0]["ActionName"], "种植");
  EXPECT_EQ(drags[0]["Count"], 3);
  EXPECT_EQ(drags[0]["CellPos"], "30_139");
  EXPECT_NE(drags[0]["cropId"], 0);
}

TEST_F(AnalyticsJourney, ThePlayersPropertiesReachTheAnalyticsModuleAfterTheLogin) {
  server.Gateway().collectLogs = true;
  player.EnterIsland();
  const auto sets = Calls("analytics", "TrackSet");
  // TrackSet is called with different sets of properties, so the base set is recognised by holding
  // both of these keys.
  const auto base = std::ranges::find_if(sets, [](const JsonValue& data) {
    return data.contains("IMEI") && data.contains("chanel_name");
  });
  ASSERT_NE(base, sets.end());
  EXPECT_EQ((*base)["IMEI"], Game::Sdk()->GetDeviceID());
  EXPECT_EQ((*base)["chanel_name"], "Token");
  EXPECT_EQ((*base)["version"], "1.0.0");
  EXPECT_EQ((*base)["platform"], 0);
  EXPECT_TRUE((*base).contains("warehouse_limit"));
  EXPECT_TRUE((*base).contains("CameraPosition"));
  EXPECT_TRUE((*base)["current_page_name_popup"].is_string());

  const auto currencies = Calls("analytics", "TrackSuperProperties");
  EXPECT_TRUE(std::ranges::any_of(currencies, [&](const JsonValue& data) {
    // Calls without coins_amount yield -1 and are passed over, so a single call with the server's
    // balance is enough.
    return data.value("coins_amount", -1) == server.Coins();
  }));
  // The mine's pickaxes come first, as the mine hands them over.
  const auto held = std::ranges::find_if(
      currencies, [](const JsonValue& data) { return data.contains("pickax_count"); });
  ASSERT_NE(held, currencies.end());
  // Reads the object's first key, so the order in which the properties are written matters here,
  // not just their presence.
  EXPECT_EQ(held->begin().key(), "pickax_count");
  EXPECT_EQ((*held)["pickax_count"], server.Balance(kPickaxes));
  EXPECT_TRUE(std::ranges::any_of(sets, [](const JsonValue& data) {
    return data.value("element_num", "") == "43013039_0,43013040_0,43013041_0,";
  }));
}

// What is withheld is the player's properties and the login's attribution; button clicks still
// reach the analytics channel's Track call, as an earlier test shows.
TEST_F(AnalyticsJourney, WithoutTheServersWordNoPropertiesOrAttributionAreSent) {
  player.EnterIsland();
  EXPECT_TRUE(Calls("analytics", "TrackSet").empty());
  EXPECT_TRUE(Calls("attribution", "trackEvent").empty());
}

TEST_F(AnalyticsJourney,
       ANewAccountsLoginIsAttributedAsNewAndLaterLoginsAsReturningWithTheDeviceId) {
  server.Gateway().collectLogs = true;
  player.EnterIsland();
  const std::string uid = std::to_string(server.Uid());
  const auto first = AttributionEvents("7mzr90");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.front()["callbackParameters"]["UiD"], uid);
  EXPECT_TRUE(AttributionEvents("w8kq2v").empty());

  // The service's id comes a frame after it was first asked for, in time for the next login.
  server.Forget();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  player.EnterIsland();
  // The Forget before the quit leaves only the second login's message to be read here, the one
  // that can carry the id.
  EXPECT_THAT(server.Only<protos::LoginByToken_C>()->adid, testing::StartsWith("desktop-"));
  const auto again = AttributionEvents("w8kq2v");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again.front()["callbackParameters"]["UiD"], uid);
  EXPECT_EQ(again.front()["partnerParameters"]["UiD"], uid);
  EXPECT_EQ(again.front()["partnerParameters"]["DeviceID"], Game::Sdk()->GetDeviceID());
}

TEST_F(AnalyticsJourney, ALevelReachedBecomesAnAttributionAnalyticsAndSocialEvent) {
  server.Gateway().collectLogs = true;
  player.EnterIsland();
  // The lambda's player is the server's side and hides the fixture's player of the same name. The
  // change is made on the server, and the Sync that follows brings it to the game.
  server.Arrange([](sandbox::Player& player) { sandbox::AddExperience(player, 1'000'000); });
  player.Sync();

  const auto levels = AttributionEvents("gtrluo");
  // So much experience may pass several levels at once, so the checks ask for at least one event
  // and not for an exact number.
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.front()["callbackParameters"]["uid"], std::to_string(server.Uid()));
  EXPECT_TRUE(levels.front()["partnerParameters"].contains("time"));
  EXPECT_TRUE(std::ranges::any_of(Calls("analytics", "Track"), [](const JsonValue& data) {
    return data["eventName"] == "event_level_up";
  }));
  EXPECT_TRUE(std::ranges::any_of(Calls("facebook", "LogEvent"), [](const JsonValue& data) {
    return data["eventName"] == "fb_mobile_level_achieved";
  }));
}

TEST_F(AnalyticsJourney, APushedTrackingPromptIsNoEventButTheTokensAfterItAre) {
  server.Gateway().collectLogs = true;
  player.EnterIsland();
  server.Rewrite<protos::LoginLog_C>([](protos::Common_response_S& reply) {
    // The reply may come without updates. They are created only when missing, so updates the
    // server did put in are kept.
    if (!reply.updates) reply.updates = MakeRef<protos::Updates>();
    reply.updates->eventTokenBean = MakeRef<protos::EventTokenBean>();
    reply.updates->eventTokenBean->tokenList = {"ATT", "zjfhwa", "unknown1"};
  });
  player.Sync();
  // This also gathers events sent by the login itself, which is why the check below asks for a
  // superset and not for equality.
  std::vector<std::string> tokens;
  for (const JsonValue& event : Calls("attribution", "trackEvent"))
    tokens.push_back(event["token"]);
  // An unknown token is still the service's to count, but has no name of its own.
  EXPECT_THAT(tokens, testing::IsSupersetOf({"zjfhwa", "unknown1"}));
  EXPECT_THAT(tokens, testing::Not(testing::Contains("ATT")));
  const auto tracks = Calls("analytics", "Track");
  EXPECT_EQ(std::ranges::count_if(tracks,
                                  [](const JsonValue& data) {
                                    return data["eventName"] == "event_completed_turorial";
                                  }),
            1);
  // Of the three pushed tokens only one becomes a social event: ATT is no event at all, and
  // unknown1 goes to attribution alone.
  EXPECT_EQ(Calls("facebook", "LogEvent").size(), 1u);
}

// The collectLogs flag is left unset here, yet the purchase events are expected, unlike the
// login's attribution, which stays away without it.
TEST_F(AnalyticsJourney, AFirstPurchaseIsAttributedTwiceAndRecordedOnTheServer) {
  player.EnterIsland();
  Game::Sdk()->Purchase(kDiamondPouch);
  player.WaitUntilQuiet();
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();

  const auto purchases = AttributionEvents("871309");
  ASSERT_EQ(purchases.size(), 1u);
  const JsonValue& purchase = purchases.front();
  EXPECT_DOUBLE_EQ(purchase["revenue"].get<double>(), 0.99);
  EXPECT_EQ(purchase["currency"], "USD");
  EXPECT_EQ(purchase["callbackParameters"]["CsvId"], std::to_string(kDiamondPouch));
  EXPECT_EQ(purchase["partnerParameters"]["Uid"], std::to_string(server.Uid()));
  EXPECT_THAT(purchase.value("transactionId", ""), testing::StartsWith("DESKTOP."));
  EXPECT_EQ(purchase["partnerParameters"]["OrderId"], purchase.value("transactionId", ""));

  const auto firsts = AttributionEvents("e3pqgu");
  ASSERT_EQ(firsts.size(), 1u);
  // Only the purchase event carries revenue; the first-purchase event gives the price as plain
  // text among its callback parameters.
  EXPECT_FALSE(firsts.front().contains("revenue"));
  EXPECT_EQ(firsts.front()["callbackParameters"]["price"], "0.99");
  const auto record = server.Only<protos::SaveRecordData_C>()->recordData;
  EXPECT_EQ(record->dataKey, "First_Purchase");
  EXPECT_EQ(record->dataValue, "1");
}

}  // namespace
}  // namespace thornvale
