#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The ids of the one island that is unveiled in a sequence of its own. In developer mode there is
// no such island, and its unveiling counts as complete.
class BuildingDisposeContext {
 public:
  static bool IsShenlingdao();
  static bool IsShenlingdao(int instanceId);
  static bool IsRegion(int regionId);
  static bool IsTask(int taskId);
  static bool IsDialog(int dialogId);
  // Of the task that unveils it.
  static bool IsComplete();
  static bool IsPending();
  // The old building, and the new one that takes its place.
  static bool IsBuilding(int buildingId) {
    return IsBuilding0(buildingId) || IsBuilding1(buildingId);
  }
  static bool IsBuilding0(int buildingId);
  static bool IsBuilding1(int buildingId);
};

// Lets a building play a clip before it goes.
class BuildingDispose : public Component {
 public:
  void Fields(auto& visit) {
    visit("defaultClipName", defaultClipName);
    visit("disposeClipName", disposeClipName);
    visit("delay", delay);
  }

  // Calls `display` after `delay`, at the latest just before the clip ends, and `dispose` at its
  // end.
  void OnDispose(Callback<> display, Callback<> dispose);
  // Gives the clip's length, or 0 without it.
  float PlayAni(const std::string& stateName);

  std::string defaultClipName;
  std::string disposeClipName;
  float delay = 0;

 protected:
  void Start() override;

 private:
  Task<> MoveToGroundLayer();
  Task<> Display();
  Task<> Dispose();

  Callback<> _display;
  Callback<> _dispose;
  float _duration = 0;
};

}  // namespace thornvale
