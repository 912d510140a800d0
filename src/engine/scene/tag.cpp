/*
 * Collects the nodes under a root whose Tag text equals the one asked for, and registers the
 * component type.
 */
#include "engine/scene/tag.h"

#include "engine/assets/component_registry.h"

namespace engine {

std::vector<Handle<Node>> Tag::FindAllInChildren(const Handle<Node>& root, std::string_view tag) {
  std::vector<Handle<Node>> found;
  // A null root gives an empty list.
  if (!root) return found;
  for (const Handle<Tag>& mark : root->GetAllInChildren<Tag>(Include::Inactive)) {
    if (mark->tag == tag) found.push_back(mark->GetNode());
  }
  return found;
}

void InstallTags() { RegisterComponent<Tag>("Tag"); }

}  // namespace engine
