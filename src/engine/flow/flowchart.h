#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace engine {

class FlowchartBlock;

// One step of a block. The block enters it, and it lets the block go on by calling Continue,
// at once or once what it started has finished. The block's commands are its children's, in order.
class FlowchartCommand : public Component {
 public:
  // Lets the block run its next command; nothing once the block has moved on or stopped.
  void Continue();
  bool IsExecuting() const { return _executing; }
  Handle<FlowchartBlock> ParentBlock() const { return _block; }

 protected:
  virtual void OnEnter() { Continue(); }
  // After the command has continued, or when its block stops it.
  virtual void OnExit() {}

 private:
  friend class FlowchartBlock;
  Handle<FlowchartBlock> _block;
  bool _executing = false;
};

// A named list of commands run one after the other.
class FlowchartBlock : public Component {
 public:
  void Fields(auto& visit) { visit("blockName", blockName); }

  // The node's name when empty.
  std::string blockName;

  std::string_view Name() const;
  // False when it runs already. onComplete follows its last command, not a stop.
  bool Execute(Callback<> onComplete = {});
  bool IsExecuting() const { return _current >= 0; }
  void Stop();

 private:
  friend class FlowchartCommand;
  Handle<FlowchartCommand> CommandAt(int index) const;
  void Run();
  void Advance(const FlowchartCommand& from);
  void OnDestroy() override { Stop(); }

  Callback<> _onComplete;
  int _current = -1;
  bool _entering = false;
  bool _continuedWhileEntering = false;
};

// A scene object whose blocks hold commands.
class Flowchart : public Component {
 public:
  // The block of that name among the node's descendants, or none.
  Handle<FlowchartBlock> FindBlock(std::string_view name) const;
  bool HasExecutingBlocks() const;
  // False when no block has that name, or it runs already.
  bool ExecuteBlock(std::string_view name, Callback<> onComplete = {});
  void StopAllBlocks();
};

// Makes the runtime's own kinds known to templates.
void InstallFlowcharts();

}  // namespace engine
