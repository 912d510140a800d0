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
  // True only for the first of the elves that finish: each of them reports its end.
  bool EndGathering();
  // Where that elf goes. With more elves than waypoints, they share.
  Handle<Node> FindPointByIndex(int index) const;

  virtual bool IsGathering() const = 0;
  virtual void SetGathering(bool gathering) = 0;

  Ref<BuildingModel> buildingModel;
  int elfEntityID = 0;  // The hearts over a celebrating elf.
};

// On the cottage: the elves celebrate a new era, and then its view opens.
class CelebrateBuildingEvent : public GatheringEvent {
 public:
  enum class CeleteStatus { FreeTime = 0, Celebrateing = 1 };

  void SetModel(Ref<BuildingModel> model);
  void handleEvent(const EventObject& event) override;

 protected:
  bool IsGathering() const override { return celebrateStatus == CeleteStatus::Celebrateing; }
  void SetGathering(bool gathering) override {
    celebrateStatus = gathering ? CeleteStatus::Celebrateing : CeleteStatus::FreeTime;
  }

 private:
  void Celebrate();
  void ShowHearts(Handle<Node> avatar);
  void EndEat();
  // An elf that was called away: the view waits for the next era.
  void CancelEat();

  Ref<protos::User> m_user_data;
  CeleteStatus celebrateStatus = CeleteStatus::FreeTime;
};

// On a food building: the elves eat what was collected, and then its rewards fly.
class FoodBuildingEvent : public GatheringEvent {
 public:
  enum class FoodStatus { FreeTime = 0, Eating = 1 };

  void SetModel(Ref<BuildingModel> model);
  void handleEvent(const EventObject& event) override;

 protected:
  bool IsGathering() const override { return foodStatus == FoodStatus::Eating; }
  void SetGathering(bool gathering) override {
    foodStatus = gathering ? FoodStatus::Eating : FoodStatus::FreeTime;
  }

 private:
  void EatFood();
  void EndEat();
  // An elf that was called away still brings the goods.
  void CancelEat() { EndEat(); }

  Ref<protos::FactoryBuildingNewUpdateData_S> fieldUpdateData;
  FoodStatus foodStatus = FoodStatus::FreeTime;
};

}  // namespace thornvale
