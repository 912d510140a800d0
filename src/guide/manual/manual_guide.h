#pragma once

#include <map>
#include <string>
#include <vector>
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class IManualGuide;

// On a view: where a hint's hand is placed, and the nodes that it points at.
class ManualGuideScript : public Component {
 public:
  void Fields(auto& visit) {
    visit("parentGo", parentGo);
    visit("nodeGos", nodeGos);
  }
  // Null past the end.
  Handle<Node> GetNode(int index) const;

  Handle<Node> parentGo;
  std::vector<Handle<Node>> nodeGos;
};

// Traces of the hints, kept out of publish builds.
struct GuideConst {
  static constexpr char ProductPromptPath[] = "Prefab/UI/Guide/YinDao_xiaoshou";
  static void LogError(const std::string& message);
  static void LogError(const struct ManualGuideArguments& arguments, const std::string& message);
  static void LogError(const IManualGuide& guide, const std::string& message);
};

// A fact that one view leaves for a hint in the next: after a jump to a seed, which building was
// chosen for it.
struct IManualGuideInfo : RefCounted {
  int searchTimes = 0;  // How often the player has jumped to a seed.
  int itemId = 0;
  int buildingCid = 0;
  int buildingSid = 0;      // 0 when the building's id is no number.
  bool dispatched = false;  // Whether a hero works in the building's card slot already.
};
// Left by the jump to a seed.
struct BuildingDispatchInfo : IManualGuideInfo {};
// Left by the dispatch hint for the hero choice.
struct BuildingCardSlotInfo : IManualGuideInfo {};

// Says which hint is meant. Each kind's NeedGuide tells whether it is due for a kind of building.
struct ManualGuideArguments {
  virtual ~ManualGuideArguments() = default;
};

// Sowing.
struct FarmBuildingProductArguments : ManualGuideArguments {
  static constexpr char GuideKey[] = "nongtian_product_times";
  static constexpr int MaxTimes = 1;
  explicit FarmBuildingProductArguments(Handle<ManualGuideScript> script) : script(script) {}
  static bool NeedGuide(int buildingCid);
  std::string guideKey() const { return GuideKey; }
  int maxTimes() const { return MaxTimes; }
  Handle<ManualGuideScript> script;
};

// Reaping.
struct FarmBuildingHarvestArguments : ManualGuideArguments {
  static constexpr char GuideKey[] = "nongtian_harvest_times";
  static constexpr int MaxTimes = 1;
  explicit FarmBuildingHarvestArguments(Handle<ManualGuideScript> script) : script(script) {}
  static bool NeedGuide(int buildingCid);
  std::string guideKey() const { return GuideKey; }
  int maxTimes() const { return MaxTimes; }
  Handle<ManualGuideScript> script;
};

// Feeding.
struct LivestockBuildingProductArguments : ManualGuideArguments {
  static constexpr char GuideKey[] = "livestock_product_times";
  static constexpr int MaxTimes = 1;
  LivestockBuildingProductArguments(Handle<ManualGuideScript> script, int itemId)
      : script(script), itemId(itemId) {}
  static bool NeedGuide(int buildingCid);
  std::string guideKey() const { return GuideKey; }
  int maxTimes() const { return MaxTimes; }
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
// Choosing the hero for a card slot, and the card slot that holds one already.
struct BuildingCardSlotSelectArguments : ManualGuideArguments {
  static bool NeedGuide(int buildingCid);
};
struct BuildingCardSlotDetailsArguments : ManualGuideArguments {
  static bool NeedGuide(int buildingCid);
};
// Making the first goods in a factory.
struct FactoryBuildingProductArguments : ManualGuideArguments {
  static constexpr char KeyFormat[] = "{0}_product_times";
  // How many times each factory shows the drag.
  static const std::map<int, int> GuideTimes;
  static bool NeedGuide(int buildingCid);
  std::string guideKey() const;
  int maxTimes() const;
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

  // The new fact replaces any older one.
  static void AddInfo(Ref<IManualGuideInfo> info);
  static void RemoveInfo(const Ref<IManualGuideInfo>& info);
  template <class T>
  static Ref<T> GetInfo() {
    for (const Ref<IManualGuideInfo>& info : _infos)
      if (const Ref<T> kind = RefCast<T>(info)) return kind;
    return nullptr;
  }
  static void ClearInfos() { _infos.clear(); }

 private:
  static inline std::vector<Ref<IManualGuideInfo>> _infos;
};

}  // namespace thornvale
