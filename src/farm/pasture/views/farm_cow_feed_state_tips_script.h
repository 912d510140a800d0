#pragma once

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

class FarmCow_CowItemScript;

// The side on which the tip has its arrow.
enum class FeedTipDirType { BottomType, TopType };

// Offers to end one animal's feeding for diamonds.
class FarmCow_FeedStateTipsScript : public baseObject {
 public:
  // Opens the tip. Its button works once it has popped up.
  void SetData(Handle<FarmCow_CowItemScript> cell, const Ref<Farm_FarmData>& farm);
  void SetDir(FeedTipDirType direction);
  void Hide();

 private:
  Task<> PopUp();
  Task<> Refresh();
  void ShowTimeAndPrice();
  void SpeedUp();

  Handle<FarmCow_CowItemScript> curCowItemScript;
  int currencyNum = 0;
};

}  // namespace thornvale
