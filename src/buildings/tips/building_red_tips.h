#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "core/singleton.h"

// Which building gets which bubbles. Each binding registers its count sources and gives the
// FarmBuildingRedTip on the building's node, or none for a kind without bubbles.
namespace thornvale {

class BuildingEvent;
class FarmBuildingRedTip;
struct RedTipBinding;

// A path of the red-dot tree that a building's bubble follows for the building's sid.
struct RedTipWatch {
  // What waits at the building; null where the path's own module keeps its source.
  int (*source)(const std::string& sid);
  const char* path;
  void (FarmBuildingRedTip::*bind)(const RedTipBinding&);
  // Asks the source as soon as the bubble is bound.
  bool refreshes = false;
  // Asks the source again whenever the player's buildings change.
  bool followsBuildings = false;
  // What the feature draws on the bubble from its building, for the bubbles that leave it to it:
  // at each showing on the bubbles that a feature draws, once as the bubble is made on the holiday
  // building's. The count is what the path counts now.
  void (*face)(const Handle<Node>& bubble, const Handle<Node>& building, int count) = nullptr;
  // The template that a feature's own bubble is made from, for InitFeatureBubbleRedNode.
  const char* bubble = nullptr;
};

// The bubbles of a building of the home island, by the tap behaviour of its row in the ground
// table. The buildings keep the behaviours that lead to no one feature; a feature adds its own
// from its register.cpp. A building of a behaviour that none adds shows a ruin's bubble if it is
// one, and else none.
class BuildingRedTips : public Singleton<BuildingRedTips> {
 public:
  using Behaviour = CConst::BuildingTapBehaviour;
  // Runs before the watches bind.
  using Prepare = void (*)(const Handle<BuildingEvent>& building);
  struct Tips {
    std::vector<RedTipWatch> watches;
    Prepare prepare = nullptr;
  };

  BuildingRedTips();

  // The watches bind in the order given, so that the bubble keeps the last as its binding. Throws
  // for a behaviour that is added twice.
  void Add(Behaviour behaviour, std::initializer_list<RedTipWatch> watches,
           Prepare prepare = nullptr);
  // Null for a behaviour that none adds.
  const Tips* Find(Behaviour behaviour) const;
  const std::map<Behaviour, Tips>& All() const { return _tips; }
  // The paths that a building's change asks again, in the order of adding.
  const std::vector<const char*>& PathsFollowingBuildings() const { return _followingBuildings; }

 private:
  std::map<Behaviour, Tips> _tips;
  std::vector<const char*> _followingBuildings;
};

// The bubble of a building whose next level can be started, which several behaviours show.
RedTipWatch UpgradeRedTip();

// By its tap behaviour; for a building of the home island that has its real sid.
Handle<FarmBuildingRedTip> BindBuildingRedTips(const Handle<BuildingEvent>& building);
Handle<FarmBuildingRedTip> BindBaseBuildingRedTip(const Handle<BuildingEvent>& building);
// When the house's feed order has changed.
Handle<FarmBuildingRedTip> BindPeopleHouseRedTip(const Handle<BuildingEvent>& building);
// On another player's island.
Handle<FarmBuildingRedTip> BindAirportHelpRedTip(const Handle<BuildingEvent>& building);
// Drops every leaf and count source that the above have registered for the sid.
void UnregisterBuildingRedTips(const std::string& sid);

}  // namespace thornvale
