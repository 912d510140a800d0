/*
 * Searches a small tree, built from an in-memory template, for the nodes below a root that carry a
 * tag, and checks their order and the two empty results.
 */
#include "engine/scene/tag.h"

#include <gtest/gtest.h>

#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/runtime.h"

namespace engine {
namespace {

TEST(Tags, FindEveryMarkedNodeBelowARootSwitchedOffOrNot) {
  Runtime runtime;
  Content::AddFile("Test/Scout.xml", R"(
    <Node>
      <Node name="Wings" active="false"><With.Tag tag="Explore/HideGameObject"/></Node>
      <Node name="Body">
        <Node name="Cape"><With.Tag tag="Explore/HideGameObject"/></Node>
        <Node name="Hat"><With.Tag tag="Other"/></Node>
      </Node>
    </Node>)");
  const Handle<Node> scout = Spawn("Test/Scout");
  const auto found = Tag::FindAllInChildren(scout, "Explore/HideGameObject");
  // An ASSERT, because the two lookups below need both entries.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found.at(0), scout->Find("Wings"));
  EXPECT_EQ(found.at(1), scout->Find("Body/Cape"));
  // Hat's own tag differs and its sibling Cape is not reached, as the search only goes down.
  EXPECT_TRUE(Tag::FindAllInChildren(scout->Find("Body/Hat"), "Explore/HideGameObject").empty());
  EXPECT_TRUE(Tag::FindAllInChildren({}, "Other").empty());
}

}  // namespace
}  // namespace engine
