/*
 * Borrows nodes from UIPool and records them, so that their owner can give them back singly, by
 * parent or all together.
 */
#include "ui/pooled_items.h"

#include "ui/ui_pool.h"

namespace thornvale {

Handle<Node> PooledItems::Spawn(const std::string& path, Handle<Node> parent) {
  return UIPool::Spawn(path, path, parent);
}

Handle<Node> PooledItems::Add(const std::string& path, Handle<Node> parent, bool active) {
  const Handle<Node> item = Spawn(path, parent);
  item->SetLocalPosition({0, 0, 0});
  item->SetLocalScale(1);
  Adopt(item);
  item->SetActive(active);
  return item;
}

bool PooledItems::Release(Handle<Node> item) {
  // An item that isn't recorded is left alone, so a second Release of the same item can't return
  // it twice.
  if (!item || std::erase(_items, item) == 0) return false;
  UIPool::UnSpawn(item);
  return true;
}

void PooledItems::Discard(Handle<Node> item) {
  std::erase(_items, item);
  UIPool::Discard(item);
}

void PooledItems::ReleaseUnder(Handle<Node> parent) {
  for (const Handle<Node>& child : parent->Children()) Release(child);
}

void PooledItems::ReleaseAll() {
  // Empties the list before the first item goes back, so the loop runs over a list that nothing
  // else changes.
  for (const Handle<Node>& item : std::exchange(_items, {})) UIPool::UnSpawn(item);
}

}  // namespace thornvale
