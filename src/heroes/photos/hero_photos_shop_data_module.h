#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The shop of hero photo packs.
class HeroPhotosShopDataModule : public RefCounted {
 public:
  // Goes on with the next pack that waits to be opened.
  void PlayOpenCardPack(int count, bool callback);
  // Opens a card pack that a reward brought; PlayNextCardPack is raised once it has been shown.
  void ShowReward(Ref<protos::PhotoCardPackBean> bean);
  // Asks for the shop's points and exchanges; the reply opens the shop.
  void RequestPhotoShopData();

  // While set, the packs that wait are not opened: a view that shows its own rewards first holds
  // them back.
  bool noPlayOpenCard = false;
};

}  // namespace thornvale
