#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"

namespace engine {

class Component;
class Node;

// Calls that a component makes later, on the game's clock unless asked for real time. They are
// its own: dropped when it is destroyed, and cancelled all at once by CancelInvoke, which leaves
// its routines and other components' calls alone.
//
//   Invoke(*this, {this, &Bubble::Close}, 2);
void Invoke(const Component& owner, Callback<> callback, float seconds, bool unscaled = false);
void CancelInvoke(const Component& owner);
// Whether it has a call still waiting.
bool IsInvoking(const Component& owner);
// Stops the routines and the delayed calls of every component of the node, not of those below.
void StopRoutinesAndCalls(const Handle<Node>& node);

}  // namespace engine
