/*
 * Lets the player drag and zoom a camera over level ground inside a rectangle. OpEventListen reads
 * touches or the mouse in LateUpdate and turns them into drag and scroll callbacks;
 * BattleOpController creates that listener in Start and answers the callbacks by moving the
 * camera. ExtensionOP does the geometry between them, from screen point to ray to ground point.
 * Both handlers that move the camera work out the limits first, through MathfPos, and call Limit
 * last.
 */
#include "battle/scene/battle_op_controller.h"

#include <cmath>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace thornvale {
namespace {

constexpr char kListenName[] = "OPEventListen";
constexpr float kBeyondReference = 200;  // How far past the reference point a screen ray is read.
constexpr float kScrollStep = 10;        // Units along the view for each unit of scroll.
// Compared with a squared distance, so it stands for a movement of about 0.00001 pixels:
// practically any change counts as a drag.
constexpr float kStillEnough = 9.9999994e-11f;

Vec3 Flat(Vec2 point) { return {point, 0}; }

}  // namespace

Handle<OpEventListen> ExtensionOP::CreateOPEventListen() {
  return Node::Create(kListenName)->Add<OpEventListen>();
}

Vec3 ExtensionOP::PositionByScreenPoint(const engine::Camera& camera, Vec3 refenrencePos,
                                        Vec3 point) {
  // The extra 200 puts the point well beyond the reference, which suits a caller that only needs
  // the ray's direction.
  return camera.ScreenToWorld({Vec2(point), camera.DistanceTo(refenrencePos) + kBeyondReference});
}

// Casts the screen point onto the level plane at the reference point's height; only the y of
// refenrencePos sets that plane. The result is empty when the ray does not come to the plane.
std::optional<Vec3> ExtensionOP::MathPositionByPoint(const engine::Camera& camera,
                                                     Vec3 refenrencePos, Vec3 point) {
  const Vec3 from = camera.GetNode()->Position();
  if (camera.orthographic) {
    // An orthographic view's rays run side by side, from its plane along its view.
    const Vec3 start = camera.ScreenToWorld({Vec2(point), 0});
    return MathPoint(start, MathQuaternion(start + camera.Forward(), start), refenrencePos);
  }
  const Vec3 through = PositionByScreenPoint(camera, refenrencePos, point);
  return MathPoint(from, MathQuaternion(through, from), refenrencePos);
}

std::optional<Vec3> ExtensionOP::MathPoint(Vec3 position, glm::quat rotation, Vec3 referencePos) {
  const Vec3 forward = rotation * Vec3(0, 0, 1);
  const float drop = referencePos.y - position.y;
  // A level ray never comes down, and one that looks away from the ground never meets it.
  if (std::abs(forward.y) < 1e-6f || drop * forward.y < 0) return std::nullopt;
  // Stretches the ray until its height has changed by drop. From height 10 to a plane at 0 with
  // forward.y at -0.5, the factor is -10 / -0.5 = 20. A ray that starts on the plane gives its own
  // start.
  return position + forward * (drop / forward.y);
}

glm::quat ExtensionOP::MathQuaternion(Vec3 target, Vec3 center) {
  const Vec3 way = target - center;
  // Two equal points have no direction to normalize, so the rotation is the identity, which looks
  // along +z.
  if (glm::length(way) == 0) return glm::quat(1, 0, 0, 0);
  // Looking almost straight up or down, within about 2.6 degrees, the y axis is nearly parallel to
  // the view and gives no usable sideways axis, so z takes its place.
  const Vec3 up = std::abs(glm::normalize(way).y) > 0.999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  return glm::quatLookAtLH(glm::normalize(way), up);
}

Vec3 ExtensionOP::LimitCamera(Vec3 cameraPosition, Vec3 topLeftPos, Vec3 bottomRightPos) {
  // The top left has the smaller x and the greater z, hence the swapped order for z. std::clamp
  // needs its lower bound first, so corners passed the other way round are not allowed.
  return {std::clamp(cameraPosition.x, topLeftPos.x, bottomRightPos.x), cameraPosition.y,
          std::clamp(cameraPosition.z, bottomRightPos.z, topLeftPos.z)};
}

Handle<Node> ExtensionOP::Raycast(const engine::Camera& camera, Vec3 point, LayerBits layerMask,
                                  float distance) {
  Handle<Node> hit;
  // hit stays null when nothing is met, and so the result is null too.
  RaycastHit(camera, point, hit, layerMask, distance);
  return hit;
}

// The colliders are flat, on the plane that the camera's ray reaches.
bool ExtensionOP::RaycastHit(const engine::Camera& camera, Vec3 point, Handle<Node>& hit,
                             LayerBits layerMask, float distance) {
  const Vec3 ground = camera.ScreenToGround(Vec2(point));
  // The distance limits the way from the camera to the ground point, not to the collider found
  // there.
  if (glm::distance(camera.GetNode()->Position(), ground) > distance) return false;
  const auto colliders = engine::CollidersAt(Vec2(ground), layerMask);
  if (colliders.empty()) return false;
  // When several colliders overlap, the first in the returned order is taken.
  hit = colliders.front()->GetNode();
  return true;
}

Vec3 ExtensionOP::PositionBy3DWorldPosition(const engine::Camera& mainCamera,
                                            const engine::Camera& camera2D, Vec3 position) {
  // Goes by way of the screen: the point where the main camera shows the position is read back
  // through the 2D camera, and z is then flattened to 0.
  const Vec3 screen = mainCamera.WorldToScreen(position);
  Vec3 flat = camera2D.ScreenToWorld({Vec2(screen), camera2D.DistanceTo(Vec3(0))});
  flat.z = 0;
  return flat;
}

void OpEventListen::DragStart(Vec3 point) {
  if (m_onDragStart) m_onDragStart(point);
}

void OpEventListen::Drag(Vec3 point) {
  if (m_onDrag) m_onDrag(point);
}

void OpEventListen::DragEnd(Vec3 point) {
  if (m_onDragEnd) m_onDragEnd(point);
}

void OpEventListen::ClickNGUI(Vec3 point) {
  if (m_onClickNGUI) m_onClickNGUI(point);
}

void OpEventListen::Scroll(float delta, Vec3 point) {
  if (m_onScroll) m_onScroll(delta, point);
}

void OpEventListen::LateUpdate() {
  // Calls through a member pointer, so the way of reading input is chosen once and not on each
  // frame.
  if (m_isListen && m_update) (this->*m_update)();
}

void OpEventListen::OnPhone() {
  // Two or more fingers are always a pinch; only a single one can drag.
  if (engine::Input::TouchCount() >= 2) return OnPinch();
  if (engine::Input::TouchCount() == 1) OnOneFinger();
}

void OpEventListen::OnPinch() {
  using engine::TouchPhase;
  const engine::Touch first = engine::Input::GetTouch(0);
  const engine::Touch second = engine::Input::GetTouch(1);
  // A new finger starts the measuring again, so that the distance of an earlier pinch does not
  // show up as a jump.
  if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
    m_touchFirstPoint = Flat(first.position);
    m_touchSecondPoint = Flat(second.position);
    m_touchsTwoCenterPoint = (m_touchFirstPoint + m_touchSecondPoint) / 2.f;
    m_touchDistance = glm::distance(first.position, second.position);
  }
  if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;
  m_touchFirstPoint = Flat(first.position);
  m_touchSecondPoint = Flat(second.position);
  m_currentDistance = glm::distance(first.position, second.position);
  // Guards the division below when both fingers were on one point.
  if (m_touchDistance <= 0) return;
  // The change is relative to the last distance, which makes it independent of screen size: from
  // 200 to 220 pixels gives 0.1. The stored distance then moves on, so each frame reports only its
  // own change.
  const float delta = (m_currentDistance - m_touchDistance) / m_touchDistance;
  m_touchDistance = m_currentDistance;
  // Reports the centre from the start of the pinch, not where the fingers are now.
  Scroll(delta, {m_touchsTwoCenterPoint.x, m_touchsTwoCenterPoint.y, 0});
}

void OpEventListen::OnOneFinger() {
  using engine::TouchPhase;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == TouchPhase::Moved) {
    // The drag starts with the first movement and not with the touch, so a plain tap raises
    // neither a start nor an end.
    if (!isDrag) {
      DragStart(Flat(touch.position));
      isDrag = true;
    }
    Drag(Flat(touch.position));
  } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    if (isDrag) DragEnd(Flat(touch.position));
    isDrag = false;
  }
}

void OpEventListen::OnWindow() {
  const Vec3 mouse = Flat(engine::Input::PointerPosition());
  // The frame of the press only notes the point; a drag can start from the next held frame on.
  if (engine::Input::PointerWentDown()) {
    isDrag = false;
    m_firstPoint = mouse;
  } else if (engine::Input::PointerHeld()) {
    // Measured from the press and not from the last frame, so Drag goes on being raised while the
    // pointer rests away from that point.
    const Vec3 moved = mouse - m_firstPoint;
    if (glm::dot(moved, moved) >= kStillEnough) {
      if (!isDrag) {
        DragStart(mouse);
        isDrag = true;
      }
      Drag(mouse);
    }
  }
  if (engine::Input::PointerWentUp()) {
    if (isDrag) DragEnd(mouse);
    isDrag = false;
    // The value is not read again before the next press sets it.
    m_firstPoint = {-1, -1, 0};
  }
  m_delta = engine::Input::Wheel();
  if (m_delta != 0) Scroll(m_delta, mouse);
}

Handle<BattleOpController> BattleOpController::Create(const SceneOPModel& model) {
  const auto controller = Node::Create("BattleOpController")->Add<BattleOpController>();
  // Start copies the camera and the limits out of the model, so the model has to be in place
  // before Start runs.
  controller->m_sceneOPModel = model;
  return controller;
}

void BattleOpController::Start() {
  m_listen = ExtensionOP::CreateOPEventListen();
  m_listen->m_onDragStart = {this, &BattleOpController::OnDragStartEvent};
  m_listen->m_onDrag = {this, &BattleOpController::OnDragEvent};
  m_listen->m_onScroll = {this, &BattleOpController::OnScrollEvent};
  m_listen->m_onClick = {this, &BattleOpController::OnClickEvent};
  m_camera = m_sceneOPModel.m_camera;
  m_topLeftPos = m_sceneOPModel.m_topLeftPos;
  m_bottomRightPos = m_sceneOPModel.m_bottomRightPos;
  m_referencePos = m_sceneOPModel.m_referencePos;
  m_minScrollNum = m_sceneOPModel.m_minScrollNum;
  m_maxScrollNum = m_sceneOPModel.m_maxScrollNum;
  // Fills the limits once at the start; both moving handlers refresh them later.
  MathfPos();
}

void BattleOpController::OnDestroy() {
  // The listener sits on a node of its own and would otherwise outlive the controller. It is null
  // if Start has not run.
  if (m_listen) m_listen->DestroyLocal();
}

Vec3 BattleOpController::GroundOf(Vec3 point) const {
  // Dereferences the camera, so callers check it first. A ray that misses the ground gives the
  // camera's own position, which makes the offset in MathfPos zero.
  return ExtensionOP::MathPositionByPoint(*m_camera, m_referencePos, point)
      .value_or(m_camera->GetNode()->Position());
}

void BattleOpController::MathfPos() {
  if (!m_camera) return;
  const Vec2 size = m_camera->PixelSize();
  // Screen points count from the bottom left, so the top edge is at size.y.
  m_cameraTopLeft = GroundOf({0, size.y, 0});
  m_cameraBottomRight = GroundOf({size.x, 0, 0});
  m_cameraBottomLeft = GroundOf({0, 0, 0});
  m_cameraTopRight = GroundOf({size.x, size.y, 0});
  const Vec3 at = m_camera->GetNode()->Position();
  // The limit holds for the camera, while the bounds hold for what it sees, so the corner's offset
  // is taken off. With the camera at x 0, its left edge on the ground at -8 and the bound at -20,
  // the camera may go to -12.
  m_topLeftClamp = m_topLeftPos - (m_cameraTopLeft - at);
  m_bottomRightClamp = m_bottomRightPos - (m_cameraBottomRight - at);
}

void BattleOpController::OnDragStartEvent(Vec3 point) {
  if (!m_camera) return;
  m_point = point;
  // The ground point taken hold of; it stays the same for the whole drag.
  m_firstPos = GroundOf(point);
}

void BattleOpController::OnDragEvent(Vec3 point) {
  if (!m_camera) return;
  // The offsets depend on the camera's height, which a scroll may have changed since the last
  // drag.
  MathfPos();
  m_secondPos = GroundOf(point);
  // Moves the camera so that the point taken hold of comes back under the finger: if it was at x 4
  // and the finger is now over 6, the camera goes by -2. That is why m_firstPos need not follow
  // the drag.
  calmp = m_firstPos - m_secondPos;
  const Handle<Node> node = m_camera->GetNode();
  const Vec3 at = node->Position();
  // The height is left alone; only a scroll changes it.
  node->SetPosition({at.x + calmp.x, at.y, at.z + calmp.z});
  m_point = point;
  Limit();
}

void BattleOpController::OnScrollEvent(float delta, Vec3 point) {
  if (!m_camera) return;
  MathfPos();
  const Handle<Node> node = m_camera->GetNode();
  // Zooms by moving along the view, not by changing the lens: a scroll of 0.1 is one unit.
  m_localPosition = node->Position() + m_camera->Forward() * (delta * kScrollStep);
  // A step that would reach or pass either height limit is dropped whole and not shortened, so the
  // camera can stop a little before the limit.
  if (m_localPosition.y > m_minScrollNum && m_localPosition.y < m_maxScrollNum)
    node->SetPosition(m_localPosition);
  Limit();
}

void BattleOpController::Limit() {
  const Handle<Node> node = m_camera->GetNode();
  Vec3 at = node->Position();
  if (at.x < m_topLeftClamp.x) {
    at.x = m_topLeftClamp.x;
  } else if (at.x > m_bottomRightClamp.x) {
    at.x = m_bottomRightClamp.x;
  }
  // z runs the other way from x: the bottom right holds the lower limit and the top left the upper
  // one.
  if (at.z < m_bottomRightClamp.z) {
    at.z = m_bottomRightClamp.z;
  } else if (at.z > m_topLeftClamp.z) {
    at.z = m_topLeftClamp.z;
  }
  node->SetPosition(at);
}

}  // namespace thornvale
