#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "battle/battle_manager.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/common/player_controller.h"
#include "battle/skill_manager.h"
#include "battle/skill_vo.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_time_line.h"
#include "characters/mc_avatar.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/base/angles.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "guide/talk_bg_script.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/resources/resources_manager.h"
#include "services/resources/resources_service.h"
#include "services/sound/audio_player.h"
#include "services/sound/play_sound_params.h"
#include "services/sound/sound_service.h"
#include "tests/support/ui_test.h"
#include "ui/view_module_manager.h"

namespace thornvale {
namespace {

constexpr char kFigure[] = "Prefab/Role/badger";
constexpr int kBeetle = 24002001;  // The den's boss, which shouts "shout_beetle" as it strikes.
constexpr int kCaterpillar = 24001001;
constexpr int kJuniper = 23005001;
constexpr int kBadger = 24005001;  // The den's last boss, which swings a pan.
constexpr int kSlash = 2300101;    // Bramble's: a dash in, a blow at 0.5 seconds and a dash back.
constexpr int kShownLayer = 9;
constexpr int kHiddenLayer = 18;

struct Ear : EventSubscriber {
  Ear() { BindEvent(LocalMessageType::SoundPlayed); }
  void handleEvent(const EventObject& event) override {
    played.push_back(event.Data<PlaySoundSuccessEventArgs>().SoundAssetName);
  }
  std::vector<std::string> played;
};

struct Counter : RefCounted {
  int count = 0;
  void Note() { ++count; }
};

struct Notes : RefCounted {
  std::vector<std::string> said;
};

// A fighter that notes what the casts tell it.
class NotingFighter : public BattleFighter {
 public:
  void OnHurt(float, Battle_NumAnimationType, FlyHpTextEffect) override {}
  int TakeChangeFrom(const BattleFighter&, const SkillVO*) override { return 0; }
  std::vector<Handle<McAvatar>> BuffTarget(int) override { return {}; }
  void SkillAnimationPlayComplete() override { notes->said.push_back("complete"); }
  void onfinish() override { notes->said.push_back("finish"); }
  bool IsSameCamp() const override { return true; }

  Ref<Notes> notes = MakeRef<Notes>();
};

struct NotingListener : SkillAnimationListener {
  explicit NotingListener(Ref<Notes> notes) : notes(std::move(notes)) {}
  void onPlayEnd() override { notes->said.push_back("end"); }
  void onHpChanged() override {}
  Ref<Notes> notes;
};

// Figures of the battle's sample content on a field seen through a camera rig like the battle's,
// and casts played by hand between them, outside any battle.
class SkillEventsTest : public UiTest {
 protected:
  SkillEventsTest() {
    rig = SpawnXml(
        R"(<Node name="Rig"><Node name="Parent"><Camera name="Main" main="true"/></Node></Node>)");
    camera = rig->FindDeep("Main")->Get<Camera>();
    Frames();
  }

  Handle<McAvatar> Figure(Vec3 at) {
    const Handle<Node> node = Injected<IResourcesService>()->SpawnAsset(kFigure, rig);
    node->SetPosition(at);
    return node->Get<McAvatar>();
  }

  // One cast of a timeline of those events, each "name@time|param|param...".
  Handle<SkillAnimation> Cast(const Handle<McAvatar>& source, Avatars targets,
                              const std::vector<std::string>& events, float length = 3) {
    const Handle<Node> node = Node::Create("[cast]", rig);
    const auto timeLine = node->Add<SkillTimeLine>();
    timeLine->setTotalTime(length);
    for (const std::string& text : events) {
      std::vector<std::string> parts = Split(text, '|');
      const std::vector<std::string> head = Split(parts.front(), '@');
      parts.erase(parts.begin());
      timeLine->addEvent(
          {.m_eventName = head[0], .m_time = std::stof(head[1]), .m_params = std::move(parts)});
    }
    const auto cast = node->Add<SkillAnimation>();
    cast->setSource(source);
    cast->setTarget(std::move(targets));
    cast->setSkillTimeLine(timeLine);
    cast->play();
    return cast;
  }

  Handle<NotingFighter> Fighter(Vec3 at) {
    const Handle<McAvatar> figure = Figure(at);
    const auto fighter = figure->GetNode()->Add<NotingFighter>();
    fighter->m_mcAvatar = figure;
    return fighter;
  }

  // One cast of the sample skill's own timeline.
  Handle<SkillAnimation> CastSample(const std::string& skill, const Handle<McAvatar>& source,
                                    Avatars targets) {
    const Handle<Node> node = Node::Create("[cast]", rig);
    const Handle<Node> sample =
        Injected<IResourcesService>()->TryLoadAsset<Node>("Prefab/Skill/" + skill);
    const auto cast = node->Add<SkillAnimation>();
    cast->setSource(source);
    cast->setTarget(std::move(targets));
    cast->setSkillTimeLine(sample ? sample->Get<SkillTimeLine>() : nullptr);
    cast->play();
    return cast;
  }

  Handle<Node> rig;
  Handle<Camera> camera;
};

// Two casts of one skill overlap, as the boss battle's early advance lets them: each caster runs to
// its own target and comes back to where it stood, and each turns and comes home by its own start.
TEST_F(SkillEventsTest, OverlappingEventsOfOneNameEachMoveTheirOwnFighters) {
  const Handle<McAvatar> first = Figure({-4, 0, 0});
  const Handle<McAvatar> second = Figure({-6, -2, 0});
  const Handle<McAvatar> foe = Figure({4, 0, 0});
  const Handle<McAvatar> otherFoe = Figure({6, -2, 0});
  for (const auto& caster : {first, second}) caster->InitTransformInfo();
  Cast(first, {foe}, {"MoveAttackEvent@0|AttackState|0.2|0.2|0.2"});
  Frames(3);
  Cast(second, {otherFoe}, {"MoveAttackEvent@0|AttackState|0.2|0.2|0.2"});
  Wait(0.3f);
  EXPECT_GT(first->GetNode()->Position().x, 0) << "the first stands at its foe";
  Wait(1);
  EXPECT_EQ(first->GetNode()->Position(), Vec3(-4, 0, 0));
  EXPECT_EQ(second->GetNode()->Position(), Vec3(-6, -2, 0));

  first->GetNode()->SetPosition({1, 0, 0});
  second->GetNode()->SetPosition({2, -2, 0});
  Cast(first, {foe}, {"AttackBackMoveEvent@0|None|0.3||True|0.1|0.1"});
  Frames(2);
  Cast(second, {otherFoe}, {"AttackBackMoveEvent@0|None|0.3||False"});
  Wait(1);
  EXPECT_EQ(first->GetNode()->Position(), Vec3(-4, 0, 0));
  EXPECT_EQ(second->GetNode()->Position(), Vec3(-6, -2, 0));
  EXPECT_EQ(first->GetNode()->LocalAngles(), first->InitRotation());
}

// Jumps go up or away from the foes, by the distance given even when it is negative, and only the
// caster jumps when asked.
TEST_F(SkillEventsTest, AJumpGoesUpOrAwayFromTheFoes) {
  struct Case {
    std::string params;
    Vec3 caster;
    Vec3 target;
  };
  const Case cases[] = {
      {"0.2|UP|1||True|0", {-4, 1, 0}, {4, 0, 0}},
      {"0.2|UP|-1||True|0", {-4, -1, 0}, {4, 0, 0}},
      {"0.2|LEFT|2||True|0", {-2, 0, 0}, {4, 0, 0}},
      {"0.2|LEFT|2||False|0", {-4, 0, 0}, {2, 0, 0}},
      {"0.2|UP|0.5||False|0", {-4, 0, 0}, {4, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    const Handle<McAvatar> caster = Figure({-4, 0, 0});
    const Handle<McAvatar> target = Figure({4, 0, 0});
    Cast(caster, {target}, {"JumpEvent@0|" + c.params});
    Wait(0.5f);
    EXPECT_EQ(caster->GetNode()->Position(), c.caster) << c.params;
    EXPECT_EQ(target->GetNode()->Position(), c.target) << c.params;
    caster->GetNode()->Destroy();
    target->GetNode()->Destroy();
  }
}

// A shake of a figure that is on its way leaves the way alone.
TEST_F(SkillEventsTest, AShakeLetsAJumpGoOn) {
  const Handle<McAvatar> caster = Figure({-4, 0, 0});
  Cast(caster, {Figure({4, 0, 0})},
       {"JumpEvent@0|1|UP|1||True|0", "ShakeScreenEvent@0.1|0.1|0|0|0|10||source"});
  Wait(0.4f);
  EXPECT_GT(caster->GetNode()->Position().y, 0.2f);
  EXPECT_LT(caster->GetNode()->Position().y, 0.7f) << "the jump was cut short";
}

// A swelling keeps the way a mirrored figure faces, and both it and a turn are undone after their
// hold, back to where the figure stood before its skill; a turn goes the short way round.
TEST_F(SkillEventsTest, ASwellingAndATurnKeepTheFigureFacingAndAreUndone) {
  const Handle<McAvatar> hero = Figure({-4, 0, 0});
  hero->GetNode()->SetLocalScale({-1, 1, 1});
  hero->InitTransformInfo();
  Cast(
      hero, {Figure({4, 0, 0})},
      {"ScaleEvent@0|False|0.1|1.5|1.5|1||0.3|0.1|", "RotationEvent@0|False|0.1|0|0|20||0.3|0.1|"});
  Wait(0.25f);
  EXPECT_EQ(hero->GetNode()->LocalScale(), Vec3(-1.5f, 1.5f, 1));
  EXPECT_NEAR(hero->GetNode()->LocalAngles().z, 20, 1e-3f);
  Wait(0.5f);
  EXPECT_EQ(hero->GetNode()->LocalScale(), Vec3(-1, 1, 1));
  EXPECT_NEAR(hero->GetNode()->LocalAngles().z, 0, 1e-3f);

  // A turn to 340 degrees goes back 20 the short way, and comes home the same way.
  Cast(hero, {Figure({4, 0, 0})}, {"RotationEvent@0|False|0.2|0|0|340||0.3|0.2|"});
  for (int frame = 0; frame < 45; ++frame) {
    Frames();
    ASSERT_LE(std::abs(DeltaAngle(0, hero->GetNode()->LocalAngles().z)), 20.001f) << frame;
  }
  EXPECT_EQ(hero->GetNode()->LocalAngles().z, 0);
}

// A fighter's shout shows in a bubble over it for the time given, and then goes.
TEST_F(SkillEventsTest, AShoutsBubbleGoesOnceItsTimeIsUp) {
  StartDataModules();
  const auto boss = BossBattlePlayerController::Instantiate(
      kBeetle, {4, 0, 0}, BossBattlePlayerController::kEnemyCamp, rig);
  Cast(boss->m_mcAvatar, {Figure({-4, 0, 0})},
       {"SpeechBubbleEvent@0|0.5|100|True|BindPos_head_blood|front"});
  Frames(3);
  const auto bubbles = [] {
    const auto canvas = ViewModuleManager::Instance().m_UICanvas();
    int count = 0;
    for (const auto& talk : canvas->GetNode()->GetAllInChildren<TalkBgScript>()) {
      const auto text = talk->GetNode()->GetInChildren<Text>(Include::Inactive);
      if (text && text->GetText() == Game::Localize("shout_beetle")) ++count;
    }
    return count;
  };
  EXPECT_EQ(bubbles(), 1);
  Wait(0.7f);
  EXPECT_EQ(bubbles(), 0);
}

// Who a skill shows stays in front, on the main camera's layer; the others step behind them, out
// of its sight when the event hides them fully.
TEST_F(SkillEventsTest, AShowRuleKeepsItsFightersInFrontAndPutsTheOthersBack) {
  struct Case {
    std::string rule;
    bool hide;
    std::set<int> shown;  // Of the caster 0, its target 1, a friend 2 and another foe 3.
  };
  const Case cases[] = {
      {"", false, {0}},
      {"ShowSource", true, {0}},
      {"showtarget", true, {1}},
      {"ShowSourceTarget", true, {0, 1}},
      {"ShowAll", true, {0, 1, 2, 3}},
  };
  const Avatars figures = {Figure({-4, 0, 0}), Figure({4, 0, 0}), Figure({-6, 0, 0}),
                           Figure({6, 0, 0})};
  for (const Case& c : cases) {
    const auto cast = Cast(figures[0], {figures[1]},
                           {"ShowOrHidenAvatarEvent@0|" + c.rule + (c.hide ? "|True" : "|False")});
    cast->myAvatars = {figures[0], figures[2]};
    cast->OtherAvatars = {figures[1], figures[3]};
    Frames(2);
    for (int i = 0; i < 4; ++i) {
      const Handle<Node> node = figures[i]->GetNode();
      const bool shown = c.shown.contains(i);
      const int back = c.hide ? kHiddenLayer : kShownLayer;
      EXPECT_EQ(node->Find("Body")->layer, shown ? kShownLayer : back) << c.rule << " " << i;
      const auto group = node->Get<SortGroup>();
      ASSERT_TRUE(group) << c.rule << " " << i;
      if (shown) {
        EXPECT_EQ(group->sortingOrder, 0) << c.rule << " " << i;
      } else {
        EXPECT_LT(group->sortingOrder, 0) << c.rule << " " << i;
      }
    }
    cast->GetNode()->Destroy();
  }
}

// A black screen blacks out the backdrop, and the caster and its target go on being drawn over
// the black until it is given back.
TEST_F(SkillEventsTest, ABlackScreenHidesTheBackdropButNotTheFighters) {
  SpawnXml(R"(<SpriteRenderer sprite="Texture/Battle/skill_dark" color="#00ff00" drawSize="40 24"
      sortingOrder="-100"/>)");
  const Handle<McAvatar> caster = Figure({-2, 0, 0});
  const Handle<McAvatar> foe = Figure({2, 0, 0});
  const auto look = [&] {
    const Ref<Texture> picture = camera->Capture(64, 64);
    Frames();
    return picture->Pixels();
  };
  const auto lit = [](const Bitmap& bitmap, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < bitmap.height; ++y)
      for (int x = fromX; x < toX; ++x) {
        const Pixel& p = bitmap.At(x, y);
        if (p.r + p.g + p.b > 0) ++count;
      }
    return count;
  };
  const Pixel corner = look().At(1, 1);
  Cast(caster, {foe}, {"BlackScreenEvent@0|0.5"}, 1);
  Frames(2);
  const Bitmap black = look();
  EXPECT_EQ(black.At(1, 1), (Pixel{0, 0, 0, 255})) << "the backdrop is blacked out";
  EXPECT_GT(lit(black, 0, 32), 0) << "the caster is drawn";
  EXPECT_GT(lit(black, 32, 64), 0) << "its target is drawn";
  Wait(0.8f);
  EXPECT_EQ(look().At(1, 1), corner);
  EXPECT_FALSE(Node::FindInScene("BlackScreen"));
}

// Two casts' back close-ups overlap: the later takes the place of the earlier, whose steps still to
// come and whose end leave the later camera alone.
TEST_F(SkillEventsTest, AnEarlierBackCloseUpLeavesTheLaterOneAlone) {
  const Handle<McAvatar> first = Figure({-4, 0, 0});
  const Handle<McAvatar> second = Figure({-6, 0, 0});
  const Handle<McAvatar> foe = Figure({4, 0, 0});
  const auto earlier =
      Cast(first, {foe}, {"CreateBackFeatureCameraEvent@0|0.1|1|0.5|0|False|0|0|3|0|0|0|0.2|0.1"});
  Frames(2);
  Cast(second, {foe}, {"CreateBackFeatureCameraEvent@0|0.1|1|0.5|0|False|0|0|3|0|0|0|1|0.1"});
  Frames(2);
  Handle<Node> later;
  for (const auto& closeUp : rig->GetAllInChildren<Camera>(Include::Inactive)) {
    if (closeUp != camera && !closeUp->GetNode()->IsDoomed()) later = closeUp->GetNode();
  }
  ASSERT_TRUE(later);
  Wait(0.3f);
  EXPECT_FALSE(later->ActiveSelf()) << "the earlier close-up's showing waits for its own camera";
  earlier->GetNode()->Destroy();
  Frames(2);
  EXPECT_TRUE(later) << "the earlier cast's end leaves the later camera";
  EXPECT_EQ(second->GetNode()->layer, LayerNamed("SkillAvatarSource"));
  Wait(1);
  ASSERT_TRUE(later);
  EXPECT_TRUE(later->ActiveSelf()) << "the later close-up shows in its own time";
}

// The controller keeps one cast a fighter: a skill still cooling is refused without a word, a
// second cast tears the first down, the end drops a late wait, an interrupt at a fall leaves the
// figure where it stands, and leaving the battle ends only the casts that left effects.
TEST_F(SkillEventsTest, TheControllerKeepsOneCastAFighterAndEndsItAsAsked) {
  auto& controller = SkillAnimationController::Instance();
  const auto hero = Fighter({-4, 0, 0});
  const auto foe = Fighter({4, 0, 0});
  int told = 0;
  const auto mark = MakeRef<RefCounted>();
  EventSystem::Instance().Listen(LocalMessageType::CC_PET_SKILLVO,
                                 {mark.get(), [&](const EventObject&) { ++told; }});
  const auto cooling = MakeRef<SkillVO>(kSlash);
  cooling->skill_CD = 3;
  EXPECT_FALSE(SkillManager::playSkill(cooling, hero, {foe}));
  EXPECT_EQ(told, 0);
  EXPECT_EQ(cooling->skill_CD, 3);
  EXPECT_FALSE(controller.IsPlaySkillTimeLine(hero));

  ASSERT_TRUE(SkillManager::playSkill(MakeRef<SkillVO>(kSlash), hero, {foe}));
  EXPECT_EQ(told, 1);
  const Handle<SkillAnimation> first = controller.PlayerOf(hero);
  Wait(0.2f);
  ASSERT_TRUE(SkillManager::playSkill(MakeRef<SkillVO>(kSlash), hero, {foe}));
  Frames();
  EXPECT_FALSE(first) << "the first cast is torn down";
  EXPECT_THAT(hero->notes->said, testing::ElementsAre("complete"));
  const auto waits = MakeRef<Counter>();
  EXPECT_TRUE(controller.IsPlaySkillTimeLine(hero, {waits.get(), &Counter::Note}));
  Wait(1.5f);
  EXPECT_EQ(waits->count, 1);
  EXPECT_FALSE(controller.IsPlaySkillTimeLine(hero, {waits.get(), &Counter::Note}));
  Wait(1.5f);
  EXPECT_EQ(waits->count, 1) << "a wait after the end is dropped";
  EXPECT_THAT(hero->notes->said, testing::ElementsAre("complete", "complete", "finish"));
  hero->GetNode()->SetPosition({-4, 0, 0});

  for (const bool fall : {true, false}) {
    SkillManager::playSkill(MakeRef<SkillVO>(kSlash), hero, {foe});
    Wait(0.2f);
    const size_t said = hero->notes->said.size();
    controller.InterruptSkillTimeLineByPlayer(hero, fall);
    EXPECT_EQ(hero->GetNode()->Position() == Vec3(-4, 0, 0), !fall) << fall;
    EXPECT_EQ(hero->notes->said.size(), fall ? said : said + 1) << fall;
    Frames();
    EXPECT_FALSE(controller.IsPlaySkillTimeLine(hero)) << fall;
    Wait(1);
    hero->GetNode()->SetPosition({-4, 0, 0});
  }

  const auto other = Fighter({-6, -2, 0});
  SkillManager::playSkill(MakeRef<SkillVO>(kSlash), hero, {foe});
  SkillManager::playSkill(MakeRef<SkillVO>(kSlash), other, {foe});
  const Handle<Node> effect = Node::Create("effect", rig);
  controller.saveSkillEffectGameObject(controller.PlayerOf(hero), effect);
  controller.ClearAllSkillAnimation();
  Frames();
  EXPECT_FALSE(controller.IsPlaySkillTimeLine(hero));
  EXPECT_FALSE(effect);
  EXPECT_TRUE(controller.IsPlaySkillTimeLine(other)) << "a cast that left no effects plays on";
}

// A paused or frozen cast's clock stands and does not catch up; at the end the listeners hear
// first, each as often as it was added, then the caster is told that the cast is gone and over,
// and last the falls that waited for it go on.
TEST_F(SkillEventsTest, ACastsClockStandsWhilePausedAndItsEndTellsInTurn) {
  StartDataModules();
  Injected<ISoundService>()->SetVolume(1);
  const auto ear = MakeRef<Ear>();
  const auto hero = Fighter({-4, 0, 0});
  const auto cast = Cast(hero->m_mcAvatar, {Fighter({4, 0, 0})->m_mcAvatar},
                         {"PlayAudioEvent@0.5|Effect/Blast"}, 1);
  cast->setSourcePlayerController(hero);
  EXPECT_EQ(cast->getCurrentHpChangeInfo(), SkillAnimation::kNoHpChange);
  cast->isPause = true;
  Wait(1);
  SkillAnimation::isFeaturePause() = true;
  cast->isPause = false;
  Wait(1);
  SkillAnimation::isFeaturePause() = false;
  Wait(0.3f);
  EXPECT_TRUE(ear->played.empty()) << "nothing is caught up";
  Wait(0.3f);
  EXPECT_EQ(ear->played.size(), 1);

  const auto listener = MakeRef<NotingListener>(hero->notes);
  cast->addListener(listener);
  cast->addListener(listener);
  cast->deathCallbackList.push_back({hero.get(), [hero] { hero->notes->said.push_back("fall"); }});
  Wait(0.6f);
  EXPECT_FALSE(cast);
  EXPECT_THAT(hero->notes->said, testing::ElementsAre("end", "end", "complete", "finish", "fall"));
}

// A close-up frames its copy of the figure. Close-ups, a darkened field, a black screen and a
// frozen battle are all given back, whether
// their skill plays to its end or goes before it; repeated close-ups leave the main camera's depth
// as it was, and a skill cleared early lets go of only what it loaded and lets the falls that
// waited for it go on.
TEST_F(SkillEventsTest, ASkillsScreenEffectsAreGivenBackEvenWhenItGoesEarly) {
  const Handle<McAvatar> caster = Figure({-4, 0, 0});
  const Handle<McAvatar> foe = Figure({4, 0, 0});
  const float depth = camera->depth;
  const LayerBits mask = camera->cullingMask;
  const Color background = camera->background;
  for (int time = 0; time < 3; ++time) {
    Cast(caster, {foe},
         {"CreateBackFeatureCameraEvent@0|0.1|1|0.5|0|False|0.1|0|3|0|0|0|0|0.1",
          "DestoryBackFeatureCameraEvent@0.4|0.1"},
         0.8f);
    Wait(0.3f);
    EXPECT_TRUE(Node::FindInScene("camerObj")) << time;
    EXPECT_EQ(foe->GetNode()->layer, LayerNamed("SkillAvatarTarget")) << time;
    Wait(0.8f);
    EXPECT_FALSE(Node::FindInScene("camerObj")) << time;
    EXPECT_EQ(camera->depth, depth) << time;
    EXPECT_EQ(caster->GetNode()->layer, LayerNamed("Role")) << time;
    EXPECT_EQ(foe->GetNode()->layer, LayerNamed("Role")) << time;
  }

  ResourcesManager::PackOrPreafbLoader<Node>(kFigure);
  ASSERT_TRUE(ResourcesManager::HasEntry(kFigure));
  const Handle<Canvas> canvas = ViewModuleManager::Instance().m_UICanvas();
  const auto cast = Cast(caster, {foe},
                         {"BlackScreenEvent@0|5", "MainCameraFeatureEvent@0|True|True",
                          "DarkenExpectSourceEvent@0|5|True", "HitEffectEvent@0||True|",
                          "CreateFeatureCameraEvent@0|" + std::string(kFigure) + "|IdleState|5"},
                         10);
  Frames(3);
  EXPECT_EQ(camera->background, (Color{0, 0, 0, 1}));
  EXPECT_TRUE(SkillAnimation::isFeaturePause());
  const Handle<Node> stage = Node::FindInScene("FeatureObj");
  ASSERT_TRUE(stage);
  const auto closeUp = stage->GetInChildren<Camera>();
  const auto copy = stage->GetInChildren<McAvatar>(Include::Inactive);
  ASSERT_TRUE(closeUp && copy);
  EXPECT_TRUE(closeUp->ViewRect().Contains(Vec2(copy->GetNode()->Position())))
      << "the close-up frames the copy";
  if (canvas) EXPECT_FALSE(canvas->Enabled());

  // A fall that waits for this skill's end goes on when the skill goes early.
  const auto fall = MakeRef<Counter>();
  cast->deathCallbackList.push_back({fall.get(), &Counter::Note});
  SkillAnimationController::Instance().skillAnimationClear(cast);
  Frames(2);
  EXPECT_EQ(camera->cullingMask, mask);
  EXPECT_EQ(camera->background, background);
  EXPECT_FALSE(SkillAnimation::isFeaturePause());
  EXPECT_FALSE(Node::FindInScene("FeatureObj"));
  EXPECT_FALSE(Node::FindInScene("camerObj"));
  EXPECT_EQ(caster->GetNode()->layer, kShownLayer);
  if (canvas) EXPECT_TRUE(canvas->Enabled());
  EXPECT_TRUE(ResourcesManager::HasEntry(kFigure)) << "the empty effect path let go of all";
  EXPECT_EQ(fall->count, 1);
}

// A skill's sound plays by its key, with the sounds' folder left off, and none plays while the
// older audio player previews its own.
TEST_F(SkillEventsTest, ASkillsSoundPlaysByItsKeyUnlessTheOlderPlayerPreviews) {
  StartDataModules();
  const Handle<McAvatar> caster = Figure({-4, 0, 0});
  const Handle<McAvatar> foe = Figure({4, 0, 0});
  const auto ear = MakeRef<Ear>();
  Injected<ISoundService>()->SetVolume(1);
  const std::vector<std::string> sounds = {"PlayAudioEvent@0|Assets/_Resources/Audio/Effect/Pop",
                                           "PlayAudioEvent@0.1|Effect/Blast"};
  Cast(caster, {foe}, sounds, 0.5f);
  Wait(0.6f);
  EXPECT_THAT(ear->played, testing::ElementsAre("Audio/Effect/Pop", "Audio/Effect/Blast"));

  SpawnXml("<AudioPlayer with='AudioUtil'><Node name='sound'/><Node name='audio'/></AudioPlayer>");
  Frames();
  ASSERT_TRUE(AudioUtil::IsEditorAudio());
  Cast(caster, {foe}, sounds, 0.5f);
  Wait(0.6f);
  EXPECT_EQ(ear->played.size(), 2);
}

// An effect whose parts stand on other layers than its root is drawn whole on the root's layer by
// each event that shows one, or by the close-up's layer where the caster has a close-up.
TEST_F(SkillEventsTest, AShownEffectIsDrawnWholeOnItsOwnLayer) {
  Content::AddFile("Prefab/Skill/Effect/layered.xml",
                   "<Node layer='Tarrain'><Node name='Part' layer='SkillHidden'><Node "
                   "name='Tip'/></Node></Node>");
  const std::string layered = "Prefab/Skill/Effect/layered";
  const Handle<McAvatar> caster = Figure({-4, 0, 0});
  const Handle<McAvatar> foe = Figure({4, 0, 0});
  for (const std::string& event :
       {"EffectEvent@0|" + layered + "||True|0|0", "HitEffectEvent@0|" + layered + "|True|",
        "HitEffectEvent@0|" + layered + "|False|", "AttackEffectEvent@0|" + layered + "||True|5",
        "BuildSkillEvent@0|" + layered + "|True"}) {
    Cast(caster, {foe}, {event});
    Frames(2);
    const Handle<Node> part = Node::FindInScene("Part");
    ASSERT_TRUE(part) << event;
    EXPECT_EQ(part->layer, kShownLayer) << event;
    EXPECT_EQ(part->Find("Tip")->layer, kShownLayer) << event;
    Injected<IEntityService>()->HideEntity(part->Parent()->Get<Entity>());
    Frames(2);
  }
}

// Juniper's thorn ring shows her head at the screen's left, from its foot to its top, for a while.
TEST_F(SkillEventsTest, JunipersThornRingShowsHerHeadForAWhile) {
  StartDataModules();
  const auto juniper = BossBattlePlayerController::Instantiate(
      kJuniper, {-4, 0, 0}, BossBattlePlayerController::kSameCamp, rig);
  CastSample("Attack_2300502", juniper->m_mcAvatar, {Figure({4, 0, 0}), Figure({6, 0, 0})});
  Wait(0.5f);
  const auto canvas = ViewModuleManager::Instance().m_UICanvas();
  Handle<Node> head;
  for (const Handle<Node>& shown : canvas->GetNode()->Children()) {
    if (shown->name.find("HeadIcon_juniper") != std::string::npos) head = shown;
  }
  ASSERT_TRUE(head);
  Picture("juniper's head");
  EXPECT_EQ(head->Parent(), canvas->GetNode());
  EXPECT_EQ(head->Size().y, canvas->GetNode()->Size().y);
  Wait(0.6f);
  EXPECT_FALSE(head);
}

// Sorrel's gust puffs a caterpillar up for a moment: its larger model stands in for its own, and a
// foe without one stays as it is.
TEST_F(SkillEventsTest, SorrelsGustPuffsUpTheCaterpillarsForAMoment) {
  const Handle<Node> caterpillar =
      Injected<IResourcesService>()->SpawnAsset("Prefab/Role/caterpillar", rig);
  caterpillar->SetPosition({4, 0, 0});
  const Handle<McAvatar> badger = Figure({6, 0, 0});
  CastSample("Attack_2300202", Figure({-4, 0, 0}), {caterpillar->Get<McAvatar>(), badger});
  Wait(0.5f);
  Picture("the gust puffs the caterpillar up");
  EXPECT_TRUE(caterpillar->Find<Node>("ScaleAvatar")->ActiveSelf());
  EXPECT_FALSE(caterpillar->Find<Node>("Model")->ActiveSelf());
  EXPECT_TRUE(badger->GetNode()->Child(0)->ActiveSelf());
  Wait(0.6f);
  EXPECT_FALSE(caterpillar->Find<Node>("ScaleAvatar")->ActiveSelf());
  EXPECT_TRUE(caterpillar->Find<Node>("Model")->ActiveSelf());
}

// What the bosses' sample skills do besides their blows: the roar strides to the middle swelling,
// gulps its first target down and spits it back where it stood, the smash halves the fight's pace
// until it is over or cut short, and the badger's pan grows in its paw and goes again.
TEST_F(SkillEventsTest, TheBossesSkillsGulpSlowAndSwingAPanAndGiveItAllBack) {
  StartDataModules();
  const auto badger = BossBattlePlayerController::Instantiate(
      kBadger, {4, 0, 0}, BossBattlePlayerController::kEnemyCamp, rig);
  const Handle<McAvatar> boss = badger->m_mcAvatar;
  const Handle<McAvatar> first = Figure({-4, 0, 0});
  const Handle<McAvatar> second = Figure({-6, 0, 0});
  CastSample("Attack_2400202", boss, {first, second});
  Wait(0.75f);
  Picture("the roar's gulp");
  EXPECT_LT(first->GetNode()->LocalScale().y, 0.5f) << "the first hero is swallowed";
  EXPECT_EQ(second->GetNode()->LocalScale(), Vec3(1)) << "only the first";
  EXPECT_LT(boss->GetNode()->Position().x, 2) << "the boss strides to the middle";
  EXPECT_GT(boss->GetNode()->LocalScale().x, 1.5f) << "swelling";
  Wait(1);
  EXPECT_EQ(first->GetNode()->Position(), Vec3(-4, 0, 0));
  EXPECT_EQ(first->GetNode()->LocalScale(), Vec3(1));
  EXPECT_LT(glm::distance(boss->GetNode()->Position(), Vec3(4, 0, 0)), 0.01f) << "back in place";
  EXPECT_LT(glm::distance(boss->GetNode()->LocalScale(), Vec3(1)), 0.01f);

  for (const bool cutShort : {false, true}) {
    Clock::SetTimeScale(1);
    const auto smash = CastSample("Attack_2400201", boss, {first});
    smash->setSourcePlayerController(badger);
    Wait(0.3f);
    EXPECT_EQ(Clock::TimeScale(), 1);
    Wait(0.3f);
    EXPECT_EQ(Clock::TimeScale(), 0.5f) << "the blow lands slowly";
    const Handle<Node> dust = Node::FindInScene("Dust");
    ASSERT_TRUE(dust) << "the landing throws up dust";
    EXPECT_LT(glm::distance(dust->Position(), Vec3(-5.5f, -2.2f, 0)), 0.01f);
    if (cutShort) SkillAnimationController::Instance().skillAnimationClear(smash);
    Wait(2);
    EXPECT_FALSE(smash);
    EXPECT_FALSE(dust->ActiveInTree()) << "the dust goes back to its pool with the smash";
    EXPECT_EQ(Clock::TimeScale(), 1) << "the pace comes back; cut short: " << cutShort;
  }

  const Handle<Node> paw = boss->getAttachPointObject("BindPos_weapon_l_01");
  ASSERT_TRUE(paw);
  CastSample("Attack_2400501", boss, {first})->setSourcePlayerController(badger);
  Wait(0.35f);
  Picture("the badger's pan");
  ASSERT_EQ(paw->ChildCount(), 1);
  EXPECT_GT(paw->Child(0)->Child(0)->LocalScale().x, 2) << "the pan has grown";
  Wait(1.5f);
  const auto pans = paw->Children();
  EXPECT_TRUE(std::ranges::none_of(pans, [](const auto& pan) { return pan->ActiveInTree(); }))
      << "the pan goes back to its pool";
}

int NumbersShown() {
  const Handle<Node> layer = Game::UI()->PendNode()->Find<Node>("hpParent");
  if (!layer) return 0;
  int shown = 0;
  for (const Handle<Node>& number : layer->Children()) shown += number->ActiveSelf() ? 1 : 0;
  return shown;
}

// A wave battle's hero plays its skill's timeline as a boss battle's fighters do: it dashes in and
// comes back, the report's blow that was set aside shows once as the skill strikes, a foe that the
// report did not strike shows none, and the end hands the hero back to the battle idle.
TEST_F(SkillEventsTest, AWaveFightersSkillPlaysItsTimelineAndShowsOnlyTheReportsBlow) {
  StartDataModules();
  const auto hero =
      PlayerController::Instantiate(23001001, {-4, 0, 0}, PlayerController::kSameCamp);
  const auto struck =
      PlayerController::Instantiate(kCaterpillar, {4, 0, 0}, PlayerController::kEnemyCamp);
  const auto spared =
      PlayerController::Instantiate(kCaterpillar, {6, 0, 0}, PlayerController::kEnemyCamp);
  struck->AwaitBlow(hero, -37);
  hero->State = PlayerState::ATTACK;
  const int before = NumbersShown();
  hero->PlaySkill(MakeRef<SkillVO>(kSlash), {struck, spared});
  EXPECT_TRUE(SkillAnimationController::Instance().IsPlaySkillTimeLine(hero));
  Wait(0.3f);
  EXPECT_GT(hero->GetNode()->Position().x, -4) << "the hero dashes in";
  Wait(0.3f);
  EXPECT_EQ(NumbersShown() - before, 1);
  EXPECT_EQ(struck->TakeUnshownBlow(hero), std::nullopt) << "the blow was shown";
  Wait(1);
  EXPECT_FALSE(SkillAnimationController::Instance().IsPlaySkillTimeLine(hero));
  EXPECT_EQ(hero->State, PlayerState::IDLE);
  EXPECT_EQ(hero->GetNode()->Position(), Vec3(-4, 0, 0));

  // Its summon calls up a fighter of the wave battles on its own side.
  const size_t fighters = BattleManager::m_playerControllers.size();
  Cast(hero->m_mcAvatar, {struck->m_mcAvatar}, {"SummonEvent@0|24001001|1"});
  Frames(2);
  ASSERT_EQ(BattleManager::m_playerControllers.size(), fighters + 1);
  EXPECT_TRUE(HandleCast<SameCamp>(BattleManager::m_playerControllers.back()));
}

// An event whose parameters cannot be read fails once: the events before it in that frame do not
// fire again, and the cast plays on past it.
TEST_F(SkillEventsTest, AnEventThatCannotBeReadFailsOnceAndTheCastPlaysOn) {
  StartDataModules();
  Injected<ISoundService>()->SetVolume(1);
  const auto ear = MakeRef<Ear>();
  const Handle<McAvatar> caster = Figure({-4, 0, 0});
  const Handle<McAvatar> foe = Figure({4, 0, 0});
  const auto cast = Cast(caster, {foe},
                         {"PlayAudioEvent@0|Effect/Pop", "TargetHpChangedEvent@0|NoSuchStyle",
                          "PlayAudioEvent@0.2|Effect/Blast"},
                         0.5f);
  Wait(1);
  EXPECT_THAT(ear->played, testing::ElementsAre("Audio/Effect/Pop", "Audio/Effect/Blast"));
  EXPECT_EQ(cast->m_currentEventIndex, 2) << "every event has fired";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("NoSuchStyle"), std::string::npos);
  errors.clear();
}

}  // namespace
}  // namespace thornvale
