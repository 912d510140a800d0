#pragma once

#include <vector>
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// On a view: where a hint's hand is placed, and the nodes that it points at.
class ManualGuideScript : public Component {
 public:
  Handle<Node> parentGo;
  std::vector<Handle<Node>> nodeGos;
};

// Says which hint is meant. Each kind's NeedGuide tells whether it is due for a kind of building.
struct ManualGuideArguments {
  virtual ~ManualGuideArguments() = default;
};

// Sowing.
struct FarmBuildingProductArguments : ManualGuideArguments {
  explicit FarmBuildingProductArguments(Handle<ManualGuideScript> script) : script(script) {}
  static bool NeedGuide(int buildingCid);
  Handle<ManualGuideScript> script;
};

// Reaping.
struct FarmBuildingHarvestArguments : ManualGuideArguments {
  explicit FarmBuildingHarvestArguments(Handle<ManualGuideScript> script) : script(script) {}
  static bool NeedGuide(int buildingCid);
  Handle<ManualGuideScript> script;
};

// Feeding.
struct LivestockBuildingProductArguments : ManualGuideArguments {
  LivestockBuildingProductArguments(Handle<ManualGuideScript> script, int itemId)
      : script(script), itemId(itemId) {}
  static bool NeedGuide(int buildingCid);
  Handle<ManualGuideScript> script;
  int itemId;
};

// Putting a hero into a card slot of the plots, or of a factory or pasture.
struct FarmBuildingDispatchArguments : ManualGuideArguments {
  static bool NeedGuide(int buildingCid);
};
struct FactoryBuildingDispatchArguments : ManualGuideArguments {
  static bool NeedGuide(int buildingCid);
};
// Making the first goods in a factory.
struct FactoryBuildingProductArguments : ManualGuideArguments {
  static bool NeedGuide(int buildingCid);
  int buildingId = 0;
};

// A hint that a view shows by itself, outside any guide.
class IManualGuide {
 public:
  virtual ~IManualGuide() = default;

  virtual void Start() = 0;
  virtual void Next() = 0;
  virtual void Stop() = 0;
};

class ManualGuide {
 public:
  // Not yet started; null when that kind of arguments has no hint.
  static Ref<IManualGuide> Generate(const ManualGuideArguments& arguments);
};

}  // namespace thornvale
