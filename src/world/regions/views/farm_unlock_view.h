#pragma once

#include <map>

#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// What opening a region for a price takes, and its purchase. Opened with the row's ID.
class FarmUnLockView : public BasePopup {
 public:
  static constexpr int RuinsTileFlag_ADD = 1;
  static constexpr int RuinsTileFlag_Remove = 0;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void InitExpendPanel();
  void AddCell(const std::string& icon, int count);
  void OnRepairBtnClick();
  void SendBuyReq();

  Ref<GroundLock_tile> cfgData;
  std::map<int, int> ExpendItem;
  std::map<int, int> ExpendCurrency;
  Handle<Node> templateItem;
};

}  // namespace thornvale
