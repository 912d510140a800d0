#pragma once

#include "ui/drop_setting.h"

namespace thornvale {

// The data of RefreshHudCurrencies: so much has landed, and need no longer be held back.
struct CurrencyArrival {
  int holdBackId = 0;
  CurrencyType type = CurrencyType::UnKnow;
  int count = 0;
};

// Flies what the player gained to its place on the HUD.
class DropHelper {
 public:
  // `ac` runs once every drop on the screen has landed, those of other requests too.
  static void Drop(const DropSetting& setting, Callback<> ac);
  // The same, to be awaited or not.
  static Task<> Drop(DropSetting setting);
  static void DropSync(const DropSetting& setting);
  // Plays the pickup of energy at the HUD's energy icon.
  static Task<> DropVi(int ViNum, Callback<> cb = {});
};

}  // namespace thornvale
