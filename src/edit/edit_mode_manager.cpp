#include "edit/edit_mode_manager.h"

#include "core/game.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "ui/ui_service.h"

namespace thornvale {

EditModeManager::EditModeManager() {
  Game::Event().subscribeEvent(LocalMessageType::OnEditModeChange, this);
}

void EditModeManager::handleEvent(const EventObject& event) {
  if (event.m_eventData.Is<CConst::EditMode>()) SetMode(event.Data<CConst::EditMode>());
}

void EditModeManager::SetMode(CConst::EditMode mode) {
  if (mode == _currentMode) return;
  _lastMode = std::exchange(_currentMode, mode);
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange, mode);
  // Views that wait their turn stay hidden while the island is edited.
  const bool normal = mode == CConst::EditMode::Normal;
  // Before the interface is up there is nothing to hide.
  const auto ui = Game::UI();
  if (const auto pend = ui ? ui->PendNode() : nullptr) pend->SetActive(normal);
  const auto guide = Game::Guide();
  if (!normal || !guide || !guide->QueneExistBridgeGuide() || !guide->HasGoingGuide()) return;
  if (const auto running = guide->GetCurRunningGuideData())
    Game::Event().Dispatch(LocalMessageType::EVENT_GUIDE_GROUP_OVER, running->Group);
}

}  // namespace thornvale
