#pragma once

#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace protos {
struct FishInfo;
}

namespace thornvale {

// A size in hundredths of a millimetre as the fish's row shows it: millimetres, centimetres or
// metres with two decimals, or "0.00" for a unit it does not know.
std::string FishSizeText(int fishId, int fishSize);

// One fish of a net: its icon and name come up, and the rare ones shine.
class FishingGetItem : public BaseItem {
 public:
  static constexpr char kPath[] = "Prefab/UI/Fishing/FishGetItem";

  void SetData(const Ref<protos::FishInfo>& info);
  void DoSpawn();
  // Ends once the card is shown.
  Task<> DoColor();
  void DoNew();
  int Quality() const;
  // How long the card of a quality takes to come up.
  static float RevealSeconds(int quality);

 private:
  Ref<protos::FishInfo> _info;
};

// The ten fish of a net, revealed together; skip flies them off once all are up.
class FishingResultTenView : public BasePopup {
 public:
  bool OnBgClick() override { return false; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> ShowTenInfo();
  void OnSkipClick();
  void DropScore();

  std::vector<Ref<protos::FishInfo>> _data;
  std::vector<Handle<FishingGetItem>> _items;
  bool isStop = false;
};

}  // namespace thornvale
