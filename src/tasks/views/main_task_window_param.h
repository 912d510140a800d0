/*
 * Carries a task and its place from whoever opens the window to the window itself. The constructor
 * used decides whether the place is a ready node, a node looked up later by task id, or fixed
 * coordinates. InitTransform must run before Transform is read if only the lookup function was
 * given.
 */
#pragma once

#include "core/prelude.h"
#include "tasks/main_task.h"

namespace thornvale {

class MainTaskGrid;

// What the task window shows and where: next to a node, or at a fixed point of the canvas.
struct MainTaskWindowParam {
  using NodeOfTask = Callback<Handle<Node>(int)>;

  MainTaskWindowParam(Handle<MainTaskGrid> grid, Ref<IMainTask> task, NodeOfTask func,
                      bool guideHand, bool clickOpen)
      : MainTaskGrid(grid),
        MainTask(std::move(task)),
        TransformFunc(std::move(func)),
        IsTransform(true),
        GuideHand(guideHand),
        ClickOpen(clickOpen) {}
  MainTaskWindowParam(Handle<MainTaskGrid> grid, Ref<IMainTask> task, Handle<Node> node,
                      bool guideHand, bool clickOpen)
      : MainTaskGrid(grid),
        MainTask(std::move(task)),
        Transform(node),
        IsTransform(true),
        GuideHand(guideHand),
        ClickOpen(clickOpen) {}
  // IsTransform stays false here, so InitTransform leaves this form alone and Position counts.
  MainTaskWindowParam(Handle<MainTaskGrid> grid, Ref<IMainTask> task, float x, float y, float z,
                      bool guideHand, bool clickOpen)
      : MainTaskGrid(grid),
        MainTask(std::move(task)),
        Position(x, y, z),
        GuideHand(guideHand),
        ClickOpen(clickOpen) {}

  // Asks TransformFunc for the node when none was given.
  void InitTransform() {
    // A node already set is kept; a null answer is asked for again on the next call.
    if (IsTransform && !Transform && TransformFunc && MainTask) {
      Transform = TransformFunc(MainTask->Id());
    }
  }

  // Qualified because the member shares its class's name.
  Handle<thornvale::MainTaskGrid> MainTaskGrid;
  Ref<IMainTask> MainTask;
  Handle<Node> Transform;
  NodeOfTask TransformFunc;
  bool IsTransform = false;
  Vec3 Position{};
  bool GuideHand = false;
  bool ClickOpen = false;
};

}  // namespace thornvale
