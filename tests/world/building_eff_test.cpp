/*
 * Checks that a finished particle effect removes the node that holds it, and not before its
 * delayed burst has begun and ended.
 */
#include "world/objects/building_eff.h"
#include "engine/assets/template.h"
#include "engine/render/particles.h"
#include "engine/scene/node.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using BuildingEffTest = UiTest;

TEST_F(BuildingEffTest, AnEffectTakesItsHolderAwayOnceItsParticlesHaveEnded) {
  const Handle<Node> holder = Node::Create("Holder");
  // The delay of 0.5 and the lifetime of 1 end the burst at about 1.5 seconds, between the last
  // two checks.
  const Handle<Node> effect =
      SpawnXml(R"(<Particles burst="3" startDelay="0.5" lifetime="1 1"/>)", holder);
  effect->Add<BuildingEff>();
  // Not yet begun is not ended.
  Frames(2);
  EXPECT_TRUE(holder);
  Wait(1);
  EXPECT_TRUE(holder);
  Wait(2);
  EXPECT_FALSE(holder);
}

}  // namespace
}  // namespace thornvale
