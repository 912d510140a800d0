// The handlers of a skill's big moments: close-up cameras, the fighters moved between what the
// main camera shows and hides, the scene darkened but for the caster, and a black screen. Each
// gives back what it changed when its time is up or when its cast goes, whichever comes first, so
// that no camera is left black, frozen or drawn over another.
#include "battle/skills/feature_camera_event_handlers.h"

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle_controllor.h"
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
#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/layers.h"
#include "engine/widgets/canvas.h"
#include "services/resources/resources_service.h"
#include "ui/view_module_manager.h"

namespace thornvale {
namespace {

constexpr char kPlane[] = "Prefab/UI/Common/PlanePrefab";
constexpr char kColorBackground[] = "Prefab/UI/Common/ColorBg2";
constexpr char kFeatureCamera[] = "Prefab/FeatureCamera/FeatureCamera";
constexpr char kBackgroundHide[] = "FightBgHide";
constexpr int kShownLayer = 9;
constexpr int kCloseUpLayer = 11;
constexpr int kHiddenLayer = 18;
constexpr float kCloseUpDepth = 0.5f;  // Over the main camera, under the interface.
constexpr int kBehindTheCaster = -50;
const Vec3 kCloseUpPlace{0, -9, 0};

int Layer(const char* name) { return LayerNamed(name); }

Handle<Camera> MainCamera() { return Camera::Main(); }

Handle<Node> Spawn(const std::string& path, const Handle<Node>& parent) {
  return Injected<IResourcesService>()->SpawnAsset(path, parent);
}

void PutOn(const Handle<McAvatar>& avatar, int layer) {
  if (avatar) SkillTools::setLayer(avatar->GetNode(), layer, true);
}

// A camera over the main one that draws only the close-up's layers.
Handle<Camera> CloseUpCamera(const Handle<Node>& parent, LayerBits layers) {
  const Handle<Node> object = Node::Create("camerObj", parent);
  const auto camera = object->Add<Camera>();
  if (const auto main = MainCamera()) {
    object->SetPosition(main->GetNode()->Position());
    camera->orthographicSize = main->orthographicSize;
    camera->depth = main->depth + kCloseUpDepth;
  }
  camera->cullingMask = layers;
  return camera;
}

void SortBehind(const Handle<Node>& plane) {
  for (const auto& renderer : plane->GetAllInChildren<Renderer>(Include::Inactive))
    renderer->sortingOrder = kBehindTheCaster;
}

// "CreateBackFeatureCameraEvent" and "DestoryBackFeatureCameraEvent": a second camera glides
// from the main one to a point beside the caster, shows it and then its targets over a
// background, and glides back.
struct BackFeatureCamera {
  Handle<Node> cameraObject;
  Handle<Node> plane;
  Avatars targets;
  Handle<McAvatar> source;
  Vec3 cameraPosition{0, 0, 0};
  float cameraSize = 5;
};

RunLocal<BackFeatureCamera> backFeature;

void EndBackFeatureCamera() {
  BackFeatureCamera& feature = *backFeature;
  if (feature.cameraObject) feature.cameraObject->Destroy();
  if (feature.plane) feature.plane->Destroy();
  PutOn(feature.source, Layer("Role"));
  for (const auto& target : feature.targets) PutOn(target, Layer("Role"));
  feature = {};
}

class BackFeatureCameraEventHandler : public SkillTimeLineEventHandler {
 public:
  std::vector<std::string> getAssetsUsed(const SkillTimeLineEvent&) const override {
    return {kPlane};
  }
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    if (!source || !skillAnimation) return;
    const float moveTime = getParamAsFloat(event, 0);
    const Vec3 offset{getParamAsFloat(event, 1), getParamAsFloat(event, 2),
                      getParamAsFloat(event, 3)};
    const bool colored = getParamAsBoolean(event, 4);
    const float showTargets = getParamAsFloat(event, 5);
    const float sizeAfter = getParamAsFloat(event, 6);
    const float size = getParamAsFloat(event, 7);
    const float appearAfter = getParamAsFloat(event, 11);
    const float sizeDuration = getParamAsFloat(event, 12);
    EndBackFeatureCamera();
    BackFeatureCamera& feature = *backFeature;
    feature.source = source;
    feature.targets = targets;
    PutOn(source, Layer("SkillAvatarSource"));
    const auto camera =
        CloseUpCamera(source->GetNode()->Parent(),
                      LayersNamed({"SkillAvatarSource", "StuntSkillEffect", "SkillAvatarTarget"}));
    feature.cameraObject = camera->GetNode();
    feature.cameraPosition = feature.cameraObject->Position();
    feature.cameraSize = camera->orthographicSize;
    feature.cameraObject->SetActive(false);
    feature.plane = Spawn(colored ? kColorBackground : kPlane, feature.cameraObject);
    if (feature.plane) {
      feature.plane->SetActive(false);
      SkillTools::setLayer(feature.plane, Layer("StuntSkillEffect"), true);
      SortBehind(feature.plane);
    }
    TweenMove(feature.cameraObject, source->GetNode()->Position() + offset, moveTime);
    // The background follows the camera, so it always fills the close-up.
    if (feature.plane) TweenLocalMove(feature.plane, Vec3(0), moveTime);
    if (showTargets > 0) {
      Invoke(*skillAnimation,
             {kNoOwner,
              [] {
                for (const auto& target : backFeature->targets)
                  PutOn(target, Layer("SkillAvatarTarget"));
              }},
             showTargets);
    }
    Invoke(*skillAnimation,
           {kNoOwner,
            [camera, size, sizeDuration] {
              if (camera) TweenField(camera, &Camera::orthographicSize, size, sizeDuration);
            }},
           sizeAfter);
    Invoke(*skillAnimation,
           {kNoOwner,
            [] {
              if (backFeature->cameraObject) backFeature->cameraObject->SetActive(true);
              if (backFeature->plane) backFeature->plane->SetActive(true);
            }},
           appearAfter);
    skillAnimation->UndoAtTheEnd({kNoOwner, [] { EndBackFeatureCamera(); }});
  }
};

class DestoryBackFeatureCameraEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    BackFeatureCamera& feature = *backFeature;
    if (!feature.cameraObject) return;
    const float moveTime = getParamAsFloat(event, 0);
    TweenMove(feature.cameraObject, feature.cameraPosition, moveTime)
        ->SetEase(Ease::Linear)
        ->OnComplete({kNoOwner, [] { EndBackFeatureCamera(); }});
    if (const auto camera = feature.cameraObject->Get<Camera>())
      TweenField(camera, &Camera::orthographicSize, feature.cameraSize, moveTime);
    const auto animator = feature.plane ? feature.plane->GetInChildren<Animator>() : nullptr;
    if (animator) animator->Play(kBackgroundHide);
  }
};

// "CreateFeatureCameraEvent": a close-up copy of a figure under a camera of its own, while every
// other skill and the interface wait.
class CreateFeatureCameraEventHandler : public SkillTimeLineEventHandler {
 public:
  std::vector<std::string> getAssetsUsed(const SkillTimeLineEvent&) const override {
    return {kPlane};
  }
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    if (!skillAnimation) return;
    SkillAnimation::isFeaturePause() = true;
    skillAnimation->isFeature = true;
    const Handle<Node> stage = Node::Create("FeatureObj");
    if (const Handle<Node> role = Spawn(getParamAsString(event, 0), stage)) {
      role->SetPosition(kCloseUpPlace);
      if (const auto avatar = role->Get<McAvatar>()) {
        skillAnimation->m_featureSource = avatar;
        avatar->SetEnabled(false);
      }
      if (const auto animator = role->GetInChildren<Animator>())
        animator->Play(getParamAsString(event, 1), 0);
      SkillTools::setLayer(role, kCloseUpLayer, true);
    }
    Spawn(kFeatureCamera, stage);
    if (getParamAsBoolean(event, 3)) {
      if (const Handle<Node> background = Spawn(getParamAsString(event, 4), stage)) {
        background->SetPosition(kCloseUpPlace);
        SkillTools::setLayer(background, kCloseUpLayer, true);
        SortBehind(background);
      }
    }
    const Handle<Canvas> canvas = ViewModuleManager::Instance().m_UICanvas();
    if (canvas) canvas->SetEnabled(false);
    skillAnimation->Undo({kNoOwner,
                          [skillAnimation, stage, canvas] {
                            if (skillAnimation) {
                              skillAnimation->isFeature = false;
                              skillAnimation->m_featureSource = nullptr;
                            }
                            SkillAnimation::isFeaturePause() = false;
                            if (stage) stage->Destroy();
                            if (canvas) canvas->SetEnabled(true);
                          }},
                         getParamAsFloat(event, 2));
  }
};

// "DestoryFeatureCameraEvent": the close-up above ends by its own time.
class DestoryFeatureCameraEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent&,
                    Handle<SkillAnimation>) override {}
};

// "MainCameraFeatureEvent": the main camera shows only the caster, and its targets if asked, or
// shows every fighter again.
class MainCameraFeatureEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const bool alone = getParamAsBoolean(event, 0);
    const bool hideTargets = getParamAsBoolean(event, 1);
    SkillAnimation::isFeaturePause() = alone;
    if (skillAnimation) skillAnimation->isFeature = alone;
    for (const auto& fighter : skill_events::AllFighters()) {
      const Handle<McAvatar> avatar = fighter->m_mcAvatar;
      int layer = kShownLayer;
      if (alone && avatar != source) {
        const bool target = std::ranges::find(targets, avatar) != targets.end();
        layer = target && !hideTargets ? kShownLayer : kHiddenLayer;
      }
      PutOn(avatar, layer);
    }
    if (!alone || !skillAnimation) return;
    // A cast that goes while it holds the others still lets them go on and shows everyone.
    skillAnimation->UndoAtTheEnd({kNoOwner, [skillAnimation] {
                                    if (skillAnimation && !skillAnimation->isFeature) return;
                                    SkillAnimation::isFeaturePause() = false;
                                    for (const auto& fighter : skill_events::AllFighters())
                                      PutOn(fighter->m_mcAvatar, kShownLayer);
                                  }});
  }
};

// "DarkenExpectSourceEvent": the scene goes dark but for the caster, and every other skill waits.
class DarkenExpectSourceEventHandler : public SkillTimeLineEventHandler {
 public:
  std::vector<std::string> getAssetsUsed(const SkillTimeLineEvent&) const override {
    return {kPlane};
  }
  void executeEvent(Handle<McAvatar> source, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const auto main = MainCamera();
    if (!source || !skillAnimation || !main) return;
    auto& controller = SkillAnimationController::Instance();
    controller.PauseSkillEffectExcept(skillAnimation, true);
    PutOn(source, kCloseUpLayer);
    const Handle<Node> plane = Spawn(kPlane, main->GetNode());
    if (plane) {
      plane->SetPosition(main->GetNode()->Position());
      if (plane->ChildCount() > 0) plane->Child(0)->SetActive(getParamAsBoolean(event, 1));
    }
    const auto camera = CloseUpCamera(source->GetNode()->Parent(),
                                      LayersNamed({"SkillAvatarSource", "StuntSkillEffect"}));
    const Handle<Node> cameraObject = camera->GetNode();
    skillAnimation->Undo({kNoOwner,
                          [skillAnimation, source, plane, cameraObject] {
                            if (plane) plane->Destroy();
                            PutOn(source, kShownLayer);
                            if (cameraObject) cameraObject->Destroy();
                            SkillAnimationController::Instance().PauseSkillEffectExcept(
                                skillAnimation, false);
                          }},
                         getParamAsFloat(event, 0));
  }
};

// What the main camera drew before the screen went black; none while it is not black.
struct BeforeBlack {
  LayerBits cullingMask;
  Color background;
};

RunLocal<std::optional<BeforeBlack>> beforeBlack;

// "BlackScreenEvent": the screen goes black for a while.
class BlackScreenEvent : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const auto main = MainCamera();
    if (!main || !skillAnimation) return;
    // A second black screen keeps what the first one saved.
    if (!*beforeBlack) *beforeBlack = BeforeBlack{main->cullingMask, main->background};
    main->cullingMask = 0;
    main->background = Color{0, 0, 0, 1};
    skillAnimation->Undo({kNoOwner, [] { BlackScreenEventHandler::resetToPreCullingMask(); }},
                         getParamAsFloat(event, 0));
  }
};

}  // namespace

void BlackScreenEventHandler::resetToPreCullingMask() {
  const auto main = MainCamera();
  if (!*beforeBlack || !main) return;
  main->cullingMask = (*beforeBlack)->cullingMask;
  main->background = (*beforeBlack)->background;
  beforeBlack->reset();
}

void AddFeatureCameraEventHandlers(SkillTimeLineEventConfig::Table& table) {
  table.emplace_back("BlackScreenEvent", std::make_unique<BlackScreenEvent>());
  table.emplace_back("CreateFeatureCameraEvent",
                     std::make_unique<CreateFeatureCameraEventHandler>());
  table.emplace_back("MainCameraFeatureEvent", std::make_unique<MainCameraFeatureEventHandler>());
  table.emplace_back("DestoryFeatureCameraEvent",
                     std::make_unique<DestoryFeatureCameraEventHandler>());
  table.emplace_back("DarkenExpectSourceEvent", std::make_unique<DarkenExpectSourceEventHandler>());
  table.emplace_back("CreateBackFeatureCameraEvent",
                     std::make_unique<BackFeatureCameraEventHandler>());
  table.emplace_back("DestoryBackFeatureCameraEvent",
                     std::make_unique<DestoryBackFeatureCameraEventHandler>());
}

}  // namespace thornvale
