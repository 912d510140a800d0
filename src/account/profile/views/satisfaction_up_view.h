#pragma once

#include <tuple>

#include "player/user_data_module.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The celebration of a satisfaction level: the new star of the big level lit, or, at the first star
// of a new big level, the old one full and its badge flying to the new one. Opened with a tuple of
// the old experience, the new experience and the new level.
class SatisfactionUpView : public BasePopup {
 public:
  bool OnBgClick() override { return _isTapCloseView; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> ShowNewBigLevel(Ref<AccountLevelUp_Satisfaction> prev,
                         Ref<AccountLevelUp_Satisfaction> cur, SatisfactionStar star);
  void ShowStars(const AccountLevelUp_Satisfaction& row, SatisfactionStar star, bool animate);
  Task<> FlashStar(Handle<Node> slot);
  void Play(const char* effect);

  int _oldExp = 0;
  int _newExp = 0;
  int _level = 0;
  bool _isTapCloseView = false;
};

}  // namespace thornvale
