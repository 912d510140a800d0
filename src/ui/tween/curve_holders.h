/*
 * Holds curves and timings as plain components that sit on template nodes. A caller names the
 * component type and a path, and LoadCurveHolder loads the template and takes that component from
 * it. Each component lists its members in Fields under string names.
 */
#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/scene/node.h"

// Curves and timings that are tuned in content, in the templates under Prefab/Curve.
namespace thornvale {

Handle<Node> LoadCurveTemplate(std::string_view path);

// Holder cannot be deduced from the arguments, so callers name it.
template <class Holder>
Handle<Holder> LoadCurveHolder(std::string_view path) {
  return LoadCurveTemplate(path)->Get<Holder>();
}

class AnimationCurveData : public Component {
 public:
  // The type is qualified because the member has the same name, and a plain Curve would change its
  // meaning inside the class.
  engine::Curve Curve;

  void Fields(auto& visit) { visit("Curve", Curve); }
};

// The bounce of a tapped building.
class BuildingClickCurve : public Component {
 public:
  float ScaleMax = 1.05f;
  float ScaleToMaxTime = 0.1f;
  float ScaleToOriginalTime = 0.1f;
  float ScaleToMinTime = 0.1f;
  Curve ScaleToMaxCurve;
  Curve ScaleToOriginalCurve;
  Curve ScaleToMinCurve;

  void Fields(auto& visit) {
    visit("ScaleMax", ScaleMax);
    visit("ScaleToMaxTime", ScaleToMaxTime);
    visit("ScaleToOriginalTime", ScaleToOriginalTime);
    visit("ScaleToMinTime", ScaleToMinTime);
    visit("ScaleToMaxCurve", ScaleToMaxCurve);
    visit("ScaleToOriginalCurve", ScaleToOriginalCurve);
    visit("ScaleToMinCurve", ScaleToMinCurve);
  }
};

// The squash of a building that is put down.
class BuildingFallCurve : public Component {
 public:
  // Ten percent wider and ten percent lower, so the area stays about the same: 1.1 * 0.9 = 0.99.
  Vec3 Anim1{1.1f, 0.9f, 1};
  float Anim1Time = 0.1f;
  float Anim2Time = 0.1f;
  Curve Anim1Curve;
  Curve Anim2TimeCurve;

  void Fields(auto& visit) {
    visit("Anim1", Anim1);
    visit("Anim1Time", Anim1Time);
    visit("Anim2Time", Anim2Time);
    visit("Anim1Curve", Anim1Curve);
    visit("Anim2TimeCurve", Anim2TimeCurve);
  }
};

// How the fog of an opened cell lifts.
class FarmUnLockAnimCurve : public Component {
 public:
  float offsetY = 0;
  float lastScale = 0;
  float lastAlpha = 0;
  float times = 0;
  Curve offsetYCurve;
  Curve scaleCurve;
  Curve alphaCurve;

  void Fields(auto& visit) {
    visit("offsetY", offsetY);
    visit("lastScale", lastScale);
    visit("lastAlpha", lastAlpha);
    visit("times", times);
    visit("offsetYCurve", offsetYCurve);
    visit("scaleCurve", scaleCurve);
    visit("alphaCurve", alphaCurve);
  }
};

class BattleMoveAnimCure : public Component {
 public:
  Curve animationCurve;

  void Fields(auto& visit) { visit("animationCurve", animationCurve); }
};

class BattleBossCamaraAnimCure : public BattleMoveAnimCure {
 public:
  float animTime = 1;
  float targetOrthoSize = 4;

  void Fields(auto& visit) {
    // Fields is a template and so cannot be virtual. This one hides the base's, and without this
    // call animationCurve would not be visited.
    BattleMoveAnimCure::Fields(visit);
    visit("animTime", animTime);
    visit("targetOrthoSize", targetOrthoSize);
  }
};

}  // namespace thornvale
