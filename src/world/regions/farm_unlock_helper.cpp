/*
 * Finds the covers over a region, plays them off or puts them back, and tells the caller when an
 * unlock has had time to finish. OnPanelUnlock and OnPanelReset share one coroutine, which
 * collects the covers, starts them through PlayUnlockAnim and, for an unlock, waits for the time
 * returned plus a settling second. The camera move is separate from this and waits for nothing.
 */
#include "world/regions/farm_unlock_helper.h"

#include <algorithm>

#include "buildings/unveiling/building_dispose.h"
#include "buildings/unveiling/building_tweens.h"
#include "core/log.h"
#include "tables/GroundLock.h"
#include "world/camera_controller.h"
#include "world/regions/ground_lock_cfg.h"

namespace thornvale {
namespace {

constexpr float kLeastSeconds = 0.3f;
constexpr float kSettleSeconds = 1;
constexpr float kCameraSeconds = 0.5f;

// Plays the covers off (or, with `reset`, back on); only an unlock answers.
Task<> DisplayCloudAndOthers(int id, bool reset, Callback<void(bool)> cb) {
  Log::Debug("The covers of region {0}", id);
  // An unknown id ends here without calling `cb`, whereas a known region without covers answers
  // false.
  if (!GroundLockCfg::Instance().GetCfgDataById(id)) co_return;
  const LockAnims covers = FarmUnlockHelper::DisplayClouds(id);
  Log::Debug("{0} covers", covers.size());
  if (covers.empty()) {
    if (cb) cb(false);
    co_return;
  }
  Log::Debug("{0} covers, reset {1}, region {2}", covers.size(), reset, id);
  const float seconds = FarmUnlockHelper::PlayUnlockAnim(covers, reset, id);
  if (reset) co_return;
  // The covers play side by side, so the longest one sets the wait: with times of 1 and 2 seconds,
  // `cb` comes after 2 + 1 = 3 seconds.
  co_await Delay(seconds + kSettleSeconds);
  if (cb) cb(true);
}

}  // namespace

Task<> FarmUnlockHelper::OnPanelUnlock(int id, Callback<void(bool)> cb) {
  return DisplayCloudAndOthers(id, false, cb);
}

void FarmUnlockHelper::OnPanelReset(int id) { DisplayCloudAndOthers(id, true, {}); }

LockAnims FarmUnlockHelper::DisplayClouds(int id) {
  return FindLockAnims(CConst::TileMapType::Auto, GroundLockCfg::Instance().Get(id));
}

float FarmUnlockHelper::PlayUnlockAnim(const LockAnims& goList, bool flag, int regionId) {
  float seconds = kLeastSeconds;
  // On the island that is unveiled in a sequence, its building tweens play the clouds in turn.
  if (!flag && BuildingDisposeContext::IsShenlingdao() &&
      BuildingDisposeContext::IsRegion(regionId) && BuildingTweens::isPending()) {
    // The tweens take over the covers, so none is started here. The least time is returned, and
    // the unlock answers after 0.3 + 1 seconds whatever the covers' own times.
    BuildingTweens::current()->SetClouds(goList);
    return seconds;
  }
  for (const Handle<ILockAnim>& cover : goList) {
    if (!cover) continue;
    if (flag) {
      cover->Reset();
    } else {
      seconds = std::max(seconds, cover->GetAnimTimes());
      cover->PlayUnlockAnim();
    }
  }
  return seconds;
}

void FarmUnlockHelper::OnPanelUnlockMoveCamera(int id) {
  if (id <= 0) return;
  const Handle<CameraController> camera = CameraController::Instance();
  if (camera) camera->SmoothMove(GroundLockCfg::Instance().GetTagCellPos(id), kCameraSeconds);
}

}  // namespace thornvale
