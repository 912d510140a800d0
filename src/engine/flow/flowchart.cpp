/*
 * Runs the commands on a block's child nodes one after the other. Execute starts at index 0, and
 * Run enters commands in a loop until one does not continue at once. That command's later Continue
 * comes back through Advance, which exits it and calls Run for the rest. The index _current is the
 * block's state, with -1 for idle, and Flowchart finds blocks by name to start or stop them.
 */
#include "engine/flow/flowchart.h"

#include <exception>

#include "engine/assets/component_registry.h"
#include "engine/base/log.h"

namespace engine {

void FlowchartCommand::Continue() {
  if (!_executing || !_block) return;
  _block->Advance(*this);
}

std::string_view FlowchartBlock::Name() const {
  return blockName.empty() ? std::string_view(GetNode()->name) : std::string_view(blockName);
}

Handle<FlowchartCommand> FlowchartBlock::CommandAt(int index) const {
  const Handle<Node> node = GetNode();
  // Only the upper end is checked, so an index must be 0 or more.
  return index < node->ChildCount() ? node->Child(index)->Get<FlowchartCommand>()
                                    : Handle<FlowchartCommand>();
}

bool FlowchartBlock::Execute(Callback<> onComplete) {
  if (IsExecuting()) return false;
  _onComplete = std::move(onComplete);
  _current = 0;
  Run();
  return true;
}

// Enters commands until one waits; a command that continues inside its enter step does not nest.
void FlowchartBlock::Run() {
  // A command may destroy this block while it is entered or exited; the handle then turns empty
  // and ends the loop.
  const Handle<FlowchartBlock> self(this);
  while (self && _current >= 0 && _current < GetNode()->ChildCount()) {
    const Handle<FlowchartCommand> command = CommandAt(_current);
    // Children without a command and disabled commands are passed over: with the second of three
    // disabled, the indexes entered are 0 and 2.
    if (!command || !command->Enabled()) {
      ++_current;
      continue;
    }
    command->_block = self;
    command->_executing = true;
    _entering = true;
    // Must be cleared before OnEnter, since a Continue inside it sets this through Advance.
    _continuedWhileEntering = false;
    try {
      command->OnEnter();
    } catch (const std::exception& error) {
      LogError(std::string(command->GetNode()->name) + ": " + error.what());
      // A command that throws counts as continued if it is still executing, so the block goes on
      // instead of waiting for it forever.
      _continuedWhileEntering = command->_executing;
    }
    _entering = false;
    if (!self || !IsExecuting()) return;  // Destroyed or stopped by its command.
    if (!_continuedWhileEntering) return;
    if (command && command->_executing) {
      // Cleared before OnExit, so a Continue called from there does nothing.
      command->_executing = false;
      command->OnExit();
    }
    ++_current;
  }
  if (!self || _current < 0) return;
  // The block is idle and the callback moved out before the call, so the callback may execute this
  // same block again.
  _current = -1;
  if (Callback<> done = std::move(_onComplete)) done();
}

void FlowchartBlock::Advance(const FlowchartCommand& from) {
  // Only the child at the current index can move the block on.
  if (from.GetNode() != GetNode()->Child(_current)) return;
  if (_entering) {
    _continuedWhileEntering = true;
    return;
  }
  const Handle<FlowchartCommand> command = CommandAt(_current);
  command->_executing = false;
  command->OnExit();
  ++_current;
  Run();
}

void FlowchartBlock::Stop() {
  if (!IsExecuting()) return;
  // Looked up before the index is reset, which CommandAt needs. The block is already idle when
  // OnExit runs, so a Stop called from there returns at once.
  const Handle<FlowchartCommand> command = CommandAt(_current);
  _current = -1;
  _onComplete = {};
  if (command && command->_executing) {
    command->_executing = false;
    command->OnExit();
  }
}

Handle<FlowchartBlock> Flowchart::FindBlock(std::string_view name) const {
  // Blocks on inactive nodes count too, and the first match wins when names repeat.
  for (const Handle<FlowchartBlock>& block :
       GetNode()->GetAllInChildren<FlowchartBlock>(Include::Inactive)) {
    if (block->Name() == name) return block;
  }
  return {};
}

bool Flowchart::HasExecutingBlocks() const {
  for (const Handle<FlowchartBlock>& block :
       GetNode()->GetAllInChildren<FlowchartBlock>(Include::Inactive)) {
    if (block->IsExecuting()) return true;
  }
  return false;
}

bool Flowchart::ExecuteBlock(std::string_view name, Callback<> onComplete) {
  const Handle<FlowchartBlock> block = FindBlock(name);
  return block && block->Execute(std::move(onComplete));
}

void Flowchart::StopAllBlocks() {
  for (const Handle<FlowchartBlock>& block :
       GetNode()->GetAllInChildren<FlowchartBlock>(Include::Inactive)) {
    block->Stop();
  }
}

void InstallFlowcharts() {
  RegisterComponent<Flowchart>("Flowchart");
  RegisterComponent<FlowchartBlock>("FlowchartBlock");
}

}  // namespace engine
