#pragma once

#include <vector>

#include "ui/layer_bases.h"

namespace thornvale {

class ElfFeedScrollerView;
class ItemData;
class OpenedAt;

// The popup beside a farm elf that feeds it one food which gives vigor. Opened with an
// ElfFeedTarget.
class ElfFeedView : public BasePopup {
 public:
  static constexpr Vec3 DEFAULT_OFFSET{3, 1, 0};
  // The room kept between the food and the screen's left and right edges.
  static constexpr float kEdgeMargin = 24;
  // The room that the food leaves beside the elf's middle, and beside a button of the HUD.
  static constexpr float kElfRoom = 16;
  static constexpr float kHudGap = 8;

  // True when there is something to eat.
  bool UpdateAllItem();
  static bool CheckCanShowThisItem(int id);
  // The elf that it feeds.
  Handle<Node> Target() const { return _targetTran; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;
  bool OnBgClick() override;

 private:
  void OnGridClicked(int index, Vec2 position, int itemId);
  Task<> OnFeedBtnClicked();
  // The food's room left and right of the elf, at that height of the canvas.
  struct Room {
    float left;
    float right;
  };
  void Follow();
  Room RoomBeside(float elf, float bottom, float top) const;
  void OnItemsChanged();
  Ref<ItemData> SelectedItem() const;

  Handle<ElfFeedScrollerView> _grid;
  Handle<OpenedAt> _openedAt;
  Handle<Node> _targetTran;
  int _farmElfInstanceId = 0;
  Vec3 _offset = DEFAULT_OFFSET;
  std::vector<Ref<ItemData>> _allCanUseItem;
};

}  // namespace thornvale
