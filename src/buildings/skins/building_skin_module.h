#pragma once

#include "buildings/building_picture.h"
#include "core/prelude.h"

namespace thornvale {

// The skins of buildings and ships.
class BuildingSkinModule : public RefCounted {
 public:
  void CameraToSkinBuilding(int cid, const std::string& sid, SkinUseType useType);
  // Whether the player has bought that offer.
  bool isBuyPurchaseId(int purchaseId) const;
  // Counts the offer as bought, until the server's list says otherwise.
  void AddPurchasedPayId(int purchaseId);
};

}  // namespace thornvale
