#pragma once

#include <string>
#include <vector>

#include "activities/gifts/ice/ice_gift_new.h"
#include "core/container.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class IceGiftNewDataModule;

// One day of the three-day gift: its contents, its button to buy or collect, and for the free days
// the lock and the countdown to the day on which it comes.
class IceGiftNewItem : public BaseItem {
 public:
  // With index 1 the card is one of the free days, with a lock and a clock.
  void InitUI(int index);
  void SetData(const Ref<IceBreakGiftNew_Data>& row);
  void RefreshUI(int index);
  void SetTimerState();
  void TheDayCanReceive();
  // Counts down to midnight, or with index 1 a whole day, and then runs the action.
  void SetCountDown(Callback<> action, int index);
  void SetIsTimerEnd() { _isTimerEnd = true; }
  void UIScale(int, Callback<>) {}
  void SetContent(const std::string& content, const std::string& icons);
  static std::string GetSecondToString(int seconds);
  void OnBtnClick();
  void OnLockBtnClick();
  int LerpSeconds() const { return _lerpSeconds; }

 protected:
  void Awake() override;

 private:
  void GetTimer(Callback<> action, int index);
  void DelayTime(Callback<> action);
  void ShowClock();
  bool IsDay(int day) const;

  Injected<IIceGiftNewImp> _dataModule;
  Handle<Button> _btn;
  Handle<Text> _btnTxt;
  Handle<Text> _btnTxt1;
  Handle<Text> _tipTxt;
  Handle<Node> _limitSign;
  Handle<Image> _icon_big;
  std::vector<Handle<Image>> _allContentImg;
  Handle<Text> _title;
  Handle<Button> _LockBtn;
  Handle<Text> _lockBtnText;
  Handle<Node> _time;
  Handle<Text> _clock;
  Ref<IceBreakGiftNew_Data> _data;
  IceGiftState _curState = IceGiftState::Lock;
  bool _isSpecial = false;
  int _lerpSeconds = 0;
  bool _isTimerEnd = true;
  int _tick = 0;
};

// The three-day first-purchase gift: the three days, the discount and the buy button.
class IceGiftNewView : public BasePopup {
 public:
  void OnTimer(int timerId);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void SetIceGiftItemData();
  void CountDownFreeDays();
  void SetBtnState();
  void OnBuyBtnClick();

  Injected<IIceGiftNewImp> IceGiftNewImp;
  std::vector<Handle<IceGiftNewItem>> _iceGiftNewItemLst;
  Handle<Button> _btn;
  Handle<Text> _btnTxt;
  Handle<Button> _closeBtn;
  Handle<Text> _signTxt;
  Handle<Text> _timerTxt;
  bool _isInitUI = false;
  bool _isLoop = true;
  bool _isLoopThree = true;
  bool areadyBuy = false;
};

}  // namespace thornvale
