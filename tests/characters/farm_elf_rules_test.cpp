/*
 * Pins the rules by which the farm's characters turn, eat, talk and choose what to do. Most tests
 * put one component on a bare node and drive time by hand with runtime.Step, so that a turn or a
 * meal can be looked at half way. The turning tests go from the plain direction tables, through
 * FarmElf_AI's own turns, to the behaviour tree tasks that use them. Callbacks count into local
 * variables, which shows both that they came and that they came no more than once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/ai/elf_tasks.h"
#include "characters/ai/special_elf_tasks.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_talker.h"
#include "characters/farm_elf_util.h"
#include "config/common_cfg.h"
#include "engine/base/angles.h"
#include "engine/base/random.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "tables/CharacterStatic.h"

namespace thornvale {
namespace {

using testing::ElementsAre;

TEST(FarmElfWays, ReverseTurnAndOffsetEachWay) {
  struct Case {
    Dir dir;
    Dir reversed;
    Vec3i offset;
    Vec3 facing;
  };
  // The way back is the negated offset: R_U is {1, 0, 0} and its reverse L_D is {-1, 0, 0}. NONE
  // and Num have no offset, yet they still get a facing, the same 90 degrees as R_D.
  for (const Case& one : {Case{Dir::R_U, Dir::L_D, {1, 0, 0}, {0, 0, 0}},
                          Case{Dir::L_U, Dir::R_D, {0, 1, 0}, {0, 270, 0}},
                          Case{Dir::R_D, Dir::L_U, {0, -1, 0}, {0, 90, 0}},
                          Case{Dir::L_D, Dir::R_U, {-1, 0, 0}, {0, 180, 0}},
                          Case{Dir::NONE, Dir::NONE, {0, 0, 0}, {0, 90, 0}},
                          Case{Dir::Num, Dir::NONE, {0, 0, 0}, {0, 90, 0}}}) {
    SCOPED_TRACE(static_cast<int>(one.dir));
    EXPECT_EQ(FarmElfUtil::GetReversed(one.dir), one.reversed);
    EXPECT_EQ(DirOffset::Get(one.dir), one.offset);
    EXPECT_EQ(FarmElfUtil::GetRotate(one.dir), one.facing);
  }
  // GetDir is not the inverse of DirOffset::Get. The offset {-1, 0, 0} belongs to L_D, but GetDir
  // answers L_U for it and gives L_D for -1 on both axes; a zero offset gives R_U, not NONE.
  EXPECT_EQ(FarmElfUtil::GetDir({0, -1, 0}), Dir::R_D);
  EXPECT_EQ(FarmElfUtil::GetDir({-1, 0, 0}), Dir::L_U);
  EXPECT_EQ(FarmElfUtil::GetDir({-1, -1, 0}), Dir::L_D);
  EXPECT_EQ(FarmElfUtil::GetDir({0, 0, 0}), Dir::R_U);
  // GetExcept leaves out the given way and its reverse, so L_D also removes R_U and two ways
  // remain. NONE removes nothing. ElementsAre holds the order fixed as well.
  EXPECT_THAT(DirUtil::GetExcept(Dir::NONE), ElementsAre(Dir::L_D, Dir::L_U, Dir::R_D, Dir::R_U));
  EXPECT_THAT(DirUtil::GetExcept(Dir::L_D), ElementsAre(Dir::L_U, Dir::R_D));
}

// A flat character keeps the facing of each step; its figure turns by picture and mirror.
TEST(FarmElfSteps, EachStepFacesItsWay) {
  engine::Runtime runtime;
  const Handle<FarmElf_AI> elf = Node::Create("Elf")->Add<FarmElf_AI>();
  elf->mIs3D = false;
  using enum CConst::ElfDirection;
  struct Case {
    Vec3i to;
    CConst::ElfDirection facing;
  };
  // The step is the difference from cell {10, 10}: {11, 9} is +1, -1 and faces Right. A step onto
  // the same cell has no way of its own and faces Down, as does {9, 9}.
  for (const Case& step :
       {Case{{11, 10, 0}, UpRight}, Case{{11, 11, 0}, UP}, Case{{11, 9, 0}, Right},
        Case{{10, 9, 0}, DownRight}, Case{{10, 10, 0}, Down}, Case{{10, 11, 0}, UpLeft},
        Case{{9, 10, 0}, DownLeft}, Case{{9, 11, 0}, Left}, Case{{9, 9, 0}, Down}}) {
    SCOPED_TRACE(testing::Message() << step.to.x << ", " << step.to.y);
    bool turned = false;
    elf->RotateToDirection({10, 10, 0}, step.to, {kNoOwner, [&turned] { turned = true; }});
    EXPECT_EQ(elf->GetDirection(), step.facing);
    EXPECT_TRUE(turned) << "a flat character turns at once";
  }
}

// A figure that turns by its angles takes the short way round, and ends on the angles of its way.
TEST(FarmElfSteps, AFigureTurnsTheShortWayRound) {
  engine::Runtime runtime;
  const Handle<FarmElf_AI> elf = Node::Create("Elf")->Add<FarmElf_AI>();
  elf->mIs3D = true;
  using enum CConst::ElfDirection;
  struct Case {
    CConst::ElfDirection from, to;
    // The sign matters: a turn of -135 taken the long way would run through +225, and its share
    // below would come out negative.
    float whole;  // The turn, the short way round.
  };
  for (const Case& turn : {Case{UpRight, Left, -135}, Case{Left, UpRight, 135},
                           Case{UP, UpLeft, -45}, Case{DownLeft, DownRight, -90}}) {
    elf->RotateToDirection(turn.from);
    const Vec3 from = elf->FacingAngles();
    bool turned = false;
    elf->RotateToDirection(turn.to, {kNoOwner, [&turned] { turned = true; }});
    // The turn has to be under way after 0.25 seconds and over after 0.55, so its length may
    // change between those bounds without breaking the test.
    runtime.Step(0.25f);
    const float share = engine::DeltaAngle(from.y, elf->FacingAngles().y) / turn.whole;
    EXPECT_GT(share, 0.2f) << "half way, on its way";
    EXPECT_LT(share, 1) << "half way, not past its goal";
    runtime.Step(0.3f);
    EXPECT_TRUE(turned);
    EXPECT_EQ(elf->FacingAngles(), CommonCfg::Instance().GetFarmElfDirection(turn.to));
  }
}

// A turn in the tree is the elf's own: the short way round, at the pace of its task, and it leaves
// the elf facing the target, so that its next turn starts from there.
TEST(FarmElfSteps, ATurnOfTheTreeTakesTheShortWayAndLeavesTheElfFacingIt) {
  engine::Runtime runtime;
  RegisterSpecialElfTasks();
  struct Case {
    const char* task;
    float from, to;
    // An even pace gives 0.5 here; 0.75 fits a quadratic ease that slows toward its end, 1 - 0.5 *
    // 0.5.
    float halfWay;  // The share of the turn done half way through its second.
  };
  for (const Case& one :
       {Case{R"(<FarmElfCommonRotateTo target="0 270 0" times="1"/>)", 0, 270, 0.5f},
        Case{"<FarmElfBack2Camara/>", 90, 0, 0.75f},
        Case{"<FarmElfFace2Camara/>", 270, 180, 0.75f}}) {
    SCOPED_TRACE(one.task);
    const Handle<FarmElf_AI> elf = Node::Create("Elf")->Add<FarmElf_AI>();
    elf->mIs3D = true;
    // A turn of 0.01 seconds followed by a step of 0.05 puts the elf on its starting angle before
    // the tree exists, and the ASSERT makes sure of it.
    elf->TurnTo({0, one.from, 0}, 0.01f, {});
    runtime.Step(0.05f);
    ASSERT_EQ(elf->FacingAngles(), Vec3(0, one.from, 0));
    const Handle<engine::BehaviorTree> tree = elf->GetNode()->Add<engine::BehaviorTree>();
    tree->SetSource(engine::BehaviorSource::Parse(
        std::string("<Behavior>") + one.task + "</Behavior>", "Test/Turn"));
    // Five steps make half of the one-second turn. Should the task begin one step late, the even
    // turn stands at 0.4 and the eased one at 1 - 0.6 * 0.6 = 0.64, both still inside the
    // tolerance of 0.12.
    for (int step = 0; step < 5; ++step) runtime.Step(0.1f);
    const float share =
        engine::DeltaAngle(one.from, elf->FacingAngles().y) / engine::DeltaAngle(one.from, one.to);
    EXPECT_NEAR(share, one.halfWay, 0.12f);
    // Now 1.3 seconds have passed, beyond the end of the turn. The angle must be exactly the
    // target as written: 270 for the first case, although the short way from 0 leads through -90.
    for (int step = 0; step < 8; ++step) runtime.Step(0.1f);
    EXPECT_EQ(elf->FacingAngles(), Vec3(0, one.to, 0));
    EXPECT_EQ(tree->ExecutionStatus(), engine::TaskStatus::Success);
  }
}

// No step runs between the calls, so the first meal is still waiting when the celebration replaces
// it. Replacing it calls its cancel callback, and a second CancelEatFood finds nothing left to
// report. The end callbacks stay silent, since neither meal was finished.
TEST(FarmElfMeal, AMealDroppedInItsDelayTellsItsCallerOnce) {
  engine::Runtime runtime;
  const Handle<FarmElf_AI> elf = Node::Create("Elf")->Add<FarmElf_AI>();
  int firstCancelled = 0;
  int secondCancelled = 0;
  int ended = 0;
  elf->StartToEatFood({}, nullptr, {}, {kNoOwner, [&] { ++firstCancelled; }},
                      {kNoOwner, [&] { ++ended; }});
  elf->StartToCelebrate({}, nullptr, {}, {kNoOwner, [&] { ++secondCancelled; }},
                        {kNoOwner, [&] { ++ended; }}, "Story_Happy");
  EXPECT_EQ(firstCancelled, 1);
  elf->CancelEatFood();
  EXPECT_EQ(secondCancelled, 1);
  elf->CancelEatFood();
  EXPECT_EQ(firstCancelled + secondCancelled, 2);
  EXPECT_EQ(ended, 0);
}

// Away from the player's islands (as here, with no game running) a feed stops unfinished.
TEST(FarmElfMeal, AFeedCutShortAwayFromHomeIsNotReportedDone) {
  engine::Runtime runtime;
  const Handle<FarmElf_AI> elf = Node::Create("Elf")->Add<FarmElf_AI>();
  int cancelled = 0;
  int ended = 0;
  elf->AnimalBeFeed({}, nullptr, {}, {kNoOwner, [&] { ++cancelled; }},
                    {kNoOwner, [&] { ++ended; }});
  // Eight seconds go by, so that a late end or cancel callback would still be counted.
  for (int step = 0; step < 80; ++step) runtime.Step(0.1f);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(elf->IsWork()) << "the feed leaves the character as it stood";
}

// The interval is written "low_high" with the upper bound left out: "3_8" draws from 3 up to but
// not including 8. Equal bounds are allowed and give that number, while a single number without
// the underscore makes Init throw.
TEST(FarmElfTalker, WaitsWholeSecondsBelowItsUpperBoundAndRefusesABadInterval) {
  engine::Runtime runtime;
  const Handle<FarmElf_Talker> talker = Node::Create("Talker")->Add<FarmElf_Talker>();
  auto row = MakeRef<CharacterStatic_Data>();
  row->Talk = "line_a|line_b";
  row->TalkInternal = "5_5";
  talker->Init(row);
  EXPECT_EQ(talker->GetRandomWaitingTime(), 5);
  EXPECT_THAT(talker->talks, ElementsAre("line_a", "line_b"));
  row->TalkInternal = "3_8";
  talker->Init(row);
  for (int draw = 0; draw < 200; ++draw) {
    const float wait = talker->GetRandomWaitingTime();
    ASSERT_GE(wait, 3);
    ASSERT_LT(wait, 8);
  }
  row->TalkInternal = "3";
  EXPECT_THROW(talker->Init(row), std::runtime_error);
}

// Counts its runs into the tree's variable of its own name.
struct Mark : engine::BehaviorTask {
  // A variable that was not yet set reads as 0, so the first run stores 1.
  void OnStart() override { Owner()->SetVariable(Name(), Owner()->GetVariable<int>(Name()) + 1); }
};

TEST(RandomSelectorByWeight, AChildComesFirstByItsWeightAndWeightZeroNeverRuns) {
  engine::Runtime runtime;
  // A fixed seed keeps the drawn counts the same from run to run, so the bounds at the end do not
  // fail by chance.
  engine::Random::Seed(7);
  engine::RegisterBehaviorTask<Mark>("Mark");
  RegisterCharacterTasks();
  const Handle<engine::BehaviorTree> tree = Node::Create("Elf")->Add<engine::BehaviorTree>();
  // Two weights are given for three children, and the last takes the default of 1. The expected
  // shares are therefore 0, 3/4 and 1/4, or about 300 heavy and 100 light runs in 400 passes.
  tree->SetSource(engine::BehaviorSource::Parse(R"(<Behavior>
      <RandomSelectorByWeight weights="0; 3">
        <Mark name="never"/><Mark name="heavy"/><Mark name="light"/>
      </RandomSelectorByWeight></Behavior>)",
                                                "Test/Weights"));
  // Without the restart the tree would stay complete after its first pass and the later ticks
  // would draw nothing.
  tree->restartWhenComplete = true;
  constexpr int kPasses = 400;
  for (int pass = 0; pass < kPasses; ++pass) tree->Tick();
  const int heavy = tree->GetVariable<int>("heavy");
  const int light = tree->GetVariable<int>("light");
  EXPECT_EQ(tree->GetVariable<int>("never"), 0);
  EXPECT_EQ(heavy + light, kPasses) << "the first child succeeds, and the selector with it";
  // Both counts add up to 400, so this holds as long as light ran at most 133 times, against an
  // expected 100.
  EXPECT_GT(heavy, 2 * light) << "weight 3 against the default 1";
  EXPECT_GT(light, 0);
}

}  // namespace
}  // namespace thornvale
