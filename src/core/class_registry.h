#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/data_module_manager.h"
#include "core/state.h"
#include "core/system_data_module.h"
#include "engine/assets/component_registry.h"

namespace thornvale {

// The classes that the client creates without naming them in code. Each feature's register.cpp adds
// its own; see docs/modules.md.
class ClassRegistry : public Singleton<ClassRegistry> {
 public:
  struct ServiceClass {
    int priority;
    Ref<SystemService> (*create)();
    // Puts an object of the class into the container.
    void (*publish)(const Ref<SystemService>&);
    std::string name;   // The class's short name.
    std::string after;  // Empty, or the class of the same list that it starts right after.
  };

  // Adds a class as what its base makes it:
  //  - a service or data module, reached by `Interfaces`; the higher priority starts first;
  //  - a state, or a DataModule;
  //  - a component, which templates can then name;
  //  - a class whose base says `using ClassKind = Base;`, for Class::Create<Base>.
  template <class T, class... Interfaces>
  void Add(int priority = 0) {
    if constexpr (std::is_base_of_v<SystemService, T>) {
      AddService<T, Interfaces...>(priority, {});
    } else if constexpr (std::is_base_of_v<State, T>) {
      states.push_back(Make<State, T>);
    } else if constexpr (std::is_base_of_v<DataModule, T>) {
      namedModules.push_back(Make<DataModule, T>);
    } else if constexpr (std::is_base_of_v<Component, T>) {
      RegisterComponent<T>(ShortTypeName(typeid(T)));
    } else {
      AddAs<typename T::ClassKind, T>(ShortTypeName(typeid(T)));
    }
  }

  // A service or data module that starts right after the class named, of the same priority,
  // wherever its own register.cpp comes: so a module that moves to another feature keeps its place.
  template <class T, class... Interfaces>
  void AddAfter(std::string after, int priority = 0) {
    static_assert(std::is_base_of_v<SystemService, T>);
    AddService<T, Interfaces...>(priority, std::move(after));
  }

  // The order in which a list's classes start: the higher priority first, and of one priority in
  // the order of their adding, each class added after another placed right after it.
  static std::vector<ServiceClass> StartOrder(const std::vector<ServiceClass>& classes);

  // A state that is needed before the download has finished.
  template <class T>
  void AddLaunchState() {
    launchStates.push_back(Make<State, T>);
  }

  // Lets Class::Create<Kind>(name) make a T.
  template <class Kind, class T>
  void AddAs(std::string name) {
    _named.push_back({typeid(Kind), std::move(name), Make<RefCounted, T>});
  }

  // Answers for the interfaces of a feature that is not built, or for T itself when none is given.
  // It is there from the start and takes no part in the life cycle; a real class takes its place.
  template <class T, class... Interfaces>
  void AddNeutral() {
    const Ref<T> neutral = MakeRef<T>();
    Container::Current().RegisterInstance<T>(neutral);
    (Container::Current().RegisterInstance<Interfaces>(neutral), ...);
  }

  // Null when no class of that kind has the name.
  Ref<RefCounted> Create(const std::type_info& kind, std::string_view name) const;
  std::vector<std::string> Names(const std::type_info& kind) const;

  std::vector<ServiceClass> services;
  std::vector<ServiceClass> dataModules;
  std::vector<Ref<State> (*)()> launchStates;
  std::vector<Ref<State> (*)()> states;
  std::vector<Ref<DataModule> (*)()> namedModules;

 private:
  struct NamedClass {
    std::type_index kind;
    std::string name;
    Ref<RefCounted> (*create)();
  };

  template <class T, class... Interfaces>
  void AddService(int priority, std::string after) {
    auto& list = std::is_base_of_v<SystemDataModule, T> ? dataModules : services;
    list.push_back({priority, Make<SystemService, T>, Publish<T, Interfaces...>,
                    ShortTypeName(typeid(T)), std::move(after)});
  }

  template <class Base, class T>
  static Ref<Base> Make() {
    return MakeRef<T>();
  }

  template <class T, class... Interfaces>
  static void Publish(const Ref<SystemService>& service) {
    const Ref<T> object = RefCast<T>(service);
    Container& container = Container::Current();
    if constexpr (std::is_base_of_v<SystemDataModule, T>) {
      container.RegisterInstance<SystemDataModule>(object, ShortTypeName(typeid(T)));
      container.RegisterInstance<T>(object);
    }
    (container.RegisterInstance<Interfaces>(object), ...);
  }

  std::vector<NamedClass> _named;
};

// For the tables, which name classes by their short names.
namespace Class {

// A new object of the class; null when there is no such class.
template <class Kind>
Ref<Kind> Create(std::string_view name) {
  return RefCast<Kind>(ClassRegistry::Instance().Create(typeid(Kind), name));
}

template <class Kind>
std::vector<std::string> GetName() {
  return ClassRegistry::Instance().Names(typeid(Kind));
}

// The running data module of that class, or null.
inline Ref<SystemDataModule> FindDataModule(std::string_view name) {
  return Container::Current().Resolve<SystemDataModule>(name);
}

}  // namespace Class
}  // namespace thornvale
