#pragma once

#include <string>
#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"
#include "world/regions/unlock_util.h"

namespace thornvale {

class IBuildingCardSlot;
class IBuildingCardSlotContainer;
class IManualGuide;

// One card slot of the popup: locked, empty or with its hero's icon.
class BuildingSmallCardSlotItem : public BaseItem {
 public:
  void SetData(const Ref<IBuildingCardSlot>& buildingCardSlot, bool isinit);
  void RegisterCallBack(Callback<void(int)> clickCallBack) {
    _clickCallBack = std::move(clickCallBack);
  }
  void OnBtnClicked();
  void PlayPartical(bool isPlay);
  void RefreshGray();
  void Dispose();
  const Ref<IBuildingCardSlot>& BuildingCardSlot() const { return _buildingCardSlot; }

 private:
  Callback<void(int)> _clickCallBack;
  Ref<IBuildingCardSlot> _buildingCardSlot;
};

// One of the owner's extra drops: the item, how many the player has, and its chance.
class BuildingExtraDropItem : public BaseItem {
 public:
  void SetData(const std::string& buildingSid, int itemId, int originPercentage);
  void RefreshCount();
  int itemId() const { return _itemId; }

 private:
  std::string _buildingSid;
  int _itemId = 0;
  int _originPercentage = 0;
};

// The card slots of one owner, the farm or a factory, and the extra drops that its first slot's
// hero finds. A tap on a slot chooses the hero.
class BuildingCardSlotView : public BasePopup {
 public:
  static constexpr char BuildingSmallCardSlotPath[] =
      "Prefab/UI/BuildingCardSlotView/BuildingSmallCardSlotItem";
  static constexpr char BuildingExtraDropItemPath[] =
      "Prefab/UI/BuildingCardSlotView/BuildingExtraDropItem";

  // When set, the next popup that builds a slot cell taps its first cell at once.
  static inline bool isAutoOpenCardSlotView = false;
  // Whether the card slots behind the unlock are open. While they are not, a hero sent here to
  // work is told when they open, and no later popup taps a slot for it.
  static bool SlotsAreOpen(UnlockUtil::Id unlock);

  // The heroes in the owner's slots together with the idle farm workers.
  int GetCardSlotCount() const;
  void GuideMaskTip();
  const Ref<IBuildingCardSlotContainer>& Container() const { return _buildingCardSlotContainer; }
  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void CreateSmallCardSlot();
  void CreateExtraDropItem();
  void OnSmallCardSlotClicked(int index);
  void RefreshCardSlotStatus(const std::string& buildingSid, int buildingCid, int index);
  void RefreshPartical(int cardIndex, bool isShowEffect);
  void RefreshExtraDrop();
  void RefreshExtraCount();
  void OnSlotReply(const std::string& buildingSid, int buildingCid, int index, bool inserted);

  Handle<Node> _rightCardRootTran;
  Handle<Node> _rightUpRoot;
  std::string _buildingSid;
  Ref<IBuildingCardSlotContainer> _buildingCardSlotContainer;
  std::vector<Handle<BuildingSmallCardSlotItem>> _smallCardSlotItems;
  std::vector<Handle<BuildingExtraDropItem>> _buildingExtraDropItems;
  Ref<IManualGuide> _manualGuide;
};

}  // namespace thornvale
