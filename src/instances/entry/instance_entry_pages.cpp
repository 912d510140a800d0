// The entry view's pages: one row of cells per layer, side by side on a strip that scrolls to the
// selected layer, with page buttons, swipes, the tab strip's arrows and the cells' slide-in.
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "guide/arrow_helper.h"
#include "instances/entry/instance_entry_item.h"
#include "instances/entry/instance_entry_toggle.h"
#include "instances/entry/instance_entry_view.h"
#include "instances/table_extension.h"
#include "tables/Instance.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// ItemPathAt picks among these: the first slot has a prefab of its own and the later slots
// alternate between the other two.
constexpr char kItemPaths[3][64] = {"Prefab/UI/TimeLimitDuplicateShow/InstanceEntryItem",
                                    "Prefab/UI/TimeLimitDuplicateShow/InstanceEntryItem2",
                                    "Prefab/UI/TimeLimitDuplicateShow/InstanceEntryItem3"};
// One entry per slot index. DestinationX reads the last entry for slots past the tenth.
constexpr float kDestinationX[10] = {0,       -206.6f, -218.4f, -132.7f, -153.5f,
                                     -114.5f, -142.9f, -110.4f, -142.9f, -110.4f};
// DestinationX scales around these points, the first for even slot indexes and the second for odd
// ones.
constexpr float kEvenBase = 142.9f;
constexpr float kOddBase = 110.4f;
// A lone card stands larger than a row of several. Our card, from the ribbon above it to the words
// under its pin that tell the player is there, fills the page at 0.93 times its size, a little
// above the middle: the 430 lower and 1.55 times larger that suit a flatter card would push ours
// out through the page's lower edge, and the words with it.
constexpr float kRowY[10] = {21, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// This table and the other per-row tables are indexed by the number of cells shown less one, held
// within 0 to 9 by LayOutRow. All of them need ten entries.
constexpr float kRowScale[10] = {0.93f, 0.9f, 0.9f, 0.9f, 0.9f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
constexpr float kSignScale[10] = {0.625f, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr float kSpacing[10] = {0, 200, 200, 150, 100, 50, 0, 0, 0, 0};
constexpr float kPageSeconds = 0.5f;
constexpr float kStripSeconds = 0.3f;
constexpr float kGuideDelay = 2;
constexpr int kArrowsFrom = 5;
constexpr char kView[] = "InstanceEntryView";

// Slots 0, 1, 2, 3, 4 take prefabs 0, 1, 2, 1, 2. A cell stays in its slot when reused, so its
// prefab always matches the slot's parity.
const char* ItemPathAt(size_t index) {
  if (index == 0) return kItemPaths[0];
  return index % 2 == 1 ? kItemPaths[1] : kItemPaths[2];
}

// Scales the distance from the base point, not the raw x. A factor of 1 gives the table value
// back; at 1.2, slot 3 gives (-132.7 + 110.4) * 1.2 - 110.4 = -137.16. Slots 6 to 9 sit on their
// base and don't move with the factor.
float DestinationX(size_t index, float factor) {
  const float base = index % 2 == 0 ? kEvenBase : kOddBase;
  return (kDestinationX[std::min<size_t>(index, 9)] + base) * factor - base;
}

}  // namespace

// Takes the strip back to its state before any page was made. The cells are disabled first, while
// their nodes still exist, and the template is spared because the next pages are cloned from it.
void InstanceEntryView::ClearPages() {
  for (DuplicateRootData& page : _duplicateRootDataList) {
    for (const auto& item : page.items) {
      if (item) item->OnDisable();
    }
  }
  _duplicateRootDataList.clear();
  if (DuplicateRootParent) {
    // Works on a copy of the child list, since destroying nodes changes the list itself.
    const std::vector<Handle<Node>> children = DuplicateRootParent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (*child != _duplicateRootTemplate) (*child)->Destroy();
    }
    // Puts back only x, the axis that paging moves. MeasurePages takes the same original x as the
    // strip's starting point, so the two must agree.
    const Vec3 at = DuplicateRootParent->LocalPosition();
    DuplicateRootParent->SetLocalPosition({_duplicateRootOriginalX, at.y, at.z});
  }
  _duplicateRootInited = false;
}

// Keeps the pages, with their cells, while the layers are the same ones in the same order; any
// difference rebuilds them all. An empty layer list never counts as the same, so it clears the
// strip.
void InstanceEntryView::EnsureAllDuplicateRootsCreated() {
  const std::vector<Ref<InstanceEntryLayer>> layers = GetAllLayersInOrder();
  const bool same =
      !layers.empty() && layers.size() == _duplicateRootDataList.size() &&
      std::ranges::equal(layers, _duplicateRootDataList, {}, {}, &DuplicateRootData::layer);
  if (same || !DuplicateRootParent || !_duplicateRootTemplate) return;
  ClearPages();
  for (size_t index = 0; index < layers.size(); ++index) {
    const Handle<Node> page = Instantiate(_duplicateRootTemplate, DuplicateRootParent);
    page->name =
        Format("DuplicateRoot_{0}_{1}_{2}", index, layers[index]->type, layers[index]->SpecialType);
    page->SetActive(true);
    DuplicateRootData data{
        .root = page->FindDeep("DuplicateRoot1GoParent"), .rootGo = page, .layer = layers[index]};
    // Whatever the template holds inside its slots is removed, so that ItemAt puts its cell into
    // an empty one. A page without this node gets no slots, and SpawnItemsForLayer skips it.
    if (data.root) {
      for (const Handle<Node>& slot : data.root->Children()) {
        for (const Handle<Node>& inner : slot->Children()) inner->Destroy();
        data.children.push_back(slot);
      }
    }
    _duplicateRootDataList.push_back(std::move(data));
  }
  _duplicateRootInited = false;
}

// A selected tab wins over a requested island, and that over the default layer. The lookup by
// island gives null when no layer holds it, which SpawnEntities must handle.
Ref<InstanceEntryLayer> InstanceEntryView::ChooseSnapLayer() {
  if (_snapEntryToggle) return _snapEntryToggle->layer();
  if (_snapInstanceId != 0) return _allInstanceParams.GetLayer(_snapInstanceId);
  return _allInstanceParams.GetLayer();
}

// Fills and shows the chosen layer's page. The order matters: _snapLayer is set before the cells
// are filled, because filling compares against it, and the cells exist before the scroll, because
// the scroll copies the page's cell list.
void InstanceEntryView::SpawnEntities() {
  for (DuplicateRootData& page : _duplicateRootDataList) {
    if (page.root) page.root->SetLocalScale(Vec3(1));
    for (const auto& item : page.items) {
      if (item) item->GetNode()->SetLocalScale(Vec3(1));
    }
  }
  _snapLayer = ChooseSnapLayer();
  if (!_snapLayer || _snapLayer->empty()) {
    for (DuplicateRootData& page : _duplicateRootDataList) {
      for (const Handle<Node>& slot : page.children) slot->SetActive(false);
    }
    Log::Debug("InstanceEntryView has no layer to show for {0}", _snapInstanceId);
    // Forgets an island that led to no layer, so that the next call falls through to the default
    // layer instead of failing again.
    if (!_snapEntryToggle && _snapInstanceId != 0) _snapInstanceId = 0;
    return;
  }
  ShowTitleOf(_snapLayer->front()->Data());
  EnsureAllDuplicateRootsCreated();
  for (DuplicateRootData& page : _duplicateRootDataList) {
    // Every layer has a page, but only the chosen one gets cells here. _isFirstSpawn is read now
    // because ScrollToRootIndex clears it just below.
    if (page.layer == _snapLayer) SpawnItemsForLayer(page, _isFirstSpawn);
  }
  if (const int index = FindRootIndexByLayer(_snapLayer); index != -1)
    ScrollToRootIndex(index, false);
  // Covers the case where no page matched and the scroll, which would have measured, did not run.
  if (!_duplicateRootInited) MeasurePages();
  // Comes after the scroll, since the buttons depend on the _curIndex it sets.
  UpdateTypeChangeButtons();
}

// An empty title hides the text node, whereas an empty background name leaves the previous picture
// in place.
void InstanceEntryView::ShowTitleOf(const Instance_Data& row) {
  SelfSetActive(_titleText, !row.EntranceTitle.empty());
  if (!row.EntranceTitle.empty())
    SetIfThere(_titleText ? _titleText->Get<Text>() : nullptr, Game::Localize(row.EntranceTitle));
  if (!row.BgImage.empty()) LoadSprite(_bgImage ? _bgImage->Get<Image>() : nullptr, row.BgImage);
}

// The layout is forced first, because page positions read before it would not yet be spread along
// the strip.
void InstanceEntryView::MeasurePages() {
  if (DuplicateRootParent) RebuildLayout(DuplicateRootParent);
  _duplicateRootInited = true;
  _duplicateRootInitialX = _duplicateRootOriginalX;
}

// Cell and slot share one index. A new cell is appended, so a page must be filled from index 0
// upwards without gaps or the two lists would drift apart.
Handle<InstanceEntryItem> InstanceEntryView::ItemAt(DuplicateRootData& rootData, size_t index,
                                                    const Instance_Data& row) {
  const Handle<Node> slot = rootData.children[index];
  slot->SetActive(true);
  slot->SetLocalScale(Vec3(1));
  if (index < rootData.items.size()) {
    const auto& item = rootData.items[index];
    item->GetNode()->SetActive(true);
    item->GetNode()->SetLocalScale(Vec3(1));
    if (item->GetRoot()) item->GetRoot()->SetLocalScale(Vec3(1));
    return item;
  }
  const auto item = AddItem<InstanceEntryItem>(ItemPathAt(index), slot);
  // The binding is made once, when the cell is created, and not on reuse.
  if (!TableExtension::IsMajorCity(row) && item->GetRoot())
    UIDataBinder::DynamicBindProxy(row.Id, gameobject, item->GetRoot());
  rootData.items.push_back(item);
  // A cell comes back from the pool at the size it was left at, larger when it was selected: the
  // slots measured by it spread the cards apart.
  if (index == 0) slot->SetSize(item->UnselectedSize());
  return item;
}

// Fills one page from its layer, reusing slots and cells and adding what is lacking. It can run
// again on a filled page: surplus slots are hidden, not destroyed.
void InstanceEntryView::SpawnItemsForLayer(DuplicateRootData& rootData, bool playAnimation) {
  if (!rootData.root) return;
  const Ref<InstanceEntryLayer>& layer = rootData.layer;
  // Sorts the layer's own list in place, so other holders of the layer see the new order too.
  // Islands with equal order keep their places.
  if (layer->type == TimeLimitInstanceType::Explore) {
    std::ranges::stable_sort(layer->params, {},
                             [](const auto& param) { return param->Data().order; });
  }
  layer->RequestReceiveReward();
  float delay = 0;
  const size_t count = layer->params.size();
  for (size_t index = 0; index < count; ++index) {
    // The page has fewer slots than the layer has islands. The new slot copies the first one's
    // size, which ItemAt set from the cell when it was created.
    if (index >= rootData.children.size()) {
      const Handle<Node> slot = Node::CreateRect(Format("Slot{0}", index), rootData.root);
      if (!rootData.children.empty()) slot->SetSize(rootData.children.front()->Size());
      rootData.children.push_back(slot);
    }
    const auto& param = layer->params[index];
    const auto item = ItemAt(rootData, index, param->Data());
    // With four islands, animated, the alpha starts at 0.25, 0.1875, 0.125 and 0.0625 and the
    // waits are 0, 0.2, 0.4 and 0.6 seconds, so later cells start fainter and later.
    const float share = static_cast<float>(index) / static_cast<float>(count);
    const float alphaBegin = playAnimation ? (1 - share) * 0.25f : 0;
    const float alphaDelay = playAnimation ? static_cast<float>(index) * 0.2f : 0;
    item->SetData(param, alphaBegin, alphaDelay, DestinationX(index, _aspectScaleFactor), delay);
    // The guide and the chest tip below belong to the page on show only.
    if (layer != _snapLayer) continue;
    // The id is cleared at once, so refilling the page doesn't point a second time. The index is
    // kept for SnapToFirst, which scrolls to that cell.
    if (param->Id() == _skipInstanceId) {
      _snapEntityIndex = static_cast<int>(index);
      _skipInstanceId = 0;
      Later(kGuideDelay, [this, item] { PointAt(item); });
    }
    if (_showBoxTipId > 0 && _showBoxTipId == param->Id()) {
      _showBoxTipId = 0;
      // The cell may be gone when the delay runs out, hence the check inside the callback.
      Later(kGuideDelay, [item] {
        if (item) item->OnRewardBtnClick();
      });
    }
  }
  for (size_t index = count; index < rootData.children.size(); ++index) {
    rootData.children[index]->SetActive(false);
    // A slot from the template may never have had a cell, so the cell list can be shorter than the
    // slot list.
    if (index < rootData.items.size()) rootData.items[index]->SetDefault();
  }
  // Last, because the gap, scale and sign size depend on how many cells ended up shown.
  LayOutRow(rootData, static_cast<int>(count));
}

// Does nothing if the cell has gone by the time the delay ends, or has no root or icon.
void InstanceEntryView::PointAt(Handle<InstanceEntryItem> item) {
  const Handle<Node> icon = item && item->GetRoot() ? item->GetRoot()->Find("Icon") : nullptr;
  if (icon) ArrowHelper::Handle_To_UI_Only(icon, ArrowSetting::DelayedTimeSetting(4), kView);
}

// Fewer cells stand larger and wider apart; one stands low and large.
void InstanceEntryView::LayOutRow(DuplicateRootData& rootData, int shown) {
  // One cell reads entry 0, six cells entry 5 (scale 0.8, gap 50 times the aspect factor), and
  // twelve cells entry 9. A count of 0 is held at entry 0.
  const int k = std::clamp(shown - 1, 0, 9);
  rootData.root->SetAnchoredPosition({rootData.root->AnchoredPosition().x, kRowY[k]});
  rootData.root->SetLocalScale({kRowScale[k], kRowScale[k], 1});
  if (const auto row = rootData.root->Get<LinearLayout>())
    row->gap = kSpacing[k] * _aspectScaleFactor;
  for (const auto& item : rootData.items) item->SetCurrentSignScale(kSignScale[k]);
  RebuildLayout(rootData.root);
}

// Gives -1 for a layer without a page, which callers must check before using it as an index.
int InstanceEntryView::FindRootIndexByLayer(const Ref<InstanceEntryLayer>& layer) const {
  for (size_t index = 0; index < _duplicateRootDataList.size(); ++index) {
    if (_duplicateRootDataList[index].layer == layer) return static_cast<int>(index);
  }
  return -1;
}

// An index outside the list is simply not an explore page, so callers may ask about _curIndex + 1
// without a check of their own.
bool InstanceEntryView::IsExplorePage(int index) const {
  return index >= 0 && index < static_cast<int>(_duplicateRootDataList.size()) &&
         _duplicateRootDataList[index].layer->type == TimeLimitInstanceType::Explore;
}

// To and from the main line's page the strip jumps; between duplicates it glides.
void InstanceEntryView::ScrollToRootIndex(int targetIndex, bool forceNoAnimation) {
  if (targetIndex < 0 || targetIndex >= static_cast<int>(_duplicateRootDataList.size())) return;
  // The old index is needed twice: for the side the cells slide in from, and to decide between
  // jump and glide.
  int previous = std::exchange(_curIndex, targetIndex);
  // A copy of the list, taken now: cells added to the page later don't take part in the slide
  // until the next scroll.
  _InstanceEntryItemLst = _duplicateRootDataList[targetIndex].items;
  slideOffsetX = previous < targetIndex ? -1.f : 1.f;
  // Remembers whether the pages were measured already, so that the layout is rebuilt once on
  // either path and not twice.
  const bool measuredBefore = _duplicateRootInited;
  if (!_duplicateRootInited) MeasurePages();
  // On the first showing the start is set equal to the target, which makes the strip jump. The
  // slide direction was worked out above and is not affected.
  if (std::exchange(_isFirstSpawn, false)) previous = targetIndex;
  const int from = forceNoAnimation ? targetIndex : previous;
  if (measuredBefore) RebuildLayout(DuplicateRootParent);
  if (targetIndex >= DuplicateRootParent->ChildCount()) return;
  // The strip moves left by the page's distance from the first page. With an initial x of 50 and a
  // page 2000 to the right of the first, the target is -1950.
  const float first = _duplicateRootDataList.front().rootGo->LocalPosition().x;
  const float target = _duplicateRootInitialX -
                       (_duplicateRootDataList[targetIndex].rootGo->LocalPosition().x - first);
  const Vec3 at = DuplicateRootParent->LocalPosition();
  if (from == targetIndex || from < 0 || IsExplorePage(from) || IsExplorePage(targetIndex)) {
    // A glide still running would drag the strip away from the place set here.
    if (_tweener) _tweener->Kill();
    DuplicateRootParent->SetLocalPosition({target, at.y, at.z});
    return;
  }
  if (_tweener) _tweener->Kill();
  _tweener = TweenLocalMoveX(DuplicateRootParent, target, kPageSeconds);
}

// Neither button leads across the border of an explore page. With three pages, the last of them
// explore, page 1 shows only the left button and page 2 shows neither.
void InstanceEntryView::UpdateTypeChangeButtons() {
  const int pages = static_cast<int>(_duplicateRootDataList.size());
  SelfSetActive(_typeChangeLeft, _curIndex > 0 && !IsExplorePage(_curIndex));
  SelfSetActive(_typeChangeRight, _curIndex < pages - 1 && !IsExplorePage(_curIndex + 1));
}

// Direction 1 goes to the previous page and any other value to the next. The page changes by
// selecting its tab, so tab and page stay in step; a layer without a tab leaves everything as it
// is.
void InstanceEntryView::InstanceTypeChange(int direction) {
  const int pages = static_cast<int>(_duplicateRootDataList.size());
  if (pages == 0) return;
  int target = _curIndex;
  if (direction == 1) {
    if (_curIndex < 1) return;
    target = _curIndex - 1;
  } else {
    if (_curIndex >= pages - 1) return;
    target = _curIndex + 1;
  }
  if (const auto tab = TabOf(_duplicateRootDataList[target].layer, false)) {
    _snapEntryToggle = nullptr;
    SelectToggle(tab);
  }
}

void InstanceEntryView::OnSwipeBeginDrag(PointerEvent& pointer) {
  _dragStartPos = pointer.position;
  _isSwiping = true;
}

// Ignores an end without a begin, a move shorter than the threshold, and one more vertical than
// horizontal: (-120, 150) is dropped whatever the threshold.
void InstanceEntryView::OnSwipeEndDrag(PointerEvent& pointer) {
  if (!std::exchange(_isSwiping, false)) return;
  const Vec2 moved = pointer.position - _dragStartPos;
  if (std::abs(moved.x) < _swipeThreshold || std::abs(moved.x) < std::abs(moved.y)) return;
  const int pages = static_cast<int>(_duplicateRootDataList.size());
  // Dragging left brings the next page. The explore checks match those of the page buttons, so a
  // swipe can't reach what the buttons don't offer.
  if (moved.x < 0) {
    if (_curIndex + 1 < pages && !IsExplorePage(_curIndex + 1)) InstanceTypeChange(2);
  } else if (_curIndex > 0 && (!IsExplorePage(_curIndex) || _curIndex >= pages)) {
    InstanceTypeChange(1);
  }
}

// Derives two widths from the laid-out tab group: at 1000 wide, the slider becomes 640 and the
// scroll content 840. A second pass after 0.1 seconds picks up layout changes made in the
// meantime.
void InstanceEntryView::SizeToggleStrip() {
  const auto size = [this] {
    if (!mToggleGroupRoot) return;
    RebuildLayout(mToggleGroupRoot);
    const float width = mToggleGroupRoot->Size().x;
    // A group with no width yet would give negative sizes.
    if (width <= 0) return;
    if (AwardSlider) AwardSlider->SetSize({width - 360, AwardSlider->Size().y});
    if (scrollViewContent) scrollViewContent->SetSize({width - 160, scrollViewContent->Size().y});
  };
  size();
  UpdateToggleArrows();
  Later(0.1f, [this, size] {
    size();
    UpdateToggleArrows();
  });
  Later(0.1f, [this] { UpdateToggleArrows(); });
}

// The arrows follow the tab strip as it scrolls.
void InstanceEntryView::OnToggleScrollChanged(Vec2) { UpdateToggleArrows(); }

// With five tabs or more, an arrow shows on each side that has tabs beyond the strip's edge.
void InstanceEntryView::UpdateToggleArrows() {
  if (!_arrowLeft || !_arrowRight || !_toggleScrollRect || !mToggleGroupRoot) return;
  int active = 0;
  // Hidden tabs stay children of the group, so only active ones count towards the five.
  for (const Handle<Node>& child : mToggleGroupRoot->Children())
    active += child->ActiveSelf() ? 1 : 0;
  if (active < kArrowsFrom) {
    SelfSetActive(_arrowLeft, false);
    SelfSetActive(_arrowRight, false);
    return;
  }
  // Without a scroll view that has content, the scroll node and the tab group stand in for
  // viewport and content.
  const auto strip = _toggleScrollRect->Get<ScrollView>();
  const Handle<Node> viewport = strip && strip->content ? strip->Viewport() : _toggleScrollRect;
  const Handle<Node> content = strip && strip->content ? strip->content : mToggleGroupRoot;
  const auto edges = [](const Handle<Node>& node) {
    const Vec2 at = PositionToCanvasPosition(node);
    const float half = node->Size().x / 2;
    return std::pair{at.x - half, at.x + half};
  };
  const auto [contentLeft, contentRight] = edges(content);
  const auto [viewLeft, viewRight] = edges(viewport);
  // The one unit of slack keeps a rounding difference at the strip's end from showing an arrow.
  SelfSetActive(_arrowRight, contentRight > viewRight + 1);
  SelfSetActive(_arrowLeft, contentLeft < viewLeft - 1);
}

// Glides the strip just far enough to bring the selected tab clear of the edges, and leaves it
// alone when it already is. Each early return still refreshes the arrows, because the tabs may
// have changed without any scrolling.
void InstanceEntryView::ScrollToSelectedToggle() {
  const auto strip = _toggleScrollRect ? _toggleScrollRect->Get<ScrollView>() : nullptr;
  if (!strip || !mToggleGroupRoot || !strip->content) return UpdateToggleArrows();
  // The sizes and positions read below are only right once the layout is up to date.
  RebuildLayout(strip->content);
  Handle<Node> selected;
  for (const Handle<Node>& child : mToggleGroupRoot->Children()) {
    const auto tab = child->Get<InstanceEntryToggle>();
    if (child->ActiveSelf() && tab && tab == _snapEntryToggle) {
      selected = child;
      break;
    }
  }
  const Handle<Node> viewport = strip->Viewport();
  const float V = viewport->Size().x;
  const float C = strip->content->Size().x;
  // Also guards the division by C - V further down, which needs content wider than the viewport.
  if (!selected || V >= C) return UpdateToggleArrows();
  const float centre = PositionToCanvasPosition(selected).x - PositionToCanvasPosition(viewport).x;
  const float L = centre - selected->Size().x / 2;
  const float R = centre + selected->Size().x / 2;
  // The viewport's left edge, measured from its pivot as L and R are: -400 for a width of 800 and
  // a pivot of 0.5.
  const float g = -V * viewport->Pivot().x;
  // Keeps one and a half tab widths free at the edge, so that a neighbour of the selected tab
  // stays visible.
  const float m = R - L > 0 ? (R - L) * 1.5f : 240;
  float d = 0;
  // With V 800, pivot 0.5, and a 160 wide tab centred at 300, R is 380, m is 240 and the limit is
  // 160, so d is 220. Content 1600 wide then moves by 220 / 800 = 0.275 of its scroll range.
  if (R > g + V - m) {
    d = R - (g + V - m);
  } else if (L < g + m) {
    d = L - (g + m);
  } else {
    return UpdateToggleArrows();
  }
  const float now = strip->NormalizedPosition().x;
  // Tabs near either end can't get their full margin, so the target stops at the end of the range.
  const float target = std::clamp(now + d / (C - V), 0.f, 1.f);
  if (std::abs(target - now) < 0.001f) return UpdateToggleArrows();
  if (_toggleScrollTweener) _toggleScrollTweener->Kill();
  _toggleScrollTweener = TweenValue(now, target, kStripSeconds,
                                    {this, [strip](float x) { strip->SetHorizontalPosition(x); }})
                             ->OnComplete({this, [this] { UpdateToggleArrows(); }});
}

// Runs the strip all the way to its start for direction 1, otherwise to its end. It shares its
// tween with ScrollToSelectedToggle, and each stops the other's so that two never pull at once.
void InstanceEntryView::ToggleGroupLeftBtnFun(int direction) {
  const auto strip = _toggleScrollRect ? _toggleScrollRect->Get<ScrollView>() : nullptr;
  if (!strip) return;
  if (_toggleScrollTweener) _toggleScrollTweener->Kill();
  _toggleScrollTweener =
      TweenValue(strip->NormalizedPosition().x, direction == 1 ? 0.f : 1.f, kPageSeconds,
                 {this, [strip](float x) { strip->SetHorizontalPosition(x); }})
          ->OnComplete({this, [this] { UpdateToggleArrows(); }});
}

// The cells come in from the side the selection came from, one a little behind the other.
void InstanceEntryView::MoveStart2() {
  // A move to a later page makes slideOffsetX negative, and the cells then start to the right at
  // 200, 600 and 1000. SlideItems brings them back to 0.
  const float sign = slideOffsetX < 0 ? 1.f : -1.f;
  for (size_t index = 0; index < _InstanceEntryItemLst.size(); ++index) {
    const auto& item = _InstanceEntryItemLst[index];
    // Shown cells fill the row from the front, so the first inactive one ends the row.
    if (!item || !item->GetNode()->ActiveInTree()) break;
    item->GetNode()->SetAnchoredPosition(
        {sign * (200 + 400 * static_cast<float>(index)), static_cast<float>(itemOffsetY)});
  }
}

// Moves the cells one step per call. Steps of 20, 60 and 100 cover the starts of 200, 600 and 1000
// in ten calls each, so the cells arrive together.
void InstanceEntryView::SlideItems() {
  if (_InstanceEntryItemLst.empty() || !_InstanceEntryItemLst.front()) return;
  const float first = _InstanceEntryItemLst.front()->GetNode()->AnchoredPosition().x;
  // The first cell resting at exactly 0 means there is no slide to run.
  if (first == 0) return;
  const float towards = first > 0 ? -1.f : 1.f;
  for (size_t index = 0; index < _InstanceEntryItemLst.size(); ++index) {
    const auto& item = _InstanceEntryItemLst[index];
    if (!item || !item->GetNode()->ActiveInTree()) break;
    const Handle<Node> node = item->GetNode();
    const float x = node->AnchoredPosition().x + towards * (20 + 40 * static_cast<float>(index));
    // A cell that would pass its place is set to exactly 0, which lets the check above end the
    // slide and keeps the event below to one dispatch per slide.
    const bool passed = towards < 0 ? x <= 0 : x >= 0;
    node->SetAnchoredPosition({passed ? 0 : x, static_cast<float>(itemOffsetY)});
  }
  const float now = _InstanceEntryItemLst.front()->GetNode()->AnchoredPosition().x;
  if ((towards < 0 && now <= 0) || (towards > 0 && now >= 0)) {
    SnapToFirst();
    Game::Event().Dispatch(LocalMessageType::EVENT_OPEN_TIMELIMITDUPLICATESHOWVIEW);
  }
}

// The time arguments are unused: the slide advances per update, so its duration follows the frame
// rate.
void InstanceEntryView::OnUpdate(float, float) {
  Log::Guard([this] { SlideItems(); });
}

// Runs when the slide ends and moves the content so that the guided cell, or else the row's start,
// is in view.
void InstanceEntryView::SnapToFirst() {
  const auto scroll = _scrollView ? _scrollView->Get<ScrollView>() : nullptr;
  if (!scroll || !scroll->content) return;
  RebuildLayout(scroll->content);
  Handle<Node> top = _scrollView;
  while (top->Parent() && top->Parent() != gameobject) top = top->Parent();
  // The width comes from the ancestor of the scroll view that sits directly under the view's own
  // node, not from the scroll view itself.
  const float R = top->Size().x;
  const float width = scroll->content->Size().x;
  // A row narrower than that has nothing to scroll.
  if (width < R) return;
  float x = 0;
  if (_snapEntityIndex > 0 && _snapEntityIndex < scroll->content->ChildCount())
    x = scroll->content->Child(_snapEntityIndex)->LocalPosition().x;
  // With content 1600 wide and 1000 available, x is 300 for the row's start, and -100 for a cell
  // at local x 400.
  scroll->content->SetAnchoredPosition(
      {(width - R) * 0.5f - x, scroll->content->AnchoredPosition().y});
}

}  // namespace thornvale
