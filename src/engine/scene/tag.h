#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

// A mark that nodes of one kind share, whatever their names, so that a search finds them all:
// `<With.Tag tag="Explore/HideGameObject"/>` on the node.
class Tag : public Component {
 public:
  std::string tag;

  void Fields(auto& visit) { visit("tag", tag); }

  // The root and every node below it so marked, switched off or not, depth first.
  static std::vector<Handle<Node>> FindAllInChildren(const Handle<Node>& root,
                                                     std::string_view tag);
};

void InstallTags();

}  // namespace engine
