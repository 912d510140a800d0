#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "services/pools/object_pool.h"

namespace thornvale {

// Owns every pool. A pool is known by its group, the type that it keeps and a name. For scene
// objects by template path, see object_pool_extension.h.
class IObjectPoolService {
 public:
  static constexpr float DefaultAutoReleaseInterval = 120;
  static constexpr float DefaultExpireTime = 120;

  virtual ~IObjectPoolService() = default;

  virtual int Count() const = 0;
  virtual std::vector<Ref<ObjectPoolBase>> GetAllObjectPools() const = 0;
  virtual void Release() = 0;
  virtual void ReleaseAllUnused() = 0;

  template <class T>
  bool HasObjectPool(ObjectPoolGroup group, const std::string& name = {}) const {
    return GetObjectPool<T>(group, name) != nullptr;
  }
  template <class T>
  Ref<ObjectPool<T>> GetObjectPool(ObjectPoolGroup group, const std::string& name = {}) const {
    return RefCast<ObjectPool<T>>(FindPool(ObjectPoolBase::GetFullName(group, typeid(T), name)));
  }

  // Throws when there is such a pool already.
  template <class T>
  Ref<ObjectPool<T>> CreateObjectPool(ObjectPoolGroup group, const std::string& name,
                                      ObjectPoolSettings settings) {
    const Handle<Node> helper = CreateHelper(group, typeid(T), name);
    const auto pool = MakeRef<ObjectPool<T>>(group, typeid(T), name, settings, helper);
    AddPool(pool);
    return pool;
  }
  // An expire time or a capacity of 0 is no limit.
  template <class T>
  Ref<ObjectPool<T>> CreateSingleSpawnObjectPool(ObjectPoolGroup group, const std::string& name,
                                                 float expireTime, int capacity = 0) {
    ObjectPoolSettings settings;
    if (expireTime > 0) settings.expireTime = settings.autoReleaseInterval = expireTime;
    if (capacity > 0) settings.capacity = capacity;
    return CreateObjectPool<T>(group, name, settings);
  }

 private:
  virtual Ref<ObjectPoolBase> FindPool(const std::string& fullName) const = 0;
  virtual Handle<Node> CreateHelper(ObjectPoolGroup group, const std::type_info& objectType,
                                    const std::string& name) = 0;
  virtual void AddPool(const Ref<ObjectPoolBase>& pool) = 0;
};

}  // namespace thornvale
