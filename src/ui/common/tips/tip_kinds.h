#pragma once

#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/node.h"
#include "ui/common/tips/tip_data.h"
#include "util/assets_entry.h"

namespace thornvale {

// The tips of the reward types that a feature draws itself, filled from the features' register.cpp:
// the card packs of the hero photos. A kind puts its tip on a node, takes it off again, and closes
// the one that shows; the common tips close it as they open.
class TipKinds : public Singleton<TipKinds> {
 public:
  struct Kind {
    void (*attach)(Handle<Node> node, int id, TipDirection direction, TipTrigger trigger);
    void (*detach)(Handle<Node> node);
    void (*close)();
  };

  // A later kind of the same type takes the place of the earlier.
  void Add(AssetsType type, Kind kind) { _kinds[type] = kind; }

  // Each does nothing for a type that no feature draws.
  void Attach(AssetsType type, Handle<Node> node, int id, TipDirection direction,
              TipTrigger trigger) const;
  void Detach(AssetsType type, Handle<Node> node) const;
  // Closes the tip that shows of every kind.
  void CloseAll() const;

 private:
  OrderedMap<AssetsType, Kind> _kinds;
};

}  // namespace thornvale
