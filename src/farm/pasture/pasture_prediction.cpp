/*
 * Works out on the client what a pasture request will bring, so that the view can go on before the
 * server answers. PassBy7903Flower enters the payments and gains in a PredictedReply, saves the
 * field, and lets FieldAction change the live field by the requested behaver. Become closes each
 * successful action by setting the state, putting the times into the request and the field into
 * the answer. The undo callback carries the saved field for a restore.
 */
#include "farm/pasture/pasture_prediction.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "farm/asset_messages.h"
#include "farm/pasture/feed_cow_data_module_impl.h"
#include "farm/pasture/pasture_actions.h"
#include "farm/predicted_reply.h"
#include "protos/flower.h"
#include "tables/BuildUpdate.h"
#include "tables/Farm.h"

namespace thornvale {
namespace {

// One action on one field.
struct FieldAction {
  protos::FlowerBuildingNewUpdateData_C& request;
  const Farm_FarmData& farm;
  FeedCowFieldData& field;
  PredictedReply& reply;
  protos::FlowerBuildingNewUpdateData_S& answer;
  // Initialised from field, so it must stay declared below it: members are initialised in the
  // order of declaration.
  protos::FlowerBuildingGridData& grid = *field.fieldInfo;
  const int64_t now = TimeUtil::GetNowTimeStampMillisecond();

  void Run() {
    switch (static_cast<CowBehaver>(request.behaver)) {
      case CowBehaver::JoinInFoctory:
      case CowBehaver::GuideJoinIn:
      case CowBehaver::PayItemJoinin:
        return Feed();
      case CowBehaver::Unlock:
        return Unlock();
      case CowBehaver::TimerEnd:
      case CowBehaver::GuidePayForTimerEnd:
        grid.start_date = grid.end_date = 0;
        return Become(CowState::ProductState, 0, 0);
      case CowBehaver::PayForTimerEnd:
        // A paid finish reports the span from the meal's start to this moment, while the unpaid
        // endings above report zeros.
        return Become(CowState::ProductState, grid.start_date, now);
      case CowBehaver::Get:
        return Collect();
      default:
        return;
    }
  }

  void Feed() {
    // An animal that is not hungry eats nothing: no food is deducted and the answer keeps its
    // empty field.
    if (field.State() != CowState::UnlockState) return;
    grid.start_date = now;
    // ProductTime is in seconds and the dates in milliseconds, so 60 adds 60000. Widening to 64
    // bits first matters: 30 days make 2592000000 ms, too much for a 32-bit int.
    grid.end_date = now + int64_t{farm.ProductTime} * 1000;
    reply.ChangeItem(farm.AnimalFoodId, -farm.ConsumeFoodNum);
    Become(CowState::FeedState, grid.start_date, grid.end_date);
  }

  void Unlock() {
    if (field.State() != CowState::LockState) return reply.Fail("GRID_IS_UNLOCK");
    Become(CowState::UnlockState, 0, 0);
  }

  // The experience that the server grants with the product flies with it to the level bar, which
  // counts a gain as its drop lands: the pasture's level raises it as the server does.
  void Collect() {
    reply.ChangeItem(farm.ProductGoodId, farm.ProductGoodNum);
    answer.assets.push_back(ItemAssets(farm.ProductGoodId, farm.ProductGoodNum));
    if (const int experience = CollectedExperience(farm, Level().get()); experience > 0)
      answer.assets.push_back(CurrencyAssets(CurrencyType::Ex, experience));
    Become(CowState::UnlockState, grid.start_date, grid.end_date);
  }

  // Null when the building is not found, which CollectedExperience takes as no bonus.
  Ref<BuildUpdate_data> Level() const {
    const Ref<BuildingData> pasture = BuildingDataModule()->GetBuildingBySid(request.buildingSid);
    return pasture ? BuildUpdate_data::Get(pasture->UpgradeRowId()) : nullptr;
  }

  void Become(CowState state, int64_t startTime, int64_t endTime) {
    field.SetState(state);
    request.startTime = startTime;
    request.endTime = endTime;
    // Replaces the empty field set by PassBy7903Flower. It shares the live field's object and is
    // not a copy.
    answer.gridInfo = field.fieldInfo;
  }
};

// Clones the field's info now, because the action overwrites the live one. The module is resolved
// only when the undo runs.
Callback<> RestoreField(const FeedCowFieldData& field) {
  return {kNoOwner, [sid = field.buildingID, before = field.fieldInfo->Clone()] {
            GameApp::Resolve<FeedCowDataModuleImpl>()->Restore(sid, before);
          }};
}

}  // namespace

Prediction PassBy7903Flower(protos::FlowerBuildingNewUpdateData_C& request) {
  const auto pastures = GameApp::Resolve<IFeedCowDataModule>();
  PredictedReply reply;
  protos::FlowerBuildingNewUpdateData_S answer;
  answer.buildingSid = request.buildingSid;
  answer.gridInfo = MakeRef<protos::FlowerBuildingGridData>();
  Callback<> undo;

  const Ref<Farm_FarmData> farm = pastures->GetFarmDataBySid(request.buildingSid);
  if (farm && !pastures->GetBuildFieldListById(request.buildingSid).empty()) {
    reply.Pay(request.payAssets);
    // Bought food comes in before Feed takes the meal out: with 2 owned, 3 bought and 5 eaten, the
    // stock ends at 0.
    for (const auto& gain : request.getAssets) reply.ChangeItem(gain->AssetsCid, gain->AssetsNum);
    if (const auto field = pastures->GetField(request.buildingSid, request.gridIndex)) {
      // Must come before Run, or the undo would restore the field as already changed.
      undo = RestoreField(*field);
      FieldAction{request, *farm, *field, reply, answer}.Run();
    }
  }
  return reply.Finish(request.kId, answer, undo);
}

}  // namespace thornvale
