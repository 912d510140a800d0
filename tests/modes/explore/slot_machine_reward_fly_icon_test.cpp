#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "modes/explore/views/slot_machine_reward_fly_icon.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr Vec3 kStart{100, 100, 0};
constexpr Vec3 kTarget{400, 300, 0};

// An icon in the popup layer, shrunk as a ring cell might have left it.
class SlotMachineRewardFlyIconTest : public UiTest {
 protected:
  void SetUp() override {
    const Handle<Node> node =
        Node::CreateRect("Icon", UIManager::Instance()->GetLayerNode(ViewLayer::Popup));
    node->SetPosition(kStart);
    node->SetLocalScale(0.3f);
    icon = node->Add<SlotMachineRewardFlyIcon>();
  }

  Handle<Node> Trail() const {
    return icon->GetNode()->ChildCount() > 0 ? icon->GetNode()->Children().front() : Handle<Node>();
  }

  Handle<SlotMachineRewardFlyIcon> icon;
};

TEST_F(SlotMachineRewardFlyIconTest, InitRestoresTheSizeAndTellsHowLongTheFlightTakes) {
  EXPECT_FLOAT_EQ(icon->Init(3, nullptr, kStart, kTarget), 0.2f + 0.25f);
  EXPECT_FLOAT_EQ(icon->GetNode()->LocalScale().x, 1);
  icon->burshMoveTime = 0.5f;
  icon->moveTime = 1;
  EXPECT_FLOAT_EQ(icon->Init(0, nullptr, kStart, kTarget), 1.5f);
}

// With a slow flight, each part of it can be seen on its own: the trail goes after its time, the
// shrinking ends before the icon arrives, and the icon goes on arrival.
TEST_F(SlotMachineRewardFlyIconTest, TheIconWaitsFliesShrinksAndGoesOnArrivalItsTrailSooner) {
  icon->moveTime = 2;
  icon->Init(0, nullptr, kStart, kTarget);
  icon->MoveComponent();
  const Handle<Node> node = icon->GetNode();

  Wait(0.1f);
  ASSERT_TRUE(Trail());
  EXPECT_EQ(Trail()->LocalPosition(), Vec3(0));
  EXPECT_EQ(node->Position(), kStart) << "the move waits for its delay";
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1) << "so does the shrinking";

  Wait(0.5f);
  EXPECT_FALSE(Trail()) << "the trail is gone after half a second";
  ASSERT_TRUE(node);
  EXPECT_GT(node->Position().x, kStart.x);
  EXPECT_LT(node->Position().x, kTarget.x);

  Wait(0.5f);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 0) << "shrunk to nothing 0.8 s after its delay";
  EXPECT_LT(node->Position().x, kTarget.x);

  Wait(1.3f);
  EXPECT_FALSE(node) << "gone once it has reached the target";
}

TEST_F(SlotMachineRewardFlyIconTest, WithTheDefaultsItArrivesWhenInitSaid) {
  const float flight = icon->Init(0, nullptr, kStart, kTarget);
  icon->MoveComponent();
  const Handle<Node> node = icon->GetNode();
  Wait(flight - 0.05f);
  ASSERT_TRUE(node);
  EXPECT_GT(node->Position().x, kStart.x);
  Wait(0.1f);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace thornvale
