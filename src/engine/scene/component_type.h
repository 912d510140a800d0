#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

struct Setting;

// The copy of each node and component of a tree that is being instantiated.
using CopyMap = std::unordered_map<const Liveness*, Handle<Tracked>>;

// What RegisterComponent records of a class. The last three are null for one without fields.
struct ComponentType {
  std::string name;
  ComponentMaker make = nullptr;
  bool (*set)(Component&, const Setting&) = nullptr;  // False: it has no such field.
  void (*bindByName)(Component&) = nullptr;
  void (*copy)(Component& from, Component& to, const CopyMap&) = nullptr;
};

void AddComponentType(const std::type_info& id, ComponentType type);
// Null for a class that is not registered.
const ComponentType* FindComponentType(std::string_view name);
const ComponentType* FindComponentType(const Component& component);

}  // namespace engine
