#include <stdexcept>

#include "buildings/building_event.h"
#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "tests/support/ui_test.h"
#include "world/scenery/map_marks.h"

namespace thornvale {
namespace {

struct RepairEnd {
  const char* building;
  // What the template gives to wait, and when the waiting repair is ended.
  float seconds;
  float endsAfter;
};

const RepairEnd kEnds[] = {
    {"<Node/>", 0, 0},
    {R"(<Node><Node name="OverEffect" active="false"/></Node>)", 1.2f, 1.2f},
    {R"(<Node with="PlayEffectTimeTag" timeToDestory="0.5">
          <Node name="OverEffect" active="false"/>
        </Node>)",
     0.5f, 0.5f},
};

class RepairOverTest : public UiTest, public testing::WithParamInterface<RepairEnd> {
 protected:
  Handle<BuildingEvent> Building(std::string_view xml) {
    return SpawnXml(xml, Node::Create("Island"))->Add<BuildingEvent>();
  }
};

TEST_P(RepairOverTest, TheRepairIsEndedOnceWhenItsAnimationHasPlayed) {
  const RepairEnd& end = GetParam();
  int ended = 0;
  EXPECT_FLOAT_EQ(Building(end.building)->RepairOverAnimal({kNoOwner, [&] { ++ended; }}),
                  end.seconds);
  if (end.endsAfter > 0) {
    EXPECT_EQ(ended, 0);
    Wait(end.endsAfter + 0.1f);
  }
  EXPECT_EQ(ended, 1);
  Wait(2);
  EXPECT_EQ(ended, 1);
}

INSTANTIATE_TEST_SUITE_P(Templates, RepairOverTest, testing::ValuesIn(kEnds));

// What fails on the way is reported, and stops neither the caller nor the repair's end; an end that
// has run is not run again.
TEST_F(RepairOverTest, AFailureOnTheWayStillEndsTheRepairOnce) {
  int ended = 0;
  float seconds = -1;
  EXPECT_NO_THROW(seconds = Building("<Node/>")->RepairOverAnimal({kNoOwner, [&] {
                                                                     ++ended;
                                                                     throw std::runtime_error(
                                                                         "the reward has no row");
                                                                   }}));
  EXPECT_EQ(seconds, 0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(errors.size(), 1u);
  errors.clear();
}

}  // namespace
}  // namespace thornvale
