#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/scene/node.h"

namespace thornvale {

// Tuning values that a template gives to its view or effect, by key and type:
//
//   <With.SerializableDataMono>
//     <Set.data><floatDic><Item key="moveTime" value="0.4"/></floatDic></Set.data>
//   </With.SerializableDataMono>
//
//   SerializableData::GetFloat(node, "moveTime", 1)
//
// The first entry of a key counts. Without one, or without the component, the fallback is given.
struct SerializableData {
  template <class T>
  struct Entry {
    std::string key;
    std::string info;  // A note for the template's reader.
    T value{};

    void Fields(auto& visit) {
      visit("key", key);
      visit("info", info);
      visit("value", value);
    }
  };
  template <class T>
  using List = std::vector<Entry<T>>;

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

  List<std::string> stringDic;
  List<int> intDic;
  List<float> floatDic;
  List<Curve> curveDic;
  List<Vec3> vector3Dic;
  List<Color> colorDic;
  List<Handle<Node>> goDic;
  List<Rect> rectDic;
};

class SerializableDataMono : public Component {
 public:
  void Fields(auto& visit) { visit("data", data); }

  SerializableData data;
};

}  // namespace thornvale
