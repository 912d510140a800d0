#include "edit/edit_mode_manager.h"

namespace thornvale {

CConst::EditMode EditModeManager::CurrentMode() const { return CConst::EditMode::Normal; }

}  // namespace thornvale
