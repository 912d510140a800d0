#pragma once

#include <array>
#include <vector>

#include "core/system_service.h"
#include "engine/input/gesture.h"
#include "services/input/gesture_service.h"

namespace thornvale {

// Whether a touch at a point of the screen lands on the interface, which then takes it from the
// island: on a view, or on a button or bubble that rides over the map.
bool LandsOnTheInterface(Vec2 screenPoint);

class GestureServiceImpl : public SystemService, public IGestureService {
 public:
  void SetUp() override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ShutDown() override;

  PointerDispatcher& CurEventSystem() const override;
  bool IsLockScreen(LockType type) const override { return _lock.at(Slot(type)) > 0; }
  void LockScreen(LockType type, float time) override;
  void UnlockScreen(LockType type) override;
  bool GetClickedAnyPos(Handle<Node>& selected) const override;
  bool GetClickedAnyPos(std::vector<Handle<Node>>& hits) const override;
  bool ReturnIsTouchOnUGUi() const override;
  bool IsGLockWorld() const override { return IsLockWorld; }
  bool IsGLockUI() const override;

 private:
  static size_t Slot(LockType type) { return static_cast<size_t>(type); }

  Ref<GestureRecognizer> FindGesture(const std::type_info& kind) const override;
  template <class T>
  Ref<T> AddGesture();
  void OnGesture(GestureRecognizer& gesture);
  void OnTap(GestureRecognizer& tap);
  void Switch(LockType type, bool locked);
  bool WorldIsClosed() const;
  bool TouchBegins() const;
  bool PressLandedOnInterface() const;

  std::vector<Ref<GestureRecognizer>> _allGestures;
  std::array<int, 3> _lock{};  // How many locks of each type are held.
  bool _isLockAll = false;
  bool IsLockWorld = false;
  bool _tapLandedOnUI = false;
  double _tapPressedAt = 0;  // On the pointer dispatcher's SeenClock.
};

}  // namespace thornvale
