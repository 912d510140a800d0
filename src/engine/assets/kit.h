#pragma once

#include "engine/assets/setting.h"

namespace engine {

// Replaces the kit elements and includes of a template by what they stand for. Every node of the
// result is a <Node> with a name, whose components are <With.Class> children.
Setting ExpandTemplate(const Setting& root);

// The prefixes of the elements that are not nodes.
inline constexpr std::string_view kWithPrefix = "With.";
inline constexpr std::string_view kSetPrefix = "Set.";

}  // namespace engine
