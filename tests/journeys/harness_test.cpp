// The harness itself: a journey must be able to fail.
#include <gtest/gtest-spi.h>

#include "core/class_registry.h"
#include "core/log.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/widgets/button.h"
#include "net/net_loading.h"
#include "net/net_manager.h"
#include "protos/lottery.h"
#include "protos/system.h"
#include "services/missing_content.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "ui/layer_bases.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using HarnessJourney = Journey;

// The balance is read after the gift, so the check holds whatever number of coins the player
// starts with.
TEST_F(SmokeJourney, ThePlayerIsTheSameAfterARestart) {
  player.EnterIsland();
  server.Give(sandbox::Coins(7));
  const int coins = server.Coins();
  const int64_t before = server.Now();
  player.Restart(3600);
  player.Sync();

  // EnterIsland logs in once and Restart logs in again, which makes two; the newest login log must
  // still carry the same uid.
  EXPECT_EQ(server.Count<protos::LoginReqData_C>(), 2);
  EXPECT_EQ(server.Sends(protos::LoginLog_C::kId).back().Envelope()->uid, server.Uid());
  EXPECT_EQ(server.Coins(), coins);
  // The server clock counts milliseconds, so the 3600 seconds given to Restart must have moved it
  // by more than 3,600,000.
  EXPECT_GT(server.Now(), before + 3'600'000);
}

// The monkey counts live objects to find growth in the client; the record of what the client sent
// must not grow with each request.
TEST_F(HarnessJourney, RecordingRequestsKeepsNoObjectsAlive) {
  constexpr int kRequests = 40;
  player.EnterIsland();
  // Counted only once the island is entered, so that objects made while it loads are not taken for
  // growth.
  const long before = RefCounted::LiveCount();
  for (int time = 0; time < kRequests; ++time) {
    NetManager::Post(protos::GetBroadcast_C());
    player.Wait(0.1);
  }

  // Shows that the requests really were recorded; without it the check below could pass because
  // nothing was sent.
  EXPECT_EQ(server.Count<protos::GetBroadcast_C>(), kRequests);
  // One object kept for each request would add 40, while growth must stay under 20. The margin
  // leaves room for objects that come and go for other reasons.
  EXPECT_LT(RefCounted::LiveCount(), before + kRequests / 2);
}

TEST_F(HarnessJourney, TouchesOnlyWhatAPlayerCould) {
  player.EnterIsland();
  // Two buttons share the name Key, so a path has to tell them apart by index or by text. Far
  // stands off the screen and Off is inactive, which gives two different ways of not being seen.
  const Handle<Node> board = SpawnXml(R"(
    <Node name="Board" anchor="stretch">
      <Button name="Key" text="One" pos="-300 0"/>
      <Button name="Key" text="Two" pos="300 0"/>
      <Button name="Far" text="Far" pos="5000 0"/>
      <Button name="Off" text="Off" active="false"/>
    </Node>)",
                                      UIManager::Instance()->PopupNode());
  std::string tapped;
  for (const auto& button : board->GetAllInChildren<Button>()) {
    // The sibling index is copied into each handler, while the string is shared by reference. One
    // therefore writes "0" and Two writes "1".
    button->onClick.Add({kNoOwner, [&, index = button->GetNode()->SiblingIndex()] {
                           tapped += std::to_string(index);
                         }});
  }

  // The index in a path starts at zero, so Key[1] is Two and adds "1"; =One goes by the button's
  // text and adds "0". The drag from one button to the other must click neither, which leaves
  // "10".
  player.Tap("Board/Key[1]");
  player.Tap("Board/=One");
  player.Drag("Board/Key", {"Board/=Two"});
  EXPECT_EQ(tapped, "10");
  EXPECT_EQ(player.Reads("Board/*[1]"), "Two");
  // Count is wider than Sees: three of the four children are counted, though neither Far nor Off
  // is seen.
  EXPECT_EQ(player.Count("Board/*"), 3);
  EXPECT_TRUE(player.SeesText("Two"));
  EXPECT_FALSE(player.Sees("Board/Far") || player.Sees("Board/Off") || player.SeesText("Far"));

  // A tap that a player could not make throws instead of doing nothing, so a journey cannot carry
  // on as if it had happened.
  EXPECT_THAT([&] { player.Tap("Board/Far"); },
              ThrowsMessage<std::exception>(HasSubstr("cannot be seen")));
  NetLoading::Show();
  // The same path could be used a moment ago; only the loading cover shown above makes the tap
  // fail now.
  EXPECT_THAT([&] { player.Tap("Board/Key"); },
              ThrowsMessage<std::exception>(HasSubstr("covered by")));
}

struct HarnessView : BasePopup {
  void InitUI() override {
    OnClick("Done", {this, [this] { CloseView(); }});
  }
  void onOpen(const Payload&) override {}
};

TEST_F(HarnessJourney, FindsAViewByItsKey) {
  // Set before EnterIsland, so that the class and its prefab can be in place by the time the view
  // is opened.
  player.prepare = [] {
    ClassRegistry::Instance().Add<HarnessView>();
    Content::AddFile("Prefab/UI/Sample.xml", R"(<Panel><Button name="Done" text="Done"/></Panel>)");
  };
  player.EnterIsland();
  // The key is HarnessView while the prefab is called Sample, so the paths below can only be found
  // by the key. The prefab is named here without its .xml ending.
  UIManager::Instance()->OpenInternal("HarnessView", {"Prefab/UI/Sample", ViewLayer::Popup}, {});
  EXPECT_THAT(screen_search::OpenViews(), testing::Contains("HarnessView"));
  player.Wait(1);  // Until it has opened.
  player.Tap("HarnessView/Done");
  player.WaitUntilGone("HarnessView");
}

// Runs a whole journey and gives what it failed with.
struct InnerJourney : Journey {
  using Journey::ExpectError;
  using Journey::server;

  // GoogleTest leaves TestBody pure virtual; the empty body lets a test create this journey itself
  // and run it through FailuresOf.
  void TestBody() override {}

  // Failures raised on this thread while the catcher lives go into the array instead of failing
  // the outer test. TearDown is called by hand before the catcher goes out of scope, so that what
  // it reports is collected as well.
  std::string FailuresOf(const std::function<void()>& act) {
    testing::TestPartResultArray failures;
    const testing::ScopedFakeTestPartResultReporter catcher(&failures);
    player.EnterIsland();
    act();
    player.WaitUntilQuiet();
    TearDown();
    std::string text;
    for (int i = 0; i < failures.size(); ++i) text += failures.GetTestPartResult(i).message();
    return text;
  }
};

TEST(Harness, FailsOnWhatTheGameSwallows) {
  // An uneventful journey must report nothing; otherwise the matches below could be met by
  // unrelated noise. Each case takes a new journey, so no failure carries over to the next.
  EXPECT_EQ(InnerJourney().FailuresOf([] {}), "");
  EXPECT_THAT(InnerJourney().FailuresOf([] { LogError("oops"); }), HasSubstr("oops"));
  EXPECT_THAT(InnerJourney().FailuresOf(
                  [] { Log::FirebaseException(std::runtime_error("caught and carried on")); }),
              HasSubstr("caught and carried on"));
  EXPECT_THAT(InnerJourney().FailuresOf([] { MissingContent::Report("text", "no_such_key"); }),
              HasSubstr("Missing text: no_such_key"));
  EXPECT_THAT(InnerJourney().FailuresOf([] { NetManager::Post(protos::PayLottery_C()); }),
              HasSubstr("no route"));
}

TEST(Harness, FailsWhenWhatItWasToldToExpectNeverComes) {
  InnerJourney expectingAnError;
  expectingAnError.ExpectError("oops");
  // An expected error is matched by part of its text and then no longer counts as a failure. The
  // two cases after this one show the reverse: an expected error or refusal that stays away is
  // itself a failure.
  EXPECT_EQ(expectingAnError.FailuresOf([] { LogError("oops, as expected"); }), "");
  InnerJourney waitingForAnError;
  waitingForAnError.ExpectError("oops");
  EXPECT_THAT(waitingForAnError.FailuresOf([] {}), HasSubstr("never came: oops"));
  InnerJourney waitingForARefusal;
  waitingForARefusal.server.ExpectRefusal(sandbox::kBadRequest);
  EXPECT_THAT(waitingForARefusal.FailuresOf([] {}), HasSubstr("refusal 1101 never came"));
}

}  // namespace
}  // namespace thornvale
