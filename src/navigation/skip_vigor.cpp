/*
 * Looks for a place where the player can spend energy or watch an ad, and takes them there. Each
 * helper checks one kind of target and acts as soon as it finds it, so a true from the ad helpers
 * means that the jump has already begun. The two ad searches chain these helpers and stop at the
 * first hit, so one call starts one jump at most. HandleSkipFroWatchAdNew also tells which helper
 * hit, because its caller treats island targets and the supply page differently.
 */
#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_lock_cfg.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "sdk/ads/ad_sign_reward_data_module.h"
#include "sdk/ads/vi_supply_data_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/beach/beach_controller.h"
#include "world/beach/kill_time_cfg.h"

namespace thornvale {
namespace {

constexpr int kVigor = static_cast<int>(CurrencyType::Vi);
constexpr int kAdBeachType = 2;
constexpr float kBeachArrowHeight = 50;
constexpr int kAdSignKind = 1;
constexpr char kInstanceEntry[] = "InstanceEntryView";
constexpr float kEntryArrowDelay = 0.5f;
constexpr float kEntryArrowSeconds = 2;

void OpenOperatingPage(OperatingItemType item, const char* page) {
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = item, .uiData = std::string(page)});
}

// An opener that throws counts as one that found nothing, after a log entry, so a search goes on
// to its next target or its fallback.
bool Guarded(bool (*open)()) {
  try {
    return open();
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

bool ToAdGift() {
  if (!Injected<AdSignRewardDataModule>()->IsAdGiftCanReceive()) return false;
  OpenOperatingPage(OperatingItemType::ADGiftView, "AdGiftView");
  return true;
}

bool ToViSupply() {
  if (Injected<ViSupplyDataModule>()->LeftGetAdNum() < 1) return false;
  OpenOperatingPage(OperatingItemType::ADGiftView, "ViSupplyView");
  return true;
}

}  // namespace

// With nowhere on the island to spend energy, the main island points at the islands' entrance.
bool SkipHelper::SkipWithConsumeVi() {
  try {
    if (SkipBuildingWithExpendID(kVigor, true, true)) return true;
    if (!Injected<IInstanceDataModule>()->ExistMajorCity()) return false;
    OpenView(kInstanceEntry);
    // The view is opened first and the arrow follows half a second later, since it is aimed at
    // that view by name.
    DelayedCall(kEntryArrowDelay, {kNoOwner, [] {
                                     ArrowSetting setting = ArrowSetting::Arrow();
                                     setting.ArrowAnchor = static_cast<int>(ArrowAnchors::DirDown);
                                     setting.DelayedTime = kEntryArrowSeconds;
                                     ArrowHelper::Handle_To_UI_Only(kInstanceEntry, -1, setting);
                                   }});
    // False although a view was opened: true is kept for a building that was found on the island.
    return false;
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

bool SkipHelper::SkipBuildingLockWithLockType(BuildingLockType lockType) {
  for (const int cid : BuildingLockCfg::Instance().GetLockTypeBuildings(lockType)) {
    // The glide's own result counts too: when a building cannot be reached, the loop tries the
    // next cid instead of ending the search.
    if (skip_moves::LockBuildingStands(cid, false) && SkipToBuilding(cid, false)) return true;
  }
  return false;
}

bool SkipHelper::SkipToBeachAD() {
  for (const int kind : KillTimeCfg::Instance().GetItemListByItemType(kAdBeachType)) {
    Vec3i cell;
    // A kind with no object on the beach now is passed over; the first one that has a cell ends
    // the search.
    if (!BeachController::Instance().GetBeachObjCellPos(kind, cell)) continue;
    ArrowSetting setting = ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds);
    setting.Offset_y = kBeachArrowHeight;
    skip_moves::GlideAndPoint(cell, setting);
    return true;
  }
  return false;
}

bool SkipHelper::SkipToAdSign() {
  const auto sign = Injected<AdSignRewardDataModule>();
  if (!sign->IsCanReceive() || !sign->IsOpen(kAdSignKind)) return false;
  OpenOperatingPage(OperatingItemType::ADGiftView, "AdSignRewardView");
  return true;
}

bool SkipHelper::SkipToAdGift() { return Guarded(ToAdGift); }

bool SkipHelper::SkipToViSupply() { return Guarded(ToViSupply); }

bool SkipHelper::HandleSkipForWatchAd(bool tips) {
  // The order is the priority, and short-circuiting is what keeps a later page from opening over
  // an earlier jump. The tip shows only when all four found nothing and the caller asked for it.
  if (SkipBuildingLockWithLockType(BuildingLockType::Ad) || SkipToBeachAD() || SkipToAdSign() ||
      SkipToAdGift())
    return true;
  if (tips) Tip::TL("Exl_guanggao_zhuanshibai");
  return false;
}

WatchAdJump SkipHelper::HandleSkipFroWatchAdNew() {
  if (SkipBuildingLockWithLockType(BuildingLockType::Ad)) return WatchAdJump::AdBuilding;
  if (SkipToBeachAD()) return WatchAdJump::BeachAd;
  if (SkipToViSupply()) return WatchAdJump::ViSupply;
  return WatchAdJump::None;
}

}  // namespace thornvale
