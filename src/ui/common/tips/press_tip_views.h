#pragma once

#include <string>
#include <vector>

#include "ui/common/rewards/reward_module.h"
#include "ui/layer_bases.h"

// The small views that a TipPopUP opens. Points are world positions of the interface.
namespace thornvale {

class PressTipView : public BaseToast {
  void InitUI() override {}
};

// A row of rewards.
class TipsPopupSys : public PressTipView {
 public:
  struct Param {
    std::vector<PopupRewardData> rewards;
    Vec3 point{};
    // Above 0, raises it by so many steps.
    int lift = 0;
  };

 private:
  void onOpen(const Payload& arg) override;
};

struct TipsSkillPopupIconViewParam {
  Callback<Vec3()> Center;
  int HeroId = 0;
};

// A hero's skills.
class TipsSkillPopupIconView : public PressTipView {
  void onOpen(const Payload& arg) override;
};

// The first of some rewards.
class TipsPopupAccountTaskView : public PressTipView {
 public:
  struct Param {
    std::vector<AssetsEntry> Items;
    Vec3 Point{};
  };

 private:
  void onOpen(const Payload& arg) override;
};

// One text.
class TipsPopupAccountTaskSpineView : public PressTipView {
 public:
  struct Param {
    std::string desc;
    Vec3 Point{};
  };

 private:
  void onOpen(const Payload& arg) override;
};

// The way to the player's next level. Its argument is a Vec3.
class TipsPopupIconView : public PressTipView {
  void onOpen(const Payload& arg) override;
};

}  // namespace thornvale
