#pragma once

#include <cstdint>

#include "ui/layer_bases.h"

namespace thornvale {

// The lucky draw's share card: the background and title of the current board's group.
class LotteryTicketShareView : public BasePopup {
 public:
  static constexpr char kPrefabPath[] = "Prefab/UI/LotteryTicketView/";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;

 private:
  int64_t opentime = 0;
};

}  // namespace thornvale
