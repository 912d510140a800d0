/*
 * Plays clips written as markup on animators, skeletons and timelines, and checks the poses,
 * events and errors that come out. Make spawns the player with a child sprite named Arm and
 * records the clip events in notes, and Pass then moves the runtime on. Most expected numbers are
 * the resting value of the node with the clip's value added, or multiplied in for scale.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/timeline.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

class ClipTest : public testing::Test {
 protected:
  template <class Player>
  Handle<Player> Make(const std::string& tag, const std::string& attributes,
                      const std::string& clips) {
    // Arm rests at (1, 2) with scale 2, the base for the numbers in the tests below. The tag has
    // to name the same component as Player, which is looked up on the spawned node.
    node = SpawnXml("<" + tag + " " + attributes + "><Set.clips>" + clips +
                    "</Set.clips><SpriteRenderer name='Arm' pos='1 2' scale='2'/></" + tag + ">");
    arm = node->Find("Arm");
    const auto player = node->Get<Player>();
    player->onEvent.Add({kNoOwner, [this](const ClipEvent& event) { notes += event.name; }});
    return player;
  }
  // In steps that add up exactly.
  void Pass(float seconds) { runtime.StepFrames(RoundToInt(seconds * 8), 0.125f); }

  std::string notes;
  Runtime runtime;
  Handle<Node> node;
  Handle<Node> arm;
};

TEST_F(ClipTest, LaysItsValuesOverTheRestingOnesAndGivesThemBack) {
  const auto animator = Make<Animator>("Animator", "play='wave'", R"(
      <Clip name='wave' next='rest'><Track node='Arm' y='0; 4' scale='0.5: 1; 1: 3 1 InQuad'/></Clip>
      <Clip name='rest' loop='true'/>)");
  Pass(0.75f);
  // At 0.75 of the one-second clip the y offset is 3, on top of the resting 2. The scale is
  // halfway between its keys, where InQuad gives 0.25, so x is 1 + 0.25 * 2 = 1.5 times the
  // resting 2.
  EXPECT_EQ(arm->LocalPosition(), Vec3(1, 5, 0));
  EXPECT_EQ(Vec2(arm->LocalScale()), Vec2(3, 2));

  // Moving the node while a clip plays changes its resting value: at 0.875 the offset 3.5 is added
  // to 10. Once the clip ends, the next one has no tracks and the node is back at 10.
  arm->SetLocalPosition({1, 10, 0});
  Pass(0.125f);
  EXPECT_EQ(arm->LocalPosition().y, 13.5f);
  Pass(0.125f);
  EXPECT_EQ(animator->State(), "rest");
  EXPECT_EQ(arm->LocalPosition().y, 10);
  EXPECT_EQ(arm->LocalScale().x, 2);
}

TEST_F(ClipTest, AnAnimatorCrossFadesAndStartsOverWithItsNode) {
  const auto animator = Make<Animator>("Animator", "play='low'", R"(
      <Clip name='low' node='Arm' x='-4'/><Clip name='high' trigger='Raise' node='Arm' x='4'/>)");
  animator->CrossFade("high", 1);
  Pass(0.25f);
  // A quarter of the way through the fade the offsets mix to -4 * 0.75 + 4 * 0.25 = -2, added to
  // the resting 1.
  EXPECT_EQ(arm->LocalPosition().x, -1);
  node->SetActive(false);
  node->SetActive(true);
  // Reactivating drops the fade and poses low at once, 1 - 4, before a frame has run.
  EXPECT_EQ(arm->LocalPosition().x, -3);
  EXPECT_FALSE(animator->Play("absent"));
  animator->SetTrigger("Raise");
  EXPECT_EQ(arm->LocalPosition().x, 5);
}

TEST_F(ClipTest, EventsComeOnceAPassHoweverLongTheStep) {
  const auto skeleton = Make<Skeleton>("Skeleton", "", R"(
      <Clip name='run' length='0.1'><Event name='z'/><Event time='0' name='a'/></Clip>)");
  skeleton->SetAnimation(0, "run", true);
  skeleton->Advance(0.25f);
  // An event without a time sits at the end of the clip. In 0.25 seconds the 0.1 second loop
  // starts three passes and ends two, so a comes three times and z twice.
  EXPECT_EQ(notes, "azaza");
  skeleton->SetAnimation(0, "run", false)->onComplete.Add({kNoOwner, [this] { notes += "!"; }});
  Pass(1);
  // Setting the animation again abandons the third pass before its z, then a full pass adds a and
  // z, with completion after the last event.
  EXPECT_EQ(notes, "azazaaz!");
}

TEST_F(ClipTest, ASkeletonQueuesSharedClipsAndTints) {
  const auto skeleton = Make<Skeleton>("Skeleton", "clips='idle=bob leave=fade_out'", "");
  EXPECT_FALSE(skeleton->SetAnimation(0, "absent", false));
  skeleton->SetAnimation(0, "idle", true);
  // The looping idle gives way to the queued clip at the end of a pass, so two seconds are enough
  // for the fade to finish as well.
  skeleton->AddAnimation(0, "leave", false);
  skeleton->SetColor(kRed.WithAlpha(0.5f));
  EXPECT_EQ(arm->Get<SpriteRenderer>()->color, kRed.WithAlpha(0.5f));
  Pass(2);
  EXPECT_EQ(skeleton->AnimationName(), "leave");
  EXPECT_EQ(arm->Get<SpriteRenderer>()->color.a, 0);
  // Clears the finished fade, which would otherwise still hold the alpha at 0 under the new tint.
  skeleton->SetEmptyAnimation(0);
  skeleton->SetColor(kWhite);
  EXPECT_EQ(arm->Get<SpriteRenderer>()->color, kWhite);
}

TEST_F(ClipTest, AListenerMayDestroyThePlayer) {
  const auto skeleton = Make<Skeleton>("Skeleton", "", R"(
      <Clip name='go' length='0.1' x='0; 1'><Event time='0' name='a'/><Event name='z'/></Clip>)");
  // Added after the listener from Make, so the a is noted before the node goes. Neither the z nor
  // another pass may follow.
  skeleton->onEvent.Add({node, [this] { node->DestroyNow(); }});
  skeleton->SetAnimation(0, "go", true);
  Pass(1);
  EXPECT_EQ(notes, "a");
}

TEST_F(ClipTest, ATimelineMovesAndCuesWhatIsBoundToIt) {
  const auto timeline = Make<Timeline>("Timeline", "", R"(
      <Clip length='2'>
        <Track stream='Boat' x='-8; 0'/><Track stream='Nobody' x='1'/>
        <Cue time='1' stream='Boat' play='sail'/>
      </Clip>)");
  const auto boat = SpawnXml("<Node><Skeleton clips='sail=sway'/></Node>");
  timeline->onStopped.Add({kNoOwner, [this] { notes += "stopped"; }});
  EXPECT_THAT(timeline->Streams(), testing::ElementsAre("Boat", "Nobody"));
  timeline->Bind("Boat", boat);
  // Setting the time poses the bound node without playing: a quarter of the way from -8 to 0 is
  // -6, and the second that passes leaves it there. The stream named Nobody is listed though
  // nothing is bound to it.
  timeline->SetTime(0.5);
  Pass(1);
  EXPECT_EQ(boat->LocalPosition().x, -6);
  timeline->Play();
  // Play goes on from 0.5, passes the cue at 1 and stops at the clip's length, so the time reads 2
  // and not 3.5.
  Pass(3);
  EXPECT_EQ(boat->GetInChildren<Skeleton>()->AnimationName(), "sail");
  EXPECT_EQ(boat->LocalPosition().x, 0);
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_TRUE(timeline->IsFinished());
  EXPECT_EQ(timeline->Time(), 2);
  EXPECT_EQ(notes, "stopped");
  timeline->Play();
  EXPECT_FALSE(timeline->IsFinished());
  timeline->Stop();
  // Stopping by hand does not count as finishing.
  EXPECT_FALSE(timeline->IsFinished());
}

TEST_F(ClipTest, DrivesWidgets) {
  node = SpawnXml(R"(
      <Animator size='100 200' play='open'>
        <Set.clips><Clip name='open' alpha='0; 1' y='50%; 0'>
          <Track node='Icon' fill='0; 1' active='0; 1' sprite='🌱; 🌾'/>
        </Clip></Set.clips>
        <Image name='Icon' size='50'/>
      </Animator>)");
  const auto icon = node->Find<Image>("Icon");
  EXPECT_FALSE(icon->IsRunning());
  Pass(0.75f);
  EXPECT_TRUE(icon->IsRunning());
  // The sprite and the active flag switch instead of blending, and at 0.75 they already hold their
  // second value.
  EXPECT_EQ(icon->sprite, LoadAsset<Sprite>("🌾"));
  EXPECT_EQ(icon->FillAmount(), 0.75f);
  EXPECT_EQ(node->Get<CanvasGroup>()->alpha, 0.75f);
  // The percentage is of the node's own height: 50% of 200 is 100, and a quarter of that is left.
  EXPECT_EQ(node->AnchoredPosition().y, 25);

  // Stopping gives back the resting values, here no sprite and full alpha.
  node->Get<Animator>()->Stop();
  EXPECT_FALSE(icon->sprite);
  EXPECT_EQ(node->Get<CanvasGroup>()->alpha, 1);
}

TEST_F(ClipTest, MistakesAreNamed) {
  for (const auto& [clip, complaint] : {std::pair{"<Clip scael='1'/>", "has no scael"},
                                        {"<Clip x='0; 1 Wobbly'/>", "no ease named Wobbly"},
                                        {"<Clip x='1: 0; 0.5: 1'/>", "order of time"},
                                        {"<Clip use='absent'/>", "no shared clip"},
                                        {"<Clip length='0'/>", "above zero"},
                                        {"<Clip><Event time='2'/></Clip>", "outside the clip"}}) {
    const std::string xml = clip;
    EXPECT_THAT([&] { Make<Animator>("Animator", "", xml); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace engine
