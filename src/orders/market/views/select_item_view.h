#pragma once

#include <optional>
#include <vector>

#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The wishing well's picker: choose one item and have the server look for it. Its argument, if any,
// is the vector of item types to show under a single tab.
class SelectItemView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem&) override;

 private:
  void AddTab(int tabType, bool isOn);
  void SelectTab(int tabType);
  std::vector<Ref<Item_items>> ItemsOfTab(int tabType) const;
  void FillCell(Handle<Node> cell, int index);
  void Pick(const Ref<Item_items>& item);
  void Search();
  void ShowWishingWell();
  void RefreshCooldown();
  void SetSearchable(bool searchable);

  std::vector<int> _allShowTypes;
  std::optional<int> _selectItemType;
  std::vector<Ref<Item_items>> _shown;
  int SelectItemId = 0;
  double lastClickTime = 0;
};

}  // namespace thornvale
