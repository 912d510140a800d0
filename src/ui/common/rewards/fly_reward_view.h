#pragma once

#include <string>
#include <vector>

#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Sprite;
}

namespace thornvale {

struct FlyRewardViewData {
  // ShowType flies to the centre and shows itself there; HidenType leaves from the centre.
  enum class EffectType { ShowType, HidenType };

  FlyRewardViewData(int cardPackId, Vec3 start, Callback<> closed);
  FlyRewardViewData(int cardPackId, Callback<> closed);
  // Without a path, the entry's own icon.
  FlyRewardViewData(const AssetsEntry& entry, const std::string& iconPath, Vec3 start,
                    EffectType effect, Callback<> closed);
  FlyRewardViewData(Ref<Sprite> sprite, Vec3 start, EffectType effect, Callback<> closed);

  std::string icon;
  Ref<Sprite> iconSprite;
  // A point of the canvas.
  Vec3 startPos{};
  EffectType effectType = EffectType::ShowType;
  Callback<> closeCallBack;
};

// One reward's icon in the middle of the screen. It closes when its animation is over.
class FlyRewardView : public BaseToast {
 private:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void OnOpenAgain(const Payload& arg) override;
  void onClose() override;
  Task<> Play(bool fliesIn);

  Task<> _flight;
  // Of each flight shown since the view opened, in order.
  std::vector<Callback<>> _closeCallBacks;
};

}  // namespace thornvale
