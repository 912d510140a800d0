/*
 * Exercises McAvatar on a small model built from XML, with an animator, an emitter and a bind
 * point. The tests step the runtime by hand to catch one-shot clips, destruction and fades at a
 * chosen moment, and read the result back through the avatar or through handles that turn empty
 * once their node is gone.
 */
#include <gtest/gtest.h>

#include "characters/mc_avatar.h"
#include "engine/anim/animator.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/runtime.h"

namespace thornvale {
namespace {

class McAvatarModel : public testing::Test {
 protected:
  void SetUp() override { Node::Create("Camera")->Add<engine::Camera>()->isMain = true; }

  static Handle<McAvatar> Model() {
    // EatFood does not loop and lasts 0.5 seconds, and the emitter stays quiet until asked, so
    // that PlayParticle is what starts it.
    const Handle<Node> node = engine::SpawnXml(R"(<Node>
        <Animator name="Body" play="IdleState"><Set.clips>
          <Clip name="IdleState" loop="true"/><Clip name="EatFood" length="0.5"/>
        </Set.clips></Animator>
        <Particles name="Sparkle" playOnEnable="false" rate="10"/>
        <Node name="BindPos_weapon_r_01"/>
      </Node>)");
    return node->Add<McAvatar>();
  }

  engine::Runtime runtime;
};

TEST_F(McAvatarModel, KnowsItsClipsPlaysItsEmittersAndCallsAOneShotBackOnce) {
  const Handle<McAvatar> avatar = Model();
  EXPECT_TRUE(avatar->GetAnimClipByClipName("EatFood"));
  EXPECT_FALSE(avatar->GetAnimClipByClipName("Story_Run"));

  const Handle<engine::Particles> sparkle =
      avatar->GetNode()->FindDeep<engine::Particles>("Sparkle");
  ASSERT_EQ(avatar->getParticleSystems().size(), 1u);
  EXPECT_FALSE(sparkle->IsPlaying());
  avatar->PlayParticle();
  EXPECT_TRUE(sparkle->IsPlaying());

  int called = 0;
  avatar->playAnimationOneTimeWithCallBack("EatFood", {kNoOwner, [&called] { ++called; }});
  // At 0.2 seconds the clip is still under way. The ten steps after it pass its end more than
  // twice over, so a callback that repeated would be counted again.
  runtime.Step(0.2f);
  EXPECT_EQ(avatar->GetAnimatorStateInfo()->name, "EatFood");
  EXPECT_EQ(called, 0);
  for (int step = 0; step < 10; ++step) runtime.Step(0.1f);
  EXPECT_EQ(called, 1);
}

TEST_F(McAvatarModel, TakesItsModelDownWithItsBindPoints) {
  const Handle<McAvatar> avatar = Model();
  const Handle<Node> model = avatar->GetNode();
  const Handle<Node> tool = avatar->getAttachPointObject("BindPos_weapon_r_01");
  ASSERT_TRUE(tool);
  avatar->Destroy();
  // One step lets the destruction take effect before the handles are read.
  runtime.Step(0.02f);
  EXPECT_FALSE(tool);
  EXPECT_FALSE(model);
}

// A fade begun without a kill runs beside those before it; showing the model at once stops them
// all, where it stopped only the last and an earlier one faded the elf half away again.
TEST_F(McAvatarModel, ShownAtOnceItStaysShownThoughTwoFadesWereUnderWay) {
  const Handle<McAvatar> avatar = Model();
  avatar->FadeEffect(1, 1, false);
  runtime.Step(0.3f);
  avatar->FadeEffect(1, 1, false);
  runtime.Step(0.3f);
  // Makes sure that the fades had really begun, or the zero at the end would prove nothing.
  ASSERT_GT(avatar->ChangeAmount(), 0.2f);
  avatar->DisplayImediate(true);
  for (int step = 0; step < 20; ++step) runtime.Step(0.1f);
  EXPECT_EQ(avatar->ChangeAmount(), 0);
}

}  // namespace
}  // namespace thornvale
