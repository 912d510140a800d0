#pragma once

#include "protos/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

class BuildingModel;

// On a building at which the elves gather. Its child "FoodPoint" holds a waypoint for each of them.
class GatheringEvent : public baseObject {
 public:
  void Dispose();

 protected:
  void Gather(Ref<BuildingModel> model, LocalMessageType trigger);
  // False while a gathering or a guide is under way.
  bool BeginGathering();
  // True only for the first of the elves that finish.
  bool EndGathering() { return std::exchange(_busy, false); }
  // Where that elf goes. With more elves than waypoints, they share.
  Handle<Node> FindPointByIndex(int index) const;

  Ref<BuildingModel> buildingModel;

 private:
  bool _busy = false;
};

// On the cottage: the elves celebrate a new era, and then its view opens.
class CelebrateBuildingEvent : public GatheringEvent {
 public:
  void SetModel(Ref<BuildingModel> model);
  void handleEvent(const EventObject& event) override;

 private:
  void Celebrate();
  void ShowHearts(Handle<Node> avatar);
  void EndEat();
  // An elf that was called away: the view waits for the next era.
  void CancelEat();

  Ref<protos::User> m_user_data;
};

// On a food building: the elves eat what was collected, and then its rewards fly.
class FoodBuildingEvent : public GatheringEvent {
 public:
  void SetModel(Ref<BuildingModel> model);
  void handleEvent(const EventObject& event) override;

 private:
  void EatFood();
  void EndEat();
  // An elf that was called away still brings the goods.
  void CancelEat() { EndEat(); }

  Ref<protos::FactoryBuildingNewUpdateData_S> fieldUpdateData;
};

}  // namespace thornvale
