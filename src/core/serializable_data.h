#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/scene/node.h"

namespace thornvale {

// One named value of a SerializableData.
template <class T>
struct SerializableBaseDate {
  std::string key;
  std::string info;  // A note for the template's reader.
  T value{};

  void Fields(auto& visit) {
    visit("key", key);
    visit("info", info);
    visit("value", value);
  }
};

using SerializableString = SerializableBaseDate<std::string>;
using SerializableInt = SerializableBaseDate<int>;
using SerializableFloat = SerializableBaseDate<float>;
using SerializableCurve = SerializableBaseDate<Curve>;
using SerializableVector3 = SerializableBaseDate<Vec3>;
using SerializableColor32 = SerializableBaseDate<Color>;
using SerializableGameobject = SerializableBaseDate<Handle<Node>>;
using SerializableRect = SerializableBaseDate<Rect>;

// Tuning values that a template gives to its view or effect, by key and type:
//
//   <With.SerializableDataMono>
//     <Set.data><floatDic><Item key="moveTime" value="0.4"/></floatDic></Set.data>
//   </With.SerializableDataMono>
//
//   SerializableData::GetFloat(node, "moveTime", 1)
//
// The first entry of a key counts. Without one, or without the component, the fallback is given.
// Each type has its own list, so one key may name a float and a curve at once.
struct SerializableData {
  template <class T>
  using List = std::vector<SerializableBaseDate<T>>;

  std::string GetString(std::string_view key, std::string def = {}) const;
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::optional<Curve> GetCurve(std::string_view key, std::optional<Curve> def = {}) const;
  Vec3 GetVector(std::string_view key, Vec3 def = {}) const;
  Color GetColor(std::string_view key, Color def = {0, 0, 0, 0}) const;
  Handle<Node> GetObject(std::string_view key, Handle<Node> def = {}) const;
  Rect GetRect(std::string_view key, Rect def = {}) const;

  // Of the store on the node.
  static std::string GetString(Handle<Node> go, std::string_view key, std::string def = {});
  static int GetInt(Handle<Node> go, std::string_view key, int def = 0);
  static float GetFloat(Handle<Node> go, std::string_view key, float def = 0);
  static std::optional<Curve> GetCurve(Handle<Node> go, std::string_view key,
                                       std::optional<Curve> def = {});
  static Vec3 GetVector(Handle<Node> go, std::string_view key, Vec3 def = {});
  static Color GetColor(Handle<Node> go, std::string_view key, Color def = {0, 0, 0, 0});
  static Handle<Node> GetObject(Handle<Node> go, std::string_view key, Handle<Node> def = {});
  static Rect GetRect(Handle<Node> go, std::string_view key, Rect def = {});

  void Fields(auto& visit) {
    visit("stringDic", stringDic);
    visit("intDic", intDic);
    visit("floatDic", floatDic);
    visit("curveDic", curveDic);
    visit("vector3Dic", vector3Dic);
    visit("colorDic", colorDic);
    visit("goDic", goDic);
    visit("rectDic", rectDic);
  }

  std::vector<SerializableString> stringDic;
  std::vector<SerializableInt> intDic;
  std::vector<SerializableFloat> floatDic;
  std::vector<SerializableCurve> curveDic;
  std::vector<SerializableVector3> vector3Dic;
  std::vector<SerializableColor32> colorDic;
  std::vector<SerializableGameobject> goDic;
  std::vector<SerializableRect> rectDic;
};

class SerializableDataMono : public Component {
 public:
  void Fields(auto& visit) { visit("data", data); }

  SerializableData data;
};

}  // namespace thornvale
