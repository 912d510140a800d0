#include "core/class_registry.h"

namespace thornvale {

Ref<RefCounted> ClassRegistry::Create(const std::type_info& kind, std::string_view name) const {
  for (const NamedClass& named : _named) {
    if (named.name == name && named.kind == kind) return named.create();
  }
  return nullptr;
}

std::vector<std::string> ClassRegistry::Names(const std::type_info& kind) const {
  std::vector<std::string> names;
  for (const NamedClass& named : _named) {
    if (named.kind == kind) names.push_back(named.name);
  }
  return names;
}

}  // namespace thornvale
