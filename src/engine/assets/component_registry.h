#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/setting.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

namespace engine {

// Makes a component class known for this run: templates can then name it and set the members in
// its `void Fields(auto& visit)`, and Instantiate copies those members. A subclass with fields of
// its own calls its base's Fields first. The types of its Handle fields must be complete here.
//
// A Handle field that a template leaves unset is bound to the descendant named like the field, and
// a list of handles that it leaves empty to every such descendant.
template <class T>
void RegisterComponent(std::string name);

namespace detail {

struct FieldAddresses {
  std::vector<const void*> addresses;

  template <class T>
  void operator()(std::string_view, T& member) {
    addresses.push_back(&member);
  }
};

// Points references into a copied tree at the copy.
struct Redirector {
  const CopyMap& copies;

  template <class T>
  void operator()(std::string_view, T& member) {
    Redirect(member);
  }

  template <class T>
  void Redirect(Handle<T>& handle) {
    const auto copy = copies.find(handle.liveness().get());
    if (copy != copies.end()) handle = HandleCast<T>(copy->second);
  }

  template <class T>
  void Redirect(T& value) {
    if constexpr (kIsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
      for (auto& item : value) Redirect(item);
    } else if constexpr (HasFields<T>) {
      value.Fields(*this);
    }
  }
};

struct FieldCopier {
  const std::vector<const void*>& sources;
  const CopyMap& copies;
  size_t next = 0;

  template <class T>
  void operator()(std::string_view, T& member) {
    const void* source = sources.at(next++);
    if constexpr (std::is_copy_assignable_v<T>) {
      member = *static_cast<const T*>(source);
      Redirector{copies}.Redirect(member);
    }
  }
};

struct NameBinder {
  Handle<Node> self;

  template <class T>
  void operator()(std::string_view name, Handle<T>& member) {
    if (!member) member = self->FindDeep<T>(name);
  }
  // A list takes every descendant of the name that has the component, in the tree's order.
  template <class T>
  void operator()(std::string_view name, std::vector<Handle<T>>& members) {
    if (!members.empty()) return;
    for (const Handle<Node>& node : self->GetAllInChildren<Node>(Include::Inactive)) {
      if (node == self || node->name != name) continue;
      if (Handle<T> found = node->template Get<T>()) members.push_back(std::move(found));
    }
  }
  template <class T>
  void operator()(std::string_view, T&) {}
};

}  // namespace detail

// Binds the Handle fields still unset, and the lists of handles still empty, of a component that
// code has added to the descendants named like them, as a template binds the components that it
// makes: so its node's template can hold what the component works on without naming the component.
template <class T>
void BindByName(T& component) {
  detail::NameBinder binder{component.GetNode()};
  ForEachField(component, binder);
}

template <class T>
void RegisterComponent(std::string name) {
  ComponentType type{.name = std::move(name), .make = &MakeComponent<T>};
  if constexpr (HasFields<T>) {
    type.set = [](Component& component, const Setting& setting) {
      detail::FieldReader reader{setting, component.GetNode()};
      static_cast<T&>(component).Fields(reader);
      return reader.found;
    };
    type.bindByName = [](Component& component) {
      detail::NameBinder binder{component.GetNode()};
      static_cast<T&>(component).Fields(binder);
    };
    type.copy = [](Component& from, Component& to, const CopyMap& copies) {
      detail::FieldAddresses sources;
      static_cast<T&>(from).Fields(sources);
      detail::FieldCopier copier{sources.addresses, copies};
      static_cast<T&>(to).Fields(copier);
    };
  }
  AddComponentType(typeid(T), std::move(type));
}

}  // namespace engine
