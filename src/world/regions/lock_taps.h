#pragma once

#include <map>

#include "buildings/building_lock_cfg.h"
#include "core/prelude.h"
#include "core/singleton.h"

namespace thornvale {

class BuildingEvent;

// What a tap does on a locked building of a type that a feature answers, by the type of its lock
// row, filled from the feature's register.cpp; the locks answer the other types themselves.
class LockTaps : public Singleton<LockTaps> {
 public:
  // What to do once the camera has glided to the building; an empty one, and the camera stays.
  using Answer = Callback<> (*)(const Handle<BuildingEvent>& building);

  // Throws for a type that is answered twice.
  void Add(BuildingLockType type, Answer answer);
  // Null for a type that no feature answers.
  Answer Find(BuildingLockType type) const;

 private:
  std::map<BuildingLockType, Answer> _answers;
};

}  // namespace thornvale
