/*
 * Sizes and places nodes by the groups and items on them. MarkLayoutDirty climbs to the nearest
 * node that no group places and queues it; RebuildDirtyLayouts later passes the queued roots to
 * Build, while RebuildLayout builds at once. Build settles a tree's widths before its heights,
 * since the height of content may depend on its width. On each axis the wanted lengths are
 * gathered upwards through PreferredLength, then Arrange hands the final lengths down.
 */
#include "engine/widgets/layout.h"

#include <algorithm>
#include <utility>

#include "engine/base/run_local.h"

namespace engine {
namespace {

// Sizing one tree can resize another that is anchored to it; this bounds the chain.
constexpr int kMaxPasses = 16;
// Slack for rounding: a row that is short by less does not shrink its members, and a grid whose
// cells just fill its width does not lose a column.
constexpr float kHair = 0.01f;
// The least part of its length that a member keeps when it gives way.
constexpr float kLeastYield = 0.3f;

// The roots that wait for a pass, and the one being built, whose own changes must not queue it
// again.
struct LayoutQueue {
  std::vector<Handle<Node>> dirty;
  Handle<Node> building;
};
RunLocal<LayoutQueue> queue;

template <class T>
T* EnabledOn(const Node& node) {
  T* component = node.Get<T>().get();
  return component && component->Enabled() ? component : nullptr;
}

// An enabled item with `free` set decides alone, otherwise `adopts` does. Inactive children and
// those without a rectangle stay out either way.
bool IsMember(const Node& node, const LayoutGroup& group) {
  const LayoutItem* item = EnabledOn<LayoutItem>(node);
  return node.ActiveSelf() && node.HasRect() && (item && item->free ? !*item->free : group.adopts);
}

bool IsFitted(const Node& node, int axis) {
  const LayoutItem* item = EnabledOn<LayoutItem>(node);
  return item && item->Fits(axis);
}

bool IsPlacedByParent(const Node& node) {
  const LayoutGroup* group = node.RawParent() ? EnabledOn<LayoutGroup>(*node.RawParent()) : nullptr;
  return group && IsMember(node, *group);
}

Handle<Node> LayoutRootOf(Handle<Node> node) {
  while (IsPlacedByParent(*node)) node = node->Parent();
  return node;
}

// The length that a node asks for.
float WantedLength(Handle<Node> node, int axis) {
  const LayoutItem* item = EnabledOn<LayoutItem>(*node);
  if (!item || !item->Fits(axis)) return node->Size()[axis];
  // What only spreads has no size to ask for, however large it was made before.
  const bool empty = item->spread && item->fit && !node->Get<Measurable>();
  const float length = std::max(empty ? 0 : PreferredLength(node, axis), item->minSize[axis]);
  if (axis != kAxisX || item->maxWidth == 0) return length;
  // With a maxWidth of -40 under a parent 300 wide the cap is 260: content of 350 gets 260,
  // content of 200 keeps 200. minSize wins over the cap.
  const float around = item->maxWidth < 0 && node->Parent() ? node->Parent()->Size().x : 0;
  return std::min(length, std::max(around + item->maxWidth, item->minSize.x));
}

// The length that a member of a row or column asks for along it: what the row's spare room added
// is not asked for again, or it would keep that room from a member that comes back.
float LengthAlong(Handle<Node> member, int axis) {
  const LayoutItem* item = EnabledOn<LayoutItem>(*member);
  // A member of 100 that the row stretched to 150 has a grownBy of 50, and so asks for 100 again.
  const float grown = item && !item->Fits(axis) ? item->grownBy[axis] : 0;
  return WantedLength(member, axis) - grown;
}

void SetLength(Node& node, int axis, float length) {
  Vec2 size = node.Size();
  if (size[axis] == length) return;
  // Settle has to come before the new size: while `fit` is unset, Fits knows a fitted axis by its
  // zero size.
  if (const Handle<LayoutItem> item = node.Get<LayoutItem>()) item->Settle();
  size[axis] = length;
  node.SetSize(size);
}

// `start` counts from the parent's left or top.
void Place(Node& node, int axis, float start, float length) {
  constexpr Vec2 kTopLeft(0, 1);
  if (node.AnchorMin() != kTopLeft || node.AnchorMax() != kTopLeft) {
    if (const Handle<LayoutItem> item = node.Get<LayoutItem>()) item->Settle();
    const Vec2 size = node.Size();
    node.SetAnchors(kTopLeft, kTopLeft);
    node.SetSize(size);
  }
  SetLength(node, axis, length);
  Vec2 position = node.AnchoredPosition();
  // Heights count upwards, so a distance from the top turns negative. With start 10, length 40 and
  // a centred pivot, x becomes 30 and y -30.
  position[axis] =
      axis == kAxisX ? start + length * node.Pivot().x : -start - length * (1 - node.Pivot().y);
  node.SetAnchoredPosition(position);
}

void ArrangeTree(const Node& node, int axis) {
  LayoutGroup* group = EnabledOn<LayoutGroup>(node);
  if (!group) return;
  // The group goes first, as its members need their own length before they can share it out among
  // their children.
  group->Arrange(axis);
  for (const Handle<Node>& member : group->Members()) {
    if (member) ArrangeTree(*member, axis);
  }
}

void Build(Handle<Node> root) {
  const Handle<Node> outer = std::exchange(queue->building, root);
  std::erase(queue->dirty, root);
  for (int axis : {kAxisX, kAxisY}) {
    if (IsFitted(*root, axis)) SetLength(*root, axis, WantedLength(root, axis));
    ArrangeTree(*root, axis);
  }
  queue->building = outer;
}

bool HasLayout(const Node& node) {
  return EnabledOn<LayoutGroup>(node) || IsFitted(node, kAxisX) || IsFitted(node, kAxisY);
}

void BuildAllBelow(const Node& node) {
  for (const Handle<Node>& child : node.Children()) {
    if (!child || !child->ActiveSelf()) continue;
    if (HasLayout(*child) && !IsPlacedByParent(*child)) Build(child);
    BuildAllBelow(*child);
  }
}

// Three members with a gap of 10 have 20 between them. The test keeps a count of 0 from wrapping
// around, as size_t is unsigned.
float GapsBetween(size_t count, float gap) { return count > 1 ? gap * (count - 1) : 0; }

}  // namespace

void MarkLayoutDirty(Handle<Node> node) {
  if (!node) return;
  const Handle<Node> root = LayoutRootOf(node);
  // What a build changes in its own tree ends here, or it would ask for itself again. Another root
  // is queued even during a build.
  if (root == queue->building || !HasLayout(*root)) return;
  if (std::ranges::find(queue->dirty, root) == queue->dirty.end()) queue->dirty.push_back(root);
}

void RebuildLayout(Handle<Node> node) {
  if (!node) return;
  Build(LayoutRootOf(node));
  BuildAllBelow(*node);
}

void RebuildDirtyLayouts() {
  for (int pass = 0; pass < kMaxPasses && !queue->dirty.empty(); ++pass) {
    // The queue is emptied before the builds, so what they mark waits for the next pass, or after
    // the last one for the next call. The root is looked up anew, since the node may have come
    // under another group since it was marked.
    for (const Handle<Node>& node : std::exchange(queue->dirty, {})) {
      if (node && node->ActiveInTree()) Build(LayoutRootOf(node));
    }
  }
}

float PreferredLength(Handle<Node> node, int axis) {
  if (LayoutGroup* group = EnabledOn<LayoutGroup>(*node)) return group->PreferredLength(axis);
  const Handle<Measurable> content = node->Get<Measurable>();
  // A group is Measurable even when disabled, so its node is singled out here and answers with its
  // own size.
  return content && !node->Get<LayoutGroup>() ? content->PreferredLength(axis) : node->Size()[axis];
}

bool LayoutItem::Fits(int axis) const {
  if (fit) return fit == Fit::both || fit == (axis == kAxisX ? Fit::width : Fit::height);
  const Node& node = *GetNode();
  return node.SizeDelta()[axis] == 0 && node.AnchorMin()[axis] == node.AnchorMax()[axis];
}

void LayoutItem::Settle() {
  // Both axes are read before `fit` is written, because writing it changes what Fits answers.
  const bool width = Fits(kAxisX), height = Fits(kAxisY);
  fit = width ? (height ? Fit::both : Fit::width) : (height ? Fit::height : Fit::none);
}

void LayoutItem::OnEnable() { MarkLayoutDirty(GetNode()); }
// Starts from the parent, since a node that is inactive or whose `free` no longer counts may not
// lead up to its group.
void LayoutItem::OnDisable() { MarkLayoutDirty(GetNode()->Parent()); }
void LayoutItem::OnRectChanged() { MarkLayoutDirty(GetNode()); }

std::vector<Handle<Node>> LayoutGroup::Members() const {
  std::vector<Handle<Node>> members;
  for (Node* child : GetNode()->RawChildren()) {
    if (IsMember(*child, *this)) members.push_back(child);
  }
  return members;
}

float LayoutGroup::Room(int axis) const { return GetNode()->Size()[axis] - padding.Total()[axis]; }

float LayoutGroup::AlignedStart(int axis, float length) const {
  // In a room of 200 a span of 120 leaves 80; centred, it starts 40 after the padding. An align.y
  // of 1 is the top, hence the inversion. A span that is too long has a negative spare and sticks
  // out in the same proportion.
  const float spare = Room(axis) - length;
  return axis == kAxisX ? padding.left + spare * align.x : padding.top + spare * (1 - align.y);
}

void LayoutGroup::OnAttach() { GetNode()->MakeRect(); }
void LayoutGroup::OnEnable() { MarkLayoutDirty(GetNode()); }
void LayoutGroup::OnDisable() { MarkLayoutDirty(GetNode()); }
void LayoutGroup::OnRectChanged() { MarkLayoutDirty(GetNode()); }
void LayoutGroup::OnChildrenChanged() { MarkLayoutDirty(GetNode()); }

float LinearLayout::PreferredLength(int axis) {
  const std::vector<Handle<Node>> members = Members();
  const bool along = axis == MainAxis();
  float length = along ? GapsBetween(members.size(), gap) : 0;
  for (const Handle<Node>& member : members) {
    const float wanted = along ? LengthAlong(member, axis) : WantedLength(member, axis);
    length = along ? length + wanted : std::max(length, wanted);
  }
  return length + padding.Total()[axis];
}

void LinearLayout::Arrange(int axis) {
  if (axis == MainAxis()) {
    ArrangeAlong(axis, Members());
  } else {
    ArrangeAcross(axis, Members());
  }
}

void LinearLayout::ArrangeAlong(int axis, std::vector<Handle<Node>> members) {
  if (reverse) std::ranges::reverse(members);
  struct Span {
    float length = 0, grow = 0;
    bool yields = false;
  };
  std::vector<Span> spans;
  std::vector<float> asked;
  float spare = Room(axis) - GapsBetween(members.size(), gap), growth = 0, yielding = 0;
  // A group that is only as large as its content has no room to give away. Growing members then
  // count with what they ask for, not with minSize.
  const bool hugs = IsFitted(*GetNode(), axis) &&
                    Room(axis) + padding.Total()[axis] <= PreferredLength(axis) + kHair;
  for (const Handle<Node>& member : members) {
    const LayoutItem* item = EnabledOn<LayoutItem>(*member);
    Span& span = spans.emplace_back();
    span.grow = item && !hugs ? item->grow : 0;
    asked.push_back(LengthAlong(member, axis));
    span.length = span.grow > 0 ? item->minSize[axis] : asked.back();
    span.yields = span.grow <= 0 && IsFitted(*member, axis) &&
                  (axis == kAxisX || !member->Get<LayoutGroup>());
    spare -= span.length;
    growth += span.grow;
    if (span.yields) yielding += span.length;
  }

  float total = GapsBetween(members.size(), gap);
  for (Span& span : spans) {
    if (spare > 0 && span.grow > 0) span.length += spare * span.grow / growth;
    // When 50 is lacking and members of 60 and 90 yield, both keep 1 - 50 / 150 of their length:
    // 40 and 60. Where kLeastYield ends the shrinking, the row stays longer than its room.
    if (spare < -kHair && span.yields && yielding > 0) {
      span.length *= std::max(kLeastYield, 1 + spare / yielding);
    }
    total += span.length;
  }
  float start = AlignedStart(axis, total);
  // A growing member that asks for 100 but gets 60 is noted with -40, so LengthAlong still comes
  // to 100 next time.
  for (size_t i = 0; i < members.size(); ++i) {
    if (LayoutItem* item = EnabledOn<LayoutItem>(*members[i]); item && !item->Fits(axis))
      item->grownBy[axis] = spans[i].length - asked[i];
    Place(*members[i], axis, start, spans[i].length);
    start += spans[i].length + gap;
  }
}

void LinearLayout::ArrangeAcross(int axis, const std::vector<Handle<Node>>& members) {
  for (const Handle<Node>& member : members) {
    const LayoutItem* item = EnabledOn<LayoutItem>(*member);
    float length = WantedLength(member, axis);
    // A member that is not fitted keeps its length even beyond the room, unless `wide` or `tall`
    // applies.
    if (IsFitted(*member, axis)) length = item->spread ? Room(axis) : std::min(length, Room(axis));
    if (item && (axis == kAxisX ? item->wide : item->tall)) length = Room(axis);
    Place(*member, axis, AlignedStart(axis, length), length);
  }
}

GridLayout::Shape GridLayout::ShapeOf(const std::vector<Handle<Node>>& members) const {
  const int count = static_cast<int>(members.size());
  if (count == 0) return {cellSize, 1, {0, 0}};
  const Vec2 cell = cellSize == Vec2(0) ? members.front()->Size() : cellSize;
  int across = columns;
  if (across <= 0 && rows > 0) across = (count + rows - 1) / rows;
  // In a room of 320, cells of 100 with a gap of 10 make 330 / 110 = 3 columns; a gap is added
  // because none follows the last cell.
  if (across <= 0) across = FloorToInt((Room(kAxisX) + gap.x + kHair) / (cell.x + gap.x));
  across = std::max(across, 1);
  // Rounded up, 7 members in 3 columns take 3 rows. Without keepColumns, 2 members count as 2
  // columns, so only those are aligned.
  const Vec2 cells(keepColumns ? across : std::min(across, count), (count + across - 1) / across);
  return {cell, across, cells * (cell + gap) - gap};
}

float GridLayout::PreferredLength(int axis) {
  return ShapeOf(Members()).size[axis] + padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
  const std::vector<Handle<Node>> members = Members();
  const Shape shape = ShapeOf(members);
  const float start = AlignedStart(axis, shape.size[axis]);
  for (size_t i = 0; i < members.size(); ++i) {
    // With 3 columns, the member at index 4 lands in column 1 of row 1.
    const size_t slot = axis == kAxisX ? i % shape.columns : i / shape.columns;
    Place(*members[i], axis, start + slot * (shape.cell + gap)[axis], shape.cell[axis]);
  }
}

}  // namespace engine
