/*
 * Turns the properties of the building's node, of its child "sprite" and of that child's renderer
 * into text, and compares this on each Update with the text kept in _last. SetBuilding decides
 * which buildings carry the component; enabling and disabling list the node's state and refresh
 * _last. The first sight of the child or its renderer logs a full listing, later passes log only
 * differences, and a changed sprite name also starts Blink.
 */
#include "buildings/object/building_log.h"

#include "buildings/building_event.h"
#include "core/log.h"
#include "engine/assets/material.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

constexpr std::array BuildingCids = {5016079, 5016080};
constexpr float kBlinkSeconds = 0.5f;

// To five places, below which nothing counts as a change.
std::string Show(Vec3 v) { return fmt::format("({:.5f}, {:.5f}, {:.5f})", v.x, v.y, v.z); }
std::string Show(Color c) {
  return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", c.r, c.g, c.b, c.a);
}
std::string Show(const auto& value) { return Format("{0}", value); }

// The names become keys in _last, which node and picture share, so the two callers must pass
// different names or each would overwrite the other's values.
Values OfNode(const Node& node, const std::array<const char*, 5>& names) {
  return {{names[0], Show(node.layer)},
          {names[1], Show(node.ActiveSelf())},
          {names[2], Show(node.LocalPosition())},
          {names[3], Show(node.LocalAngles())},
          {names[4], Show(node.LocalScale())}};
}

Values OfBuilding(const Node& node) {
  return OfNode(node, {"layer", "active", "localPosition", "localRotation", "localScale"});
}
Values OfPicture(const Node& node) {
  return OfNode(node,
                {"spriteLayer", "spriteActive", "spritePosition", "spriteRotation", "spriteScale"});
}

// A missing sprite gets a text of its own, so losing one counts as a change too.
std::string SpriteName(const SpriteRenderer& renderer) {
  return renderer.GetSprite() ? renderer.GetSprite()->name : "null";
}

std::array<Values, 3> OfRenderer(const SpriteRenderer& renderer) {
  return {Values{{"enabled", Show(renderer.Enabled())},
                 {"color", Show(renderer.color)},
                 {"sprite", SpriteName(renderer)},
                 {"material", renderer.material ? renderer.material->name : "null"}},
          Values{{"flipX", Show(renderer.FlipX())},
                 {"flipY", Show(renderer.FlipY())},
                 {"drawMode", Show(renderer.drawMode)}},
          Values{{"sortingOrder", Show(renderer.sortingOrder)},
                 {"sortingLayerName", renderer.sortingLayer}}};
}

}  // namespace

void BuildingLog::SetBuilding(Handle<BuildingEvent> buildingEvent) {
  if (!buildingEvent) return;
  if (std::ranges::count(BuildingCids, buildingEvent->Cid) == 0)
    return RemoveComponent<BuildingLog>(buildingEvent->GetNode());
  // A building set up again on the same node keeps its component and only gets the new ids.
  const Handle<BuildingLog> log = buildingEvent->GetNode()->GetOrAdd<BuildingLog>();
  log->_buildingCid = buildingEvent->Cid;
  log->_buildingSid = buildingEvent->Sid;
}

std::string BuildingLog::Title() const {
  return Format("BuildingLog.Update() Cid={0}, {1},", _buildingCid, _buildingSid);
}

std::string BuildingLog::Remember(const Values& values) {
  std::string list;
  // The assignment stores the value and also yields it for the list, which holds values without
  // names: a and b give "a, b".
  for (const auto& [name, value] : values)
    list += (list.empty() ? "" : ", ") + (_last[name] = value);
  return list;
}

void BuildingLog::LogState(std::string_view step) {
  const std::string state = Remember(OfBuilding(*GetNode()));
  Log::Warning("BuildingLog.{0}() {1}, {2}", step, GetNode()->name, state);
}

void BuildingLog::LogChanges(const Values& values) {
  for (const auto& [name, value] : values) {
    // The new value is stored while the old one is compared. A name not met before counts as empty
    // text, so its first non-empty value is logged.
    if (std::exchange(_last[name], value) != value)
      Log::Warning("{0} {1}={2}", Title(), name, value);
  }
}

void BuildingLog::Update() {
  LogChanges(OfBuilding(*GetNode()));
  const Handle<Node> picture = Find("sprite");
  if (!picture) return;
  // Remember fills _last here, so the LogChanges below finds nothing new on the same pass. A child
  // that is gone makes the handle false, and its successor is listed afresh.
  if (!_spriteTransform) {
    _spriteTransform = picture;
    const std::string state = Remember(OfPicture(*picture));
    Log::Warning("{0} {1}", Title(), state);
  }
  LogChanges(OfPicture(*_spriteTransform));
  if (const auto renderer = _spriteTransform->Get<SpriteRenderer>()) WatchRenderer(renderer);
}

void BuildingLog::WatchRenderer(Handle<SpriteRenderer> renderer) {
  if (!_spriteRenderer) {
    _spriteRenderer = renderer;
    for (const Values& group : OfRenderer(*renderer))
      Log::Error("{0} {1}", Title(), Remember(group));
    if (renderer->GetSprite()) StartRoutine(Blink(true));
    return;
  }
  // This test must come before LogChanges, which overwrites the remembered sprite name and would
  // hide the change.
  if (_last["sprite"] != SpriteName(*_spriteRenderer)) StartRoutine(Blink(false));
  for (const Values& group : OfRenderer(*_spriteRenderer)) LogChanges(group);
}

// The picture's object blinks even if its renderer is replaced meanwhile; one that is gone ends it.
Task<> BuildingLog::Blink(bool first) {
  const Handle<Node> picture = _spriteRenderer->GetNode();
  for (const bool shown : {false, true}) {
    co_await DelayReal(kBlinkSeconds);
    if (!picture) co_return;
    picture->SetActive(shown);
    // Hidden after 0.5 seconds and shown again after 1; the steps read 11 and 12 for the first
    // blink, 21 and 22 for later ones.
    const std::string line =
        Format("{0} after half a second, step {1}", Title(), (first ? 11 : 21) + shown);
    first ? Log::Error("{0}", line) : Log::Warning("{0}", line);
  }
}

}  // namespace thornvale
