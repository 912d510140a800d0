#pragma once

#include "core/log.h"
#include "engine/scene/node.h"

namespace thornvale {

// For hunting faults: logs each turn in the life of its node, as an error so that it always shows.
class GameObjectListener : public Component {
 protected:
  void Awake() override { Report("Awake"); }
  void Start() override { Report("Start"); }
  void OnEnable() override { Report("OnEnable"); }
  void OnDisable() override { Report("OnDisable"); }
  void OnDestroy() override { Report("OnDestroy"); }

 private:
  void Report(const char* step) const { Log::Error("{0}.{1}()", GetNode()->name, step); }
};

inline void AddListener(Handle<Node> node) { node->GetOrAdd<GameObjectListener>(); }

}  // namespace thornvale
