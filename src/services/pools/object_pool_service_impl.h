/*
 * Implements the pool service as a system service whose life runs from SetUp through the frame
 * updates to ShutDown.
 */
#pragma once

#include "core/system_service.h"
#include "services/pools/object_pool_service.h"

namespace thornvale {

class ObjectPoolServiceImpl final : public SystemService, public IObjectPoolService {
 public:
  void SetUp() override;
  void LateUpdate(float elapseSeconds, float realElapseSeconds) override;
  void ShutDown() override;

  int Count() const override { return static_cast<int>(_allObjectPool.size()); }
  std::vector<Ref<ObjectPoolBase>> GetAllObjectPools() const override;
  void Release() override;
  void ReleaseAllUnused() override;

 private:
  Ref<ObjectPoolBase> FindPool(const std::string& fullName) const override;
  Handle<Node> CreateHelper(ObjectPoolGroup group, const std::type_info& objectType,
                            const std::string& name) override;
  void AddPool(const Ref<ObjectPoolBase>& pool) override;

  // Null before SetUp and after ShutDown; CreateHelper throws while it is.
  Handle<Node> _root;
  // Filled by the pool's own FullName, which must equal what GetFullName builds, or lookups and
  // the duplicate check miss it.
  OrderedMap<std::string, Ref<ObjectPoolBase>> _allObjectPool;
};

}  // namespace thornvale
