#pragma once

#include <optional>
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
  // The foods the player holds that the panel lists, in its order.
  static std::vector<Ref<ItemData>> FoodsToShow();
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
  // Where the food may stand beside the elf, on the canvas: the elf's middle, the body's place on
  // its right and on its left, the body's size and the elf's ask, while one shows.
  struct Sides {
    float own;
    float right;
    float left;
    Vec2 size;
    std::optional<Rect> ask;
  };
  void Follow();
  std::vector<float> Lifts(const Sides& sides, float beside) const;
  float WithinTheScreen(float y, float height) const;
  std::optional<float> SideAt(const Sides& sides, float y) const;
  Rect OnCanvas(const Rect& world) const;
  std::optional<Rect> AskOnCanvas() const;
  Room RoomBeside(float elf, float bottom, float top) const;
  void OnItemsChanged();
  Ref<ItemData> SelectedItem() const;

  Handle<ElfFeedScrollerView> _grid;
  Handle<OpenedAt> _openedAt;
  Handle<Node> _targetTran;
  int _farmElfInstanceId = 0;
  Vec3 _offset = DEFAULT_OFFSET;
  // How far the food hangs above or below its place beside the elf, to keep clear of the ask.
  float _lift = 0;
  std::vector<Ref<ItemData>> _allCanUseItem;
};

}  // namespace thornvale
