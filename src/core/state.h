#pragma once

#include <map>
#include <string>

#include "core/event_subscriber.h"
#include "core/payload.h"

namespace thornvale {

// One of the client's modes: launching, logging in, on the home island, in battle...
class State : public EventSubscriber {
 public:
  virtual void onEnter(const Payload& arg) = 0;
  virtual void onExit() = 0;
  virtual std::string getName() const = 0;
};

// Named states, of which one is current.
class StateContainer : public RefCounted {
 public:
  // Replaces a state of the same name.
  void registerState(Ref<State> state);
  void unregisterState(const State& state) { unregisterStateByName(state.getName()); }
  void unregisterStateByName(const std::string& stateName) { _states.erase(stateName); }

  // Leaves the current state and enters the named one; an unknown name does nothing. What the two
  // hooks throw reaches the caller.
  virtual void activeState(const std::string& stateName, const Payload& arg = {});

  Ref<State> CurrentState() const { return m_currentState; }
  // The state before the last switch.
  Ref<State> PreviewState() const { return m_previewState; }

 private:
  std::map<std::string, Ref<State>> _states;
  Ref<State> m_currentState;
  Ref<State> m_previewState;
};

}  // namespace thornvale
