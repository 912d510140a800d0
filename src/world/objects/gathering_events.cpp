/*
 * Gathers elves at a building, either to celebrate a level-up or to eat, and shows the result once
 * when they finish. An event stores its data and tries BeginGathering; each elf is then sent to a
 * waypoint with callbacks for finishing and for breaking off. The gathering flag ties this
 * together: it blocks a second start, and since EndGathering succeeds only once for each start,
 * the first callback decides the outcome. Dispose drops the flag, the effect, the tweens and the
 * event bindings.
 */
#include "world/objects/gathering_events.h"

#include "buildings/building_model.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "protos/factory.h"
#include "protos/player_records.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "tables/Build.h"
#include "tables/CharacterStatic.h"
#include "tables/Ground.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"

namespace thornvale {
namespace {

constexpr char kCelebratingElves[] = "18020|18021";
// Has to be one of the ids in kCelebratingElves, or no elf would come below level
// kAllCelebrateFrom.
constexpr int kLowLevelElf = 18021;
constexpr int kAllCelebrateFrom = 3;
constexpr char kCelebrateState[] = "CasualState";
constexpr char kHearts[] = "Prefab/Effect/juqing_aixin";
constexpr float kHeartsDelay = 1;
constexpr float kHeartsSeconds = 5;
constexpr Vec3 kHeartsOffset{1.12f, 1.56f, 0};
constexpr char kLevelUpView[] = "EraUpgrade2";

// Which elf it is goes by its character id, not by its place among the idle ones.
bool IsLowLevelElf(const Handle<FarmElf_AI>& elf) {
  // An elf without the common component or its config does not count as the low-level one.
  const Handle<FarmElfAI_Common> common = elf ? elf->GetNode()->Get<FarmElfAI_Common>() : nullptr;
  return common && common->Config() && common->Config()->ID == kLowLevelElf;
}

}  // namespace

bool GatheringEvent::BeginGathering() {
  // Also refused while a guide is going on; the caller then returns and the gathering is not
  // queued.
  if (IsGathering() || Game::Guide()->HasGoingGuide()) return false;
  SetGathering(true);
  return true;
}

bool GatheringEvent::EndGathering() {
  // The result tells the caller whether it was the one to end the gathering, which is what keeps
  // the EndEat methods from showing their result twice.
  if (!IsGathering()) return false;
  SetGathering(false);
  return true;
}

void GatheringEvent::Gather(Ref<BuildingModel> model, LocalMessageType trigger) {
  // The model is stored before the event is bound, so a handler already finds it in place.
  buildingModel = std::move(model);
  SetGathering(false);
  BindEvent(trigger);
}

Handle<Node> GatheringEvent::FindPointByIndex(int index) const {
  const int cid = buildingModel ? buildingModel->cid : 0;
  const Handle<Node> points = Find("FoodPoint");
  if (!points)
    throw std::runtime_error(Format("The building '{0}' is not exist food point. ", cid));
  // All waypoints are checked, not just the chosen one, so a badly built point shows up whichever
  // index is asked for.
  for (int at = 0; at < points->ChildCount(); ++at) {
    if (points->Child(at)->ChildCount() != 2) {
      throw std::runtime_error(
          Format("The building '{0}' waypoint '{1}'  is error. ", cid, points->Child(at)->name));
    }
  }
  // Indexes wrap, so elves share points when there are more of them: with 3 points, index 4 takes
  // point 1.
  const Handle<Node> waypoint = points->Child(index % points->ChildCount());
  const Handle<Node> end = waypoint->Find("End");
  // Only End is returned, but a waypoint without Start is rejected as well.
  if (!end || !waypoint->Find("Start")) {
    throw std::runtime_error(Format(
        "The building '{0}' waypoint '{1}' is not exist 'Start' or 'End' .", cid, waypoint->name));
  }
  return end;
}

void GatheringEvent::Dispose() {
  SetGathering(false);
  buildingModel = nullptr;
  const Ref<IEntityService> entities = GameApp::Resolve<IEntityService>();
  // The hearts are shown for a limited time, so the entity may be gone already and is looked up
  // before it is hidden.
  if (elfEntityID != 0 && entities && entities->HasEntity(elfEntityID))
    entities->HideEntity(elfEntityID);
  elfEntityID = 0;
  KillTweens(this);
  UnAllBindEvent();
}

void CelebrateBuildingEvent::SetModel(Ref<BuildingModel> model) {
  Gather(std::move(model), LocalMessageType::CelebratingBuilding);
}

void CelebrateBuildingEvent::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::CelebratingBuilding)) return;
  m_user_data = event.m_eventData.As<protos::User>();
  Celebrate();
}

void CelebrateBuildingEvent::Celebrate() {
  if (!BeginGathering()) return;
  // Without user data the level counts as 0, so only the low-level elf is let through.
  const int level = m_user_data ? m_user_data->level : 0;
  const auto elves = FarmElfAIController::Instance().CheckEatAiSModule(
      buildingModel ? buildingModel->cid : 0, kCelebratingElves);
  bool anyCame = false;
  for (size_t at = 0; at < elves.size(); ++at) {
    const Handle<FarmElf_AI> elf = elves[at]->FarmAi();
    if (level < kAllCelebrateFrom && !IsLowLevelElf(elf)) continue;
    anyCame = true;
    // The index is the elf's place in the full list, skipped elves included: if the first is
    // passed over, the second still goes to point 1.
    elf->StartToCelebrate(GetNode(), buildingModel, FindPointByIndex(int(at)),
                          {this, &CelebrateBuildingEvent::CancelEat},
                          {this, &CelebrateBuildingEvent::EndEat}, kCelebrateState);
    DelayedCall(kHeartsDelay, {this, [this, elf] { ShowHearts(elf->Avatar()); }});
  }
  // Without an elf to end it, the celebration would hold back every later one.
  if (!anyCame) EndEat();
}

void CelebrateBuildingEvent::ShowHearts(Handle<Node> avatar) {
  if (!avatar) return;
  elfEntityID = ShowParticleEntity(kHearts, avatar, kHeartsOffset, kHeartsSeconds);
  const Ref<Ground_tile> ground = buildingModel ? Ground_tile::Get(buildingModel->cid) : nullptr;
  if (!ground) return;
  const Vec3i cell = buildingModel->cellPos;
  // The rect covers the ground of the building: a cell at (10,20) with Row 2 and Col 3 gives {10,
  // 20, 2, 3}.
  EventSystem::Instance().Dispatch(
      LocalMessageType::OnUnLockBuildingEffectShow,
      Rect{float(cell.x), float(cell.y), float(ground->Row), float(ground->Col)});
}

// Only the first elf to finish opens the view; the others have nothing left to show.
void CelebrateBuildingEvent::EndEat() {
  // EndGathering is tested first, so the flag is cleared even when there is no user data to show.
  if (!EndGathering() || !m_user_data) return;
  ShowUIFormChunkSetting view(SequenceLineChunkGroupType::Other, kLevelUpView,
                              std::pair(m_user_data->level, m_user_data->addViValueWhenLevelUp));
  view.Tagged("Open Level Up View");
  Game::Sequence()->Insert(view);
}

// Ends the gathering without the view. If one elf breaks off, the others' EndEat finds the flag
// already down and opens nothing.
void CelebrateBuildingEvent::CancelEat() { EndGathering(); }

void FoodBuildingEvent::SetModel(Ref<BuildingModel> model) {
  Gather(std::move(model), LocalMessageType::FoodBuildingEat);
}

void FoodBuildingEvent::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::FoodBuildingEat)) return;
  const auto reply = event.m_eventData.As<protos::FactoryBuildingNewUpdateData_S>();
  const auto info = reply ? reply->factoryBuildingInfos : nullptr;
  // Another building's goods are not this one's to fly, even while its elves still eat.
  if (!info || !buildingModel || info->building_sid != buildingModel->sid) return;
  // Stored before EatFood, because with no elves to wait for, EndEat runs inside that call and
  // needs the goods.
  fieldUpdateData = reply;
  EatFood();
}

void FoodBuildingEvent::EatFood() {
  if (!BeginGathering()) return;
  const Ref<Build_eatFoodElf> row =
      buildingModel ? Build_eatFoodElf::Get(buildingModel->cid) : nullptr;
  const auto elves =
      row && !row->EatElf.empty()
          ? FarmElfAIController::Instance().CheckEatAiSModule(buildingModel->cid, row->EatElf)
          : std::vector<Handle<FarmElfAI_Common>>();
  // With no row, an empty EatElf or no elf available, the meal ends at once and the goods fly
  // straight away.
  if (elves.empty()) return EndEat();
  for (size_t at = 0; at < elves.size(); ++at) {
    elves[at]->FarmAi()->StartToEatFood(GetNode(), buildingModel, FindPointByIndex(int(at)),
                                        {this, &FoodBuildingEvent::CancelEat},
                                        {this, &FoodBuildingEvent::EndEat});
  }
}

// The goods fly once, when the first elf is done, however many ate.
void FoodBuildingEvent::EndEat() {
  if (!EndGathering() || !fieldUpdateData) return;
  const Vec3 position = GetNode()->Position();
  // Taking the reply out of the field means the same goods cannot be dropped again by a later
  // meal.
  DropHelper::Drop(DropSetting(std::exchange(fieldUpdateData, nullptr)->assets)
                       .From({position.x, position.y}, PosType::World));
}

}  // namespace thornvale
