#include "core/game.h"
#include "hud/strip/icon_view.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "player/user_data.h"
#include "protos/all.h"
#include "sandbox/activities.h"
#include "tables/LimitTimeActivity.h"
#include "tests/support/backdrop.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// An entrance whose state the test sets.
class TestIcon : public ActivityIconBaseView {
 public:
  ActivityIconKey Key() const override { return key; }
  bool IsOpen() const override { return open; }
  bool IsRedState() const override { return red; }
  void Initialize(BaseHud& host) override {
    ActivityIconBaseView::Initialize(host);
    ++initialized;
  }
  void Dispose() override {
    ActivityIconBaseView::Dispose();
    ++disposed;
  }

  ActivityIconKey key = ActivityIconKey::ShipChampion;
  bool open = true;
  bool red = false;
  int initialized = 0;
  int disposed = 0;
};

// The strip of the island, with icons that the test puts in it.
class StripJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }
  Ref<HudGiftAndActivityView> Open() { return OpenView<HudGiftAndActivityView>(); }
  Handle<TestIcon> AddIcon(const Ref<HudGiftAndActivityView>& strip, ActivityIconKey key,
                           const std::string& name) {
    const Handle<Node> node = Node::CreateRect(name, strip->Find("IconRoot"));
    node->SetSize({100, 100});
    const Handle<TestIcon> icon = node->Add<TestIcon>();
    icon->key = key;
    return icon;
  }
  void Reopen(const Ref<HudGiftAndActivityView>& strip) {
    strip->CloseView();
    player.Wait(0.5);
    Open();
    player.Wait(0.6);
  }
};

TEST_F(StripJourney, AnIconThatRepeatsAKeyIsLeftOutAndTheOthersStillOpen) {
  ExpectError("Already activity icon . Key : ShipChampion Name : Second");
  const auto strip = Open();
  const auto first = AddIcon(strip, ActivityIconKey::ShipChampion, "First");
  const auto second = AddIcon(strip, ActivityIconKey::ShipChampion, "Second");
  const auto other = AddIcon(strip, ActivityIconKey::OnlineReward, "Other");
  Reopen(strip);

  EXPECT_EQ(first->initialized, 1);
  EXPECT_EQ(second->initialized, 0);
  EXPECT_EQ(other->initialized, 1);
  EXPECT_TRUE(strip->Find("ActivityRoot")->ActiveSelf());

  strip->CloseView();
  player.Wait(0.5);
  EXPECT_EQ(first->disposed, 1);
  EXPECT_EQ(other->disposed, 1);
}

TEST_F(StripJourney, TheRowShowsWhileAnIconIsOpenAndItsDotWhileAnOpenIconWantsIt) {
  const auto strip = Open();
  // The collection of tasks and sign-ins shows while the hub offers the daily tasks.
  EXPECT_TRUE(strip->Find("ActivityRoot")->ActiveSelf());
  strip->Find("TaskSignCollectBtn")->DestroyNow();
  Reopen(strip);
  EXPECT_FALSE(strip->Find("ActivityRoot")->ActiveSelf());
  const auto icon = AddIcon(strip, ActivityIconKey::ShipChampion, "Temple");
  Reopen(strip);
  EXPECT_TRUE(strip->Find("ActivityRoot")->ActiveSelf());
  EXPECT_FALSE(strip->Find("RedNode")->ActiveSelf());

  icon->red = true;
  player.Wait(0.6);
  EXPECT_TRUE(strip->Find("RedNode")->ActiveSelf());
  icon->open = false;
  player.Wait(0.6);
  EXPECT_FALSE(strip->Find("RedNode")->ActiveSelf());
}

TEST_F(StripJourney, ASliderCallsBackOnceItIsWhereItWasAsked) {
  int calls = 0;
  const Callback<> count = {kNoOwner, [&] { ++calls; }};
  const auto strip = FindOpenView<HudGiftAndActivityView>();
  strip->CloseView();
  player.Wait(0.5);
  HudGiftAndActivityView::ChangedSlider(true, "libao", count);
  EXPECT_EQ(calls, 1) << "a closed strip calls back at once";

  Open();
  player.Wait(0.1);
  HudGiftAndActivityView::ChangedSlider(true, "elsewhere", count);
  player.Wait(1);
  EXPECT_EQ(calls, 1) << "an unknown row never calls back";

  HudGiftAndActivityView::ChangedSlider(true, "libao", count);
  player.Wait(0.3);
  EXPECT_EQ(calls, 1);
  player.Wait(0.3);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(strip->IsShowGift());
  HudGiftAndActivityView::ChangedSlider(true, "libao", count);
  EXPECT_EQ(calls, 3) << "a row that is out already calls back at once";
}

TEST_F(StripJourney, TheColumnTurnsItsOrderOverEveryFewSeconds) {
  const auto strip = Open();
  const Handle<Node> column = strip->Find("DuplicateActivityContent");
  for (const char* name : {"A", "B", "C"}) Node::CreateRect(name, column)->SetSize({100, 100});
  const auto order = [&] {
    std::string names;
    for (const auto& child : column->Children()) {
      if (child->name.size() == 1) names += child->name;
    }
    return names;
  };
  EXPECT_EQ(order(), "ABC");
  player.Wait(5.1);
  EXPECT_EQ(order(), "CBA");
  player.Wait(5);
  EXPECT_EQ(order(), "ABC");
}

TEST_F(StripJourney, RewardsAimAtTheBoundNodesOfTheStripAndAnUnknownSpecialIsRefused) {
  const auto strip = Open();
  player.Wait(0.1);
  EXPECT_EQ(HudGiftAndActivityView::GetHudDropTargetPosition(-8),
            strip->Find("ColumnTop")->Position());
  EXPECT_EQ(HudGiftAndActivityView::GetHudDropTargetPosition(-77), Vec3(0));
  EXPECT_EQ(HudGiftAndActivityView::GetHudDropTargetPosition(CConst::SpecialType::ActivityHideBtn),
            strip->Find("HideBtn")->Position());
  EXPECT_THROW(
      HudGiftAndActivityView::GetHudDropTargetPosition(static_cast<CConst::SpecialType>(6)),
      std::out_of_range);
}

// The rebate's score is announced by bringing its button to the top of the column before it flies.
TEST_F(StripJourney, TheRebatesScoreBringsItsButtonToTheTopOfTheColumn) {
  const auto strip = Open();
  player.Wait(0.5);
  Game::Event().Dispatch(LocalMessageType::ShuiGuan_FlyRebateScore, 3);
  player.Wait(1.5);
  EXPECT_EQ(strip->Find("DuplicateActivityContent")->Children().front()->name, "shuiguanBtn");
}

// The guide points only at an entry of the column that shows, and brings it to the top first.
TEST_F(StripJourney, TheGuidePointsOnlyAtAShownEntryOfTheColumn) {
  EXPECT_FALSE(HudGiftAndActivityView::Handle_To_DuplicateActivityContent("ActivityCenterBtn"));
  const auto strip = Open();
  player.Wait(0.5);
  const Handle<Node> column = strip->Find("DuplicateActivityContent");
  EXPECT_FALSE(HudGiftAndActivityView::Handle_To_DuplicateActivityContent("shuiguanBtn"));
  EXPECT_FALSE(strip->Handle_To_Node({"shuiguanBtn", "battlePassBtn"}, ArrowSetting::Default()));

  column->Find("battlePassBtn")->SetActive(true);
  EXPECT_TRUE(HudGiftAndActivityView::Handle_To_DuplicateActivityContent("battlePassBtn"));
  EXPECT_TRUE(strip->Handle_To_Node({"shuiguanBtn", "battlePassBtn"}, ArrowSetting::Default()));
  EXPECT_EQ(column->Children().front()->name, "battlePassBtn");
  player.Wait(0.5);
  EXPECT_TRUE(Game::UI()->IsOpened(ArrowHelper::kViewKey));
}

// The activity registry reads the rows at the login, so they are replaced before it.
using StripRowsJourney = Journey;

// The strip on an island where the second wheel, open from that level, runs for twenty seconds;
// the sample's schedule, with a golden wheel of its own, is long over.
Ref<HudGiftAndActivityView> StripWithTheSecondWheel(JourneyServer& server, JourneyPlayer& player,
                                                    int unlockLevel) {
  ReplaceTable<LimitTimeActivity_LimitTime>("id,tpye,instanceId,UnLockLv",
                                            {"1,42,0," + std::to_string(unlockLevel)});
  server.Arrange([](sandbox::Player& farmer) {
    constexpr int64_t kYearMs = 365LL * 24 * 3'600'000;
    farmer.Part<sandbox::ActivitySchedule>().from = farmer.Now() - kYearMs;
    const auto wheel = MakeRef<protos::ActivityInfo>();
    wheel->activityType = static_cast<int>(ActivityType::TurnTable42);
    wheel->icon = 401;
    wheel->startTime = farmer.Now() - 1000;
    wheel->endTime = farmer.Now() + 20'000;
    farmer.Part<sandbox::ActivitySchedule>().announced.push_back(wheel);
  });
  player.EnterIsland();
  const auto strip = OpenView<HudGiftAndActivityView>();
  player.Wait(0.5);
  return strip;
}

TEST_F(StripRowsJourney, TheLastRowOfAnIslandDecidesAnIconsUnlockAndAMissingOneLocks) {
  ReplaceTable<LimitTimeActivity_LimitTime>("id,tpye,instanceId,UnLockLv",
                                            {"1,14,0,0", "2,14,0,3", "3,14,7,0"});
  player.EnterIsland();
  EXPECT_FALSE(ActivityIconBaseView::IsUnlock(ActivityType::ElfTemple, 0));
  EXPECT_TRUE(ActivityIconBaseView::IsUnlock(ActivityType::ElfTemple, 7));
  EXPECT_FALSE(ActivityIconBaseView::IsUnlock(ActivityType::ElfTemple, 9));
}

// The second wheel's entry follows the server's activity: it shows with its countdown while the
// wheel runs and hides when it ends; the entries of features that do not run stay hidden.
TEST_F(StripRowsJourney, TheSecondWheelsEntryShowsWhileItsActivityRuns) {
  const auto strip = StripWithTheSecondWheel(server, player, 0);
  const Handle<Node> entry = strip->Find("turnTableBtn42");
  EXPECT_TRUE(entry->ActiveSelf());
  EXPECT_FALSE(entry->Find("Text")->Get<Text>()->GetText().empty());
  player.Shot("wheel");
  for (const char* closed : {"turnTableBtn", "battlePassBtn", "LotteryTicketBtn", "shuiguanBtn"}) {
    EXPECT_FALSE(strip->Find(closed)->ActiveSelf()) << closed;
  }
  player.Wait(25);
  EXPECT_FALSE(entry->ActiveSelf());
}

// Below the wheel's level its entry stays hidden, though the wheel runs.
TEST_F(StripRowsJourney, TheSecondWheelsEntryWaitsForTheWheelsLevel) {
  const auto strip = StripWithTheSecondWheel(server, player, 30);
  EXPECT_FALSE(strip->Find("turnTableBtn42")->ActiveSelf());
}

// The entries keep their clicks when the strip is opened again on the same object.
TEST_F(StripJourney, AReopenedStripKeepsTheClicksOfItsEntries) {
  const auto strip = Open();
  Reopen(strip);
  const auto center = strip->Find<Button>("ActivityCenterBtn");
  center->GetNode()->SetActive(true);
  player.Tap(center->GetNode());
  player.Wait(0.5);
  EXPECT_TRUE(Game::UI()->IsOpened("ActivityCenterView"));
}

// The activity centre and the collections that the strip's buttons open dim the island behind
// them, as every popup does.
TEST_F(StripJourney, TheViewsOfItsButtonsDimTheIslandBehindThem) {
  for (const char* key :
       {"ActivityCenterView", "TaskSignCollectionView", "ActivityCollectionView"}) {
    SCOPED_TRACE(key);
    OpenView(key);
    player.WaitFor(key);
    EXPECT_TRUE(IsDimmedBehind(key));
    Game::UI()->CloseView(std::string(key));
    player.WaitUntilGone(key);
  }
}

}  // namespace
}  // namespace thornvale
