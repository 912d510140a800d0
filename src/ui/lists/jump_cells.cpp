/*
 * Animates a row of cards around one selection and reports its changes. A tap goes to OnTap, which
 * either clears the selection or picks the range of cards to move; Select then raises one card and
 * leans the others away, and OnClicked tells the cards and the callback. _currentIndex is the
 * selection being shown and _reportedIndex the last one told, so the same one is not reported
 * twice in a row.
 */
#include "ui/lists/jump_cells.h"

#include "core/event_system.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "ui/input/pointer_components.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr int kNone = -1;
constexpr float kShadowFadeSeconds = 0.2f;

}  // namespace

void JumpCellAni::Init(int cellIndex, Handle<Node> root, Handle<Node> shadow) {
  _root = root;
  _shadow = shadow;
  if (!IsReady()) return;
  // Zero means not taken yet. A later Init keeps the first resting places, since the card may be
  // displaced by then.
  if (_anchor == Vec2(0)) _anchor = root->AnchoredPosition();
  if (_shadowAnchor == Vec2(0)) _shadowAnchor = shadow->AnchoredPosition();
  if (const Handle<Image> image = shadow->Get<Image>(); image && !_shadowAlpha) {
    _shadowAlpha = image->color.a;
  }
  CellIndex = cellIndex;
  ResetDynamicStatue();
}

bool JumpCellAni::IsReady() const {
  if (!_root || !_shadow) Log::Error("must set transform first.");
  return _root && _shadow;
}

void JumpCellAni::ResetDynamicStatue() {
  _root->SetLocalScale(1);
  _root->SetAnchoredPosition(_anchor);
  _shadow->SetAnchoredPosition(_shadowAnchor);
  ResetRotate();
}

void JumpCellAni::OnPointerClick(int preIndex) {
  if (!IsReady() || preIndex == CellIndex) return;
  // Sideways, the card jumps away from the previous selection: an offset of (10, 40) becomes (-10,
  // 40) when that lies to the right. A preIndex of -1 counts as left.
  const Vec2 offset = _setting.SelectAnchorOffset * Vec2(preIndex > CellIndex ? -1 : 1, 1);
  TweenScale(_root, _setting.ScaleValue, _setting.ScaleTime);
  TweenAnchoredMove(
      _root, _anchor + offset,
      preIndex == kNone ? _setting.SelectAnchorOffsetTime : _setting.SecondAnchorTime);
  Tilt(_setting.SelectAnchorAngleRotateZ, _setting.SelectAnchorAngleRotateTime,
       _setting.SelectAnchorAngleCurve, 0);
  MoveShadow(_setting.ShadowAnchorOffset, _setting.ShadowAlpha);
}

void JumpCellAni::Lean(float side, int preIndex, int distance) {
  if (!IsReady()) return;
  const float delay = _setting.UnSelectAnchorDelayTime * distance;
  TweenAnchoredMove(_root, _anchor + Vec2(side * _setting.UnSelectAnchorOffset, 0),
                    _setting.UnSelectAnchorTime)
      ->SetDelay(delay);
  Tilt(-side * _setting.AngleRotateZ, _setting.AngleRotateTime, _setting.AngleCurve, delay);
  // Without an earlier selection no card stands raised, so scale and shadow need no change.
  if (preIndex != kNone) Settle();
}

void JumpCellAni::ResetPointerEvent() {
  if (!IsReady()) return;
  TweenAnchoredMove(_root, _anchor, _setting.SelectAnchorOffsetTime);
  Settle();
  ResetRotate();
}

// The tilt is brief: once the tween completes, ResetRotate sets the card upright at once.
void JumpCellAni::Tilt(float angle, float seconds, const Curve& curve, float delay) {
  TweenRotate(_root, {0, 0, angle}, seconds)
      ->SetEase(curve)
      ->SetDelay(delay)
      ->OnComplete({this, &JumpCellAni::ResetRotate});
}

void JumpCellAni::Settle() {
  TweenScale(_root, 1, _setting.ScaleTime);
  MoveShadow(Vec2(0), 1);
}

void JumpCellAni::MoveShadow(Vec2 offset, float alpha) {
  TweenAnchoredMove(_shadow, _shadowAnchor + offset, _setting.ShadowOffsetTime);
  const Handle<Image> image = _shadow->Get<Image>();
  // A shadow laid at 0.8 and asked for 0.5 fades to 0.4.
  if (image) TweenFade(image, alpha * _shadowAlpha.value_or(1), kShadowFadeSeconds);
}

Ref<JumpRootAni> JumpRootAni::CreateRootAni(const JumpCellAniSetting& setting,
                                            const std::vector<Handle<Node>>& cells,
                                            JumpAnimType type, Callback<void(int)> clickCallBack) {
  const Ref<JumpRootAni> row = MakeRef<JumpRootAni>();
  row->_type = type;
  row->_clickCallback = std::move(clickCallBack);
  for (const Handle<Node>& node : cells) {
    const int index = row->LastCell() + 1;
    const Handle<IJumpCell> cell = node->Get<IJumpCell>();
    const Handle<JumpCellAni> mover = row->_cells.emplace_back(node->GetOrAdd<JumpCellAni>());
    mover->Init(index, cell->GetRoot(), cell->GetShadow());
    mover->SetSetting(setting);
    // The handler holds a reference to the row, which keeps it alive for as long as the handler
    // exists; Dispose removes it.
    node->GetOrAdd<UIEvent>()->SetOnPointerClick({row, [row, index] { row->OnTap(index); }});
  }
  return row;
}

void JumpRootAni::OnTap(int index) {
  if (Input::TouchCount() > 1 || !CellAt(index)->IsCanSelect()) return;
  if (index == _currentIndex) return Deselect();

  const bool movesAll = _type == JumpAnimType::EveryHandleAll;
  // Cards outside the range between the old and new selection already lean the right way. Going
  // from 1 to 2 moves just those two, while under EveryHandleAll going from 1 to 4 moves the whole
  // row with delays.
  if (_currentIndex == kNone || (movesAll && std::abs(index - _currentIndex) > 1)) {
    Select(index, 0, LastCell(), /*staggered=*/movesAll);
  } else {
    Select(index, std::min(index, _currentIndex), std::max(index, _currentIndex), false);
  }
}

void JumpRootAni::Deselect() {
  ResetAllCellView();
  if (_type == JumpAnimType::EveryHandleAll) OnClicked();
}

// Skips the touch count and IsCanSelect tests of OnTap, and does not deselect when the index is
// already current.
void JumpRootAni::ClickOne(int index) { Select(index, 0, LastCell(), /*staggered=*/false); }

void JumpRootAni::Select(int index, int first, int last, bool staggered) {
  for (int i = first; i <= last; ++i) {
    // Neighbours of the selection start at once: for index 2, card 3 gets 0 and card 5 gets 2.
    const int distance = staggered ? std::abs(i - index) - 1 : 0;
    if (i == index) _cells[i]->OnPointerClick(_currentIndex);
    if (i < index) _cells[i]->LeftPointerEvent(_currentIndex, distance);
    if (i > index) _cells[i]->RightPointerEvent(_currentIndex, distance);
  }
  _currentIndex = index;
  OnClicked();
}

void JumpRootAni::OnClicked() {
  if (_currentIndex == _reportedIndex) return;
  if (_reportedIndex != kNone) CellAt(_reportedIndex)->SelectHandler(false);
  if (_currentIndex != kNone) {
    CellAt(_currentIndex)->SelectHandler(true);
    EventSystem::Instance().Dispatch(LocalMessageType::EVENT_OPEN_VIEW, std::string());
  }
  // Stored before the callback, so that a selection made inside it is compared with this one.
  _reportedIndex = _currentIndex;
  _clickCallback(_currentIndex);
  EventSystem::Instance().Dispatch(LocalMessageType::JumpRootAniClick);
}

void JumpRootAni::ResetAllCellView() {
  _currentIndex = kNone;
  for (const Handle<JumpCellAni>& cell : _cells) {
    if (!cell) continue;
    cell->ResetPointerEvent();
    cell->Get<IJumpCell>()->SelectHandler(false);
  }
}

void JumpRootAni::Dispose() {
  // Needs the cards still in _cells, so it comes before they are taken out.
  ResetAllCellView();
  _reportedIndex = kNone;
  for (const Handle<JumpCellAni>& cell : std::exchange(_cells, {})) {
    if (!cell) continue;
    RemoveComponent<UIEvent>(cell->GetNode());
    cell->DestroyNow();
  }
}

}  // namespace thornvale
