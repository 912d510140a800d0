#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
class Image;
class Text;
class Toggle;
class Tween;
}  // namespace engine

namespace thornvale {

class BaseUIView;
class CheckAnim;
class TimeLimitActivityModule;

using OrderChosen = Callback<void(const Ref<protos::QuenloLibraryTaskBean>&)>;

// A reward in the time-limit view's short form, with its discount mark hidden.
void ShowOrderReward(Handle<engine::Text> text, int num);

// A grid of the time-limit board: its offered order, or the wait of a used grid. It hides itself
// while its order is taken, and the taken order's own cell shows it instead.
class TimeLimitActivityItem : public BaseItem {
 public:
  void SetInfo(const Ref<protos::QuenloLibraryTaskBean>& data, OrderChosen action,
               const Ref<LimitTimeActivity_LimitTime>& locallimitData);
  Handle<engine::Toggle> Toggle() const { return ToggleSelf; }
  const Ref<protos::QuenloLibraryTaskBean>& Data() const { return _itemData; }

 protected:
  void Awake() override;

 private:
  void Redraw();
  void OnToggle(bool isOn);

  Handle<engine::Toggle> ToggleSelf;
  Handle<engine::Image> _orderIconImg, _rewardIconImg, _itemBg, _itemChooseObj, _waitBg,
      _waitChooseObj;
  Handle<engine::Text> _rewardNumTxt, _numTxt, _timerTxt;
  Ref<protos::QuenloLibraryTaskBean> _itemData;
  OrderChosen _chooseAction;
};

// A taken order of the time-limit board: its deadline, which re-sets it when it passes, and once
// it is done the flight of its score to the view's score.
class TimeLimitActivityReceiveItem : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("_receiveItemIcon", _receiveItemIcon);
    visit("_receiveRewardTxt", _receiveRewardTxt);
    visit("_receiveItemTimeTxt", _receiveItemTimeTxt);
    visit("_receiveCheck", _receiveCheck);
    visit("_receiveScoreItem", _receiveScoreItem);
    visit("_receiveItemBg", _receiveItemBg);
  }

  void SetInfo(const Ref<BaseUIView>& view, const Ref<protos::QuenloLibraryTaskBean>& bean,
               OrderChosen action);
  // Redraws the cell; a done order flies unless told not to.
  void SetComponentValue(bool ignoreFly);
  void SetToggleOn();
  const Ref<protos::QuenloLibraryTaskBean>& Bean() const { return _bean; }
  Handle<engine::Toggle> Toggle() const { return ToggleSelf; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RestartDeadline();
  void CloseDeadline();
  void Fly();

  Handle<engine::Image> _receiveItemIcon;
  Handle<engine::Text> _receiveRewardTxt, _receiveItemTimeTxt;
  Handle<CheckAnim> _receiveCheck;
  Handle<Node> _receiveScoreItem, _receiveItemBg;
  Handle<engine::Toggle> ToggleSelf;
  Ref<BaseUIView> _activityView;
  Ref<protos::QuenloLibraryTaskBean> _bean;
  Ref<engine::Tween> _seq;
  OrderChosen _chooseAction;
  int _curReceiveTimeID = 0;
};

}  // namespace thornvale
