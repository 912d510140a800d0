#pragma once

#include "ui/base_item.h"
#include "ui/base_ui_view.h"

namespace engine {
class Tween;
}

namespace thornvale {

class GenieWishFly;
class GenieWishItem;

// What the flying gifts of a genie wish view need of it: idle icons, the places they start from
// and end at, and the cell of each gift.
class IGenieWishFlyPool {
 public:
  virtual ~IGenieWishFlyPool() = default;
  // An idle icon, or a new one; none when its template cannot be loaded.
  virtual Handle<GenieWishFly> Dequeue() = 0;
  virtual void Enqueue(Handle<GenieWishFly> fly) = 0;
  virtual Handle<Node> GetOrigin() const = 0;
  virtual Handle<Node> GetTarget() const = 0;
  // The first shown cell of the item, or none.
  virtual Handle<GenieWishItem> GetItem(int itemId) const = 0;
};

// A gift of the genie's grid: its icon and how many of it wait, counting one step at a time toward
// a new count and pulsing when a gift lands on it.
class GenieWishItem : public BaseItem {
 public:
  static constexpr double interval = 0.05;

  void Init(int itemId, bool first);
  void Refresh(int count);
  int itemId() const { return _itemId; }
  int itemCount() const { return _itemCount; }
  bool IsReceivable() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Bind();
  void ShowCount();

  Handle<Image> _iconImg;
  Handle<Text> _countTxt;
  int _itemId = 0;
  int _itemCount = 0;
  int _nextCount = 0;
  double lastTime = 0;
  Ref<engine::Tween> _tween;
};

// A gift on its way: after a wish it drops from the genie, hops, waits and curves into its cell,
// which then counts to the new number; when collecting it flies from its cell away, and the cell
// empties.
class GenieWishFly : public BaseItem {
 public:
  Vec3 dropOffset{-100, -100, 0};
  float dropDuration = 0.3f;
  Vec3 jumpOffset{50, 100, 0};
  int jumpNum = 2;
  float jumpPower = 0.3f;
  float jumpDuration = 0.5f;
  float jumpInterval = 0.2f;
  float moveDuration = 0.5f;

  void Fields(auto& visit) {
    visit("dropOffset", dropOffset);
    visit("dropDuration", dropDuration);
    visit("jumpOffset", jumpOffset);
    visit("jumpNum", jumpNum);
    visit("jumpPower", jumpPower);
    visit("jumpDuration", jumpDuration);
    visit("jumpInterval", jumpInterval);
    visit("moveDuration", moveDuration);
  }

  // The pool is the view that holds the grid. From the genie into the item's cell, which then
  // shows `count`.
  void Init(Ref<BaseUIView> pool, int itemId, int count, Vec3 offset);
  // From a cell to the collection point; the cell then empties.
  void Init(Ref<BaseUIView> pool, Handle<GenieWishItem> item);
  void Recycle();

 private:
  IGenieWishFlyPool* Pool() const;
  bool Begin(Handle<GenieWishItem> item, Handle<Node> origin, Handle<Node> target, int count);
  std::vector<Vec3> Path() const;
  Vec3 Units(Vec3 offset) const;
  void Land();

  Handle<Image> _iconImg;
  Ref<BaseUIView> _pool;
  Handle<GenieWishItem> _item;
  int _itemCount = 0;
  Handle<Node> _origin;
  Handle<Node> _target;
  Ref<engine::Tween> _sequence;
};

}  // namespace thornvale
