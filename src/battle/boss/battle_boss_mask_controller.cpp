/*
 * Holds the one cover of the boss battle's view and opens it in two steps. MaskAll shows it and
 * listens for the comic's end, which opens the slit and hands on what SetSlitCallback stored, so
 * that callback must be set before the comic ends; OpenAll then opens the rest.
 */
#include "battle/boss/battle_boss_mask_controller.h"

#include "battle/views/boss_battle_mask_view.h"
#include "core/event_system.h"
#include "engine/base/run_local.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

struct Mask {
  Ref<BossBattleMaskView> maskView;
  Callback<> slitSb;
  // Owns the one hearing of the comic's end; a new mask drops the last one's.
  Ref<RefCounted> listening;
};

RunLocal<Mask> mask;

void OnComicFinished() {
  if (mask->maskView) mask->maskView->OpenSlit(mask->slitSb);
}

}  // namespace

void BattleBossMaskController::MaskAll(int timelineId) {
  mask->listening = MakeRef<RefCounted>();
  EventSystem::Instance().Listen(
      LocalMessageType::CC_Comic_PLAY_FINISH,
      {mask->listening.get(), [](const EventObject&) { OnComicFinished(); }});
  mask->maskView = RefCast<BossBattleMaskView>(OpenView("BossBattleMaskView", timelineId));
}

void BattleBossMaskController::SetSlitCallback(Callback<> slit) { mask->slitSb = std::move(slit); }

void BattleBossMaskController::OpenAll(Callback<> done) {
  if (mask->maskView) {
    mask->maskView->OpenAll(std::move(done));
  } else {
    // Without a cover the caller still gets its answer, at once.
    done();
  }
  mask->listening = nullptr;
}

}  // namespace thornvale
