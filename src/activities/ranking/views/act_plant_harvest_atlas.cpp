/*
 * Shows the items that score for one activity type as a grid. The type given at opening goes to
 * the scroll, which picks the matching table rows and tells the list how many lines of five they
 * fill. The list then asks for each line by its index, and the line's cell deals out consecutive
 * items to its views.
 */
#include "activities/ranking/views/act_plant_harvest_atlas.h"

#include "core/data_manager.h"
#include "engine/widgets/recycling_list.h"
#include "player/expend_discount_data.h"
#include "tables/ActivityIntegral.h"
#include "tables/Item.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kActivityIcon[] = "activityicon_";

}  // namespace

void ActPlantHarvestAtlas::InitUI() { _scroll = Find<ActPlantHarvestAtlasEnScroll>("GroupRoot"); }

// Opened without a type, the list keeps what it showed before.
void ActPlantHarvestAtlas::onOpen(const Payload& arg) {
  if (arg.Is<ActivityType>()) _scroll->StartShow(false, arg.Get<ActivityType>());
  OnClick("CloseBtn", {this, [] { CloseView(kKey); }});
}

void ActPlantHarvestAtlas::onClose() {
  BasePopup::onClose();
  OnClick("CloseBtn", {});
}

void ActPlantHarvestAtlasEnScroll::Awake() {
  BaseItem::Awake();
  scroller = Get<RecyclingList>();
}

void ActPlantHarvestAtlasEnScroll::StartShow(bool, ActivityType tp) {
  // The items must be replaced before Show, since GetCellView reads them by index. With 11 items
  // RowsFor gives (11 + 4) / 5 = 3 lines.
  _items.clear();
  for (const auto& row : ActivityIntegral_Integral::All()) {
    if (row->ActivityId == static_cast<int>(tp)) _items.push_back(row);
  }
  scroller->Show(RowsFor(static_cast<int>(_items.size())),
                 {this, &ActPlantHarvestAtlasEnScroll::GetCellView});
}

void ActPlantHarvestAtlasEnScroll::GetCellView(Handle<Node> cell, int dataIndex) {
  cell->GetOrAdd<ActPlantHarvestAtlasEnScrollCell>()->SetData(_items,
                                                              dataIndex * _numberOfCellsPerRow);
}

void ActPlantHarvestAtlasEnScrollCell::SetData(
    const std::vector<Ref<ActivityIntegral_Integral>>& items, int startingIndex) {
  for (size_t i = 0; i < RowCellViews.size(); ++i) {
    if (!RowCellViews[i]) continue;
    const size_t index = static_cast<size_t>(startingIndex) + i;
    RowCellViews[i]->GetOrAdd<ActPlantHarvestAtlasRowItem>()->SetData(
        static_cast<int>(index), index < items.size() ? items[index] : nullptr);
  }
}

void ActPlantHarvestAtlasRowItem::SetData(int, const Ref<ActivityIntegral_Integral>& data) {
  // Set both ways on each call, as a reused cell may have been hidden for its last line. Without a
  // root the item's own node is switched.
  SelfSetActive(_root ? _root : GetNode(), data != nullptr);
  if (!data) return;
  if (const auto item = Item_items::Get(data->ItemId)) LoadSprite(_icon, item->icon);
  Game::Data().ExpendDiscount->RankScoreBuffTimeDiscount(ExpendDiscountType::RankScoreBuff, _text,
                                                         data->Integral);
  // Activity id 12 gives "activityicon_12".
  LoadSprite(_imageicon, kActivityIcon + std::to_string(data->ActivityId));
}

}  // namespace thornvale
