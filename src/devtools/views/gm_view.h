#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// The developers' panel: grants of items and currencies, the initial map's save and the map
// display options kept on the device. Only the test view of developer mode opens it.
class GmView : public BasePopup {
 public:
  static constexpr char kInstanceIdKey[] = "PrefsKey_InstanceId_Editor";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void GrantItem();
  void GrantEveryItem();
  void GrantCurrency();
  void ConfirmSaveMap();
  void SaveMap();
  void ShowLockTile(bool on);
  void SetGridBottom(bool on);
  void SetPlayerView(bool on);
  void SetFreeCamera(bool on);
  void ClearMap();
  void ListLockedCells();
  void ClearLockedLayer();
  void ConfirmSaveIslandMap();
  void SaveIslandMap();
  void FillIslands();
  void LoadIslandMap();
  void ShowIsland();
  void GotoInstance();
  void UnlockBigRegion();
  void RunGuide();
  void AddRuinsTiles();
  void VisitNpc();
  // The whole number in the field, else a popup that asks for one.
  std::optional<int> AskNumber(const char* field);
  void BindToggle(const char* path, void (GmView::*action)(bool));
  void ShowToggle(const char* path, const char* key);
};

}  // namespace thornvale
