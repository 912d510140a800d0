#include <gtest/gtest.h>

#include <stdexcept>

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_follow_target.h"
#include "engine/scene/node.h"
#include "services/resources/resources_service.h"
#include "tables/CharacterStatic.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kBerry = 18021;  // An elf with a talk.
constexpr int kMoss = 18020;

using FarmElfSetUp = UiTest;

// A bad piece of a character's behaviour list stops the building with the behaviours before it
// kept, and leaves the follower set up; letting the character go takes the follower with it.
TEST_F(FarmElfSetUp, ABadBehaviourKeepsThoseBeforeItAndTheFollower) {
  const Handle<Node> elf = Injected<IResourcesService>()->SpawnAsset("Prefab/Role/elf_berry");
  elf->GetOrAdd<FarmElf_AI>();
  const Handle<FarmElfAI_Common> common = elf->GetOrAdd<FarmElfAI_Common>();
  auto row = MakeRef<CharacterStatic_Data>(*CharacterStatic_Data::Get(kBerry));
  row->Behviour = "1801|talk";
  row->FollowTarget = kMoss;
  EXPECT_THROW(common->Init({32, 136, 0}, row, 7), std::runtime_error);
  EXPECT_EQ(common->ElfBehaviour().size(), 1u);
  const Handle<FarmElf_followTarget> follower = elf->Get<FarmElf_followTarget>();
  ASSERT_TRUE(follower);

  common->Dispose();
  Frames();
  EXPECT_TRUE(common->ElfBehaviour().empty());
  EXPECT_FALSE(follower);
  EXPECT_FALSE(elf->Get<FarmElf_followTarget>());
}

}  // namespace
}  // namespace thornvale
