/*
 * Handles taps on the boat and the sparkle over it. A tap opens the board or says that the
 * activity is not open, while the ticket refresh event switches the sparkle on or off.
 */
#include "activities/lucky_oar/lucky_oar_game_object.h"

#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/game.h"
#include "devtools/is_gm.h"
#include "services/guide/guide_service.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kEffectName[] = "diaoyu-jihuo";
constexpr char kFishingGuide[] = "fishing";

}  // namespace

void LuckyOarGameObject::Awake() { BindEvent(LocalMessageType::CC_Refresh_FishTicket); }

void LuckyOarGameObject::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_Refresh_FishTicket)) RefreshDiaoyuEffect();
}

void LuckyOarGameObject::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  // Any running guide ends the tap here, after the base class has had its turn.
  if (Game::Guide()->HasGoingGuide()) return;
  if (Injected<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough()) {
    OpenView("LuckyOarView");
  } else {
    Tip::T(Game::Localize("ACTIVITY_IS_NOT_OPEN"));
  }
}

// While a guide runs, only a guide step that names this boat lets the tap through.
bool LuckyOarGameObject::CheckCanClickByGuide() {
  if (!Game::Guide()->HasGoingGuide() || IsGM::Get()) return false;
  const std::optional<int> allowed = Game::Guide()->GetAvailableBuildingID();
  if (!allowed) return true;
  return _fishGroupId >= 0 && _fishGroupId == *allowed;
}

void LuckyOarGameObject::RefreshDiaoyuEffect() {
  // The node is looked up until it is found and then kept; with none there is nothing to switch.
  if (!diaoyujihuoEffect) diaoyujihuoEffect = GetNode()->FindDeep(kEffectName);
  if (!diaoyujihuoEffect) return;
  const bool shown = Game::Guide()->CheckGuideIsCompleted(kFishingGuide) &&
                     Injected<IRankingCenterModule>()->IsFishingActivityStarting();
  diaoyujihuoEffect->SetActive(shown);
  // The particles are played again at each refresh that finds the effect due, not only when it
  // first appears.
  if (shown) UIUtil::PlayParticleSystem(diaoyujihuoEffect);
}

}  // namespace thornvale
