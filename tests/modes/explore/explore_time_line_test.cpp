/*
 * Follows an exploration chapter from table rows and server packages, through its storage, to the
 * running stream, and checks what the moving lead time does to areas and nodes. Storage is created
 * first, a stream is made from it, EnterChapter settles what already lies behind the lead time,
 * and Update then moves it on. The fixture's diary hears the events raised on the way, so tests
 * can check how often something was announced as well as the state it left. Grids, and the
 * calculations behind the main view, are tested apart from any chapter.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/event_system.h"
#include "core/game_app.h"
#include "core/local_message_names.h"
#include "core/local_message_type.h"
#include "modes/explore/chapter/explore_chapter_builder.h"
#include "modes/explore/chapter/explore_events.h"
#include "modes/explore/chapter/explore_grid.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/chapter/explore_utility.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/views/explore_main_view.h"
#include "protos/explore.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using testing::ElementsAre;

// The events of the exploration, in the order they were raised.
struct Diary : RefCounted {
  // Keeps the id alone, so tests can count events but not look at what they carried.
  void Hear(const EventObject& event) { heard.push_back(event.m_eventId); }
  int Count(LocalMessageType id) const {
    return static_cast<int>(std::ranges::count(heard, EventId(id)));
  }
  std::vector<EventId> heard;
};

class ExploreTimeLine : public UiTest {
 protected:
  // The data modules start first. An event missing from this list is not heard, and its count
  // stays 0 whatever happens, so add it here before counting it.
  void SetUp() override {
    StartDataModules();
    for (const LocalMessageType id :
         {LocalMessageType::EXPLORE_AREA_ENTER_RANG, LocalMessageType::EXPLORE_FINISHED,
          LocalMessageType::EXPLORE_NODE_ENTER_RANG, LocalMessageType::EXPLORE_TOUCH_NODE,
          LocalMessageType::EXPLORE_CHUNK_NODE_ENTER,
          LocalMessageType::EXPLORE_ENTER_POSE_ANI_CHUNK,
          LocalMessageType::EXPLORE_EXIT_POSE_ANI_CHUNK})
      EventSystem::Instance().Listen(id, {diary.get(), &Diary::Hear});
  }

  // The server's packages for the first chapter's nine waves, all with the same result.
  static std::vector<Ref<protos::ExploreRewardPackage>> Packages(int waves = 9) {
    std::vector<Ref<protos::ExploreRewardPackage>> packages;
    // The server numbers waves downwards from -1, so fewer waves leave out the last ones:
    // Packages(8) ends at -8.
    for (int guid = -1; guid >= -waves; --guid) {
      auto package = MakeRef<protos::ExploreRewardPackage>();
      package->nodeGuide = guid;
      auto machine = MakeRef<protos::ExploreSlotMachineDataStorage>();
      // Current and next ids are equal, so the link grids stay the same from one wave to the next.
      machine->CurDoubleLinkGridDataId = machine->NextDoubleLinkGridDataId = 11;
      machine->CurThreeLinkGridDataId = machine->NextThreeLinkGridDataId = 1;
      machine->RewardGridIndex = 4;
      machine->Grid = MakeRef<protos::BaseExploreGridStorageProto>();
      machine->Grid->OneGrid = MakeRef<protos::ExploreGridStorageProto>();
      machine->Grid->OneGrid->GridDataStorageId = 1005;
      package->exploreSlotMachineDataStorage = machine;
      packages.push_back(package);
    }
    return packages;
  }

  // Goes through the same two steps as the tests that build their storage by hand; leadTime is
  // where the chapter stands before it is entered.
  static Ref<ExploreChapterStream> Chapter(float leadTime) {
    const ExploreChapterStorage storage = ExploreCreateStorage::CreateNewStorageData(
        1, leadTime, ExploreStorageHelper::ProtoBuf2RewardPackages(Packages()));
    return ExploreCreateStream::CreateNewStream(&storage);
  }

  // GoogleTest builds a new fixture for each test, so counts start from 0. Within one test they
  // add up over all its streams and nodes.
  Ref<Diary> diary = MakeRef<Diary>();
};

struct Span {
  float start;
  float end;
  // Needed by ElementsAre. It compares exactly, which works because the times expected are whole
  // numbers that a float holds without rounding.
  bool operator==(const Span&) const = default;
};

// Keeps the order of the nodes given, so a matcher on the result checks their order as well as
// their times.
std::vector<Span> Spans(const std::vector<Ref<IExploreDataNode>>& nodes) {
  std::vector<Span> spans;
  for (const auto& node : nodes) spans.push_back({node->StartTimeNode(), node->EndTimeNode()});
  return spans;
}

// Area 101 is "1001,1002,1003" after 3 seconds: coins waiting 2, an enemy met at a point, a box
// waiting 3, each 3 apart, and 3 seconds after the last. Every wave but coins has a pose 0.5
// before it lasting 1.5.
TEST_F(ExploreTimeLine, TheTablesLayOutAreasAndNodesAsTheServerNumbersThem) {
  const ExploreChapterStorage storage = ExploreCreateStorage::CreateNewStorageData(
      1, 5.5f, ExploreStorageHelper::ProtoBuf2RewardPackages(Packages()));
  ASSERT_EQ(storage.AllAreas.size(), 3u);
  const ExploreAreaStorage& first = storage.AllAreas.at(0);
  EXPECT_EQ(first.AreaId, 101);
  // 3 to 5 for the coins, 8 for the enemy, 11 to 14 for the box, and 3 more seconds make 17.
  EXPECT_EQ(first.EndTime, 17);
  std::vector<int> guids;
  // The numbering runs on from area to area rather than starting again, which gives three areas of
  // three waves -1 to -9.
  for (const auto& area : storage.AllAreas)
    for (const auto& node : area.AllNodes) guids.push_back(node.GuiD);
  EXPECT_THAT(guids, ElementsAre(-1, -2, -3, -4, -5, -6, -7, -8, -9));
  // The last wave's interval is not added: the next area starts where this one ends.
  EXPECT_EQ(storage.AllAreas.at(1).StartTime, 17);
  EXPECT_EQ(storage.LeadTime, 5.5f);

  const Ref<ExploreChapterStream> stream = ExploreCreateStream::CreateNewStream(&storage);
  EXPECT_EQ(stream->TotalTime(), storage.TotalTime);
  const Ref<ExploreAreaStream> area = stream->AllAreas().at(0);
  // Waves only; poses and the end marker carry no package.
  EXPECT_THAT(Spans(area->AllUnFinishedNodes()), ElementsAre(Span{3, 5}, Span{8, 8}, Span{11, 14}));
  stream->EnterChapter();
  EXPECT_EQ(stream->CurRunningAreaStream()->AreaId(), 101);
  // The coins ended before 5.5 and are finished; the pose before the enemy starts at 6.
  EXPECT_THAT(Spans(area->AllFinishedNodes()), ElementsAre(Span{3, 5}));
  EXPECT_EQ(diary->Count(LocalMessageType::EXPLORE_AREA_ENTER_RANG), 1);
}

TEST_F(ExploreTimeLine, AWaveWithoutItsPackageFailsTheWholeChapter) {
  try {
    ExploreCreateStorage::CreateNewStorageData(
        1, 0, ExploreStorageHelper::ProtoBuf2RewardPackages(Packages(8)));
    // Without this the test would pass if nothing were thrown.
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "node is none reward package. guid:-9");
  }
  auto twice = Packages(2);
  // Two packages with the same guid are refused while they are being converted, before any chapter
  // is built.
  twice.at(1)->nodeGuide = -1;
  EXPECT_THROW(ExploreStorageHelper::ProtoBuf2RewardPackages(twice), std::invalid_argument);
  const ExploreChapterStorage none = ExploreCreateStorage::CreateNewStorageData(7, 0, {});
  EXPECT_EQ(none.TotalTime, 0);
  // A chapter that yields no time still gets a storage, with a total of 0; the refusal comes when
  // a stream is made from it.
  EXPECT_THROW(ExploreCreateStream::CreateNewStream(&none), std::invalid_argument);
}

// Boundaries are strict: a point is touched, and an area left, only once the lead time is past.
TEST_F(ExploreTimeLine, TheLeadTimeTouchesPointsOnlyOncePastThemAndSetsItselfBackToTheirEnd) {
  const Ref<ExploreChapterStream> stream = Chapter(7.9f);
  stream->EnterChapter();
  stream->Update(0.1f, 0);  // 8.0: on the enemy's point, not past it.
  EXPECT_EQ(diary->Count(LocalMessageType::EXPLORE_TOUCH_NODE), 0);
  stream->Update(0.5f, 0);  // 8.5: past it; the lead goes back to 8.
  EXPECT_EQ(diary->Count(LocalMessageType::EXPLORE_TOUCH_NODE), 1);
  EXPECT_FLOAT_EQ(stream->LeadTime(), 8);
  // The coins, which ended at 5 and so lay behind the starting time of 7.9, and the enemy just
  // touched.
  EXPECT_EQ(stream->CurRunningAreaStream()->AllFinishedNodes().size(), 2u);
}

TEST_F(ExploreTimeLine, AnAreaIsLeftOncePastItsEndAndTheChapterFinishesOnce) {
  const Ref<ExploreChapterStream> stream = Chapter(17);
  stream->EnterChapter();
  EXPECT_EQ(stream->CurRunningAreaStream()->AreaId(), 101);  // On the border: the earlier area.
  stream->Update(0.01f, 0);
  EXPECT_EQ(stream->CurRunningAreaStream()->AreaId(), 102);
  // Far past the end, one boundary a frame.
  const Ref<ExploreChapterStream> late = Chapter(0);
  // Starts just short of the end, so that the last area is the current one and the first update of
  // a second already goes past everything.
  late->SetInitTime(late->TotalTime() - 0.01f);
  late->EnterChapter();
  late->Update(1, 0);
  late->Update(1, 0);
  late->Update(1, 0);
  EXPECT_EQ(late->CurRunningAreaStream()->AreaId(), 103);
  EXPECT_TRUE(late->IsFinished());
  // The diary heard both streams, but the first got no further than area 102. Several updates past
  // the end still give a single event.
  EXPECT_EQ(diary->Count(LocalMessageType::EXPLORE_FINISHED), 1);
}

TEST_F(ExploreTimeLine, NodesAheadAreToldTheirRemainingTimeWithinTheWindowOnce) {
  const auto area = MakeRef<ExploreAreaStream>();
  const auto first = MakeRef<ChunkNode>(10.f, 15.f, nullptr, ExploreNodeType::Box);
  const auto second = MakeRef<LineNode>(30.f, 30.f, nullptr, ExploreNodeType::Enemy);
  const auto edge = MakeRef<LineNode>(40.f, 40.f, nullptr, ExploreNodeType::Enemy);
  const auto beyond = MakeRef<LineNode>(40.01f, 40.01f, nullptr, ExploreNodeType::Enemy);
  area->AddNode(first);
  area->AddNode(second);
  area->AddNode(edge);
  area->AddNode(beyond);
  // A second node starting at 30 is refused, even though its type differs.
  EXPECT_THROW(area->AddNode(MakeRef<LineNode>(30.f, 30.f, nullptr, ExploreNodeType::Gold)),
               std::invalid_argument);
  area->MathRemainTime(0);
  // The repeated call must change nothing: the remaining times stay, and the three nodes within
  // reach are not announced again.
  area->MathRemainTime(0);
  EXPECT_EQ(first->RemainTime(), 10);
  EXPECT_EQ(second->RemainTime(), 25);  // Less the 5 seconds of the box before it.
  // 40 - 5 = 35. A node exactly 40 ahead is still within the window, while the one at 40.01 is
  // left at 0. Points last no time, so the enemy at 30 takes nothing off.
  EXPECT_EQ(edge->RemainTime(), 35);
  EXPECT_EQ(beyond->RemainTime(), 0);
  EXPECT_EQ(diary->Count(LocalMessageType::EXPLORE_NODE_ENTER_RANG), 3);
}

TEST_F(ExploreTimeLine, AChunkIsEnteredOnceButLeftAtOnceInASprint) {
  const auto pose = MakeRef<PoseAniChunkNode>(1.f, 3.f, ExploreNodeType::Enemy);
  bool inside = false;
  // TryTouch returns true once the chunk has been left, and reports through inside that the lead
  // time is within it. At 1.5 and 2.5 it is still between 1 and 3.
  EXPECT_FALSE(pose->TryTouch(1.5f, ExploreSelfState::Normal, inside));
  EXPECT_TRUE(inside);
  EXPECT_FALSE(pose->TryTouch(2.5f, ExploreSelfState::Normal, inside));
  EXPECT_TRUE(pose->TryTouch(3.5f, ExploreSelfState::Normal, inside));
  const auto passed = MakeRef<PoseAniChunkNode>(1.f, 3.f, ExploreNodeType::Enemy);
  // At 1.5 a normal walk would still be inside; the sprint is through at once. It raises the exit
  // without an enter, hence one enter and two exits in all.
  EXPECT_TRUE(passed->TryTouch(1.5f, ExploreSelfState::SprintTotal, inside));
  EXPECT_EQ(diary->Count(LocalMessageType::EXPLORE_ENTER_POSE_ANI_CHUNK), 1);
  EXPECT_EQ(diary->Count(LocalMessageType::EXPLORE_EXIT_POSE_ANI_CHUNK), 2);
  // Neither has an entity, so the sprint only announces the touch of what it passes.
  EXPECT_EQ(diary->Count(LocalMessageType::EXPLORE_CHUNK_NODE_ENTER), 0);
}

TEST_F(ExploreTimeLine, ThePausingGuideHoldsTheLeadTime) {
  const auto module = GameApp::Resolve<ExploreDataModule>();
  EXPECT_EQ(module->ChapterStreamStatus(), ChapterStreamStatus::None);
  // No chapter has been started, and the module still answers with a status of None and a lead
  // time of 0.
  EXPECT_EQ(module->LeadTime(), 0);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_PAUSE_GUIDE);
  // An update between the two events must not lift the pause; the unpausing event does that.
  module->Update(1, 1);
  EXPECT_TRUE(module->IsPausedByGuide());
  EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_UNPAUSE_GUIDE);
  EXPECT_FALSE(module->IsPausedByGuide());
}

// Cell 27 is a box paying 60 coins and 2 diamonds; cell 0 leads on to a second grid.
TEST_F(ExploreTimeLine, GridsPayTheirOwnAndTheirChildrensRewards) {
  const auto box = std::make_shared<ExploreDoubleGridStorage>();
  box->GridDataStorageId = 1028;
  const auto doubled = RefCast<IExploreGrid>(ExploreCreateStream::ParseGridStorage(box.get()));
  const std::vector<AssetsEntry> paid = doubled->GetSelfAndSonReward();
  ASSERT_EQ(paid.size(), 2u);
  // The double grid pays twice what its cell does: 60 * 2 = 120 coins and 2 * 2 = 4 diamonds.
  EXPECT_EQ(paid.at(0).count, 120);
  EXPECT_EQ(paid.at(1).count, 4);

  const auto luck = std::make_shared<ExploreGridStorage>();
  luck->GridDataStorageId = 1001;
  luck->Grids.push_back(box);
  const auto lucky = RefCast<ExploreGrid>(ExploreCreateStream::ParseGridStorage(luck.get()));
  EXPECT_TRUE(lucky->IsLuckGrid());
  // The luck grid pays nothing itself, so both entries counted below come from the box beneath it.
  EXPECT_FALSE(lucky->GetSelfReward());
  EXPECT_EQ(lucky->GetSelfAndSonReward().size(), 2u);

  const auto three = std::make_shared<ExploreThreeGridStorage>();
  for (const int id : {1002, 1003, 1004}) {
    three->Grids.push_back(std::make_shared<ExploreGridStorage>());
    three->Grids.back()->GridDataStorageId = id;
  }
  // Three linked grids are identified by their middle one, 1003. The cell is the id less 1001,
  // which gives 2 here, just as 1028 is cell 27.
  EXPECT_EQ(three->GridDataId(), 1003);
  EXPECT_EQ(ExploreCreateStream::ParseGridStorage(three.get())->Index(), 2);
}

TEST_F(ExploreTimeLine, AnEventGridForgetsItsEventOnceItsUseIsAccepted) {
  ExploreGridStorage storage;
  storage.GridDataStorageId = 1008;
  storage.EventStorage = ExploreEventStorage{1};
  const auto grid = RefCast<ExploreGrid>(ExploreCreateStream::ParseGridStorage(&storage));
  ASSERT_EQ(grid->GetSelfAndSonEvent().size(), 1u);
  EXPECT_EQ(grid->GetSelfAndSonEvent().front()->EventType(), ExploreEventType::Reward);
  // Clears the event from the grid itself, so asking again yields an empty list rather than the
  // same event marked as done.
  grid->OnEventByFinished();
  EXPECT_TRUE(grid->GetSelfAndSonEvent().empty());
  storage.EventStorage = ExploreEventStorage{999};
  // An event id without a table row is refused while the grid is parsed, not when the event is
  // opened.
  EXPECT_THROW(ExploreCreateStream::ParseGridStorage(&storage), std::invalid_argument);
}

TEST(ExploreRushPrice, IsThePricePerWaveAheadButOneHalfToEven) {
  struct Case {
    float perWave;
    size_t ahead;
    int price;
  };
  // The price is perWave * (ahead - 1): 10 * 4 = 40. With none ahead it must be 0, although ahead
  // is unsigned and 0 - 1 would wrap. Halves go to the even number, so 1.5 becomes 2 and 7.5
  // becomes 8, but 2.5 becomes 2.
  for (const Case& c : {Case{10, 5, 40}, Case{10, 1, 0}, Case{10, 0, 0}, Case{1.5f, 2, 2},
                        Case{1.5f, 6, 8}, Case{0.5f, 6, 2}, Case{2.5f, 2, 2}}) {
    EXPECT_EQ(ExploreMainView::SprintPrice(c.perWave, c.ahead), c.price)
        << c.perWave << " x " << c.ahead;
  }
}

// A bolt is drawn upwards; once turned, its length must run along the line between the grids.
TEST(ExploreLightning, LaysEachBoltAlongTheLineBetweenItsGrids) {
  const Vec2 start{100, 50};
  // The ends lie along both axes in either direction and then once in each quadrant, so a wrong
  // sign or a swapped axis shows up.
  for (const Vec2 end : {Vec2{300, 50}, Vec2{-80, 50}, Vec2{100, 400}, Vec2{100, -90},
                         Vec2{250, 200}, Vec2{-20, 170}, Vec2{230, -60}, Vec2{-10, -40}}) {
    const float turn = glm::radians(ExploreMainView::BoltAngle(start, end));
    // This is the upward vector {0, 1} turned by the angle; a turn of 90 degrees makes it {-1, 0}.
    const Vec2 length{-std::sin(turn), std::cos(turn)};
    const Vec2 line = glm::normalize(end - start);
    // The absolute value accepts a bolt turned end for end, as it still lies along the line.
    EXPECT_NEAR(std::abs(glm::dot(length, line)), 1, 1e-4) << end.x << ", " << end.y;
  }
}

TEST(ExploreLinkGrids, AreReadAsRingCells) {
  EXPECT_THAT(ExploreUtility::SplitGridStr("12,7,30", 3), ElementsAre(12, 7, 30));
  // The second argument is how many cells to read: further ones are ignored, text that is no
  // number reads as 0, and too few cells throw.
  EXPECT_THAT(ExploreUtility::SplitGridStr("12,7,30", 1), ElementsAre(12));
  EXPECT_THAT(ExploreUtility::SplitGridStr("a,5", 2), ElementsAre(0, 5));
  EXPECT_THROW(ExploreUtility::SplitGridStr("4", 3), std::out_of_range);
}

}  // namespace
}  // namespace thornvale
