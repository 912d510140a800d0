#include "core/serializable_data.h"

namespace thornvale {
namespace {

template <class T, class Result>
Result Lookup(const Handle<Node>& go, SerializableData::List<T> SerializableData::* list,
              std::string_view key, Result fallback) {
  const Handle<SerializableDataMono> store = go->Get<SerializableDataMono>();
  if (!store) return fallback;
  for (const auto& entry : store->data.*list) {
    if (entry.key == key) return entry.value;
  }
  return fallback;
}

}  // namespace

std::string SerializableData::GetString(Handle<Node> go, std::string_view key, std::string def) {
  return Lookup(go, &SerializableData::stringDic, key, def);
}

int SerializableData::GetInt(Handle<Node> go, std::string_view key, int def) {
  return Lookup(go, &SerializableData::intDic, key, def);
}

float SerializableData::GetFloat(Handle<Node> go, std::string_view key, float def) {
  return Lookup(go, &SerializableData::floatDic, key, def);
}

std::optional<Curve> SerializableData::GetCurve(Handle<Node> go, std::string_view key,
                                                std::optional<Curve> def) {
  return Lookup(go, &SerializableData::curveDic, key, def);
}

Vec3 SerializableData::GetVector(Handle<Node> go, std::string_view key, Vec3 def) {
  return Lookup(go, &SerializableData::vector3Dic, key, def);
}

Color SerializableData::GetColor(Handle<Node> go, std::string_view key, Color def) {
  return Lookup(go, &SerializableData::colorDic, key, def);
}

Handle<Node> SerializableData::GetObject(Handle<Node> go, std::string_view key, Handle<Node> def) {
  return Lookup(go, &SerializableData::goDic, key, def);
}

Rect SerializableData::GetRect(Handle<Node> go, std::string_view key, Rect def) {
  return Lookup(go, &SerializableData::rectDic, key, def);
}

}  // namespace thornvale
