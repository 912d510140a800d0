/*
 * Switches between named states in a fixed order: the old one exits while it is still current,
 * then both records move on, and the new one enters as the current state.
 */
#include "core/state.h"

namespace thornvale {

void StateContainer::registerState(Ref<State> state) {
  const std::string name = state->getName();
  _states[name] = std::move(state);
}

void StateContainer::activeState(const std::string& stateName, const Payload& arg) {
  const auto found = _states.find(stateName);
  if (found == _states.end()) return;
  // The own reference keeps the state alive if a hook unregisters or replaces it.
  const Ref<State> next = found->second;
  if (const Ref<State> leaving = m_currentState) leaving->onExit();
  m_previewState = m_currentState;
  m_currentState = next;
  next->onEnter(arg);
}

}  // namespace thornvale
