/*
 * Sets the main camera's size and its rig's place for the two kinds of battle. GoBossBattle and
 * GoCommonBattle place it at once, ZoomIn eases the size to suit the screen and fits the boss's
 * background, and _ZoomIn steps down to the wave battle's size over many frames. Each looks up the
 * main camera anew and does nothing without one.
 */
#include "battle/scene/battle_boss_camera_controller.h"

#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/game_battle_controllor.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/screen.h"
#include "ui/tween/curve_holders.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

constexpr char kZoomCurve[] = "Prefab/Curve/BattleBossCamaraAnimCure";
constexpr char kBackground[] = "Demo/BattleBg";
constexpr float kWideScreen = 1.7777778f;
constexpr float kNarrowing = 0.195f;
constexpr float kFightSizeBase = 5;
constexpr float kBackgroundMargin = 0.2f;
constexpr float kZoomStep = 0.05f;

}  // namespace

void BattleBossCameraController::GoBossBattle() { Place(cameraParentPos, kBossSize); }

void BattleBossCameraController::GoCommonBattle() { Place(kCommonRigPos, kCommonSize); }

void BattleBossCameraController::ZoomIn() {
  const auto camera = engine::Camera::Main();
  if (!camera) return;
  const Vec2 screen = Screen::Size();
  const float aspect = screen.y != 0 ? screen.x / screen.y : kWideScreen;
  // Read before the tween starts; the background below is scaled from this size and not from the
  // target.
  const float size = camera->orthographicSize;
  // Screens of 16:9 or wider get 1 + 5 = 6, the same as kBossSize. A 4:3 screen gets 0.444 / 0.195
  // = 2.28, so about 7.28.
  const float target = std::max((kWideScreen - aspect) / kNarrowing, 1.f) + kFightSizeBase;
  const auto curve = LoadCurveHolder<BattleBossCamaraAnimCure>(kZoomCurve);
  // Without the curve asset the zoom still runs, for 1 second with the tween's own easing.
  const auto zoom =
      TweenField(camera, &engine::Camera::orthographicSize, target, curve ? curve->animTime : 1);
  if (curve) zoom->SetEase(curve->animationCurve);
  const Handle<Node> background = Node::FindInScene(kBackground);
  const auto renderer = background ? background->Get<engine::SpriteRenderer>() : nullptr;
  const auto controller = GameBattleControllor::INSTANCE();
  if (!renderer || !controller || !controller->mBossDataInfo) return;
  LoadFullRectSprite(renderer, controller->mBossDataInfo->GetBgPath(), false);
  if (!renderer->GetSprite()) return;
  const Vec2 picture = renderer->GetSprite()->Bounds().size();
  if (picture.x <= 0 || picture.y <= 0) return;
  // The orthographic size is half the view's height. The larger ratio covers both directions: at
  // size 6 and 16:9, a picture of 19.2 by 10.8 needs 1.11 and gets 1.31 with the margin.
  const float scale =
      std::max(2 * size * aspect / picture.x, 2 * size / picture.y) + kBackgroundMargin;
  background->SetLocalScale({scale, scale, 1});
}

Task<> BattleBossCameraController::_ZoomIn() {
  co_await NextFrame();
  for (;;) {
    const auto camera = engine::Camera::Main();
    if (!camera) co_return;
    if (camera->orthographicSize <= kCommonSize) break;
    // From 6 to 4 at 0.05 a frame takes about 40 frames.
    camera->orthographicSize -= kZoomStep;
    co_await EndOfFrame();
  }
  // The last step can land slightly below the goal, so the exact size is set at the end.
  if (const auto camera = engine::Camera::Main()) camera->orthographicSize = kCommonSize;
}

void BattleBossCameraController::Place(Vec3 rig, float size) {
  const auto camera = engine::Camera::Main();
  if (!camera) return;
  camera->orthographicSize = size;
  const Handle<Node> parent = camera->GetNode()->Parent();
  const Handle<Node> root = parent ? parent->Parent() : nullptr;
  // Depth only orders what the camera sees, so the rig keeps its own.
  if (root) root->SetPosition({rig.x, rig.y, root->Position().z});
}

}  // namespace thornvale
