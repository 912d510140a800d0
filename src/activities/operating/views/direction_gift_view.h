#pragma once

#include <array>

#include "activities/operating/direction_gift.h"
#include "engine/scene/component.h"
#include "ui/layer_bases.h"

namespace thornvale {

// One gift's card: its rewards, discount, store price and what time it has left.
class DirectionGiftItem : public Component {
 public:
  void SetData(const Ref<DirectionGiftInfo>& data);

 private:
  void ShowRewards(const std::string& parent, const std::string& assets, const std::string& prefix);

  Ref<DirectionalGiftBag_Data> _tableData;
};

// The live gifts, one page each: arrows, a swipe and dots turn the pages.
class DirectionGiftView : public BasePopup {
 public:
  static constexpr float directionLength = 1920;
  static constexpr float _dragDistance = 100;

  void PointChooseIndex(const Ref<DirectionGiftInfo>& pointgiftdata);
  void MoveToIndex(int index);
  int Total() const { return _total; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void handleEvent(const EventObject& event) override;

 private:
  void RefreshUI();
  void JudgeCondtion();
  void ShowArrowsAndDots();
  float CardX(int card) const;
  void PlaceCards();
  void OnDirBtnClick(int dir);

  Injected<IDirectionGiftImp> _dataModule;
  std::array<Handle<DirectionGiftItem>, 3> _directionGiftItemLst;
  int _curChooseIndex = 0;
  int _total = 0;
  bool _canLeft = false, _canRight = false;
  float _dragX = 0;
  bool isAnimEnd = true;
};

}  // namespace thornvale
