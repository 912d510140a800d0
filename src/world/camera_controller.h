#pragma once

#include "engine/anim/curve.h"
#include "ui/base_item.h"
#include "world/camera/drag_speed.h"

namespace engine {
class Camera;
class PinchRecognizer;
class Tween;
}  // namespace engine

namespace thornvale {

struct Instance_Camera;

// The limits of the island's camera, in world units.
struct CameraParam {
  float CameraMoveSpeed = 1;
  float DAMPING_DISTANCE = 0;
  // How far a drag may pull the view past each edge, and how fast it comes back.
  float DAMPING_DISTANCE_LEFT = 0;
  float DAMPING_DISTANCE_RIGHT = 0;
  float DAMPING_DISTANCE_UP = 0;
  float DAMPING_DISTANCE_DOWN = 0;
  float DAMPING_SPEED = 0;
  float EDGE_XMIN = 0;
  float EDGE_XMAX = 0;
  float EDGE_YMIN = 0;
  float EDGE_YMAX = 0;
  float Zoom_Min = 0;
  float Zoom_Max = 0;
  float Zoom_Speed = 0;
  // What the zoom springs back to after a pinch.
  float Zoom_Elasticity_Min = 0;
  float Zoom_Elasticity_Max = 0;
  float Zoom_Elasticity_Time = 0;
};

// Moves the main camera: drags with inertia, pinches, elastic edges, and glides that others ask
// for. The zoom is the camera's orthographic size, so a larger one shows more.
class CameraController : public baseObject, public CameraParam {
 public:
  // On the main camera; null while there is none.
  static Handle<CameraController> Instance();

  Handle<Camera> MainCamera() const;
  void InitCamara(bool isPreLoginView = false);
  void SetDefaultCameraParam(bool isPreLoginView = false);
  void SetCameraConfig(const Ref<Instance_Camera>& row);
  // Takes the margins, edges and zoom limits, and none of the speeds.
  void SetCamaraParam(const CameraParam& par);
  void SetPos(Vec3 pos);
  void OpenCameraMoveFlag() { CamaraMoveFlag = true; }
  // Above 1 when zoomed in from the island's first view.
  float MainCameraRatio() const;
  // Such a component runs only while it is near the view.
  static void AddHideOrShowBehaviour(Handle<Component> behaviour);
  static void RmHideOrShowBehaviour(Handle<Component> behaviour);

  // Locks all input on the way. `isAdjust` keeps the view inside the edges. While the camera still
  // coasts from a swipe the request is dropped, callback and all, unless a guide runs.
  // False when it is dropped.
  bool SmoothMove(Vec3 worldPos, float duration, Callback<> eventFinish = {}, bool isAdjust = true);
  void SmoothMove(Vec3i cell, float duration, Callback<> eventFinish = {});
  void SmoothScale(float orthographicSize, float duration, Callback<> eventFinish = {});
  void CamaraZoom4Target(float target);
  void CamaraZoom4TargetSlow(float target, float duration, Callback<> cb = {});
  // Whether the camera cannot centre on that position at this zoom.
  bool CheckZoom(Vec3 worldPos) const;
  // Follows a pointer that is at the edge of the view.
  bool MoveCameraToIncludePosition();
  void CheckPos(Vec3 speed);
  // Stops the glide that a swipe left, at once: a move asked for in the same frame, which a gliding
  // camera declines, is then taken.
  void StopMove() { Speed = tempSpeed = {}; }
  bool IsOutRange(Vec3& back) const;
  // Where the camera's centre may rest, and where a drag may take it. A range that the zoom has
  // turned inside out gives its lower ends.
  Rect GetMaxRect() const;
  void GetCamaraRange(float& xmin, float& xmax, float& ymin, float& ymax) const;
  void GetMaxCamaraRange(float& xmin, float& xmax, float& ymin, float& ymax) const;
  // What it sees.
  Rect GetCameraRange() const;
  Task<> ShakeCamera(float duration = 0.1f, float magnitude = 0.05f);
  bool IsGliding() const { return _camismoving; }
  // While a panel covers the lower part of the screen, the camera may rest that many world units
  // lower: the view above the panel still ends at the front edge. Zero when nothing covers it.
  void CoverBottom(float worldUnits) { _coveredBottom = worldUnits; }

  void handleEvent(const EventObject& event) override;

  bool CamaraMoveFlag = false;  // The player may move the camera.
  bool CanMoveInGuide = false;  // The player may look around, and is then pulled back.

 protected:
  void Awake() override;

 private:
  void Update() override;
  void FollowEditMode();
  void SwitchBehaviours();
  void DragStep();
  bool BeginDrag();
  bool ContinueDrag();
  void HoldStill();
  void Release(bool dragged);
  float TapReach() const;
  bool Coasts() const;
  bool PullBackToGuide();
  void SpeedDecay();
  void MoveCamera(Vec3 speed);
  void CheckOutRange();
  void EdgeRebound();
  void Pinch(const PinchRecognizer& pinch);
  void Glide(Vec3 target, float duration, Callback<> arrive);
  void AnnounceRest();
  float Size() const;
  float Aspect() const;
  void UpdateCameraRange();
  void SetSpeedMax();

  static constexpr float decelerationRate = 0.1f;  // Of the speed, left after a second.

  Curve _scaleCurve;
  Vec3 _moveToPos{};
  bool _camismoving = false;
  Rect cameraRange{};   // Twice the view: what runs near it.
  Vec2 prevMousePos{};  // Zero until a drag has its first point.
  Vec2 dragPos{};       // Where the last touch began.
  Vec3 offSet{};
  Vec3 Speed{};
  Vec3 tempSpeed{};  // The speed of this frame.
  bool touchDownFlag = false;
  // The last touch has not gone past a tap's reach from where it began, nor lifted yet.
  bool _tapping = false;
  DragSpeed _dragSpeed;
  bool isMoveing = false;  // It is rebounding from an edge.
  bool _movedSinceRest = false;
  Ref<Tween> tween;
  // The zoom at which the range is widest: that of an island's first view, or none for edges
  // that a caller sets.
  float _widestRangeZoom = 0;
  float _coveredBottom = 0;
  mutable Handle<Camera> _mainCamera;
  bool _initialized = false;
};

}  // namespace thornvale
