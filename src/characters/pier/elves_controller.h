#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"

namespace engine {
class Skeleton;
}

namespace protos {
struct Elves;
}

namespace thornvale {

// The pier where the visiting elves wait: the paths of their boats and the places where they stand,
// read from the pier's own object, and the pier's look, glad while an elf can be served.
class ElvesController : public Singleton<ElvesController> {
 public:
  static constexpr char kShipTemplate[] = "Prefab/Farm/ElvesBoat/ElvesBeggingShip";
  static constexpr char kElfTemplates[] = "Prefab/Farm/ElvesBeggingBoat/";

  struct ElvesMoveData {
    Ref<protos::Elves> elves;
    std::vector<Vec3> pointList;
  };

  ElvesController();

  void Init();
  void Dispose();
  void CreatElvesEvent(const Ref<protos::Elves>& elves);
  void BoatCome(const Ref<protos::Elves>& elves);
  void BoatBack(const Ref<protos::Elves>& elves, Callback<> act);
  void PlayAnimalByTask();
  void PlayAnimal(const std::string& animalName);
  void InitSpinAnimal();
  void InitBoatPosPoint();
  // From the boat's path to the elf's standing point, or back.
  std::vector<Vec3> GetPointListByElves(const Ref<protos::Elves>& elves, bool isback);
  Vec3 GetEndPointByElves(const Ref<protos::Elves>& elves);
  static Vec3i StringToVec3Int(const std::string& str);
  void BackRemoveRank(const Ref<protos::Elves>& elves);
  void CreatElves(const Ref<protos::Elves>&) {}

  bool IsInit = false;
  Handle<Node> beggingBuilding;
  Handle<Node> boatsPosParentObj;
  Handle<Skeleton> spinAnimation;
  Handle<Node> elfPoints;
  std::map<int, std::vector<Vec3>> pathpointDic;
  std::vector<ElvesMoveData> elvesmovedataList;

 private:
  struct Listener : RefCounted {};

  void FindPier();
  Ref<Listener> _listener = MakeRef<Listener>();
};

}  // namespace thornvale
