/*
 * Looks up tuning values by key in the list for their type. The member getters search one store's
 * list through FirstOf. The static getters take a node, find its SerializableDataMono through
 * OfStore and then call the member getter of the same name, so both forms share one search and one
 * fallback rule.
 */
#include "core/serializable_data.h"

namespace thornvale {
namespace {

// Scans from the front and stops at the first match: with "moveTime" listed as 0.4 and again as
// 0.9, the result is 0.4. Result is a separate type from T because a curve is stored plain but
// returned as an optional.
template <class T, class Result>
Result FirstOf(const SerializableData::List<T>& list, std::string_view key, Result fallback) {
  for (const auto& entry : list) {
    if (entry.key == key) return entry.value;
  }
  return fallback;
}

// Runs a member getter on the node's store. The node must exist, as only the component is tested
// for null. The const in the pointer's type singles out the member getter, since a static overload
// of the same name is no pointer to member.
template <class Result>
Result OfStore(const Handle<Node>& go,
               Result (SerializableData::*lookup)(std::string_view, Result) const,
               std::string_view key, Result fallback) {
  const Handle<SerializableDataMono> store = go->Get<SerializableDataMono>();
  // Only one branch runs, so the fallback is still whole when there is no store to move it into.
  return store ? (store->data.*lookup)(key, std::move(fallback)) : fallback;
}

}  // namespace

std::string SerializableData::GetString(std::string_view key, std::string def) const {
  return FirstOf(stringDic, key, std::move(def));
}

int SerializableData::GetInt(std::string_view key, int def) const {
  return FirstOf(intDic, key, def);
}

float SerializableData::GetFloat(std::string_view key, float def) const {
  return FirstOf(floatDic, key, def);
}

// With no entry and no default the result is nullopt, which a caller can tell apart from a curve
// that the template did set.
std::optional<Curve> SerializableData::GetCurve(std::string_view key,
                                                std::optional<Curve> def) const {
  return FirstOf(curveDic, key, std::move(def));
}

Vec3 SerializableData::GetVector(std::string_view key, Vec3 def) const {
  return FirstOf(vector3Dic, key, def);
}

Color SerializableData::GetColor(std::string_view key, Color def) const {
  return FirstOf(colorDic, key, def);
}

// The entry's handle is returned as stored, even a null one: the default stands in for a missing
// key, not for an empty value.
Handle<Node> SerializableData::GetObject(std::string_view key, Handle<Node> def) const {
  return FirstOf(goDic, key, std::move(def));
}

Rect SerializableData::GetRect(std::string_view key, Rect def) const {
  return FirstOf(rectDic, key, def);
}

// The fallback is moved from here through OfStore and the member getter into FirstOf, so it is not
// copied on the way to the search.
std::string SerializableData::GetString(Handle<Node> go, std::string_view key, std::string def) {
  return OfStore(go, &SerializableData::GetString, key, std::move(def));
}

int SerializableData::GetInt(Handle<Node> go, std::string_view key, int def) {
  return OfStore(go, &SerializableData::GetInt, key, def);
}

float SerializableData::GetFloat(Handle<Node> go, std::string_view key, float def) {
  return OfStore(go, &SerializableData::GetFloat, key, def);
}

std::optional<Curve> SerializableData::GetCurve(Handle<Node> go, std::string_view key,
                                                std::optional<Curve> def) {
  return OfStore(go, &SerializableData::GetCurve, key, std::move(def));
}

Vec3 SerializableData::GetVector(Handle<Node> go, std::string_view key, Vec3 def) {
  return OfStore(go, &SerializableData::GetVector, key, def);
}

Color SerializableData::GetColor(Handle<Node> go, std::string_view key, Color def) {
  return OfStore(go, &SerializableData::GetColor, key, def);
}

Handle<Node> SerializableData::GetObject(Handle<Node> go, std::string_view key, Handle<Node> def) {
  return OfStore(go, &SerializableData::GetObject, key, std::move(def));
}

Rect SerializableData::GetRect(Handle<Node> go, std::string_view key, Rect def) {
  return OfStore(go, &SerializableData::GetRect, key, def);
}

}  // namespace thornvale
