/*
 * Keeps scene objects for reuse and decides when they are destroyed. Each entry sits in two maps,
 * by target for returns and by name for spawns, which RegisterObject and ReleaseEntry change
 * together. Spawning and unspawning only move an entry's spawn count; ReleaseEntry is the one way
 * out of the pool. Registering or returning an object over capacity, or changing a limit, releases
 * at once, while Update looks at intervals and queues what is due, so queued entries are checked
 * again before they go.
 */
#include "services/pools/object_pool.h"

#include <algorithm>
#include <iterator>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"

namespace thornvale {
namespace {

// The share of an interval's release that one frame destroys.
constexpr int kReleasedInAFrame = 2;

// A target that has been destroyed is still known to its pool; only an empty handle is refused.
void RequireTarget(const Handle<Node>& target) {
  if (!target.liveness()) throw std::invalid_argument("Target is invalid.");
}

const ObjectBase& Required(const Ref<ObjectBase>& obj) {
  if (!obj) throw std::invalid_argument("Object is invalid.");
  return *obj;
}

}  // namespace

std::string ObjectPoolBase::GetFullName(ObjectPoolGroup group, const std::type_info& objectType,
                                        const std::string& name) {
  // The name comes last and may be empty, in which case the result ends in "+".
  return EnumName(group) + "+" + TypeName(objectType) + "+" + name;
}

ObjectPoolBase::ObjectPoolBase(ObjectPoolGroup group, const std::type_info& objectType,
                               const std::string& name, ObjectPoolSettings settings,
                               Handle<Node> helper)
    : _poolGroup(group),
      _fullName(GetFullName(group, objectType, name)),
      _settings(settings),
      _helper(std::move(helper)) {}

void ObjectPoolBase::SetCapacity(int capacity) {
  if (capacity < 0) throw std::runtime_error("Capacity is invalid.");
  // The new limit is stored before Release runs, because Release computes its count from it.
  // Setting the same value again releases nothing.
  if (std::exchange(_settings.capacity, capacity) != capacity) Release();
}

void ObjectPoolBase::SetExpireTime(float seconds) {
  if (seconds < 0) throw std::runtime_error("ExpireTime is invalid.");
  if (std::exchange(_settings.expireTime, seconds) != seconds) Release();
}

void ObjectPoolBase::UnSpawn(const Handle<Node>& target) {
  RequireTarget(target);
  const Ref<Entry> entry = _objectMap.GetOr(target);
  if (!entry) {
    throw std::runtime_error(Format(
        "Can not find target in object pool '{0}', target type is '{1}', target value is '{2}'.",
        _fullName, TypeName(typeid(Node)), target ? target->name : "null"));
  }
  if (entry->spawnCount == 0) {
    throw std::runtime_error("object '" + entry->object->Name() + "' spawn count is less than 0.");
  }
  --entry->spawnCount;
  // Stamped before the release below, so that the object just returned sorts as the newest and
  // older unused ones go first.
  entry->object->SetLastUseTime(Clock::UnixMilliseconds());
  // A target destroyed while handed out can still be returned: the count drops, but there is no
  // node left to park.
  if (target) entry->object->OnUnSpawn();
  // With multi-spawn, only the return that brings the count to 0 can set off a release.
  if (Count() > Capacity() && entry->spawnCount == 0) Release();
}

void ObjectPoolBase::UnSpawn(const Ref<ObjectBase>& obj) {
  // The handle is copied because the call may end in Dispose, which empties the object's own
  // handle.
  UnSpawn(Handle<Node>(Required(obj).Target()));
}

bool ObjectPoolBase::ReleaseObject(const Handle<Node>& target) {
  RequireTarget(target);
  const Ref<Entry> entry = _objectMap.GetOr(target);
  if (!entry || entry->spawnCount > 0 || entry->object->Locked()) return false;
  ReleaseEntry(entry, false);
  return true;
}

bool ObjectPoolBase::ReleaseObject(const Ref<ObjectBase>& obj) {
  return ReleaseObject(Required(obj).Target());
}

void ObjectPoolBase::Release(int toReleaseCount) {
  _autoReleaseTime = 0;
  // The due entries are gathered in full first, since ReleaseEntry changes the maps they are found
  // in. A negative count, as when the pool is below capacity, still releases the expired and those
  // whose targets are gone.
  for (const Ref<Entry>& entry : DueForRelease(toReleaseCount)) ReleaseEntry(entry, false);
}

void ObjectPoolBase::Update(float elapseSeconds) {
  // With no interval, entries already queued in _due wait as well.
  if (AutoReleaseInterval() <= 0) return;
  _autoReleaseTime += elapseSeconds;
  // No new look is taken until the queue is empty, so an entry is not queued twice. Time keeps
  // adding up meanwhile, so the next look may follow as soon as the queue has drained.
  if (_due.empty() && _autoReleaseTime >= AutoReleaseInterval()) {
    _autoReleaseTime = 0;
    std::ranges::copy(DueForRelease(Count() - Capacity()), std::back_inserter(_due));
  }
  ReleaseSomeDue();
}

void ObjectPoolBase::Shutdown() {
  _due.clear();
  for (const Ref<Entry>& entry : _objectMap.Values()) ReleaseEntry(entry, true);
}

void ObjectPoolBase::RegisterObject(const Ref<ObjectBase>& obj, bool spawned) {
  RequireTarget(Required(obj).Target());
  const auto entry = MakeRef<Entry>();
  entry->object = obj;
  entry->spawnCount = spawned ? 1 : 0;
  _objectMap.Add(obj->Target(), entry);
  _objects[obj->Name()].push_back(entry);
  // The helper must be set before OnSpawn, which may parent the target to it.
  obj->SetHelper(_helper);
  if (spawned) obj->OnSpawn();
  // An object registered as unused can be released right here, when the pool is over capacity and
  // all the others are in use or locked.
  if (Count() > Capacity()) Release();
}

Ref<ObjectBase> ObjectPoolBase::SpawnObject(const std::string& name) {
  const Ref<Entry> entry = FindSpawnable(name);
  if (!entry) return nullptr;
  ++entry->spawnCount;
  entry->object->SetLastUseTime(Clock::UnixMilliseconds());
  entry->object->OnSpawn();
  return entry->object;
}

Ref<ObjectPoolBase::Entry> ObjectPoolBase::FindSpawnable(const std::string& name) const {
  const auto named = _objects.find(name);
  if (named == _objects.end()) return nullptr;
  for (const Ref<Entry>& entry : named->second) {
    const Handle<Node>& target = entry->object->Target();
    // A target that is gone or doomed is passed over even if its entry is unused, so the caller
    // gets a live node or nothing.
    if (target && !target->IsDoomed() && (entry->spawnCount == 0 || AllowMultiSpawn())) {
      return entry;
    }
  }
  return nullptr;
}

std::vector<Ref<ObjectPoolBase::Entry>> ObjectPoolBase::GetCanReleaseObjects() const {
  std::vector<Ref<Entry>> unused;
  for (const auto& [target, entry] : _objectMap) {
    if (entry->spawnCount == 0 && !entry->object->Locked()) unused.push_back(entry);
  }
  return unused;
}

// Those whose targets have gone with their scenes while handed out, then the unused, the oldest
// first, as many as asked and all that have expired.
std::vector<Ref<ObjectPoolBase::Entry>> ObjectPoolBase::DueForRelease(int toReleaseCount) const {
  std::vector<Ref<Entry>> due;
  for (const Ref<Entry>& entry : _objectMap.Values()) {
    if (!entry->object->Target()) due.push_back(entry);
  }
  // Entries with lost targets count towards the number asked: for 3 with one lost, 2 of the oldest
  // unused follow.
  toReleaseCount -= static_cast<int>(due.size());
  std::vector<Ref<Entry>> unused = GetCanReleaseObjects();
  // Unused entries with lost targets are in the due list already and would otherwise be listed
  // twice.
  std::erase_if(unused, [](const Ref<Entry>& entry) { return !entry->object->Target(); });
  std::ranges::stable_sort(unused, {},
                           [](const Ref<Entry>& entry) { return entry->object->LastUseTime(); });
  for (const Ref<Entry>& entry : unused) {
    // Oldest first means that once one has not expired, no later one has either. Asked for 1 with
    // two expired, the loop takes both and then stops.
    if (toReleaseCount <= 0 && !HasExpired(*entry->object)) break;
    due.push_back(entry);
    --toReleaseCount;
  }
  return due;
}

// One frame's share of what the last look found. What has been handed out, locked or released
// since stays.
void ObjectPoolBase::ReleaseSomeDue() {
  // The pop is in the loop header, so a skipped entry leaves the queue too, without using up the
  // frame's share.
  for (int released = 0; released < kReleasedInAFrame && !_due.empty(); _due.pop_front()) {
    const Ref<Entry> entry = _due.front();
    const ObjectBase& object = *entry->object;
    // An entry released since it was queued has had its target emptied by Dispose and is no longer
    // found under it.
    if (_objectMap.GetOr(object.Target()) != entry) continue;
    const bool stillDue = !object.Target() || (entry->spawnCount == 0 && !object.Locked() &&
                                               (HasExpired(object) || Count() > Capacity()));
    if (!stillDue) continue;
    ReleaseEntry(entry, false);
    ++released;
  }
}

bool ObjectPoolBase::HasExpired(const ObjectBase& object) const {
  const auto unusedMilliseconds = Clock::UnixMilliseconds() - object.LastUseTime();
  // An expire time of 60 means 60000 ms, and 0 expires an object at once. The product is a double,
  // so kNever does not overflow and is never reached.
  return static_cast<double>(unusedMilliseconds) >= ExpireTime() * 1000.0;
}

void ObjectPoolBase::ReleaseEntry(const Ref<Entry>& entry, bool isShutDown) {
  const Ref<ObjectBase> object = entry->object;
  // Releasing one object may have released another that was next in line.
  if (_objectMap.erase(object->Target()) == 0) return;
  std::vector<Ref<Entry>>& named = _objects.at(object->Name());
  std::erase(named, entry);
  if (named.empty()) _objects.erase(object->Name());
  // The entry is out of both maps by now, so a hook that calls back into the pool cannot find it.
  // Dispose comes last because it clears the name and target used above.
  object->Release(isShutDown);
  object->Dispose();
}

}  // namespace thornvale
