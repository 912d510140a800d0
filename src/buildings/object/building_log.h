#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class SpriteRenderer;
}

namespace thornvale {

class BuildingEvent;

// For development builds: logs each change to the node and the picture of two kinds of building,
// and blinks the picture whenever it gets a sprite.
class BuildingLog : public Component {
 public:
  // Attaches one to a building of those kinds, and takes it off any other.
  static void SetBuilding(Handle<BuildingEvent> buildingEvent);

 protected:
  void OnEnable() override { LogState("OnEnable"); }
  void OnDisable() override { LogState("OnDisable"); }

 private:
  using Values = std::vector<std::pair<std::string, std::string>>;

  void Update() override;
  void LogState(std::string_view step);
  std::string Title() const;
  // Stores the values, and lists them.
  std::string Remember(const Values& values);
  void LogChanges(const Values& values);
  void WatchRenderer(Handle<SpriteRenderer> renderer);
  Task<> Blink(bool first);

  int _buildingCid = 0;
  std::string _buildingSid;
  Handle<Node> _spriteTransform;
  Handle<SpriteRenderer> _spriteRenderer;
  std::map<std::string, std::string> _last;
};

}  // namespace thornvale
