/*
 * Keeps every pool in one ordered map by full name; the frame update, the releases and the
 * shutdown walk that map. The templates of the base class make a pool in three steps: CreateHelper
 * checks and builds its node, the pool is constructed around it, and AddPool stores it. SetUp has
 * to run first, because those nodes hang below the root that it creates.
 */
#include "services/pools/object_pool_service_impl.h"

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "services/pools/default_instance_game_object.h"

namespace thornvale {

void ObjectPoolServiceImpl::SetUp() {
  _root = Node::Create("[Object Pool Root]");
  _root->KeepAcrossScenes();
  CreateObjectPool<DefaultInstanceGameObject>(
      ObjectPoolGroup::Common, "",
      {.autoReleaseInterval = DefaultAutoReleaseInterval, .expireTime = DefaultExpireTime});
}

void ObjectPoolServiceImpl::LateUpdate(float elapseSeconds, float) {
  for (const auto& [name, pool] : _allObjectPool) pool->Update(elapseSeconds);
}

void ObjectPoolServiceImpl::ShutDown() {
  // The pools shut down while the root that their helper nodes were created under still exists.
  for (const auto& [name, pool] : _allObjectPool) pool->Shutdown();
  _allObjectPool.clear();
  if (_root) _root->Destroy();
  _root = nullptr;
}

std::vector<Ref<ObjectPoolBase>> ObjectPoolServiceImpl::GetAllObjectPools() const {
  return _allObjectPool.Values();
}

void ObjectPoolServiceImpl::Release() {
  for (const auto& [name, pool] : _allObjectPool) pool->Release();
}

void ObjectPoolServiceImpl::ReleaseAllUnused() {
  for (const auto& [name, pool] : _allObjectPool) pool->ReleaseAllUnused();
}

Ref<ObjectPoolBase> ObjectPoolServiceImpl::FindPool(const std::string& fullName) const {
  return _allObjectPool.GetOr(fullName);
}

Handle<Node> ObjectPoolServiceImpl::CreateHelper(ObjectPoolGroup group,
                                                 const std::type_info& objectType,
                                                 const std::string& name) {
  if (!_root) throw std::logic_error("The object pool service is not set up.");
  // Checked before the node is made, so a refused duplicate leaves no stray helper under the root.
  if (FindPool(ObjectPoolBase::GetFullName(group, objectType, name))) {
    throw std::runtime_error(
        Format("Already exist object pool group is'{0} name is '{1}'.", group, name));
  }
  // The label has the letter T for every type, so only the map's key tells apart pools that differ
  // in type alone.
  return Node::Create(Format("[Group:{0} Type:T Name:{1}]", group, name.empty() ? "Null" : name),
                      _root);
}

void ObjectPoolServiceImpl::AddPool(const Ref<ObjectPoolBase>& pool) {
  _allObjectPool.Add(pool->FullName(), pool);
}

}  // namespace thornvale
