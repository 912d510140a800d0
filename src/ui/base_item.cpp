/*
 * Connects scene components to events, keyed routines and button clicks, and gives list cells
 * their pooled children. The slots of started routines are noted as they are used, so that
 * OnDestroy can stop them together with the subscriptions.
 */
#include "ui/base_item.h"

#include "engine/widgets/button.h"

namespace thornvale {

void baseObject::BindEvent(EventId id, Sender sender) {
  EventSystem::Instance().subscribeEvent(id, this, sender);
}

void baseObject::BindEvent(EventId id, EventHandler handler, Sender sender) {
  EventSystem::Instance().Listen(id, std::move(handler), sender);
}

void baseObject::UnBindEvent(EventId id) { EventSystem::Instance().unsubscribeEvent(id, this); }

void baseObject::UnAllBindEvent() { EventSystem::Instance().UnsubscribeAll(this); }

void baseObject::StartCoroutine(CoroutineManagerType slot, Task<> routine) {
  CoroutineManager::CreateCoroutine(slot, std::move(routine));
  _coroutineSlots.insert(slot);
}

void baseObject::OnDestroy() {
  UnAllBindEvent();
  // Slots are shared by the whole client, so this also stops a routine that someone else has since
  // put in the slot.
  for (const auto slot : _coroutineSlots) CoroutineManager::DestroyCoroutine(slot);
}

Handle<Button> baseObject::OnClick(std::string_view path, Callback<> action) {
  const Handle<Node> node = path == "." ? GetNode() : Find(path);
  if (!node) throw NullReference(GetNode()->Path() + " has no '" + std::string(path) + "'");
  const Handle<Button> button = node->GetOrAdd<Button>();
  button->onClick.Set(std::move(action));
  return button;
}

Handle<Node> BaseItem::AddItem(const std::string& path, Handle<Node> parent, bool active) {
  return _items.Add(path, parent, active);
}

void BaseItem::ReleaseItem(Handle<Node> item) {
  // All binders of the cell are dropped, not just those on `item`, so the next RegBinder starts
  // afresh.
  if (_items.Release(item)) _viewBinders.Clear();
}

}  // namespace thornvale
