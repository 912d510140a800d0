#pragma once

#include <vector>

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

// One chest on a duplicate's score track: closed while the score is short, pulsing once it can be
// claimed, open once claimed. The claim is free and flies its rewards into the reward popup.
class DuplicateGiftUIItem : public BaseItem {
 public:
  void SetData(const Ref<protos::DuplicateGiftItem>& data, int instanceid, float hideFx_x);
  void SetGiftState(int giftState);
  void SetValueTxt();
  void SetValurAndCurTxt(int curValue);
  // The chest at the track's end, which only shows everything the track gives.
  void SetLast(const Ref<protos::DuplicateGiftItem>& data, int instanceid, float hideFx_x,
               const std::vector<AssetsEntry>& mergeallrewardlist);
  void TipShow();
  void SetView();
  void OnGetBtnClick();

 protected:
  void Update() override;

 private:
  void FindParts();
  void Store(const Ref<protos::DuplicateGiftItem>& data, int instanceid, float hideFx_x);
  void SetRewardTip(const std::string& award);
  void ShowClaimed(const std::vector<Ref<protos::Assets>>& assets, const Ref<Sprite>& sprite);

  Handle<engine::Image> _icon;
  Handle<engine::Text> _value;
  Handle<Node> _finish, _BuffGain, _fx;
  Handle<engine::Button> _getBtn;
  Ref<TimeLimitDuplicate_ProgressReward> _data;
  int _giftId = 0;
  int _instanceid = 0;
  bool _IsIgnore = false;
  float _hideFxx = 0;
  bool _isShowFX = false;
  // A claim waits for its reply; a second tap meanwhile sends nothing.
  bool _claiming = false;
};

}  // namespace thornvale
