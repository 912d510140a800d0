#pragma once

#include <deque>
#include <limits>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/base/ordered_map.h"
#include "services/pools/object_base.h"

namespace thornvale {

ENGINE_ENUM(ObjectPoolGroup, UnKnow, Common, UI, EntityParticle, EntityDefault, EntityBuilding);

struct ObjectPoolSettings {
  static constexpr int kNoLimit = std::numeric_limits<int>::max();
  static constexpr float kNever = std::numeric_limits<float>::max();

  // Whether one object may be handed out several times at once.
  bool allowMultiSpawn = false;
  // Seconds between two looks for objects to release; 0 for none.
  float autoReleaseInterval = kNever;
  // With more objects than this, the unused ones are released, the oldest first.
  int capacity = kNoLimit;
  // Seconds after which an unused object is released.
  float expireTime = kNever;
};

// Keeps scene objects for reuse. The pool service makes these, as an ObjectPool<T>.
class ObjectPoolBase : public RefCounted {
 public:
  static std::string GetFullName(ObjectPoolGroup group, const std::type_info& objectType,
                                 const std::string& name);

  ObjectPoolBase(ObjectPoolGroup group, const std::type_info& objectType, const std::string& name,
                 ObjectPoolSettings settings, Handle<Node> helper);

  ObjectPoolGroup Group() const { return _poolGroup; }
  const std::string& FullName() const { return _fullName; }
  int Count() const { return static_cast<int>(_objectMap.size()); }
  int CanReleaseCount() const { return static_cast<int>(GetCanReleaseObjects().size()); }

  bool AllowMultiSpawn() const { return _settings.allowMultiSpawn; }
  float AutoReleaseInterval() const { return _settings.autoReleaseInterval; }
  void SetAutoReleaseInterval(float seconds) { _settings.autoReleaseInterval = seconds; }
  int Capacity() const { return _settings.capacity; }
  void SetCapacity(int capacity);
  float ExpireTime() const { return _settings.expireTime; }
  void SetExpireTime(float seconds);

  bool CanSpawn(const std::string& name = {}) const { return FindSpawnable(name) != nullptr; }
  // Throws, changing nothing, for a target that this pool has not handed out.
  void UnSpawn(const Handle<Node>& target);
  void UnSpawn(const Ref<ObjectBase>& obj);

  // False for one that is in use, locked or unknown.
  bool ReleaseObject(const Handle<Node>& target);
  bool ReleaseObject(const Ref<ObjectBase>& obj);
  // Releases the expired objects, and then the oldest unused until that many have gone.
  void Release(int toReleaseCount);
  void Release() { Release(Count() - Capacity()); }
  void ReleaseAllUnused() { Release(Count()); }

  // Looks for objects to release at each auto-release interval. What is due then goes a few in
  // each frame, so that no frame pays for destroying them all at once.
  void Update(float elapseSeconds);
  // Releases every object, in use or not.
  void Shutdown();

 protected:
  void RegisterObject(const Ref<ObjectBase>& obj, bool spawned);
  Ref<ObjectBase> SpawnObject(const std::string& name);

 private:
  struct Entry : RefCounted {
    Ref<ObjectBase> object;
    int spawnCount = 0;
  };

  Ref<Entry> FindSpawnable(const std::string& name) const;
  std::vector<Ref<Entry>> GetCanReleaseObjects() const;
  bool HasExpired(const ObjectBase& object) const;
  std::vector<Ref<Entry>> DueForRelease(int toReleaseCount) const;
  void ReleaseSomeDue();
  void ReleaseEntry(const Ref<Entry>& entry, bool isShutDown);

  ObjectPoolGroup _poolGroup;
  std::string _fullName;
  ObjectPoolSettings _settings;
  Handle<Node> _helper;
  std::unordered_map<std::string, std::vector<Ref<Entry>>> _objects;
  OrderedMap<Handle<Node>, Ref<Entry>> _objectMap;
  float _autoReleaseTime = 0;
  // What the interval's last look found due, released a few in each frame.
  std::deque<Ref<Entry>> _due;
};

template <class T>
class ObjectPool final : public ObjectPoolBase {
 public:
  using ObjectPoolBase::ObjectPoolBase;

  // `spawned`: it counts as handed out already.
  void Register(const Ref<T>& obj, bool spawned) { RegisterObject(obj, spawned); }
  // None when every object of that name is in use.
  Ref<T> Spawn(const std::string& name = {}) { return RefCast<T>(SpawnObject(name)); }
};

}  // namespace thornvale
