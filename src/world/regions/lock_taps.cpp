/*
 * Keeps one answer per lock type, and returns null for types without one.
 */
#include "world/regions/lock_taps.h"

#include <stdexcept>

#include "engine/base/text.h"

namespace thornvale {

void LockTaps::Add(BuildingLockType type, Answer answer) {
  // emplace never overwrites, so the first answer still stands after the throw.
  if (!_answers.emplace(type, answer).second)
    throw std::invalid_argument(
        Format("a second answer to the tap on a lock of type {0}", static_cast<int>(type)));
}

LockTaps::Answer LockTaps::Find(BuildingLockType type) const {
  const auto found = _answers.find(type);
  return found == _answers.end() ? nullptr : found->second;
}

}  // namespace thornvale
