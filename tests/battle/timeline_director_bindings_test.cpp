#include "battle/skills/timeline_director_bindings.h"

#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"
#include "engine/assets/template.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using TimelineDirectorBindings = UiTest;

constexpr char kStunt[] = R"(
<Timeline name="Stunt">
  <Set.clips>
    <Clip name="stunt" length="2">
      <Cue time="0.1" stream="AvatarFirst" play="attack"/>
      <Cue time="0.1" stream="AvatarSecond" play="attack"/>
      <Cue time="0.2" stream="BossAvatar" play="hit"/>
    </Clip>
  </Set.clips>
  <Node name="SourceGroup"><Node><Node name="Slot0"/></Node><Node><Node name="Slot1"/></Node></Node>
  <Node name="BossGroup"><Node><Node name="BossSlot0"/></Node></Node>
</Timeline>)";

Handle<Node> Fighter(const char* name) {
  const Handle<Node> fighter = SpawnXml(R"(<Node pos="5 5"><Animator name="Body"/></Node>)");
  fighter->name = name;
  return fighter;
}

// Three own fighters and two own slots: each fighter takes the own streams in order and stands in
// its slot, the third, without one, where it was; a stream named for both sides goes to the boss
// last, and after the stunt the fighters stand in the battle again.
TEST_F(TimelineDirectorBindings, FightersTakeTheStreamsAndSlotsInOrderAndGoBackAfter) {
  const Handle<Node> stunt = SpawnXml(kStunt);
  const auto info = MakeRef<PlayableDirectorInfo>(stunt->Get<engine::Timeline>());
  EXPECT_EQ(info->trackName_PlayableBindingDic.size(), 3u);
  EXPECT_EQ(info->boss_PlayableBindingDic.size(), 1u);

  const std::vector<Handle<Node>> own = {Fighter("A"), Fighter("B"), Fighter("C")};
  const Handle<Node> boss = Fighter("Boss");
  info->SetData(own, {boss});
  const Handle<engine::Timeline> director = info->Director;
  EXPECT_EQ(director->BoundTo("AvatarFirst"), own[0]->Find("Body"));
  EXPECT_EQ(director->BoundTo("AvatarSecond"), own[1]->Find("Body"));
  EXPECT_EQ(own[0]->Parent(), stunt->FindDeep("Slot0"));
  EXPECT_EQ(own[1]->Parent(), stunt->FindDeep("Slot1"));
  EXPECT_EQ(own[0]->LocalPosition(), Vec3(0));
  EXPECT_NE(own[2]->Parent(), stunt->FindDeep("SourceGroup"));
  // The boss's stream also names the own side, where it takes the third fighter.
  EXPECT_EQ(director->BoundTo("BossAvatar"), boss->Find("Body"));
  EXPECT_EQ(boss->Parent(), stunt->FindDeep("BossSlot0"));

  const Handle<Node> battle = SpawnXml("<Node/>");
  info->Clear(battle);
  for (const Handle<Node>& fighter : {own[0], own[1], boss}) EXPECT_EQ(fighter->Parent(), battle);
  EXPECT_TRUE(info->trackName_PlayableBindingDic.empty());
}

TEST_F(TimelineDirectorBindings, SignalsOutsideABossBattleDoNothing) {
  const Handle<Node> stunt = SpawnXml(kStunt);
  const auto receiver = stunt->GetOrAdd<UnityTimeLineSignalReceiver>();
  receiver->BossDropHp("1_1_50");
  receiver->BossHpEffect("6_0");
  EXPECT_EQ(receiver->numType, Battle_NumAnimationType::BattleHpNum_Physic);
}

}  // namespace
}  // namespace thornvale
