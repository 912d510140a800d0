#pragma once

#include <optional>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/node.h"
#include "engine/widgets/alignment.h"

namespace engine {

// Indices of a Vec2.
inline constexpr int kAxisX = 0;
inline constexpr int kAxisY = 1;

// A component whose content has a natural size. The height is asked after the width is settled.
class Measurable {
 public:
  virtual ~Measurable() = default;
  virtual float PreferredLength(int axis) = 0;
};

ENGINE_ENUM(Fit, none, width, height, both);

// How its node is sized, by its content and by the layout group above it. A node without one keeps
// its size and is only placed.
class LayoutItem : public Component {
 public:
  // The axes on which the node is as large as its content. Unless given, those on which it has no
  // size when it is first laid out.
  std::optional<Fit> fit;
  Vec2 minSize{0, 0};
  // Of a fitted width. 0 is no limit; below 0, that much less than the parent's width.
  float maxWidth = 0;
  float grow = 0;       // Its share of the room left in a row or column.
  bool wide = false;    // As wide as its column.
  bool tall = false;    // As tall as its row.
  bool spread = false;  // As wide or as tall as that, where it has no size of its own.
  // Whether the group above leaves it alone. Within a template that is so for what has an `anchor`
  // or a `pos`; unless given, LayoutGroup::adopts decides.
  std::optional<bool> free;
  // How much longer than it asks to be the row or column above made it.
  Vec2 grownBy{0, 0};

  void Fields(auto& visit) {
    visit("fit", fit);
    visit("minSize", minSize);
    visit("maxWidth", maxWidth);
    visit("grow", grow);
    visit("wide", wide);
    visit("tall", tall);
    visit("spread", spread);
    visit("free", free);
  }

  bool Fits(int axis) const;
  // Decides `fit` for good, before a layout gives the node a size.
  void Settle();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;
};

// Places its node's active children, anchoring them at its top left. It does so before the next
// picture whenever they change; after changing a field, call MarkLayoutDirty.
class LayoutGroup : public Component, public Measurable {
 public:
  Padding padding;
  Alignment align;
  // Whether children from elsewhere join in. A button must not make room for a red dot put on it.
  bool adopts = true;

  void Fields(auto& visit) {
    visit("padding", padding);
    visit("align", align);
    visit("adopts", adopts);
  }

  std::vector<Handle<Node>> Members() const;
  virtual void Arrange(int axis) = 0;

 protected:
  // Where a span of that length starts, from the left or the top, when it is aligned.
  float AlignedStart(int axis, float length) const;
  float Room(int axis) const;

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override;
  void OnChildrenChanged() override;
};

ENGINE_ENUM(LayoutDirection, row, column);

// A row from the left or a column from the top. Where a row is too short, the members that are
// fitted to their content give way.
class LinearLayout : public LayoutGroup {
 public:
  LayoutDirection direction = LayoutDirection::row;
  float gap = 0;
  bool reverse = false;

  void Fields(auto& visit) {
    LayoutGroup::Fields(visit);
    visit("direction", direction);
    visit("gap", gap);
    visit("reverse", reverse);
  }

  int MainAxis() const { return direction == LayoutDirection::row ? kAxisX : kAxisY; }
  float PreferredLength(int axis) override;
  void Arrange(int axis) override;

 private:
  void ArrangeAlong(int axis, std::vector<Handle<Node>> members);
  void ArrangeAcross(int axis, const std::vector<Handle<Node>>& members);
};

// Equal cells, filled row by row.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{0, 0};  // Zero takes the size of the first member.
  Vec2 gap{0, 0};
  int columns = 0;  // 0 is as many as fit, or as `rows` needs.
  int rows = 0;
  bool keepColumns = false;  // Too few members for one row still start at the first column.

  void Fields(auto& visit) {
    LayoutGroup::Fields(visit);
    visit("cellSize", cellSize);
    visit("gap", gap);
    visit("columns", columns);
    visit("rows", rows);
    visit("keepColumns", keepColumns);
  }

  float PreferredLength(int axis) override;
  void Arrange(int axis) override;

 private:
  struct Shape {
    Vec2 cell;
    int columns;
    Vec2 size;
  };
  Shape ShapeOf(const std::vector<Handle<Node>>& members) const;
};

// Has the layout that `node` takes part in made again before the next picture.
void MarkLayoutDirty(Handle<Node> node);
// Makes that layout, and all below `node`, at once.
void RebuildLayout(Handle<Node> node);
// Makes every layout that is marked; the frame loop calls it.
void RebuildDirtyLayouts();
// The natural size of the node's text or group; its own size when it has neither.
float PreferredLength(Handle<Node> node, int axis);

}  // namespace engine
