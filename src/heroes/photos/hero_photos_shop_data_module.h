#pragma once

#include "core/prelude.h"

namespace thornvale {

// The shop of hero photo packs.
class HeroPhotosShopDataModule : public RefCounted {
 public:
  // Goes on with the next pack that waits to be opened.
  void PlayOpenCardPack(int count, bool callback);
  // Asks for the shop's points and exchanges; the reply opens the shop.
  void RequestPhotoShopData();
};

}  // namespace thornvale
