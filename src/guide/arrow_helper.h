#pragma once

#include <string>
#include <vector>
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// How the guide's arrow shows.
struct ArrowSetting {
  static ArrowSetting DelayedTimeSetting(float seconds) { return {.DelayedTime = seconds}; }

  static ArrowSetting BuildingSetting(int itemId) {
    return {.DelayedTime = 4, .itemId = itemId, .ArrowType = kBuilding};
  }

  static constexpr int kBigArrow = 4;
  static constexpr int kBuilding = 5;

  float DelayedTime = 0;  // Above 0, it goes after that long.
  int itemId = 0;
  int ArrowType = 0;
  int ArrowAnchor = 0;  // Which side of the target the arrow stands on.
  float Offset_x = 0;
  float Offset_y = 0;
  int arrowDataId = 0;  // The row of the arrow's look; 0 for the usual one.
};

// The side of its target that an arrow points from; Center stands on it.
enum class ArrowDir { Center = 0, DirUp = 1, DirDown = 2, DirLeft = 3, DirRight = 4 };

// A view that the guide's arrow can point into, at the first of the named nodes that shows.
class IHandleView {
 public:
  virtual ~IHandleView() = default;
  virtual bool Handle_To_Node(const std::vector<std::string>& nodeNames,
                              const ArrowSetting& setting) = 0;
};

// Points the guide's arrow at things.
class ArrowHelper {
 public:
  // At the widget that the view has bound under that id.
  static void Handle_To_UI_Only(const std::string& viewKey, int binderId,
                                const ArrowSetting& setting);
  // Of the arrows that lead to an item, for the view that opens next.
  static std::vector<ArrowSetting>& ArrowSettingCaches();
  // At a building of that kind; false when there is none.
  static bool Handle_To_Ground_Only(int cid, const ArrowSetting& setting, bool moveCamera,
                                    bool atLogin = false);
  // At a place on the map.
  static void Handle_To_Ground_Only(Vec3 posWorld, const ArrowSetting& setting, bool isShowShadow,
                                    bool isElvs);
  static void Handle_To_UI_Only(Handle<Node> target, const ArrowSetting& setting,
                                const std::string& viewName);
  // From the widget that the view has bound under that id to a building of that kind.
  static void Handle_UI_To_Ground(const std::string& viewKey, int binderId, int cid,
                                  const ArrowSetting& setting);
};

}  // namespace thornvale
