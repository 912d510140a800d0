/*
 * Declares a popup that keeps its state in a list of offers, the index of the one on show and a
 * countdown flag, which its private methods share.
 */
#pragma once

#include <vector>

#include "core/container.h"
#include "ui/layer_bases.h"

namespace protos {
struct DGiftInfo;
}  // namespace protos

namespace thornvale {

// The server's limited offers, a page each: its title, price, discount, time left and rewards.
class LimitActView : public BasePopup {
 public:
  int CurIndex() const { return _curIndex; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RefreshData(const std::vector<Ref<protos::DGiftInfo>>& list);
  void RefreshUI();
  void RefreshItems();
  void RefreshCountDown();
  void StarCountDown();
  void StopCountDown();
  Task<> CountDown();
  void OnBtnClose();
  void OnBtnPageLeft();
  void OnBtnPageRight();
  void OnBtnBuy();
  // The reference lives only as long as the offer, so it must not be kept across RefreshData,
  // which replaces the list.
  const protos::DGiftInfo& Current() const;

  Handle<Node> _mainObj;
  Handle<Node> _itemContainer;
  Handle<Text> _priceSrc;
  Handle<Text> _priceOffSrc;
  Handle<Text> _countDownSrc;
  Handle<Text> _titleSrc;
  Handle<Button> _closeBtn;
  Handle<Button> _pageLeftBtn;
  Handle<Button> _pageRightBtn;
  Handle<Button> _buyBtn;
  // Counts from 0 and returns there with each new list.
  int _curIndex = 0;
  std::vector<Ref<protos::DGiftInfo>> _allDGiftInfos;
  bool _disposable = false;  // A countdown runs.
};

}  // namespace thornvale
