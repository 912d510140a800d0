/*
 * Forwards calls through the function pointers registered with Add, so the common tips can attach,
 * detach and close the features' tips without including their code.
 */
#include "ui/common/tips/tip_kinds.h"

namespace thornvale {

void TipKinds::Attach(AssetsType type, Handle<Node> node, int id, TipDirection direction,
                      TipTrigger trigger) const {
  if (const Kind* kind = _kinds.Find(type)) kind->attach(node, id, direction, trigger);
}

void TipKinds::Detach(AssetsType type, Handle<Node> node) const {
  if (const Kind* kind = _kinds.Find(type)) kind->detach(node);
}

void TipKinds::CloseAll() const {
  for (const auto& [type, kind] : _kinds) kind.close();
}

}  // namespace thornvale
