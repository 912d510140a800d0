#pragma once

#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "ui/lists/jump_cells.h"

namespace thornvale {

class CommonRewardGridView;
class ExploreDataModule;
class JumpRootAni;
struct Explore_Chapter;

// One chapter's card: its picture, name and drops, or the level that unlocks it; the selected
// card shows its start button.
class BattleChapterSelectedViewItem : public BaseItem, public IJumpCell {
 public:
  void InitData(Ref<Explore_Chapter> row, Callback<void(int)> callBack);
  void LevelIsAvailable(bool available);
  void Select(bool selected);
  void HideTips();

  Handle<Node> GetRoot() override { return Find("transformParent/Dynamic"); }
  Handle<Node> GetShadow() override { return Find("transformParent/Shadow"); }
  void SelectHandler(bool) override {}
  bool IsCanSelect() override { return true; }

  Handle<Node> StartButton() const { return _btn; }
  bool IsAvailable = false;

 private:
  void FindParts();
  void ShowDrops();
  void ShowRareDrop();
  void ShowTips();
  void OnStart();

  Ref<Explore_Chapter> _chapterLevel;
  Callback<void(int)> _callBack;
  std::vector<Handle<CommonRewardGridView>> _allItems;
  Handle<Node> _btn, _icon, _drop, _dropCell, _dropRoot, _energy, _lock, _tips;
};

// The expedition's chapters as a row of cards; the selected card's start begins its expedition.
class BattleChapterSelectedView : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnCardTapped();
  Task<> SelectFirstCard();
  Task<> StartChapter(int chapter);

  Handle<Node> _root;
  std::vector<Handle<BattleChapterSelectedViewItem>> _items;
  Ref<ExploreDataModule> _exploreDataModule;
  Ref<JumpRootAni> jumprootani;
  int selectIndex = -1;
};

}  // namespace thornvale
