#include <gtest/gtest.h>

#include <stdexcept>

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_follow_target.h"
#include "characters/farm_elf_talker.h"
#include "engine/scene/node.h"
#include "services/resources/resources_service.h"
#include "tables/CharacterStatic.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kBerry = 18021;  // An elf with a talk.
constexpr int kMoss = 18020;

// A figure's food button shows the first food that the player holds, so the player's data is there.
class FarmElfSetUp : public UiTest {
 protected:
  void SetUp() override { StartDataModules(); }
};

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

// A talker that the guide's speech adds to a figure is set up from the character's row: one with
// lines rests between them as its row says, one without keeps the rests of its tree.
TEST_F(FarmElfSetUp, ATalkerAddedForTheGuidesSpeechIsSetUpFromTheRow) {
  struct Case {
    int card;
    size_t lines;
    float shortest, longest;  // Of the talker's own rest; 0 leaves the tree's.
  };
  for (const Case& test : {Case{kMoss, 3, 2, 4}, Case{kBerry, 0, 0, 0}}) {
    SCOPED_TRACE(test.card);
    const Handle<Node> elf = Injected<IResourcesService>()->SpawnAsset("Prefab/Role/elf_berry");
    elf->GetOrAdd<FarmElf_AI>();
    const Handle<FarmElfAI_Common> common = elf->GetOrAdd<FarmElfAI_Common>();
    common->Init({32, 136, 0}, CharacterStatic_Data::Get(test.card), 7);
    ASSERT_FALSE(elf->Get<FarmElf_Talker>()) << "the figure has no talker of its own";

    common->SpeakContent("Over here!", 1);
    const Handle<FarmElf_Talker> talker = elf->Get<FarmElf_Talker>();
    ASSERT_TRUE(talker);
    EXPECT_TRUE(common->HasTalk());
    EXPECT_EQ(talker->talks.size(), test.lines);
    for (int draw = 0; draw < 20; ++draw) {
      const float rest = talker->GetRandomWaitingTime();
      EXPECT_GE(rest, test.shortest);
      EXPECT_LE(rest, test.longest);
    }
    elf->Destroy();
    Frames();
  }
}

}  // namespace
}  // namespace thornvale
