/*
 * Runs the moving backdrop of an island. Camera steps arrive as events and shift three layers by
 * different fractions, while a timer releases copies of a hidden fish. Init has to come first in
 * both WorldBgController and WorldProspect, since it fills the handles and positions that later
 * steps use. Apart from these, the prospect drifts in fixed steps, clouds loop on tweens, and an
 * animal effect removes itself.
 */
#include "world/scenery/world_bg_controller.h"

#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "world/camera/camera_utility.h"
#include "world/scenery/display_manager.h"

namespace thornvale {
namespace {

constexpr float kFishSeconds = 6;

RunLocal<Handle<WorldProspect>> singleton;

// Moves in world space, then clamps y in the parent's space, so the limits hold wherever the
// parent stands.
void Follow(Handle<Node> layer, Vec2 move, float minY, float maxY) {
  if (!layer) return;
  layer->SetPosition(layer->Position() + Vec3(move, 0));
  const Vec3 local = layer->LocalPosition();
  layer->SetLocalPosition({local.x, Clamp(local.y, minY, maxY), local.z});
}

}  // namespace

Handle<WorldBgController> WorldBgController::Instance() {
  const Handle<Node> backdrop = Node::FindInScene("MapBg");
  return backdrop ? backdrop->GetOrAdd<WorldBgController>() : nullptr;
}

void WorldBgController::Init() {
  farBg = Find("farBg");
  midBg = Find("midBg");
  nearBg = Find("NearBg");
  if (nearBg) {
    const Vec3 at = nearBg->Position();
    nearBg->SetPosition({Camera::Main()->GetNode()->Position().x, at.y, at.z});
  }
  BindEvent(LocalMessageType::OnMainCamaraMove);
  cj_yutiaoyue = Find("EffNode/cjtx_nongchang_yutiaoyue");
  if (cj_yutiaoyue) cj_yutiaoyue->SetActive(false);
  yuNode = Find("EffNode/yuNode");
  // Starting part way through the interval varies the first fish: from 10, it jumps after just
  // over 15 seconds.
  randomInitYuTimes = Random::Range(0.0f, yuInterval);
}

void WorldBgController::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::OnMainCamaraMove) || !event.m_eventData.HasValue()) return;
  const Vec2 move(event.Data<Vec3>());
  // A camera step of 6 to the right moves far, mid and near by 2, 3 and 4.
  Follow(farBg, move / Vec2(3, 8), farBGMinY, farBGMaxY);
  Follow(midBg, move / Vec2(2, 12), midBGMinY, midBGMaxY);
  Follow(nearBg, move / Vec2(1.5f, 15), nearBGMinY, nearBGMaxY);
}

void WorldBgController::Update() {
  randomInitYuTimes += Clock::DeltaTime();
  if (randomInitYuTimes <= yuInterval) return;
  randomInitYuTimes = 0;
  StartRoutine(CreateYu());
}

Task<> WorldBgController::CreateYu() {
  if (!cj_yutiaoyue || !yuNode || yuNode->ChildCount() == 0) co_return;
  const Handle<Node> fish =
      Instantiate(cj_yutiaoyue, yuNode->Child(Random::Range(0, yuNode->ChildCount())));
  fish->SetLocalPosition({});
  fish->SetActive(true);
  co_await Delay(kFishSeconds);
  // The fish may have been destroyed during the wait, so its handle is tested again.
  if (fish) fish->Destroy();
}

Task<> WorldBgController::CreateSeagull() { co_await NextFrame(); }

Task<> WorldBgController::InitLang() {
  const std::vector<Handle<Node>> waves = Find("EffNode/langNode")->Children();
  // All are hidden before the first is shown, so that they appear in turn: the third comes 0.8
  // seconds after the first.
  for (const Handle<Node>& wave : waves) wave->SetActive(false);
  for (const Handle<Node>& wave : waves) {
    wave->SetActive(true);
    co_await Delay(langInterval);
  }
}

Handle<WorldProspect> WorldProspect::Instance() {
  if (!*singleton) *singleton = Spawn("Prefab/world/Prospect")->GetOrAdd<WorldProspect>();
  return *singleton;
}

void WorldProspect::Awake() { _yMax = CameraUtility::GetCameraRange().max().y; }

void WorldProspect::Init() {
  listProspect = {Find("layer1"), Find("layer2"), Find("layer3")};
  listStartPos.clear();
  for (const Handle<Node>& layer : listProspect) listStartPos.push_back(layer->Position());
  DisplayManager::Instance().SetProspect(GetNode());
}

void WorldProspect::FixedUpdate() {
  constexpr int kStepsPerMove = 5;
  constexpr float kDrift = 0.01f;
  constexpr float kLeftEnd = -50;
  const Handle<Camera> camera = Camera::Main();
  if (!camera || camera->GetNode()->Position().y < _yMax - DisplayManager::kProspectReach) return;
  if (++count < kStepsPerMove) return;
  count = 0;
  for (size_t i = 0; i < listProspect.size(); ++i) {
    const Vec3 start = listStartPos[i];
    // Speed grows with the index: at each move the first layer gains nothing, the second goes 0.01
    // left and the third 0.02. Beyond -50 or above 0, a layer jumps back to its start.
    const float x = listProspect[i]->Position().x - kDrift * static_cast<float>(i);
    listProspect[i]->SetPosition(x < kLeftEnd || x > 0 ? start : Vec3(x, start.y, start.z));
  }
}

void CloudMove::ToOriginalPos() {
  GetNode()->SetLocalPosition(originalPos);
  ToMove();
}

void CloudMove::ToMove() {
  // The duration is drawn again for each trip, so clouds that start together drift apart.
  TweenLocalMove(GetNode(), targetPos, Random::Range(40.0f, 60.0f))
      ->OnComplete({this, &CloudMove::ToOriginalPos});
}

void AnimalEff::SetPos(Handle<Node> parent) {
  GetNode()->Parent()->SetPosition(parent->Position() - Vec3(0, 2, 0));
}

void AnimalEff::Update() {
  const bool alive = Get<Particles>()->IsAlive();
  // `_hasPlayed` holds the state of the last frame, so only a change from alive to ended removes
  // the parent; particles that have not begun yet leave it alone.
  if (std::exchange(_hasPlayed, alive) && !alive) GetNode()->Parent()->Destroy();
}

}  // namespace thornvale
