#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/singleton.h"
#include "util/assets_entry.h"

namespace thornvale {

class ExpendDiscountData;

// Modules that live outside the container, and lookups that span several features.
class DataManager : public Singleton<DataManager> {
 public:
  DataManager();

  // Has the data manager make a module of class T (an AbstractDataModule) and initialize it when
  // it is first used: the lowest rank first, and of one rank in the order of their adding. Called
  // from a feature's register.cpp, before the game starts.
  template <class T>
  static void Builds(int rank) {
    AddModule({rank, typeid(T), &Make<T>});
  }

  // The module of class T that the data manager made; null when no feature has it made.
  template <class T>
  Ref<T> Get() const {
    return RefCast<T>(Find(typeid(T)));
  }

  // Whether the beginner guide still runs on the device alone.
  static bool IsLocalMode();
  // Of an item or a currency; 0 and empty for any other kind.
  static int GetPropCount(AssetsType assetsType, int id);
  static std::string GetPropIcon(AssetsType assetsType, int id);
  // The numbers of a common setting, parted by "|"; what is no number is skipped.
  static std::vector<int> GetConfigIntList(const std::string& key);
  static std::vector<float> GetConfigFloatList(int id);

  struct ModuleClass {
    int rank;
    std::type_index type;
    Ref<RefCounted> (*make)();
  };

 private:
  struct Module {
    std::type_index type;
    Ref<RefCounted> object;
  };

  template <class T>
  static Ref<RefCounted> Make() {
    const Ref<T> module = MakeRef<T>();
    module->Initialize();
    return module;
  }
  static void AddModule(ModuleClass moduleClass);
  static std::vector<Module> MakeModules();
  Ref<RefCounted> Find(const std::type_info& type) const;

  const std::vector<Module> _modules;

 public:
  const Ref<ExpendDiscountData> ExpendDiscount;
  // The state of the limited task that a guide waits on; 0 once a repair has moved it on.
  int LimitTaskState = 0;
};

// The ranks of the modules that the data manager makes, in the order in which it has always made
// them.
namespace DataModuleRank {
inline constexpr int kProsperity = 10;
inline constexpr int kProsperityFund = 20;
inline constexpr int kExpendDiscount = 30;
inline constexpr int kGoldPropsGift = 40;
}  // namespace DataModuleRank

}  // namespace thornvale
