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
#include "engine/render/sprite_renderer.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/layers.h"
#include "engine/widgets/canvas.h"
#include "services/resources/resource_service_extension.h"
#include "services/resources/resources_service.h"
#include "ui/view_module_manager.h"

namespace thornvale {
namespace {

constexpr char kPlane[] = "Prefab/UI/Common/PlanePrefab";
// What the close-ups report they load, to be let go with their skill.
constexpr char kReportedPlane[] = "Prefab/Common/PlanePrefab";
constexpr char kColorBackground[] = "Prefab/UI/Common/ColorBg2";
constexpr char kFeatureCamera[] = "Prefab/FeatureCamera/FeatureCamera";
constexpr char kBackgroundHide[] = "FightBgHide";
constexpr int kShownLayer = 9;
constexpr int kCloseUpLayer = 11;
constexpr int kHiddenLayer = 18;
constexpr float kCloseUpDepth = 0.5f;  // Over the main camera, under the interface.
constexpr int kBehindTheCaster = -50;
const Vec3 kCloseUpPlace{0, -9, 0};
const Vec3 kCloseUpTurn{0, 180, 0};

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
// background, and glides back. Engine cameras turn only about x, as their pitch, so the turns
// about y and z are not drawn. The camera takes the main one's depth and draws over it, and the
// main camera's own depth never changes.
struct BackFeatureCamera {
  Handle<Node> _cameraObj;
  Handle<Camera> _featureCamera;
  Handle<Node> planeGameObj;
  Handle<McAvatar> source;
  Avatars m_targets;
  // The main camera's when the close-up began, which it glides back to.
  Vec3 cameraPosition{0, 0, 0};
  Vec3 cameraenguler{0, 0, 0};
  float oldCameraSize = 5;
};

RunLocal<BackFeatureCamera> backFeature;

// Whether the close-up under way is still the one of that camera: a later cast's close-up takes
// the place of an earlier one, whose steps still to come then leave it alone.
bool StillShows(const Handle<Node>& camera) { return camera && backFeature->_cameraObj == camera; }

void EndBackFeatureCamera() {
  BackFeatureCamera& feature = *backFeature;
  if (feature._cameraObj) feature._cameraObj->Destroy();
  if (feature.planeGameObj) feature.planeGameObj->Destroy();
  PutOn(feature.source, Layer("Role"));
  // The targets too, or the main camera would never draw them again.
  for (const auto& target : feature.m_targets) PutOn(target, Layer("Role"));
  feature = {};
}

void EndBackFeatureCamera(const Handle<Node>& camera) {
  if (StillShows(camera)) EndBackFeatureCamera();
}

class BackFeatureCameraEventHandler : public SkillTimeLineEventHandler {
 public:
  std::vector<std::string> getAssetsUsed(const SkillTimeLineEvent&) const override {
    return {kReportedPlane};
  }
  void executeEvent(Handle<McAvatar> source, const Avatars& targets,
                    const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const auto main = MainCamera();
    if (!source || !skillAnimation || !main) return;
    const float moveTime = getParamAsFloat(event, 0);
    const Vec3 offset{getParamAsFloat(event, 1), getParamAsFloat(event, 2),
                      getParamAsFloat(event, 3)};
    const bool colored = getParamAsBoolean(event, 4);
    const float showTargetDuration = getParamAsFloat(event, 5);
    const float ChangeCameraSizeStartTime = getParamAsFloat(event, 6);
    const float _cameraSize = getParamAsFloat(event, 7);
    const float cameraRotationx = getParamAsFloat(event, 8);
    const float showSkillBGTime = getParamAsFloat(event, 11);
    const float cameraSizeDuration = getParamAsFloat(event, 12);
    EndBackFeatureCamera();
    BackFeatureCamera& feature = *backFeature;
    feature.source = source;
    feature.m_targets = targets;
    PutOn(source, Layer("SkillAvatarSource"));
    const auto camera =
        CloseUpCamera(source->GetNode()->Parent(),
                      LayersNamed({"SkillAvatarSource", "StuntSkillEffect", "SkillAvatarTarget"}));
    camera->pitch = main->pitch;
    feature._featureCamera = camera;
    feature._cameraObj = camera->GetNode();
    feature.cameraPosition = main->GetNode()->Position();
    feature.cameraenguler = {main->pitch, 0, 0};
    feature.oldCameraSize = main->orthographicSize;
    feature._cameraObj->SetActive(false);
    feature.planeGameObj = Spawn(colored ? kColorBackground : kPlane, feature._cameraObj);
    if (feature.planeGameObj) {
      feature.planeGameObj->SetActive(false);
      SkillTools::setLayer(feature.planeGameObj, Layer("StuntSkillEffect"), true);
      SortBehind(feature.planeGameObj);
    }
    TweenMove(feature._cameraObj, source->GetNode()->Position() + offset, moveTime);
    TweenField(camera, &Camera::pitch, cameraRotationx, moveTime);
    // The background follows the camera, so it always fills the close-up.
    if (feature.planeGameObj) TweenLocalMove(feature.planeGameObj, Vec3(0), moveTime);
    const Handle<Node> own = feature._cameraObj;
    if (showTargetDuration > 0) {
      Invoke(*skillAnimation,
             {kNoOwner,
              [own] {
                if (!StillShows(own)) return;
                for (const auto& target : backFeature->m_targets)
                  PutOn(target, Layer("SkillAvatarTarget"));
              }},
             showTargetDuration);
    }
    Invoke(*skillAnimation,
           {kNoOwner,
            [camera, _cameraSize, cameraSizeDuration] {
              if (camera)
                TweenField(camera, &Camera::orthographicSize, _cameraSize, cameraSizeDuration);
            }},
           ChangeCameraSizeStartTime);
    Invoke(*skillAnimation, {kNoOwner, [own] { ShowBackFeatureCamera(own); }}, showSkillBGTime);
    skillAnimation->UndoAtTheEnd({kNoOwner, [own] { EndBackFeatureCamera(own); }});
  }

  // Over the main camera as it is now, whatever it has become since the close-up began.
  static void ShowBackFeatureCamera(const Handle<Node>& own) {
    if (!StillShows(own)) return;
    BackFeatureCamera& feature = *backFeature;
    if (const auto main = MainCamera(); main && feature._featureCamera)
      feature._featureCamera->depth = main->depth + kCloseUpDepth;
    feature._cameraObj->SetActive(true);
    if (feature.planeGameObj) feature.planeGameObj->SetActive(true);
  }
};

class DestoryBackFeatureCameraEventHandler : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation>) override {
    BackFeatureCamera& feature = *backFeature;
    if (!feature._cameraObj) return;
    const float moveTime = getParamAsFloat(event, 0);
    const Handle<Node> own = feature._cameraObj;
    TweenMove(own, feature.cameraPosition, moveTime)
        ->SetEase(Ease::Linear)
        ->OnComplete({kNoOwner, [own] { EndBackFeatureCamera(own); }});
    if (const auto camera = feature._featureCamera) {
      TweenField(camera, &Camera::orthographicSize, feature.oldCameraSize, moveTime);
      TweenField(camera, &Camera::pitch, feature.cameraenguler.x, moveTime)->SetEase(Ease::Linear);
    }
    const auto animator =
        feature.planeGameObj ? feature.planeGameObj->GetInChildren<Animator>() : nullptr;
    if (animator) animator->Play(kBackgroundHide);
  }
};

// "CreateFeatureCameraEvent": a close-up copy of a figure under a camera of its own, while every
// other skill and the interface wait.
class CreateFeatureCameraEventHandler : public SkillTimeLineEventHandler {
 public:
  std::vector<std::string> getAssetsUsed(const SkillTimeLineEvent&) const override {
    return {kReportedPlane};
  }
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    if (!skillAnimation) return;
    SkillAnimation::isFeaturePause() = true;
    skillAnimation->isFeature = true;
    const Handle<Node> stage = Node::Create("FeatureObj");
    if (const Handle<Node> role = Spawn(getParamAsString(event, 0), stage)) {
      role->SetPosition(kCloseUpPlace);
      // Turned about, to face the way a hero faces on the field.
      role->SetAngles(kCloseUpTurn);
      if (const auto avatar = role->Get<McAvatar>()) {
        skillAnimation->m_featureSource = avatar;
        avatar->SetEnabled(false);
      }
      if (const auto animator = role->GetInChildren<Animator>())
        animator->Play(getParamAsString(event, 1), 0);
      SkillTools::setLayer(role, kCloseUpLayer, true);
    }
    // Where its template frames the close-up, which a copy spawned under the stage would lose.
    if (const Handle<Node> camera = Injected<IResourcesService>()->SpawnAsset(kFeatureCamera))
      camera->SetParent(stage);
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
    return {kReportedPlane};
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

// What the main camera showed before the screen went black; none while it is not black. Engine
// cameras always clear to their background, so there are no clear flags to keep. The mask is
// kept too, for those who reset it, though the black screen leaves it as it is.
struct BeforeBlack {
  LayerBits ms_preCullMask;
  Color ms_preBackGroundColor;
  Handle<Node> blackSheet;
};

RunLocal<std::optional<BeforeBlack>> beforeBlack;

constexpr char kBlackSheet[] = "Texture/Battle/skill_dark";

// The main camera's first camera clears to its background, but the battle's backdrop covers it:
// a black sheet just over the backdrop and under the fighters stands for the black clear, so the
// fighters and their effects stay drawn over the black as they are by the main camera.
Handle<Node> BlackSheet(const Handle<Camera>& main) {
  const Handle<Node> sheet = Node::Create("BlackScreen", main->GetNode());
  sheet->SetPosition(main->GetNode()->Position());
  const auto renderer = sheet->Add<SpriteRenderer>();
  renderer->SetSprite(ResourceServiceExtension::LoadSprite(kBlackSheet));
  renderer->color = Color{0, 0, 0, 1};
  renderer->SetDrawSize(main->ViewRect().size() * 3.0f);
  renderer->sortingOrder = kBehindTheCaster;
  return sheet;
}

// "BlackScreenEvent": the screen goes black for a while behind the fighters.
class BlackScreenEvent : public SkillTimeLineEventHandler {
 public:
  void executeEvent(Handle<McAvatar>, const Avatars&, const SkillTimeLineEvent& event,
                    Handle<SkillAnimation> skillAnimation) override {
    const auto main = MainCamera();
    if (!main || !skillAnimation) return;
    // A second black screen keeps what the first one saved.
    if (!*beforeBlack)
      *beforeBlack = BeforeBlack{main->cullingMask, main->background, BlackSheet(main)};
    main->background = Color{0, 0, 0, 1};
    skillAnimation->Undo({kNoOwner, [] { BlackScreenEventHandler::resetToPreCullingMask(); }},
                         getParamAsFloat(event, 0));
  }
};

}  // namespace

void BlackScreenEventHandler::resetToPreCullingMask() {
  const auto main = MainCamera();
  if (!*beforeBlack || !main) return;
  main->cullingMask = (*beforeBlack)->ms_preCullMask;
  main->background = (*beforeBlack)->ms_preBackGroundColor;
  if ((*beforeBlack)->blackSheet) (*beforeBlack)->blackSheet->Destroy();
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
