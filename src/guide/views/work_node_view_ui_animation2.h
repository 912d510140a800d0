#pragma once

#include <optional>
#include <string>

#include "engine/anim/tween.h"
#include "ui/layer_bases.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace thornvale {

// A hand that shows a gesture over and over: it fades in, tilts, and moves from its start through
// its points, as the drag it teaches.
class GuideInDaoXiaoShou : public Component {
 public:
  void Fields(auto& visit) {
    visit("startPoint", startPoint);
    visit("point1", point1);
    visit("point3", point3);
    visit("hand", hand);
    visit("icon", icon);
  }

  void SetIcon(const std::string& iconName);
  // From the start point, or from the first point.
  void Play();
  void Play2();
  void PlayAnimation(const std::string& animationName);
  // Moves the whole gesture so that the tip of the resting hand's finger stands on the target's
  // middle: the template's own place suits one layout of what it points at.
  void PressOn(const Handle<Node>& target);

  Handle<Node> startPoint;
  Handle<Node> point1;
  Handle<Node> point3;
  Handle<Image> hand;
  Handle<Image> icon;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Where the hand stands between gestures: its template's place, upright and seen.
  struct RestingPlace {
    Vec3 position;
    Vec3 angles;
    float alpha = 1;
  };

  void PlayFrom(Handle<Node> from, bool throughFirstPoint);
  void ReturnToRest();

  Ref<Sequence> _sequence;
  std::optional<RestingPlace> _rest;
};

// The guide's animation over the screen: one template, playing one of its states.
class WorkNodeView_UIAnimation2 : public BaseToast {
 public:
  static constexpr char kKey[] = "WorkNodeView_UIAnimation2";
  // The drag gesture, which the hand's own component plays.
  static constexpr char kDragGesture[] = "YinDao_xiaoshou_tuohuafei";

  // Opens the view, unless it shows that template in that state already.
  static void PlayUiAnimation(const std::string& childPath, const std::string& animationName);
  static void CloseUiAnimation();

  Handle<Node> SetChild(const std::string& childPath);
  void PlayAnimation(const std::string& animationName);
  Handle<Animator> GetAnimator() const;
  bool IsAnimationFinish() const;
  Handle<Node> Child() const { return child; }

 protected:
  void InitUI() override {}
  void onOpen(const Payload&) override {}
  void onClose() override;

 private:
  Handle<Node> child;
  std::string childPath;
  std::string animationName;
};

}  // namespace thornvale
