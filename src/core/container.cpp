/*
 * Implements the container's table without templates: the header turns a type into a key and boxes
 * the object, and the functions here search the list of named entries under that key. An entry can
 * hold a ready instance, a factory or both, and the instance wins in a plain lookup.
 */
#include "core/container.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/singleton.h"

namespace thornvale {

Container& Container::Current() { return Singleton<Container>::Instance(); }

// What goes may look something up in its destructor, so the table is emptied first.
void Container::Clear() { const auto dropped = std::exchange(_entries, {}); }

// Finds the entry or adds an empty one. The reference is good only until another entry is added
// under the same type, as the vector may then move.
Container::Entry& Container::Slot(TypeKey type, std::string_view name) {
  std::vector<Entry>& entries = _entries[type];
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  if (entry != entries.end()) return *entry;
  return entries.emplace_back(Entry{std::string(name), nullptr, nullptr});
}

// Looks up without adding anything. With only a factory registered, a plain request builds a new
// object each time, while requireInstance yields null; built objects are not kept.
Container::Boxed Container::Find(TypeKey type, std::string_view name, bool requireInstance) const {
  const auto entries = _entries.find(type);
  if (entries == _entries.end()) return nullptr;
  const auto entry = std::ranges::find(entries->second, name, &Entry::name);
  if (entry == entries->second.end()) return nullptr;
  if (entry->instance || requireInstance || !entry->create) return entry->instance;
  return entry->create();
}

std::vector<Container::Boxed> Container::FindNamed(TypeKey type) const {
  const auto found = _entries.find(type);
  if (found == _entries.end()) return {};
  // Works on a copy because a factory may run code that registers more entries, which could move
  // the vector during the loop.
  const std::vector<Entry> entries = found->second;
  std::vector<Boxed> named;
  for (const Entry& entry : entries) {
    if (!entry.name.empty() && entry.instance) named.push_back(entry.instance);
  }
  // Ready instances come first, then new objects. A named entry with both an instance and a
  // factory contributes one of each.
  for (const Entry& entry : entries) {
    if (!entry.name.empty() && entry.create) named.push_back(entry.create());
  }
  return named;
}

// Goes through all names before resetting anything, so when it throws, every instance is still
// registered.
void Container::RemoveInstance(TypeKey type) {
  Entry* registered = nullptr;
  for (Entry& entry : _entries[type]) {
    if (!entry.instance) continue;
    if (registered) throw std::logic_error("more than one instance is registered under the type");
    registered = &entry;
  }
  // Only the instance goes; the entry and its factory stay, so later plain requests build new
  // objects again.
  if (registered) registered->instance.reset();
}

}  // namespace thornvale
