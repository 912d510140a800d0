#pragma once

#include "protos/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// One kind of balloon flight to the bosses: its picture, name and the challenges left.
class BallonDuplicateShowItem : public BaseItem {
 public:
  void SetData(const Ref<protos::GetBallonDuplicateInfoItem>& data);

 private:
  void Click();

  int _curId = 0;
  bool _canShow = false;
};

// What the airport offers: the balloon flights to the bosses and the challenges each has left.
class BallonDuplicateShowView : public BasePopup {
 public:
  static constexpr char kItem[] =
      "Prefab/UI/BallonDuplicate/BallonDuplicateShowView/BallonDuplicateShowItem";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void BuildItems();
  void OnInfo();
  void PointAtTheSecondFlight();
  void OpenOtherFlights();
};

}  // namespace thornvale
