#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"

namespace engine {
class Node;
}

namespace thornvale {

// Wraps one pooled scene object, its target. A subclass says how the target is handed out, parked
// and destroyed.
class ObjectBase : public RefCounted {
 public:
  // Objects of one name are interchangeable.
  const std::string& Name() const { return _name; }
  const Handle<Node>& Target() const { return _target; }
  // A locked object is never released.
  bool Locked() const { return _locked; }
  void SetLocked(bool locked) { _locked = locked; }
  // In milliseconds of the device's clock.
  int64_t LastUseTime() const { return _lastUseTime; }
  void SetLastUseTime(int64_t time) { _lastUseTime = time; }
  void SetHelper(const Handle<Node>& helper);

  virtual void OnSpawn() {}
  virtual void OnUnSpawn() {}
  virtual void Release(bool isShutDown) { _helper = nullptr; }
  virtual void Dispose();

 protected:
  void Initialize(const std::string& name, const Handle<Node>& target, bool locked = false);
  // For a wrapper whose target could not be made.
  void SetName(const std::string& name) { _name = name; }
  // The node under which the pool parks its unused objects.
  const Handle<Node>& Helper() const { return _helper; }

 private:
  std::string _name;
  Handle<Node> _target;
  Handle<Node> _helper;
  int64_t _lastUseTime = 0;
  bool _locked = false;
};

}  // namespace thornvale
