#pragma once

#include <vector>

#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Animator;
class RecyclingList;
}  // namespace engine

namespace thornvale {

class IItemDataModule;

// The treasures that the player collects piece by piece: a menu of the treasures on offer, and the
// pieces of the one chosen, held or still to find.
class TreasureGiftView : public BasePopup {
 public:
  static constexpr char kKey[] = "TreasureGiftView";

  // Every active treasure, the first of the table always, and the two after the last active one.
  std::vector<Ref<TreasureGift_Base>> GetAvaliable();
  std::vector<int> TreasureContainItems(int treasureId) const;
  const Ref<TreasureGift_Base>& CurrentTreasure() const { return _currentTreasure; }
  void Select(Ref<TreasureGift_Base> treasure);
  void RefreshData() { setIcon(); }

 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;

 private:
  void setIcon();
  Task<> ClearNewMarks(std::vector<int> itemIds);
  void PlayTween(bool hasNew, bool active);
  void OnGotoHandle();
  void OnCloseHandle();

  Handle<class TreasureGiftEnScroll> _menuBar;
  Handle<Button> _closeBtn;
  Handle<Button> _gotoBtn;
  std::vector<Ref<TreasureGift_Base>> _avaliableList;
  Injected<IItemDataModule> _module;
  Ref<TreasureGift_Base> _currentTreasure;
  Handle<Node> _gift;
  Handle<engine::Animator> _tween;
  int lastunlockItem = 0;
  Handle<Text> _titleName;
};

// The menu of treasures, on a recycling list.
class TreasureGiftEnScroll : public BaseItem {
 public:
  static constexpr float kCellLength = 170;

  void SetData(Ref<TreasureGiftView> view, std::vector<Ref<TreasureGift_Base>> avaliableList);
  void StartShow();

 private:
  void FillCell(Handle<Node> cell, int index);

  bool _isStart = false;
  Handle<engine::RecyclingList> _list;
  Ref<TreasureGiftView> _view;
  std::vector<Ref<TreasureGift_Base>> _avaliableList;
};

// A treasure of the menu: its picture, a dot while a piece of it is new, sparkles while chosen.
class TreasureGiftCell : public BaseItem {
 public:
  void SetData(Ref<TreasureGift_Base> data, Ref<TreasureGiftView> view);

 private:
  void onClickHandle();
  void ShowSelected(bool selected);

  Injected<IItemDataModule> _module;
  Ref<TreasureGiftView> _view;
  Ref<TreasureGift_Base> _data;
};

// A piece of the chosen treasure; a new one unlocks before the player's eyes.
class TreasureGiftItem : public BaseItem {
 public:
  // Whether the piece is new.
  bool SetData(int itemId, Ref<TreasureGiftView> view);
  bool IsUnlick() const { return _isUnlock; }

 private:
  Task<> PlayUnlock();

  Injected<IItemDataModule> _module;
  Ref<TreasureGiftView> _view;
  Ref<Item_items> _itemConfig;
  bool _isUnlock = false;
};

// The piece just received: what it is and what it does.
class TreasureRewardPopUp : public BasePopup {
 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;

 private:
  int _itemid = 0;
};

}  // namespace thornvale
