#include "engine/scene/delayed_calls.h"

#include <unordered_map>

#include "engine/base/run_local.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The calls of one component, as long as it lives.
struct Calls {
  Handle<Component> owner;
  Routines waiting;
  int pending = 0;
};

RunLocal<std::unordered_map<const Component*, Calls>> callsOf;

// The calls of a live component; those of one that went, whose address may be taken again, are
// forgotten first.
Calls* Find(const Component& owner) {
  const auto found = callsOf->find(&owner);
  if (found == callsOf->end()) return nullptr;
  if (found->second.owner) return &found->second;
  callsOf->erase(found);
  return nullptr;
}

void ForgetTheGone() {
  std::erase_if(*callsOf, [](const auto& entry) { return !entry.second.owner; });
}

Task<> CallLater(Handle<Component> owner, Callback<> callback, float seconds, bool unscaled) {
  struct Counted {
    Handle<Component> owner;
    ~Counted() {
      if (Calls* calls = owner ? Find(*owner) : nullptr) --calls->pending;
    }
  } counted{owner};
  co_await (unscaled ? DelayReal(seconds) : Delay(seconds));
  if (owner) callback();
}

}  // namespace

void Invoke(const Component& owner, Callback<> callback, float seconds, bool unscaled) {
  ForgetTheGone();
  Calls& calls = (*callsOf)[&owner];
  calls.owner = Handle<Component>(const_cast<Component*>(&owner));
  ++calls.pending;
  calls.waiting.Start(CallLater(calls.owner, std::move(callback), seconds, unscaled));
}

void CancelInvoke(const Component& owner) {
  if (Calls* calls = Find(owner)) calls->waiting.StopAll();
}

bool IsInvoking(const Component& owner) {
  const Calls* calls = Find(owner);
  return calls && calls->pending > 0;
}

void StopRoutinesAndCalls(const Handle<Node>& node) {
  if (!node) return;
  // By copy: a stopped routine may add or remove components as it unwinds.
  for (const Handle<Component>& component : node->GetAll<Component>()) {
    if (!component) continue;
    component->StopRoutines();
    CancelInvoke(*component);
  }
}

}  // namespace engine
