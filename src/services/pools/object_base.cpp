/*
 * Keeps the name, target, lock and last use time that a pool reads from its wrappers.
 */
#include "services/pools/object_base.h"

#include "engine/base/clock.h"

namespace thornvale {

void ObjectBase::SetHelper(const Handle<Node>& helper) {
  if (!helper) throw std::runtime_error("helper is invalid.");
  _helper = helper;
}

// Runs after Release, which may still need the target; the helper is cleared there, not here.
void ObjectBase::Dispose() {
  _name.clear();
  _target = nullptr;
  _locked = false;
  _lastUseTime = 0;
}

void ObjectBase::Initialize(const std::string& name, const Handle<Node>& target, bool locked) {
  if (!target) throw std::runtime_error("target '" + name + "' is null.");
  _name = name;
  _target = target;
  _locked = locked;
  // A new object counts as just used, so its expiry runs from now.
  _lastUseTime = Clock::UnixMilliseconds();
}

}  // namespace thornvale
