#pragma once

#include <optional>

#include "ui/layer_bases.h"

namespace engine {
class Animator;
}

namespace thornvale {

// A hand that presses an item of the merge board, drags it to its cell and lifts, over and over.
class WorkNodeView_ArrowGuide_MergeGame : public BaseToast {
 public:
  static constexpr char PressAniName[] = "NewMoveFinger01";
  static constexpr char MoveAniName[] = "NewMoveFinger02";
  static constexpr char PutUpAniName[] = "NewMoveFinger03";
  static constexpr Vec3 Offset{0, 50, 0};

  void Reset(Vec3 originPos, Vec3 targetPos);
  void Hide();

 protected:
  void InitUI() override;
  void onOpen(const Payload&) override { _moveTime = 1; }
  void onClose() override;

 private:
  Task<> Progress(Vec3 originPos, Vec3 targetPos);

  Handle<engine::Animator> _handAnimator;
  Handle<Node> _root;
  float _moveTime = 1;
  std::optional<Task<>> _loop;
};

}  // namespace thornvale
