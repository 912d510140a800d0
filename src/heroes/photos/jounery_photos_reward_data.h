#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// One card drawn from a pack, as the reveal views show it: an album card with its back and frame,
// or a hero card drawn as the hero.
struct JouneryPhotosRewardData {
  static constexpr int kAlbumPack = 1;

  JouneryPhotosRewardData() = default;
  JouneryPhotosRewardData(int cardPackId, const protos::PhotoCardPackDataBean& card);
  // A hero card, as a task reward names one.
  explicit JouneryPhotosRewardData(int cardId) { Init(cardId); }

  void Init(int cardPackId, int cardId, bool isNew);
  void Init(int cardId);

  bool isnew = false;
  std::string frontCardIcon;
  std::string backCardIcon;
  std::string cardBoardIcon;
  int startNum = 0;
  std::string nameKey;
  int cardPackId = 0;
  int cardId = 0;
};

}  // namespace thornvale
