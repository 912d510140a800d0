#pragma once

#include <typeinfo>
#include <vector>

#include "core/prelude.h"

namespace engine {
class GestureRecognizer;
class Node;
class PointerDispatcher;
}  // namespace engine

namespace thornvale {

enum class LockType { All, OnlyUI, OnlyWorld };

// Turns touches into the EVENT_..._GESTURE events, and can keep them from the world and the
// interface: the foundation locks the screen through it, and src/world implements it.
// EVENT_DOWN_GESTURE carries the screen point, EVENT_UP_GESTURE nothing, and the others their
// recognizer.
class IGestureService {
 public:
  virtual ~IGestureService() = default;

  virtual PointerDispatcher& CurEventSystem() const = 0;
  virtual bool IsLockScreen(LockType type) const = 0;
  // Locks nest. One that is given a time lets go by itself.
  virtual void LockScreen(LockType type, float time = 0) = 0;
  virtual void UnlockScreen(LockType type) = 0;
  // Whether a single touch begins in this frame. If it is on the interface, `selected` is the node
  // that it selects and `hits` are all those under it.
  virtual bool GetClickedAnyPos(Handle<Node>& selected) const = 0;
  virtual bool GetClickedAnyPos(std::vector<Handle<Node>>& hits) const = 0;
  // Whether the pointer is over the interface.
  virtual bool ReturnIsTouchOnUGUi() const = 0;
  virtual bool IsGLockWorld() const = 0;
  virtual bool IsGLockUI() const = 0;

  template <class T>
  Ref<T> GetGesture() const {
    return RefCast<T>(FindGesture(typeid(T)));
  }

 private:
  virtual Ref<GestureRecognizer> FindGesture(const std::type_info& kind) const = 0;
};

}  // namespace thornvale
