#pragma once

#include <string>

#include "buildings/blue_print_data_module.h"
#include "config/row_index.h"
#include "engine/base/ordered_map.h"
#include "tables/Blueprint.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace thornvale {

// Makes building items from blueprints: the tabs of blueprint groups, the blueprints of the chosen
// group, and for the selected one its building, what the making uses, and the button to start it,
// its countdown, or the button to collect what was made.
class BluePrintView : public BaseDialog {
 public:
  static constexpr char kKey[] = "BluePrintView";

  void OnCellSelect(const Ref<Blueprint_buliding>& row);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void FindNodes();
  void HideTemplates();
  void MakeTabs();
  void FillList(int group);
  void OnTabClick(int group);
  void RefillList(int group);
  void ShowBuilding(const Blueprint_buliding& row);
  void ShowExpends(const Blueprint_buliding& row);
  void SetButtons(const Blueprint_buliding& row);
  Task<> CountDown();
  void OnCreateClick();
  void OnCollectClick();
  void SelectAgain();
  Ref<BluePrintData> RecordOf(const Blueprint_buliding& row) const;
  static void SetActive(const Handle<Node>& node, bool shown);

  const OrderedMap<int, RowList<Blueprint_buliding>>* cfgDatas = nullptr;
  Handle<Node> tabParent, expendParent;
  Handle<Node> tabTemplate, scrollTemplate, expendItemTemplate;
  Handle<ScrollView> scrollView;
  Ref<Blueprint_buliding> currentSelectData;
  const OrderedMap<int, Ref<BluePrintData>>* serverDatas = nullptr;
  Handle<Node> createBtn, collectBtn, creatingBtn, creatingProgress;
  int32_t defaultTab = -1;
  int32_t curSelectTab = -1;
};

// One blueprint of the list.
class BluePrintItemView : public BaseItem {
 public:
  void Init(const Ref<Blueprint_buliding>& row, bool select);

 private:
  void OnSelect();

  Ref<BluePrintView> parent;
  Ref<Blueprint_buliding> cfg;
};

// A building's picture in the building icon atlas, for an icon given by its name.
std::string BuildingIconPath(const std::string& icon);

}  // namespace thornvale
