#include "buildings/building_data_module.h"
#include "config/building_lock_cfg.h"
#include "config/kill_time_cfg.h"
#include "core/game.h"
#include "core/log.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "ui/common/tip.h"
#include "world/beach/beach_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kVigor = static_cast<int>(CurrencyType::Vi);
constexpr int kAdBeachType = 2;
constexpr float kBeachArrowHeight = 50;

}  // namespace

void SkipHelper::SkipWithConsumeVi() {
  try {
    SkipBuildingWithExpendID(kVigor, true, true);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
}

bool SkipHelper::SkipBuildingLockWithLockType(BuildingLockType lockType) {
  const Handle<World> world = World::Current();
  if (!world) return false;
  const auto buildings = Injected<IBuildingDataModule>();
  for (const int cid : BuildingLockCfg::Instance().GetLockTypeBuildings(lockType)) {
    if (world->GetAllCellPosByBuildingId(cid, true).empty()) continue;
    if (buildings->GetBuildingsByCid(cid, false).empty()) continue;
    if (SkipToBuilding(cid, false)) return true;
  }
  return false;
}

bool SkipHelper::SkipToBeachAD() {
  for (const int kind : KillTimeCfg::Instance().GetItemListByItemType(kAdBeachType)) {
    Vec3i cell;
    if (!BeachController::Instance().GetBeachObjCellPos(kind, cell)) continue;
    ArrowSetting setting = ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds);
    setting.Offset_y = kBeachArrowHeight;
    skip_moves::GlideAndPoint(cell, setting);
    return true;
  }
  return false;
}

bool SkipHelper::HandleSkipForWatchAd(bool tips) {
  if (SkipBuildingLockWithLockType(BuildingLockType::Ad) || SkipToBeachAD() || SkipToAdSign())
    return true;
  if (tips) Tip::TL("Exl_guanggao_zhuanshibai");
  return false;
}

}  // namespace thornvale
