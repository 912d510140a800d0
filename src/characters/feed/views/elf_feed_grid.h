#pragma once

#include <vector>

#include "ui/base_item.h"

namespace engine {
class RecyclingList;
}

namespace thornvale {

class ItemData;

// What the food cells of ElfFeedView share: the view, for the guide's targets, the cell under the
// frame, and the press of a cell.
struct ElfFeedContext : RefCounted {
  Handle<Node> BaseView;
  int SelectIndex = 0;
  Callback<void(int index, Vec2 iconPosition, int itemId)> BtnClicked;
};

// One food: its icon on its quality's plate, how many are held and how much vigor one gives.
class ElfFeedGrid : public BaseItem {
 public:
  void Initialize(int index, Ref<ElfFeedContext> context);
  void UpdateContent(const Ref<ItemData>& item);
  void Dispose();

 private:
  void OnBtnClicked();

  Ref<ElfFeedContext> _context;
  Ref<ItemData> _itemData;
  int _index = 0;
};

// The grid of foods, on the view's recycling list.
class ElfFeedScrollerView : public BaseItem {
 public:
  void SetupCellTemplate();
  void SetData(std::vector<Ref<ItemData>> items);
  int GetSelectIndex() const { return Context()->SelectIndex; }
  void SetBaseView(Handle<Node> view);
  void OnCellClicked(Callback<void(int, Vec2, int)> callback);
  // False when nothing changed: the grid is empty or that cell is already selected.
  bool SelectView(int index);
  void Dispose();

 private:
  Ref<ElfFeedContext> Context() const;
  void Redraw();
  void ShowCell(Handle<Node> cell, int index);

  mutable Ref<ElfFeedContext> _context;
  std::vector<Ref<ItemData>> _items;
  Handle<engine::RecyclingList> _list;
};

}  // namespace thornvale
