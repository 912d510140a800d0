#pragma once

#include "core/constants/c_const_enums.h"
#include "core/singleton.h"

namespace thornvale {

// Which mode of editing the island is in.
class EditModeManager : public Singleton<EditModeManager> {
 public:
  CConst::EditMode CurrentMode() const;
  void SetMode(CConst::EditMode mode);
};

}  // namespace thornvale
