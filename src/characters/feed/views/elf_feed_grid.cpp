/*
 * Fills the food cells and carries a press on one back to the view. The scroller view gives the
 * recycling list an item count and ShowCell, which fills a cell for an index. Cells and scroller
 * share one ElfFeedContext, so the selected index and the press handler live in one place.
 * SetupCellTemplate has to run before SetData, or the items are kept but not shown.
 */
#include "characters/feed/views/elf_feed_grid.h"

#include "characters/feed/vigor_food.h"
#include "engine/widgets/recycling_list.h"
#include "player/item_data.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {

void ElfFeedGrid::Initialize(int index, Ref<ElfFeedContext> context) {
  _index = index;
  _context = std::move(context);
  // The one listener of the button, however often the cell is shown again.
  OnClick("Image", {this, &ElfFeedGrid::OnBtnClicked});
}

void ElfFeedGrid::UpdateContent(const Ref<ItemData>& item) {
  GetNode()->SetActive(true);
  _itemData = item;
  const Handle<Image> icon = Find<Image>("Image/IconButton");
  LoadSprite(icon, item->id);
  if (item->localItemData) LoadQuality(Find<Image>("Image"), item->localItemData->quality);
  SetContent(Find<Text>("Image/numText"), Format("{0}", item->itemNum));
  if (_context->BaseView)
    UIDataBinder::DynamicBindProxy(item->id, _context->BaseView, icon->GetNode());
  SetContent(Find<Text>("Image/Vigor/VigorValue"), VigorOf(item->id));
  LoadSprite(Find<Image>("Image/Vigor/Icon"), CurrencyType::Vi);
  SelfSetActive(Find("SelectFrame"), _index == _context->SelectIndex);
}

void ElfFeedGrid::OnBtnClicked() {
  // Dispose drops the item, so a press that arrives after it ends here.
  if (!_context || !_itemData || !_context->BtnClicked) return;
  const Vec3 place = Find("Image/IconButton")->Position();
  _context->BtnClicked(_index, Vec2(place.x, place.y), _itemData->id);
}

void ElfFeedGrid::Dispose() {
  if (const Handle<Button> button = Find<Button>("Image")) button->onClick.Clear();
  _itemData = nullptr;
}

Ref<ElfFeedContext> ElfFeedScrollerView::Context() const {
  // Made on first use, so the view can set its node and callback before there are any cells.
  if (!_context) _context = MakeRef<ElfFeedContext>();
  return _context;
}

void ElfFeedScrollerView::SetupCellTemplate() { _list = GetNode()->Get<RecyclingList>(); }

void ElfFeedScrollerView::SetData(std::vector<Ref<ItemData>> items) {
  _items = std::move(items);
  if (_list) _list->Show(static_cast<int>(_items.size()), {this, &ElfFeedScrollerView::ShowCell});
}

void ElfFeedScrollerView::ShowCell(Handle<Node> cell, int index) {
  const Handle<ElfFeedGrid> grid = cell->GetOrAdd<ElfFeedGrid>();
  // Initialize goes first, because UpdateContent reads the context and index it sets: the cell at
  // index 2 shows the frame only while SelectIndex is 2.
  grid->Initialize(index, Context());
  grid->UpdateContent(_items.at(index));
}

void ElfFeedScrollerView::SetBaseView(Handle<Node> view) {
  if (!view) throw std::invalid_argument("baseView");
  Context()->BaseView = view;
}

void ElfFeedScrollerView::OnCellClicked(Callback<void(int, Vec2, int)> callback) {
  Context()->BtnClicked = std::move(callback);
}

bool ElfFeedScrollerView::SelectView(int index) {
  // The index is not checked against the item count here; ElfFeedView::SelectedItem does that when
  // it reads the selection.
  if (_items.empty() || index == Context()->SelectIndex) return false;
  Context()->SelectIndex = index;
  Redraw();
  return true;
}

void ElfFeedScrollerView::Redraw() {
  if (_list) _list->Refresh();
}

// Cells let go of their items and listeners while the list still holds them. The context stays,
// with its selected index.
void ElfFeedScrollerView::Dispose() {
  if (_list) {
    for (const Handle<Node>& cell : _list->Cells()) {
      if (const auto grid = cell->Get<ElfFeedGrid>()) grid->Dispose();
    }
    _list->Clear();
  }
  _items.clear();
}

}  // namespace thornvale
