#pragma once

#include <optional>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Camera;
}

namespace thornvale {

// What a battlefield's camera may do: the camera, the ground rectangle it stays over (smallest x
// and largest z at the top left), a point of the ground, and the heights it may scroll between.
struct SceneOPModel {
  Handle<engine::Camera> m_camera;
  Vec3 m_topLeftPos{0};
  Vec3 m_bottomRightPos{0};
  Vec3 m_referencePos{0};
  float m_minScrollNum = 0;
  float m_maxScrollNum = 0;
};

ENGINE_ENUM(ClickStyle, PET = 0, ARRAY = 1);

// What a tap on the field would choose: a pet or a place of the formation.
struct ClickData {
  ClickStyle m_style = ClickStyle::PET;
  Callback<void(Vec3, bool)> m_vector3DEvent;
};

// Screen points and the ground of a battlefield seen from above at an angle.
class ExtensionOP {
 public:
  // A node "OPEventListen" that listens to the pointer.
  static Handle<class OpEventListen> CreateOPEventListen();
  // The point of the screen ray through `point` well beyond the reference point.
  static Vec3 PositionByScreenPoint(const engine::Camera& camera, Vec3 refenrencePos, Vec3 point);
  // The ground point under a screen point; none where the ray does not come down to the ground.
  static std::optional<Vec3> MathPositionByPoint(const engine::Camera& camera, Vec3 refenrencePos,
                                                 Vec3 point);
  // Where the rotation's forward ray from `position` comes down to the height of `referencePos`;
  // none for a ray that is level or looks up.
  static std::optional<Vec3> MathPoint(Vec3 position, glm::quat rotation, Vec3 referencePos);
  // The rotation that looks from `center` toward `target`.
  static glm::quat MathQuaternion(Vec3 target, Vec3 center);
  static Vec3 LimitCamera(Vec3 cameraPosition, Vec3 topLeftPos, Vec3 bottomRightPos);
  // The first node whose collider lies under a screen point on those layers, within `distance`
  // of the camera.
  static Handle<Node> Raycast(const engine::Camera& camera, Vec3 point, LayerBits layerMask,
                              float distance);
  static bool RaycastHit(const engine::Camera& camera, Vec3 point, Handle<Node>& hit,
                         LayerBits layerMask, float distance);
  // The point of the 2-D camera's world under the screen point of a position that the main
  // camera shows.
  static Vec3 PositionBy3DWorldPosition(const engine::Camera& mainCamera,
                                        const engine::Camera& camera2D, Vec3 position);
};

// Turns the fingers, or the mouse, into drags and scrolls once a frame: one finger drags, two
// pinch, a tap that does not move fires nothing.
class OpEventListen : public Component {
 public:
  bool IsListen() const { return m_isListen; }
  void IsListen(bool listen) { m_isListen = listen; }
  void DragStart(Vec3 point);
  void Drag(Vec3 point);
  void DragEnd(Vec3 point);
  void ClickNGUI(Vec3 point);
  void ClickStart(Vec3) {}
  void Click(Vec3) {}
  void Scroll(float delta, Vec3 point);
  void DestroyLocal() { GetNode()->Destroy(); }
  // The two ways of reading the pointer: the fingers, and the mouse with its wheel.
  void OnPhone();
  void OnWindow();

  void (OpEventListen::*m_update)() = nullptr;
  Callback<void(Vec3)> m_onClick;
  Callback<void(Vec3)> m_onClickStart;
  Callback<void(Vec3)> m_onClickNGUI;
  Callback<void(Vec3)> m_onDragStart;
  Callback<void(Vec3)> m_onDrag;
  Callback<void(Vec3)> m_onDragEnd;
  Callback<void(float, Vec3)> m_onScroll;
  bool m_isListen = true;
  Vec3 m_firstPoint{-1, -1, 0};
  bool isDrag = false;
  float m_delta = 0;
  float m_touchDistance = 0;
  float m_currentDistance = 0;
  Vec3 m_touchFirstPoint{0};
  Vec3 m_touchSecondPoint{0};
  Vec3 m_touchsTwoCenterPoint{0};

 private:
  void Start() override { m_update = &OpEventListen::OnPhone; }
  void LateUpdate() override;
  void OnPinch();
  void OnOneFinger();
};

// Moves a battlefield's camera as the player drags and pinches: the ground point under the finger
// stays under it, a pinch moves the camera along its view between two heights, and the camera
// stays over the allowed rectangle. No battle sets one up.
class BattleOpController : public Component {
 public:
  // On a node of its own, listening from the next frame.
  static Handle<BattleOpController> Create(const SceneOPModel& model);

  void OnDragStartEvent(Vec3 point);
  void OnDragEvent(Vec3 point);
  void OnClickEvent(Vec3) {}
  void OnScrollEvent(float delta, Vec3 point);
  // The camera positions at which the visible ground's corners meet the allowed ones.
  void MathfPos();

  SceneOPModel m_sceneOPModel;
  Handle<engine::Camera> m_camera;
  Vec3 m_topLeftPos{0};
  Vec3 m_bottomRightPos{0};
  Vec3 m_referencePos{0};
  float m_minScrollNum = 0;
  float m_maxScrollNum = 0;
  Vec3 m_cameraTopLeft{0};
  Vec3 m_cameraBottomRight{0};
  Vec3 m_cameraTopRight{0};
  Vec3 m_cameraBottomLeft{0};
  Vec3 m_topLeftClamp{0};
  Vec3 m_bottomRightClamp{0};
  Vec3 m_firstPos{0};
  Vec3 m_secondPos{0};
  Vec3 calmp{0};
  Vec3 m_point{0};
  Vec3 m_targetPos{10000, 10000, 10000};
  Vec3 m_localPosition{0};
  Handle<OpEventListen> m_listen;
  ClickData m_clickDataEvent;
  Callback<void(Handle<Node>)> m_roleClick;

 private:
  void Start() override;
  void OnDestroy() override;
  Vec3 GroundOf(Vec3 point) const;
  void Limit();
};

}  // namespace thornvale
