#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The copies of templates that one view or cell has borrowed from the interface's pool.
class PooledItems {
 public:
  // A copy under `parent`, which nobody records: the caller must see to its return.
  static Handle<Node> Spawn(const std::string& path, Handle<Node> parent);

  // Borrows a copy and puts it at its parent's origin, at scale one.
  Handle<Node> Add(const std::string& path, Handle<Node> parent, bool active);
  void Adopt(Handle<Node> item) { _items.push_back(std::move(item)); }
  // False when the item is not one of these.
  bool Release(Handle<Node> item);
  // Destroys the item instead of returning it.
  void Discard(Handle<Node> item);
  void ReleaseUnder(Handle<Node> parent);
  void ReleaseAll();
  // Returns the items under `parent` and borrows a cell for each entry in their place, in order:
  // `addCell()` borrows one, which is then given its entry and `extra`.
  template <class Entries, class AddCell, class... Extra>
  auto Refill(Handle<Node> parent, const Entries& entries, const AddCell& addCell,
              const Extra&... extra) {
    ReleaseUnder(parent);
    std::vector<decltype(addCell())> cells;
    for (const auto& entry : entries) {
      cells.push_back(addCell());
      cells.back()->SetData(entry, extra...);
    }
    return cells;
  }

  const std::vector<Handle<Node>>& items() const { return _items; }

 private:
  std::vector<Handle<Node>> _items;
};

}  // namespace thornvale
