#pragma once

#include "modes/fishing/fishing_data_module.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The tackle: every bait with the fish it brings up, every rod with its effects, and the fish held
// with what they are used for; the bait and the rod for the next cast are chosen here.
class FishingSettingView : public BasePopup {
 public:
  static constexpr char kKey[] = "FishingSettingView";
  static constexpr char ROD_ITEM_PATH[] = "Prefab/UI/Fishing/RodInfoItem";
  // The rod that the guide points at.
  static constexpr int kGuideRodId = 43021608;
  static constexpr int kGuideRodProxy = -7;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void BindEvents();
  void OnBaitToggleClick(bool isOn);
  void OnRodToggleClick(bool isOn);
  void OnCreelToggleClick(bool isOn);
  void SetTab(FishingSettingToggleType type);
  void ShowFirstCreel();
  void SwitchItem(FishingSettingToggleType toggleType);
  void ShowBaitInfo(int itemid);
  void ShowRodInfo(int itemid);
  void ShowCreelInfo(int itemid);
  void ShowBaitBtn(int itemid);
  void ShowRodBtn(int itemid);
  void ShowGetButton(const char* name, int itemid);
  void ShowRodEntity(const std::string& prefabPath);
  void HideRodEntity();
  void OnUseBaitClick();
  void OnUseRodClick();
  void GuideEvent(const EventObject& event);
  void SetGuideLock(bool locked);

  int currentUseItemid = -1;
  int spineEntityid = -1;
};

}  // namespace thornvale
