/*
 * Pays a reward for each tap on a building and removes the building after the last one. A tap is
 * counted at once, but the removal waits for a payment callback that finds no taps left, and then
 * for a short timer.
 */
#include "world/objects/cash_cow_event.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "config/cash_cow_cfg.h"
#include "core/timer.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "player/all_owner.h"
#include "tables/CashCow.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kVanishDelay = 0.5f;

}  // namespace

void CashCowEvent::Init() {
  evnet = GetNode()->Get<BuildingEvent>();
  if (!evnet) return;
  // A count still above zero survives another Init.
  cfg = CashCowCfg::Instance().Get(evnet->Cid);
  // The upper bound of Range is not drawn.
  if (cfg && CanTapNum < 1) CanTapNum = Random::Range(cfg->TapMin, cfg->TapMax + 1);
}

void CashCowEvent::OnTap() {
  if (!cfg || CanTapNum < 1) return;
  --CanTapNum;
  const Vec3 position = GetNode()->Position();
  AllOwner::GetAll(cfg->TapReward, {this, [this](const auto&) { OnPaid(); }},
                   FlyParam{true, {position.x, position.y}, true});
}

void CashCowEvent::OnPaid() {
  if (CanTapNum > 0) return;
  // Several payments may report back after the last tap; each restarts the timer, so one removal
  // is pending.
  Timer::CloseOneTimer(removeDisposable);
  removeDisposable = Timer::OpenOneTimerWithSecond(kVanishDelay, {this, &CashCowEvent::Vanish});
}

void CashCowEvent::Vanish() {
  removeDisposable = 0;
  const Handle<World> world = World::Current();
  if (!evnet || !evnet->model || !world) return;
  const Vec3i cell = evnet->model->cellPos;
  Injected<IBuildingDataModule>()->RemoveData({evnet->model->sid});
  world->OnRecoveryBuilding(cell);
  world->HideBuilding(cell);
}

}  // namespace thornvale
