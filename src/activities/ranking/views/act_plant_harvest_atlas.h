#pragma once

#include <vector>

#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Image;
class RecyclingList;
class Text;
}  // namespace engine

namespace thornvale {

class ActPlantHarvestAtlasEnScroll;

// The items that earn a ranking's points, and how many each earns.
class ActPlantHarvestAtlas : public BasePopup {
 public:
  static constexpr char kKey[] = "ActPlantHarvestAtlas";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<ActPlantHarvestAtlasEnScroll> _scroll;
};

// Feeds the atlas's list: the rows of one ranking type, five items a row.
class ActPlantHarvestAtlasEnScroll : public BaseItem {
 public:
  static constexpr int _numberOfCellsPerRow = 5;
  static constexpr float kRowHeight = 250;

  void StartShow(bool isGroup, ActivityType tp);
  // The rows that hold `items` items at five a row.
  static int RowsFor(int items) {
    return (items + _numberOfCellsPerRow - 1) / _numberOfCellsPerRow;
  }

 protected:
  void Awake() override;

 private:
  void GetCellView(Handle<Node> cell, int dataIndex);

  Handle<engine::RecyclingList> scroller;
  std::vector<Ref<ActivityIntegral_Integral>> _items;
};

// One row of the atlas: its item views, left to right.
class ActPlantHarvestAtlasEnScrollCell : public BaseItem {
 public:
  std::vector<Handle<Node>> RowCellViews;
  void Fields(auto& visit) { visit("RowCellViews", RowCellViews); }

  void SetData(const std::vector<Ref<ActivityIntegral_Integral>>& items, int startingIndex);
  void Dispose() {}
};

// One item of the atlas: its picture, its points and the ranking they count for.
class ActPlantHarvestAtlasRowItem : public BaseItem {
 public:
  Handle<Node> _root;
  Handle<engine::Image> _icon, _imageicon;
  Handle<engine::Text> _text;
  void Fields(auto& visit) {
    visit("root", _root);
    visit("icon", _icon);
    visit("text", _text);
    visit("imageicon", _imageicon);
  }

  // None hides the item.
  void SetData(int dataIndex, const Ref<ActivityIntegral_Integral>& data);
};

}  // namespace thornvale
