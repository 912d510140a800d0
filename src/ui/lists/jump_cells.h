#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/scene/node.h"

// A row of cards in which the selected one jumps up and the others lean away from it.
namespace thornvale {

// The component of one card.
class IJumpCell {
 public:
  virtual ~IJumpCell() = default;
  virtual Handle<Node> GetRoot() = 0;
  virtual Handle<Node> GetShadow() = 0;  // With an image.
  virtual void SelectHandler(bool isSelect) = 0;
  virtual bool IsCanSelect() = 0;
};

// Whether a tap moves every card, or those between the old and the new selection.
enum class JumpAnimType { EveryHandleAll, EveryHandleAround };

// Distances are canvas units, times seconds and angles degrees.
struct JumpCellAniSetting {
  float ScaleValue = 1.1f;
  float ScaleTime = 0.2f;
  Vec2 SelectAnchorOffset{0, 40};
  float SelectAnchorOffsetTime = 0.2f;
  float SecondAnchorTime = 0.2f;  // When another card was selected before.
  float SelectAnchorAngleRotateZ = 4;
  float SelectAnchorAngleRotateTime = 0.2f;
  Curve SelectAnchorAngleCurve = Ease::OutQuad;
  float UnSelectAnchorOffset = 30;
  float UnSelectAnchorTime = 0.2f;
  float UnSelectAnchorDelayTime = 0.05f;  // For each card farther away.
  float AngleRotateZ = 3;
  float AngleRotateTime = 0.2f;
  Curve AngleCurve = Ease::OutQuad;
  Vec2 ShadowAnchorOffset{0, -10};
  float ShadowOffsetTime = 0.2f;
  float ShadowAlpha = 0.5f;

  void Fields(auto& visit) {
    visit("ScaleValue", ScaleValue);
    visit("ScaleTime", ScaleTime);
    visit("SelectAnchorOffset", SelectAnchorOffset);
    visit("SelectAnchorOffsetTime", SelectAnchorOffsetTime);
    visit("SecondAnchorTime", SecondAnchorTime);
    visit("SelectAnchorAngleRotateZ", SelectAnchorAngleRotateZ);
    visit("SelectAnchorAngleRotateTime", SelectAnchorAngleRotateTime);
    visit("SelectAnchorAngleCurve", SelectAnchorAngleCurve);
    visit("UnSelectAnchorOffset", UnSelectAnchorOffset);
    visit("UnSelectAnchorTime", UnSelectAnchorTime);
    visit("UnSelectAnchorDelayTime", UnSelectAnchorDelayTime);
    visit("AngleRotateZ", AngleRotateZ);
    visit("AngleRotateTime", AngleRotateTime);
    visit("AngleCurve", AngleCurve);
    visit("ShadowAnchorOffset", ShadowAnchorOffset);
    visit("ShadowOffsetTime", ShadowOffsetTime);
    visit("ShadowAlpha", ShadowAlpha);
  }
};

// Moves one card. `preIndex` is the earlier selection, or -1.
class JumpCellAni : public Component {
 public:
  void Init(int cellIndex, Handle<Node> root, Handle<Node> shadow);
  void SetSetting(const JumpCellAniSetting& setting) { _setting = setting; }

  void OnPointerClick(int preIndex);
  // `distance` counts the cards between this one and the selection.
  void LeftPointerEvent(int preIndex, int distance) { Lean(-1, preIndex, distance); }
  void RightPointerEvent(int preIndex, int distance) { Lean(1, preIndex, distance); }
  void ResetPointerEvent();
  void ResetDynamicStatue();
  void ResetRotate() { _root->SetLocalAngles(Vec3(0)); }

  int CellIndex = 0;

 private:
  bool IsReady() const;
  void Lean(float side, int preIndex, int distance);
  void Tilt(float angle, float seconds, const Curve& curve, float delay);
  void Settle();
  // `alpha` is a share of the shadow's own, as the card's template lays it.
  void MoveShadow(Vec2 offset, float alpha);

  JumpCellAniSetting _setting;
  Handle<Node> _root;
  Handle<Node> _shadow;
  Vec2 _anchor{0};
  Vec2 _shadowAnchor{0};
  std::optional<float> _shadowAlpha;
};

// Hears taps on the cards and keeps the selection.
class JumpRootAni : public RefCounted {
 public:
  // Each node has an IJumpCell. The callback is given the selection, or -1.
  static Ref<JumpRootAni> CreateRootAni(const JumpCellAniSetting& setting,
                                        const std::vector<Handle<Node>>& cells, JumpAnimType type,
                                        Callback<void(int)> clickCallBack = {});

  int CurrentIndex() const { return _currentIndex; }
  void ClickOne(int index);
  void ResetAllCellView();
  void Dispose();

 private:
  void OnTap(int index);
  void Deselect();
  // Moves the cards from `first` to `last` for a selection of `index`.
  void Select(int index, int first, int last, bool staggered);
  void OnClicked();
  Handle<IJumpCell> CellAt(int index) const { return _cells.at(index)->Get<IJumpCell>(); }
  int LastCell() const { return static_cast<int>(_cells.size()) - 1; }

  std::vector<Handle<JumpCellAni>> _cells;
  Callback<void(int)> _clickCallback;
  JumpAnimType _type = JumpAnimType::EveryHandleAll;
  int _currentIndex = -1;
  int _reportedIndex = -1;
};

}  // namespace thornvale
