/*
 * Darkens the screen around a hole and decides which taps get through it. HoleMask keeps a click
 * for what lies beneath when a press is released in the hole, and ExecuteEventFunctions later
 * delivers the kept clicks; all masks share that one list through mInputs. HoleText and HoleImage
 * paint around the enclosing mask's hole. CircleShaderController shrinks a round hole onto one
 * target after another and hands each target to EventPenetrate, whose raycast test opens the
 * target's rectangle. NewGuide dims a background until its button is clicked.
 */
#include "guide/pointers/hole_mask.h"

#include <functional>

#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "engine/device/preferences.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/painter.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/hole_veil.h"
#include "engine/widgets/image.h"

namespace thornvale {
namespace {

constexpr float kDimmedAlpha = 0.38f;

RunLocal<std::vector<InputTempData<engine::PointerClickHandler>>> inputs;

// The place of the node on the screen.
Rect ScreenRectOf(Handle<Node> node) { return engine::ScreenRect(node); }

// The rectangle's corners on the screen, as the canvas that draws it sees them.
std::array<Vec2, 4> ScreenCorners(Handle<Node> node) {
  // The corners go round from min to max and on; ChangeTarget relies on entries 0 and 2 being
  // opposite ones.
  const Rect local = node->LocalRect();
  return {engine::LocalToScreen(node, local.min()),
          engine::LocalToScreen(node, {local.x, local.max().y}),
          engine::LocalToScreen(node, local.max()),
          engine::LocalToScreen(node, {local.max().x, local.y})};
}

}  // namespace

std::vector<InputTempData<engine::PointerClickHandler>>& HoleMask::mInputs() { return *inputs; }

Handle<engine::HoleVeil> HoleMask::Veil() const { return GetNode()->Get<engine::HoleVeil>(); }

bool HoleMask::IsRaycastLocationValid(Vec2 screenPoint) const {
  if (!IsRunning()) return true;
  return !IsInclude(screenPoint);
}

bool HoleMask::IsInclude(Vec2 screenPoint) const {
  return hole && ScreenRectOf(hole).Contains(screenPoint);
}

// A release outside the hole drops everything kept so far, so a stray tap cancels the clicks still
// waiting.
void HoleMask::OnPointerUp(engine::PointerEvent& event) {
  if (IsInclude(event.position)) return Pass(event);
  mInputs().clear();
}

void HoleMask::Pass(engine::PointerEvent& event) {
  for (const engine::Hit& hit : engine::PointerDispatcher::Current().HitTest(event.position)) {
    // The hits can include the mask's own node and its children; keeping those would send the
    // click back to the mask.
    if (hit.object->IsWithin(GetNode())) continue;
    mInputs().push_back({hit.object, event, &engine::PointerClickHandler::OnPointerClick});
  }
}

bool HoleMask::ExecuteEventFunctions() {
  // The list is emptied before the first click runs, so a handler that causes another click to be
  // kept adds to a fresh list and not to the one being walked.
  auto kept = std::exchange(mInputs(), {});
  bool all = true;
  // The &= does not short-circuit: one refused click does not hold back the later ones.
  for (auto& entry : kept) all &= entry.Execute();
  return all;
}

void HoleMask::SetOnEnable() {
  if (const auto veil = Veil()) veil->SetEnabled(true);
}

void HoleMask::SetOnDisable() {
  if (const auto veil = Veil()) veil->SetEnabled(false);
}

Handle<HoleMask> HoleText::EnclosingMask() const {
  const Handle<Node> parent = GetNode()->Parent();
  return parent ? parent->GetInParents<HoleMask>() : nullptr;
}

namespace {

// Paints what `paint` paints on the node only outside the mask's hole: four times, each kept to
// a band around the hole, so that the hole stays clear.
void PaintOutsideHole(engine::Painter& painter, const Handle<Node>& node,
                      const Handle<HoleMask>& mask, const std::function<void()>& paint) {
  if (!mask || !mask->IsRunning() || !mask->hole || node->Get<HoleMask>()) return paint();
  const Rect world = mask->hole->WorldRect();
  // The clips are in the node's own space, so the hole is brought there; min and max put the
  // corners in order again when the node is mirrored.
  const Vec2 a(node->WorldToLocal(Vec3(world.min(), 0)));
  const Vec2 b(node->WorldToLocal(Vec3(world.max(), 0)));
  const Rect hole = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
  const Rect all = painter.VisibleRect();
  // The first two bands take the full width, the last two only the hole's height, so none overlap
  // and translucent paint is not laid on twice. In a 100 by 100 view with a hole from 40 to 60
  // both ways they measure 100x40, 100x40, 40x20 and 40x20.
  const Rect bands[] = {Rect::FromMinMax(all.min(), {all.max().x, hole.y}),
                        Rect::FromMinMax({all.x, hole.max().y}, all.max()),
                        Rect::FromMinMax({all.x, hole.y}, {hole.x, hole.max().y}),
                        Rect::FromMinMax({hole.max().x, hole.y}, {all.max().x, hole.max().y})};
  for (const Rect& band : bands) {
    // A hole that touches or passes the visible edge leaves a band with no size or a negative one.
    if (band.width <= 0 || band.height <= 0) continue;
    painter.PushClip(band);
    paint();
    painter.PopClip();
  }
}

}  // namespace

void HoleText::Paint(engine::Painter& painter) {
  PaintOutsideHole(painter, GetNode(), EnclosingMask(), [&] { Text::Paint(painter); });
}

void HoleImage::Paint(engine::Painter& painter) {
  const Handle<Node> parent = GetNode()->Parent();
  PaintOutsideHole(painter, GetNode(), parent ? parent->GetInParents<HoleMask>() : nullptr,
                   [&] { Image::Paint(painter); });
}

void EventPenetrate::SetTargetImage(Handle<engine::Image> image) {
  target = image;
  if (const auto veil = GetNode()->Get<engine::HoleVeil>()) {
    veil->tapHole = image ? image->GetNode() : nullptr;
  }
}

bool EventPenetrate::IsRaycastLocationValid(Vec2 screenPoint) const {
  return !target || !ScreenRectOf(target->GetNode()).Contains(screenPoint);
}

void CircleShaderController::Awake() {
  currentIndex = 0;
  // ChangeTarget uses ev unchecked, so it has to exist before the call below.
  ev = GetNode()->GetOrAdd<EventPenetrate>();
  _veil = GetNode()->GetOrAdd<engine::HoleVeil>();
  _veil->round = true;
  _hole = Node::CreateRect("Circle", GetNode());
  _veil->hole = _hole;
  if (!Targets.empty()) ChangeTarget();
}

void CircleShaderController::ChangeTarget() {
  if (Targets.empty()) return;
  // The index is advanced after use and wrapped only here, so between calls it may equal the
  // number of targets.
  if (currentIndex >= static_cast<int>(Targets.size())) currentIndex = 0;
  Target = Targets.at(currentIndex++);
  ev->SetTargetImage(Target);
  // A null entry still uses up its turn and clears the tap hole, while the circle stays where it
  // was.
  if (!Target) return;
  const Handle<Node> canvas = GetNode();
  const std::array<Vec2, 4> corners = ScreenCorners(Target->GetNode());
  const Vec2 bottomLeft = engine::ScreenToLocal(canvas, corners[0]);
  const Vec2 topRight = engine::ScreenToLocal(canvas, corners[2]);
  // Half the diagonal makes the circle enclose the whole target: 60 by 80 gives a radius of 50.
  _radius = glm::distance(bottomLeft, topRight) / 2;
  _center = (bottomLeft + topRight) / 2.f;
  const Rect screen = canvas->LocalRect();
  for (const Vec2 corner : {screen.min(), screen.max(), Vec2(screen.x, screen.max().y),
                            Vec2(screen.max().x, screen.y)}) {
    // The circle starts out at least as far as the remotest corner of the canvas, so it uncovers
    // everything before Update shrinks it.
    _currentRadius = std::max(_currentRadius, glm::distance(_center, corner));
  }
  ShowCircle();
}

void CircleShaderController::Update() {
  const float next = engine::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime,
                                        engine::Clock::DeltaTime());
  // Once the radius has settled the hole node is no longer touched.
  if (engine::Approximately(next, _currentRadius)) return;
  _currentRadius = next;
  ShowCircle();
}

void CircleShaderController::ShowCircle() {
  if (!_hole) return;
  _hole->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  _hole->SetLocalPosition(Vec3(_center, 0));
  _hole->SetSize(Vec2(_currentRadius * 2));
}

Vec2 CircleShaderController::WorldToCanvasPos(Handle<Node> canvas, Vec3 world) {
  return engine::ScreenToLocal(canvas, Vec2(world));
}

void NewGuide::Start() {
  isFirstTime = 0;
  if (bgObject) {
    canvasGroup = bgObject->GetOrAdd<engine::CanvasGroup>();
    canvasGroup->blocksRaycasts = true;
    canvasGroup->alpha = kDimmedAlpha;
  }
  if (!guideTemplate) return;
  guideObject = Instantiate(guideTemplate, GetNode());
  guideObject->SetActive(true);
  guidBtn = guideObject->GetInChildren<engine::Button>();
  if (guidBtn) guidBtn->onClick.Add({this, &NewGuide::OnGuidClick});
}

void NewGuide::OnGuidClick() {
  Log::Debug("新手引导点击完毕，回复正常");
  isFirstTime = 1;
  Preferences::SetInt(kPreference, 1);
  if (canvasGroup) {
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
  }
  if (guideObject) guideObject->Destroy();
}

}  // namespace thornvale
