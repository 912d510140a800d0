#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// The gift packs of the operating centre.
class ActivityGiftModule : public RefCounted {
 public:
  // Whether one of the gold items was bought.
  bool BuyGoldItem() const;
  // Offers a pack that holds the skin, if one runs.
  void CheckSkinGiftActivity(int skinId);
  // Offers a warehouse pack that holds the gold brick, if one runs.
  void CheckGoldBrickGiftActivity(AssetsType type, int id);
  // A new day forgets the groups that jumps opened on.
  void ResetSkipGroupData();
  // Asks the server again which purchase rows the player has bought.
  void ReqPurchaseIds();

  // The groups that jumps into the gifts open on.
  std::vector<int> SkipGroup;
  // The server's record of whether the first purchase has been announced: "1" once it has.
  std::string mHasSendFirstPurchaseEvent = "0";
};

}  // namespace thornvale
