#pragma once

#include "core/constants/c_const_enums.h"
#include "core/event_system.h"
#include "core/singleton.h"

namespace thornvale {

// Which mode of editing the island is in. Any feature changes it by raising OnEditModeChange with
// a CConst::EditMode.
class EditModeManager : public RefCounted, public EventObserver, public Singleton<EditModeManager> {
 public:
  EditModeManager();

  CConst::EditMode CurrentMode() const { return _currentMode; }
  // The mode before the last change, to which a feature that placed a building returns.
  CConst::EditMode LastMode() const { return _lastMode; }
  void SetMode(CConst::EditMode mode);

  void handleEvent(const EventObject& event) override;

 private:
  CConst::EditMode _currentMode = CConst::EditMode::Normal;
  CConst::EditMode _lastMode = CConst::EditMode::Normal;
};

}  // namespace thornvale
