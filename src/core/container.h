#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

// Holds the run's services, data modules and shared controllers, each under the exact types (and,
// rarely, a name) by which the rest of the client asks for it.
class Container {
 public:
  static Container& Current();

  // Replaces what was registered under that type and name.
  template <class T>
  void RegisterInstance(Ref<T> instance, std::string_view name = {}) {
    Slot(&kMark<T>, name).instance = Box(std::move(instance));
  }
  // Throws std::logic_error when T is registered under several names.
  template <class T>
  void UnRegisterInstance() {
    RemoveInstance(&kMark<T>);
  }
  // While no instance is registered, each request for Source gets a new Target.
  template <class Source, class Target = Source>
  void Register(std::string_view name = {}) {
    Slot(&kMark<Source>, name).create = [] { return Box(Ref<Source>(MakeRef<Target>())); };
  }
  // Which Base to build for the use of For.
  template <class For, class Base, class Concrete>
  void RegisterRelation() {
    Slot(&kMark<Base*(For*)>, {}).create = [] { return Box(Ref<Base>(MakeRef<Concrete>())); };
  }

  // Null when nothing is registered.
  template <class T>
  Ref<T> Resolve(std::string_view name = {}, bool requireInstance = false) const {
    return Unbox<T>(Find(&kMark<T>, name, requireInstance));
  }
  template <class For, class Base>
  Ref<Base> ResolveRelation() const {
    return Unbox<Base>(Find(&kMark<Base*(For*)>, {}, false));
  }
  // Every T that has a name.
  template <class T>
  std::vector<Ref<T>> ResolveAll() const {
    std::vector<Ref<T>> all;
    for (const Boxed& boxed : FindNamed(&kMark<T>)) all.push_back(Unbox<T>(boxed));
    return all;
  }

  void Clear();

 private:
  // Unlike typeid, the address of a mark also tells apart types that are only declared.
  using TypeKey = const char*;
  template <class T>
  static constexpr char kMark = 0;

  using Boxed = std::shared_ptr<const void>;
  struct Entry {
    std::string name;
    Boxed instance;
    Boxed (*create)() = nullptr;
  };

  template <class T>
  static Boxed Box(Ref<T> object) {
    return std::make_shared<const Ref<T>>(std::move(object));
  }
  template <class T>
  static Ref<T> Unbox(const Boxed& boxed) {
    return boxed ? *static_cast<const Ref<T>*>(boxed.get()) : Ref<T>();
  }

  Entry& Slot(TypeKey type, std::string_view name);
  Boxed Find(TypeKey type, std::string_view name, bool requireInstance) const;
  std::vector<Boxed> FindNamed(TypeKey type) const;
  void RemoveInstance(TypeKey type);

  std::unordered_map<TypeKey, std::vector<Entry>> _entries;
};

// A member that stands for whatever the container holds under T: `Injected<IUserDataModule>
// _user;`. It looks T up at each use, so it needs no setting up and keeps nothing alive.
template <class T>
class Injected {
 public:
  Ref<T> Get() const { return Container::Current().Resolve<T>(); }
  Ref<T> operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  operator Ref<T>() const { return Get(); }
  explicit operator bool() const { return static_cast<bool>(Get()); }
};

}  // namespace thornvale
