// The handlers that move the battle's camera for a skill, shakes and zooms included, and lay
// backgrounds and effects into the scene behind it.
#include "battle/skills/scene_event_handlers.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/common/game_battle_data_info.h"
#include "battle/game_battle_controllor.h"
#include "battle/scene/battle_boss_camera_controller.h"
#include "battle/skills/skill_animation.h"
#include "battle/skills/skill_animation_controller.h"
#include "battle/skills/skill_event_support.h"
#include "battle/skills/skill_time_line.h"
#include "battle/skills/skill_time_line_event_config.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "characters/mc_avatar.h"
#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/delayed_calls.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

using namespace skill_events;

constexpr int kBackgroundLayer = 13;
constexpr char kPanEntity[] = "Prefab/Role/Role_banana_Pan";
constexpr char kPanHand[] = "BindPos_weapon_l_01";
// Looked up by name among the nodes below the rig; CameraPosEvent lines this node up with the
// fighters.
constexpr char kCentre[] = "CameraCenterObj";

// The last shake of each node.
RunLocal<std::vector<std::pair<Handle<Node>, Ref<engine::Tween>>>> lastShakes;

// The event names one of these, and SortingOf turns it into a sorting order. The numbers are not
// used as sorting orders themselves. None leaves each sprite the order it came with.
ENGINE_ENUM(BGRendererOrder, None = 0, Front = 2000, Middle = 1000, Back = 10);
// The names double as the animator states that CreateAnimationBGEvent plays through EnumName, so
// renaming one here changes the state that is asked for.
ENGINE_ENUM(BGAnimationType, FlashWhiteFadeOut = 0, FlashWhiteFadeInOut = 1);

// The camera hangs in three levels, each moved by different events: shakes act on the camera's own
// node, clips on this parent, and framing moves on the rig above it. They can therefore overlap
// without writing to the same node. Null without a main camera or when it has no parent.
Handle<Node> CameraParent() {
  const auto camera = Camera::Main();
  return camera ? camera->GetNode()->Parent() : nullptr;
}

// The rig's root, which the camera moves move: two above the camera.
Handle<Node> Rig() {
  const Handle<Node> parent = CameraParent();
  return parent ? parent->Parent() : nullptr;
}

// An empty path or an asset that cannot be loaded gives null, which callers take as nothing to
// show. The load is tried first so that SpawnAsset is not asked for a missing asset.
Handle<Node> Spawn(const std::string& path) {
  if (path.empty()) return nullptr;
  return Injected<IResourcesService>()->TryLoadAsset<Node>(path)
             ? Injected<IResourcesService>()->SpawnAsset(path)
             : nullptr;
}

// Inactive sprites are included, so a part of the background that is switched on later already has
// the right order, alpha or colour.
std::vector<Handle<SpriteRenderer>> Sprites(const Handle<Node>& node) {
  return node->GetAllInChildren<SpriteRenderer>(Include::Inactive);
}

// Render queues stand for sorting here: the front ones over the fighters, the back ones behind.
int SortingOf(BGRendererOrder order) {
  switch (order) {
    case BGRendererOrder::Front:
      return 30;
    case BGRendererOrder::Middle:
      return 0;
    case BGRendererOrder::Back:
      return -60;
    case BGRendererOrder::None:
      break;
  }
  // Reached for None. CreateCommonBGEvent does not ask for that case and leaves the sprites' own
  // orders alone.
  return 0;
}

// The starting alpha is set at once, so a background that fades in is not seen at full strength
// first. Unscaled fades keep real time: at a game pace of 0.5, a scaled fade of 1 second takes 2
// and an unscaled one still takes 1.
void FadeSprites(const Handle<Node>& node, float from, float to, float seconds, bool unscaled) {
  for (const auto& sprite : Sprites(node)) {
    sprite->color.a = from;
    TweenFade(sprite, to, seconds)->SetUnscaled(unscaled);
  }
}

// "ShakeScreenEvent": the caster, each target or the camera shakes and settles where it was.
class ShakeScreenEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    if (CommonFighterInABossBattle(source)) return;
    const float seconds = getParamAsFloat(event, 0);
    const Vec3 strength{getParamAsFloat(event, 1), getParamAsFloat(event, 2),
                        getParamAsFloat(event, 3)};
    // An empty parameter means a rate of 10; a written 0 is passed on as it is.
    const int rate = getParamAsString(event, 4).empty() ? 10 : getParamAsInteager(event, 4);
    const std::string curve = getParamAsString(event, 5);
    const std::string kind = getParamAsString(event, 6);
    const auto shake = [&](const Handle<Node>& node) {
      if (!node) return;
      const auto tween = TweenShakePosition(node, strength, seconds, rate);
      EaseBy(tween, curve);
      Shaking(node, tween);
    };
    const auto what = ParseEnum<shakeType>(kind);
    // An unknown kind shakes nothing, unlike a known one whose node is missing, which is skipped
    // inside the lambda or by the checks below.
    if (!what) return;
    switch (*what) {
      case shakeType::source:
        if (source) shake(source->GetNode());
        break;
      case shakeType::camera:
        if (const auto camera = Camera::Main()) shake(camera->GetNode());
        break;
      case shakeType::target:
        for (const auto& target : targets) {
          if (target) shake(target->GetNode());
        }
        break;
    }
  }

  // A node shaken again starts from where it rests, not from a swing of its last shake; its
  // other tweens, as a run or a jump, go on.
  static void Shaking(const Handle<Node>& node, Ref<engine::Tween> tween) {
    auto& shakes = *lastShakes;
    // Entries whose node is gone are dropped on each call, so the list does not grow with every
    // fighter that ever shook.
    std::erase_if(shakes, [](const auto& entry) { return !entry.first; });
    for (auto& [shaken, last] : shakes) {
      if (shaken != node) continue;
      // Killing with true finishes the old shake instead of stopping it halfway. Only this one
      // tween is touched, which is why the list keeps the tween along with the node.
      if (last && last->IsActive()) last->Kill(true);
      last = std::move(tween);
      return;
    }
    shakes.emplace_back(node, std::move(tween));
  }

  // The figures of a common battle fought beside a boss battle keep still for their skills.
  static bool CommonFighterInABossBattle(const Handle<McAvatar>& source) {
    if (!source || (source->campType != "SAMECAMP" && source->campType != "ENEMYCAMP"))
      return false;
    const auto controller = GameBattleControllor::INSTANCE();
    return controller && controller->mDataInfo && controller->mDataInfo->IsHaveBossBattle;
  }
};

// "MainCameraSizeEvent": the main camera zooms to that size.
class MainCameraSizeEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    // Parameter 0 is the size and parameter 1 the time. The old size is not kept, so zooming back
    // takes another event with the size wanted then.
    if (const auto camera = Camera::Main())
      TweenField(camera, &Camera::orthographicSize, getParamAsFloat(event, 0),
                 getParamAsFloat(event, 1));
  }
};

// "CreateCommonBGEvent": a background behind or over the skill for a while, fading in, out and
// through colours as asked; it goes with its cast if that ends first.
class CreateCommonBGEventHandler : public SkillTimeLineEventHandler {
 public:
  // The life in parameter 1 and the starts in parameters 6 and 9 all count from this event. To
  // fade out fully, a background with a life of 3 and a fade of 0.5 has to start fading at 2.5 or
  // earlier.
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const Handle<Node> background = Spawn(getParamAsString(event, 0));
    if (!background) return;
    const auto order = getParamAsEnum(event, 2, BGRendererOrder::None);
    if (order != BGRendererOrder::None) {
      for (const auto& sprite : Sprites(background)) sprite->sortingOrder = SortingOf(order);
    }
    SkillTools::setLayer(background, kBackgroundLayer, true);
    // The fade-in follows the game's pace, while the fade-out and the colour change below run in
    // real time once they have started.
    if (getParamAsBoolean(event, 3))
      FadeSprites(background, 0, 1, getParamAsFloat(event, 4), false);
    if (getParamAsBoolean(event, 5)) {
      const float seconds = getParamAsFloat(event, 7);
      DelayedCall(getParamAsFloat(event, 6), {background, [background, seconds] {
                                                FadeSprites(background, 1, 0, seconds, true);
                                              }});
    }
    if (getParamAsBoolean(event, 8)) {
      const Color from = getParamAsColor(event, 10);
      const Color to = getParamAsColor(event, 11);
      const float seconds = getParamAsFloat(event, 12);
      DelayedCall(getParamAsFloat(event, 9),
                  {background, [background, from, to, seconds] {
                     for (const auto& sprite : Sprites(background)) {
                       // The whole colour is replaced, alpha included. A colour change that
                       // overlaps a fade therefore works on the same alpha as the fade does.
                       sprite->color = from;
                       TweenColor(sprite, to, seconds)->SetUnscaled(true);
                     }
                   }});
    }
    // The background is tested again when this runs, as it may already have been destroyed by
    // then.
    const Callback<> remove{kNoOwner, [background] {
                              if (background) background->Destroy();
                            }};
    // With a cast the removal is handed to it, so the cast can also run it early. Without one only
    // the plain timer is left.
    if (skillAnimation) {
      skillAnimation->Undo(remove, getParamAsFloat(event, 1));
    } else {
      background->Destroy(getParamAsFloat(event, 1));
    }
  }
};

// "CreateAnimationBGEvent": an animated background, such as a white flash, for a while.
class CreateAnimationBGEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const Handle<Node> background = Spawn(getParamAsString(event, 0));
    if (!background) return;
    // A background without an animator is still shown, just without movement, and goes after the
    // same time.
    if (const auto animator = background->Get<Animator>()) {
      animator->Play(EnumName(getParamAsEnum(event, 2, BGAnimationType::FlashWhiteFadeOut)));
      // The speed changes only how fast the state plays. The lifetime below does not follow it, so
      // the two parameters have to be matched in the event.
      animator->speed = getParamAsFloat(event, 3);
    }
    background->Destroy(getParamAsFloat(event, 1));
  }
};

// "CameraPosEvent": the rig moves to frame the caster, or the middle of the targets.
class CameraPosEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event, Handle<SkillAnimation>) override {
    const Handle<Node> rig = Rig();
    if (!rig) return;
    // Parameter 0 chooses the caster; otherwise the mean x of the targets is framed. A missing
    // caster counts as x = 0.
    const float reference = getParamAsBoolean(event, 0)
                                ? (source ? source->GetNode()->Position().x : 0)
                                : MeanX(targets);
    const Handle<Node> centre = rig->FindDeep(kCentre);
    // Without the centre node the rig's own x stands in for it, and the rig then goes straight to
    // the reference plus the offset.
    const float centreX = centre ? centre->Position().x : rig->Position().x;
    const Vec3 at = rig->Position();
    // Moves the rig by what the centre node lacks to reach the reference plus the offset. With the
    // rig at x = 10, the centre at 12, a reference of 5 and an offset of 1, the rig goes to 4 and
    // the centre to 6. The y and z offsets are added to the present position instead, so events in
    // a row add up there but not in x.
    const Vec3 to{at.x + getParamAsFloat(event, 2) + reference - centreX,
                  at.y + getParamAsFloat(event, 3), at.z + getParamAsFloat(event, 4)};
    EaseBy(TweenMove(rig, to, getParamAsFloat(event, 1)), getParamAsString(event, 5));
  }

  static float MeanX(const Avatars& targets) {
    float sum = 0;
    int count = 0;
    for (const auto& target : targets) {
      if (!target) continue;
      sum += target->GetNode()->Position().x;
      ++count;
    }
    // Null targets are left out of both sum and count, and an empty list gives 0 instead of a
    // division by zero.
    return count == 0 ? 0 : sum / static_cast<float>(count);
  }
};

// "CameraPosRevertEvent": the rig goes back to where it stands between skills.
class CameraPosRevertEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    // The goal comes from BossRigPosition and not from undoing the earlier offsets, so it does not
    // matter how many CameraPosEvents came before. Here the curve is parameter 0 and the time
    // parameter 1, the reverse of their order there.
    if (const Handle<Node> rig = Rig())
      EaseBy(TweenMove(rig, BattleBossCameraController::BossRigPosition(rig->Position().z),
                       getParamAsFloat(event, 1)),
             getParamAsString(event, 0));
  }
};

// "BossCameraParentAnimationEvent": the camera's parent plays a clip.
class BossCameraParentAnimationEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    const Handle<Node> parent = CameraParent();
    const auto animator = parent ? parent->Get<Animator>() : nullptr;
    // A missing camera, parent or animator makes the event do nothing.
    if (animator) animator->Play(getParamAsString(event, 0), 0);
  }
};

// "SceneEffectEvent": an effect at a place in the scene, which goes with the caster's figure.
class SceneEffectEventHandler : public SkillTimeLineEventHandler {
 public:
  SceneEffectEventHandler() : SkillTimeLineEventHandler({0}) {}
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const Handle<Node> effect = ShowEffect(getParamAsString(event, 0));
    // Without a shown effect there is nothing to place, attach or hand back.
    if (!effect) return;
    effect->SetPosition(
        {getParamAsFloat(event, 1), getParamAsFloat(event, 2), getParamAsFloat(event, 3)});
    // A caster that is no entity of its own, as a boss battle's fighter, cannot take the effect
    // along; it goes back to its pool with the skill instead of staying shown for ever.
    if (!AttachToCaster(effect, source))
      SkillAnimationController::Instance().saveSkillEffectGameObject(skillAnimation, effect);
  }
};

// "PanScaleEvent": the caster's pan grows in its hand, and shrinks back.
class AddPanScaleEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    if (!source) return;
    const Handle<Node> hand = source->getAttachPointObject(kPanHand);
    // Whatever is the hand's first child now is hidden while the pan is shown. It has to be looked
    // up before the pan is attached, or the pan itself could be found here.
    const Handle<Node> held = hand && hand->ChildCount() > 0 ? hand->Child(0) : nullptr;
    if (held) held->SetActive(false);
    const int pan = ShowDefaultEntity(kPanEntity);
    const auto entity = Injected<IEntityService>()->GetEntity(pan);
    if (!entity) return;
    const Handle<Node> node = entity->GetNode();
    source->attachObject(kPanHand, node);
    // Resets place, angles and scale relative to the hand, so the pan sits the same way however
    // its node was left before.
    node->SetLocalPosition(Vec3(0));
    node->SetLocalAngles(Vec3(0));
    node->SetLocalScale(1);
    // The first child is scaled when there is one, so the node attached to the hand keeps the
    // scale of 1 set above.
    const Handle<Node> grows = node->ChildCount() > 0 ? node->Child(0) : node;
    const Vec3 to{getParamAsFloat(event, 1), getParamAsFloat(event, 2), getParamAsFloat(event, 3)};
    EaseBy(TweenScale(grows, to, getParamAsFloat(event, 0)), getParamAsString(event, 4));
    // This delay counts from the event and not from the end of the growth, so parameter 5 should
    // be no less than parameter 0. With a growth of 0.3, a delay of 1 and a shrinking of 0.2 the
    // pan is back to size at 1.2.
    const auto back =
        TweenScale(grows, Vec3(1), getParamAsFloat(event, 6))->SetDelay(getParamAsFloat(event, 5));
    EaseBy(back, getParamAsString(event, 7));
    // Tied to the end of the shrinking tween by its kill, not its completion, so a tween that is
    // cut short also brings the held object back and hides the pan. The held node may be gone by
    // then, hence the check.
    back->OnKill({kNoOwner, [held, pan] {
                    if (held) held->SetActive(true);
                    Injected<IEntityService>()->HideEntity(pan);
                  }});
  }
};

}  // namespace

// Runs the shake for m_time seconds, moving the camera once per kStep to the next entry of
// m_offset. The offsets are added to the present position, so over a full round the camera comes
// back only if the entries sum to zero. m_offset must not be empty, as at() would throw.
void ShakePosition::LateUpdate() {
  if (!m_enabled) return;
  const float dt = Clock::DeltaTime();
  m_time -= dt;
  // The frame in which the time runs out switches the shake off and adds no further offset.
  if (m_time < 0) {
    m_enabled = false;
    return;
  }
  const auto camera = Camera::Main();
  if (!camera) return;
  const Handle<Node> node = camera->GetNode();
  m_delta += dt;
  if (m_delta > kStep) {
    // One step is subtracted instead of resetting to zero, so the remainder counts towards the
    // next step. With a step of 0.1 and frames of 0.06, the second frame reaches 0.12, moves the
    // camera and carries 0.02 over.
    m_delta -= kStep;
    node->SetPosition(node->Position() + m_shakeRange * m_offset.at(m_offsetIndex));
    m_offsetIndex = (m_offsetIndex + 1) % static_cast<int>(m_offset.size());
  } else if (const auto animator = node->Get<Animator>(); animator && !animator->State().empty()) {
    // Between steps the current offset is added again only while an animator on the camera has a
    // state. Without one the position still holds the last offset, and adding more each frame
    // would pile up.
    node->SetPosition(node->Position() + m_shakeRange * m_offset.at(m_offsetIndex));
  }
}

// The strings are the event names the table is filled with, and they need not match the class
// names: PanScaleEvent is served by AddPanScaleEventHandler.
void AddSceneEventHandlers(SkillTimeLineEventConfig::Table& table) {
  table.emplace_back("ShakeScreenEvent", std::make_unique<ShakeScreenEventHandler>());
  table.emplace_back("CreateCommonBGEvent", std::make_unique<CreateCommonBGEventHandler>());
  table.emplace_back("MainCameraSizeEvent", std::make_unique<MainCameraSizeEventHandler>());
  table.emplace_back("BossCameraParentAnimationEvent",
                     std::make_unique<BossCameraParentAnimationEventHandler>());
  table.emplace_back("SceneEffectEvent", std::make_unique<SceneEffectEventHandler>());
  table.emplace_back("PanScaleEvent", std::make_unique<AddPanScaleEventHandler>());
  table.emplace_back("CameraPosEvent", std::make_unique<CameraPosEventHandler>());
  table.emplace_back("CameraPosRevertEvent", std::make_unique<CameraPosRevertEventHandler>());
  table.emplace_back("CreateAnimationBGEvent", std::make_unique<CreateAnimationBGEventHandler>());
}

}  // namespace thornvale
