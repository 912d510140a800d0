/*
 * Has a monster create its grave, then finds the grave by searching the scene, since Create is not
 * asked for a result here. The place and the drawing order are read from the grave's own node and
 * renderers.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "modes/explore/world/explore_bg.h"
#include "modes/explore/world/explore_role_components.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using ExploreGraveTest = UiTest;

// A beaten monster's grave lies where it stood, drawn over the road and under the team.
TEST_F(ExploreGraveTest, TheGraveLiesWhereTheMonsterStoodDrawnAtItsOwnOrder) {
  const Handle<Node> monster = Node::Create("Monster");
  monster->SetPosition({7, 3, 0});
  monster->Add<ICreateGrave>()->Create();
  const std::vector<Handle<ExploreGraveMove>> graves = FindAllInScene<ExploreGraveMove>();
  ASSERT_EQ(graves.size(), 1u);
  const Handle<Node> grave = graves.front()->GetNode();
  EXPECT_FLOAT_EQ(grave->Position().x, 7);
  // Inactive renderers are included because they need the same order once shown. The check for
  // none matters, as the loop below would pass on an empty list.
  const auto renderers = grave->GetAllInChildren<Renderer>(Include::Inactive);
  ASSERT_FALSE(renderers.empty());
  for (const auto& renderer : renderers) {
    EXPECT_EQ(renderer->sortingLayer, "Default");
    EXPECT_EQ(renderer->sortingOrder, 25);
  }
}

}  // namespace
}  // namespace thornvale
