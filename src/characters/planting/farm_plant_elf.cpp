/*
 * Moves the planting elf from plot to plot in an endless round over responsibilityField.
 * GoNextField drops plots that no longer qualify, starts a tween sequence to the next one, and is
 * called again by that sequence's last callback. When no plot is left, the elf asks its manager to
 * remove it. Card slot events switch between the two looks while the tour runs.
 */
#include "characters/planting/farm_plant_elf.h"

#include <cmath>

#include "buildings/building_utils.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "characters/planting/farm_plant_elf_manager.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/render/renderer.h"
#include "farm/crops/farm_event.h"
#include "util/node_extensions.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

bool AHeroWorksTheFarm() {
  const auto slots = Injected<IBuildingCardSlotDataModule>()->GetFarmBuildingCardSlotContainer();
  if (!slots) return false;
  const auto all = slots->AllBuildingCardSlot();
  return std::ranges::any_of(all,
                             [](const auto& slot) { return slot && !slot->IsEmptyCardSlot(); });
}

}  // namespace

void FarmPlantElf::Init(std::vector<TempPlantCls> fields) {
  if (!_gameObject) {
    _gameObject = GetNode();
    autoSprite = _gameObject->FindDeep("AutoSprite");
    jinglingsprite = _gameObject->FindDeep("farm_jingling");
  }
  RefreshSpriteSpine();
  // Clear empties the list and unbinds the events, so it must run before the new plots are stored
  // and the events bound. It also keeps a second Init on the same elf from binding twice.
  Clear();
  responsibilityField = std::move(fields);
  _fieldIndex = 0;
  GoNextField();
  BindEvent(LocalMessageType::CardSlotAddOrReplace, {this, &FarmPlantElf::RefreshSpriteSpine});
  BindEvent(LocalMessageType::CardSlotRm, {this, &FarmPlantElf::RefreshSpriteSpine});
}

bool FarmPlantElf::CanRespinesibleField(const TempPlantCls& field) const {
  const float near = FarmPlantElfManager::NEAR_DIS;
  return std::ranges::any_of(responsibilityField, [&](const TempPlantCls& mine) {
    // The reach is a square around each plot, measured per axis. With a distance of 5, a plot at
    // (10, 10) covers (15, 5) but not (16, 10).
    return std::abs(mine.cellPos.x - field.cellPos.x) <= near &&
           std::abs(mine.cellPos.y - field.cellPos.y) <= near;
  });
}

void FarmPlantElf::RefreshSpriteSpine() {
  const bool hero = AHeroWorksTheFarm();
  SelfSetActive(jinglingsprite, hero);
  SelfSetActive(autoSprite, !hero);
}

void FarmPlantElf::Clear() {
  responsibilityField.clear();
  UnBindEvent(LocalMessageType::CardSlotAddOrReplace);
  UnBindEvent(LocalMessageType::CardSlotRm);
}

// A plot is visited while its crop still grows for a while.
bool FarmPlantElf::StillGrowing(const TempPlantCls& field) {
  return FarmEvent::IsFarm(field.sid) && FarmEvent::IsPlant(field.sid) &&
         FarmEvent::GetLastTimes(field.sid) <= -FarmPlantElfManager::IGHORE_TIME;
}

Handle<Renderer> FarmPlantElf::Mesh() const {
  const Handle<Renderer> own = GetNode()->Get<Renderer>();
  return own ? own : GetNode()->GetInChildren<Renderer>();
}

void FarmPlantElf::GoNextField() {
  // Erasing leaves the index on the plot that followed, so it is not advanced here. If the erased
  // plot was the last, the index wraps to 0. The empty test must come before at().
  while (true) {
    if (_fieldIndex >= std::ssize(responsibilityField)) _fieldIndex = 0;
    if (responsibilityField.empty()) {
      FarmPlantElfManager::Instance().RemoveElf(this);
      return;
    }
    if (StillGrowing(responsibilityField.at(_fieldIndex))) break;
    responsibilityField.erase(responsibilityField.begin() + _fieldIndex);
  }
  const Vec3i cell = responsibilityField.at(_fieldIndex).cellPos;
  const Vec3 target = WorldUtil::CellPos2WorldPos(cell) + Vec3(0, 1, 0);
  const int newOrder = BuildingUtils::GetOrder(cell, 1, 1);
  const Handle<Node> self = GetNode();
  _tour = TweenSequence(self)
              ->AppendCallback({this,
                                [this, newOrder] {
                                  const Handle<Renderer> mesh = Mesh();
                                  // The order is raised before the move but lowered only at the
                                  // end of the stop, so the elf is not drawn behind things while
                                  // it leaves.
                                  if (mesh && mesh->sortingOrder < newOrder)
                                    mesh->sortingOrder = newOrder;
                                }})
              ->AppendCallback({this,
                                [self, target] {
                                  const bool right = self->Position().x < target.x;
                                  self->SetLocalScale({right ? -1.f : 1.f, 1, 1});
                                  TweenMove(self, target, kMoveSeconds);
                                }})
              ->AppendInterval(FarmPlantElfManager::DELAY_TIME)
              ->AppendCallback({this, [this, newOrder] {
                                  if (const Handle<Renderer> mesh = Mesh())
                                    mesh->sortingOrder = newOrder;
                                  GoNextField();
                                }});
  ++_fieldIndex;
}

void FarmPlantElf::OnDestroy() {
  Clear();
  baseObject::OnDestroy();
}

}  // namespace thornvale
