#pragma once

#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace protos {
struct FishInfo;
}

namespace thornvale {

// A size in hundredths of a millimetre as the fish's row shows it: millimetres, centimetres or
// metres with two decimals, or "0.00" for a unit it does not know.
std::string FishSizeText(int fishId, int fishSize);
// The number alone, and the unit's suffix ("MM", "CM", "M"; empty for a unit it does not know).
std::string FishSizeValue(int fishId, int fishSize);
std::string FishSizeUnit(int fishId);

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
  // The reveal waits while a single fish is on show.
  bool isPause = false;
  bool isStop = false;
};

// One fish landed by the rod: it leaps in, its name and size type in, and a new fish or a new
// record is marked; a tip tells about it.
class FishingResultOneView : public BasePopup {
 public:
  bool OnBgClick() override { return false; }

  // The name's colours by quality: top and foot of the letters, and the outline.
  static Color GetNameUpColor(int quality);
  static Color GetNameDownColor(int quality);
  static Color GetNameOutlineColor(int quality);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> ShowTween();
  Task<> ShowIcon();
  Task<> ShowContinue();
  Task<> TypeIn(std::string path, std::string text);
  void KillTween();
  void OnTipClick();
  void OnContinueClick();
  static Vec2 GetTextPreferredWidthAndHeight(const Handle<Text>& text, const std::string& content);
  void HideTip();

  Ref<protos::FishInfo> _data;
  Ref<engine::Tween> tipTween;
  std::string nameTextstr;
  std::string lengthTextstr;
  int quality = 0;
};

}  // namespace thornvale
