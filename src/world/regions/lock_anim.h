#pragma once

#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/scene/component.h"

namespace thornvale {

// A cover over locked ground.
class ILockAnim {
 public:
  virtual ~ILockAnim() = default;

  virtual void Reset() = 0;
  virtual void PlayUnlockAnim() = 0;
  virtual float GetAnimTimes() const = 0;
};

using LockAnims = std::vector<Handle<ILockAnim>>;

// The covers that stand on those cells of a tile layer.
LockAnims FindLockAnims(CConst::TileMapType layer, const std::vector<Vec3i>& cells);

// A cloud that drifts off to the left.
class CloudInLockPanel : public Component, public ILockAnim {
 public:
  void Fields(auto& visit) { visit("AnimTarget", AnimTarget); }

  void Reset() override;
  void PlayUnlockAnim() override;
  float GetAnimTimes() const override { return 1; }

  Handle<Node> AnimTarget;
};

// A cover that moves, and perhaps fades, as its template says.
class LockMoveAndAlphaAnim : public Component, public ILockAnim {
 public:
  void Fields(auto& visit) {
    visit("AnimTarget", AnimTarget);
    visit("targetOffset", targetOffset);
    visit("moveTimes", moveTimes);
    visit("moveCurve", moveCurve);
    visit("AlphaFlag", AlphaFlag);
    visit("targetAlpha", targetAlpha);
    visit("alphaTimes", alphaTimes);
    visit("alphaCurve", alphaCurve);
  }

  void Reset() override;
  void PlayUnlockAnim() override;
  float GetAnimTimes() const override;

  Handle<Node> AnimTarget;
  Vec3 targetOffset{-5, 0, 0};
  float moveTimes = 1;
  Curve moveCurve = Ease::Linear;
  bool AlphaFlag = false;
  float targetAlpha = 0.3f;
  float alphaTimes = 1;
  Curve alphaCurve = Ease::Linear;

 private:
  void Start() override;

  Vec3 _origion{0};
};

}  // namespace thornvale
