#pragma once

#include <memory>
#include <string>

#include "guide/manual/manual_guide.h"
#include "ui/layer_bases.h"

namespace engine {
class Animator;
}

namespace thornvale {

// A hint's gesture over the screen, which goes at the next touch. It opens with the arguments
// of its kind, as a std::shared_ptr<const ManualGuideArguments>.
class ManualGuideView : public BaseToast {
 public:
  // Null when it opened without them.
  const ManualGuideArguments* Args() const { return _args.get(); }

 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;

 private:
  std::shared_ptr<const ManualGuideArguments> _args;
};

// Shows a press that a component of the screen acts on.
class GestureComponent : public ManualGuideView {
 public:
  struct Arguments : ManualGuideArguments {
    std::string componentName;
    std::string methodName;
  };
};

// Its hand presses in a loop.
class GestureTweener : public ManualGuideView {
 public:
  struct Arguments : ManualGuideArguments {};

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<Node> _hand;
};

// Its hand plays a state of its animator: the arguments' state, else their clip.
class GestureAnimator : public ManualGuideView {
 public:
  struct Arguments : ManualGuideArguments {
    std::string stateName;
    std::string clipName;
  };

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  Handle<engine::Animator> _animator;
};

}  // namespace thornvale
