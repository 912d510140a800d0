#pragma once

#include <string>

#include "tables/fwd.h"
#include "ui/base_item.h"

namespace engine {
struct PointerEvent;
}

namespace thornvale {

class FactoryBuildData;
class PlantView2RightItem;

// What a recipe cell shows and whom it tells of the pointer.
class ItemDataPlantView2 : public RefCounted {
 public:
  using Handler = Callback<void(PointerEvent&, Handle<PlantView2RightItem>)>;

  // Locked by the player's level, the building's level or the recipe's task.
  bool IsLock() const;

  std::string Message;
  std::string Icon;
  int Count = 0;
  Ref<Goods_goods> Data;
  Ref<FactoryBuildData> FactoryData;
  Handler EventDown, EventTap, EventClick, EventLongPress, EventBeginDrag, EventDrag, EventEndDrag;
};

// One recipe of the production view's page.
class PlantView2RightItem : public BaseItem {
 public:
  void UpdateContent(const Ref<ItemDataPlantView2>& itemData);
  bool isLock() const;
  void SetLock(bool locked);
  void SetCount(int count);
  void SetNeedLevel(int level);
  // The mark of a recipe whose materials are all at hand.
  void SetRed();
  void PlayEffect4Click(bool isActive);
  void UnlockEffect();
  Handle<Node> GetIcon() const { return Find("ImageIcon"); }
  const Ref<Goods_goods>& Data() const { return data; }
  const Ref<ItemDataPlantView2>& ItemData() const { return _itemData; }

  Ref<Goods_goods> data;
  Ref<FactoryBuildData> FactoryData;
  int buildingCid = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void InitButton();
  void Raise(const ItemDataPlantView2::Handler& handler, PointerEvent& event);
  void RaiseClick();

  Ref<ItemDataPlantView2> _itemData;
  bool hasInit = false;
  int _guideTimer = 0;
};

}  // namespace thornvale
