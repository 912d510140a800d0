#pragma once

#include <optional>
#include <string>

#include "ui/tween/ui_tweener.h"

namespace engine {
class CanvasGroup;
class Tween;
}  // namespace engine

// The tween components of templates: `<With.TweenScale from="0" trigger="_onOpen"
// duration="0.2"/>`. They have a namespace because the engine's tween functions bear the same
// names.
namespace thornvale::tweens {

// Moves one value from `from` to `to`.
template <class Self, class Value>
class ValueTween : public UITweener {
 public:
  Value from;
  Value to;

  void Fields(auto& visit) {
    UITweener::Fields(visit);
    visit("from", from);
    visit("to", to);
  }

  // From the present value; at once when there is no duration.
  static Handle<Self> Begin(Handle<Node> node, float duration, Value target, float delay = 0) {
    const Handle<Self> tween = UITweener::Begin<Self>(node, duration, delay);
    tween->Aim(target);
    return tween;
  }

  virtual Value value() const = 0;
  virtual void SetValue(Value value) = 0;

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

 protected:
  explicit ValueTween(Value both) : from(both), to(both) {}

  void OnUpdate(float factor, bool) override { SetValue(Lerp(from, to, factor)); }

  void Aim(Value target) {
    from = value();
    to = target;
    if (duration > 0) return;
    Sample(1, true);
    SetEnabled(false);
  }
};

// These two act on the node's sprite, image, text or, without any, its renderer's own material.
// The first step already sets the value, so that a Begin without a duration shows at once.
class TweenAlpha : public ValueTween<TweenAlpha, float> {
 public:
  TweenAlpha() : ValueTween(1) {}
  float value() const override;
  void SetValue(float alpha) override;
};

class TweenColor : public ValueTween<TweenColor, Color> {
 public:
  TweenColor() : ValueTween(kWhite) {}
  Color value() const override;
  void SetValue(Color color) override;
};

// Fades the node's whole tree, through a canvas group.
class TweenAlphaAll : public ValueTween<TweenAlphaAll, float> {
 public:
  TweenAlphaAll() : ValueTween(1) {}
  float value() const override;
  void SetValue(float alpha) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<CanvasGroup> _addedGroup;
};

class TweenPosition : public ValueTween<TweenPosition, Vec3> {
 public:
  bool mUseAnchoredPosition = false;
  bool worldSpace = false;

  TweenPosition() : ValueTween(Vec3(0)) {}
  void Fields(auto& visit) {
    ValueTween::Fields(visit);
    visit("anchored", mUseAnchoredPosition);
    visit("worldSpace", worldSpace);
  }

  static Handle<TweenPosition> Begin(Handle<Node> node, float duration, Vec3 position,
                                     std::optional<bool> inWorld = {});
  Vec3 value() const override;
  void SetValue(Vec3 position) override;
};

class TweenRotation : public ValueTween<TweenRotation, Vec3> {
 public:
  bool quaternionLerp = false;  // Turns the short way round.

  TweenRotation() : ValueTween(Vec3(0)) {}
  void Fields(auto& visit) {
    ValueTween::Fields(visit);
    visit("quaternionLerp", quaternionLerp);
  }

  Vec3 value() const override { return glm::mod(GetNode()->LocalAngles(), 360.0f); }
  void SetValue(Vec3 angles) override { GetNode()->SetLocalAngles(angles); }

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public ValueTween<TweenScale, Vec3> {
 public:
  TweenScale() : ValueTween(Vec3(1)) {}
  Vec3 value() const override { return GetNode()->LocalScale(); }
  void SetValue(Vec3 scale) override { GetNode()->SetLocalScale(scale); }
};

class TweenFOV : public ValueTween<TweenFOV, float> {
 public:
  TweenFOV() : ValueTween(45) {}
  float value() const override;
  void SetValue(float degrees) override;
};

class TweenOrthoSize : public ValueTween<TweenOrthoSize, float> {
 public:
  TweenOrthoSize() : ValueTween(1) {}
  float value() const override;
  void SetValue(float size) override;
};

class TweenVolume : public ValueTween<TweenVolume, float> {
 public:
  TweenVolume() : ValueTween(1) {}
  float value() const override;
  void SetValue(float volume) override;
};

// Takes on the place, scale and angles of another node.
class TweenTransform : public UITweener {
 public:
  Handle<Node> from;  // Without one, the pose that the node has at the first step.
  Handle<Node> to;
  bool parentWhenFinished = false;

  void Fields(auto& visit) {
    UITweener::Fields(visit);
    visit("from", from);
    visit("to", to);
    visit("parentWhenFinished", parentWhenFinished);
  }

  static Handle<TweenTransform> Begin(Handle<Node> node, float duration, Handle<Node> to);
  static Handle<TweenTransform> Begin(Handle<Node> node, float duration, Handle<Node> from,
                                      Handle<Node> to);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  struct Pose {
    explicit Pose(const Node& node)
        : position(node.Position()), scale(node.LocalScale()), angles(node.Angles()) {}
    Vec3 position, scale, angles;
  };

  std::optional<Pose> _ownPose;
};

class TweenAudio : public UITweener {
 public:
  std::string audioName;

  void Fields(auto& visit) {
    UITweener::Fields(visit);
    visit("audioName", audioName);
  }

  using UITweener::Play;
  void Play(bool forward = true) override;

 protected:
  void OnUpdate(float, bool) override {}
};

// The base of those that hand a `target` to the engine's tweens, and always play forward.
class TargetTween : public UITweener {
 public:
  Handle<Node> target;
  Ref<Tween> tween;  // The engine's tween that it started last.

  void Fields(auto& visit) {
    UITweener::Fields(visit);
    visit("target", target);
  }

 protected:
  void OnUpdate(float, bool) override {}
  void OnEnable() override;
};

// Fades each graphic below the target.
class TweenUGUIAlphaAll : public TargetTween {
 public:
  float from = 0;
  float to = 0;

  void Fields(auto& visit) {
    TargetTween::Fields(visit);
    visit("from", from);
    visit("to", to);
  }

  using UITweener::Play;
  void Play(bool forward = true) override;
};

class TweenUGUIPosition : public TargetTween {
 public:
  Vec3 from{0};
  Vec3 to{0};
  bool worldSpace = false;

  void Fields(auto& visit) {
    TargetTween::Fields(visit);
    visit("from", from);
    visit("to", to);
    visit("worldSpace", worldSpace);
  }

  using UITweener::Play;
  void Play(bool forward, Callback<> callback) override;

  // Its own node's place, in the world or in its parent as `worldSpace` says.
  Vec3 value() const;
  void SetValue(Vec3 position);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }
};

// Moves its own node when it is opened or clicked.
class UGUITweenPosition : public Component {
 public:
  TweenStyle style = TweenStyle::Once;
  TweentriggerType triggerType = TweentriggerType::NON;
  Curve curve;
  float duration = 0;
  float delay = 0;
  Vec3 fromPos{0};
  Vec3 toPos{0};

  void Fields(auto& visit) {
    visit("playStyle", style);
    visit("trigger", triggerType);
    visit("curve", curve);
    visit("duration", duration);
    visit("delay", delay);
    visit("fromPos", fromPos);
    visit("toPos", toPos);
  }

  void OnTween();

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace thornvale::tweens
