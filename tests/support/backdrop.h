#pragma once

#include <string>

#include "core/game.h"
#include "engine/widgets/image.h"
#include "ui/ui_service.h"

namespace thornvale {

// Whether the open view of that key stands over the dark veil that the UI lays just beneath it.
inline bool IsDimmedBehind(const std::string& key) {
  const Handle<Node> view = Game::UI()->GetOpenedView(key);
  if (!view || view->SiblingIndex() == 0) return false;
  const Handle<Node> behind = view->Parent()->Children().at(view->SiblingIndex() - 1);
  const auto veil = behind->Find<RawImage>("[Mask]");
  return veil && veil->color.a > 0.5f;
}

}  // namespace thornvale
