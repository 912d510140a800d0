/*
 * Numbers component classes, looks up their registered records, and passes a component's changes
 * of state to the scene graph. A maker's kind is its index in a list that outlasts a run, so maker
 * and number convert both ways. The registered records belong to one run and are found by name or
 * by class. The default per-frame calls do no work but report to the graph that they are idle.
 */
#include "engine/scene/component.h"

#include <stdexcept>
#include <typeindex>

#include "engine/base/run_local.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

struct ComponentTypes {
  std::unordered_map<std::type_index, ComponentType> byId;
  // These point into byId, whose elements stay in place when that map grows.
  std::unordered_map<std::string, const ComponentType*> byName;
};

RunLocal<ComponentTypes> types;

// Kinds outlast a run, as what they say of a class does.
struct Kinds {
  std::unordered_map<ComponentMaker, uint16_t> byMaker;
  std::vector<ComponentMaker> makers;
};

Kinds& TheKinds() {
  static Kinds kinds;
  return kinds;
}

}  // namespace

uint16_t ComponentKind(ComponentMaker make) {
  Kinds& kinds = TheKinds();
  const auto found = kinds.byMaker.find(make);
  if (found != kinds.byMaker.end()) return found->second;
  // Kinds run from 0 to 65535: with 65535 makers listed the last number is still free, with 65536
  // this throws.
  if (kinds.makers.size() > UINT16_MAX) throw std::length_error("too many kinds of component");
  const auto kind = static_cast<uint16_t>(kinds.makers.size());
  kinds.makers.push_back(make);
  kinds.byMaker.emplace(make, kind);
  return kind;
}

ComponentMaker ComponentKindMaker(uint16_t kind) { return TheKinds().makers.at(kind); }

void ComponentKinds::Add(uint16_t kind) {
  // Kind 130 is bit 2 of word 2, so the list grows to three words if it is shorter.
  const size_t word = kind / 64;
  if (word >= _words.size()) _words.resize(word + 1);
  _words[word] |= uint64_t{1} << kind % 64;
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (RawNode() && _awake) SceneGraph::Get().Refresh(*this);
}

Task<> Component::StartRoutine(Task<> routine) { return _routines.Start(std::move(routine)); }
void Component::StopRoutines() { _routines.StopAll(); }

void Component::Destroy(float delaySeconds) { SceneGraph::Get().DestroyLater(this, delaySeconds); }
void Component::DestroyNow() { SceneGraph::Get().Destroy(*this); }

void Component::OnMoved() { _hearsMoves = false; }

void Component::Update() { SceneGraph::Get().Idled(*this, SceneGraph::kUpdate); }
void Component::LateUpdate() { SceneGraph::Get().Idled(*this, SceneGraph::kLateUpdate); }
void Component::FixedUpdate() { SceneGraph::Get().Idled(*this, SceneGraph::kFixedUpdate); }

void AddComponentType(const std::type_info& id, ComponentType type) {
  // The name below is read from the stored record, as `type` has been moved from.
  const ComponentType& stored = types->byId[id] = std::move(type);
  types->byName[stored.name] = &stored;
}

const ComponentType* FindComponentType(std::string_view name) {
  const auto found = types->byName.find(std::string(name));
  return found == types->byName.end() ? nullptr : found->second;
}

const ComponentType* FindComponentType(const Component& component) {
  // This asks for the object's own class, so a subclass does not find its base's record.
  const auto found = types->byId.find(typeid(component));
  return found == types->byId.end() ? nullptr : &found->second;
}

}  // namespace engine
