#pragma once

#include <limits>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Node;
}

namespace thornvale {

// What the nodes of one flow may leave for each other: values as text, and scene objects.
class WorkFlowSharedParams {
 public:
  static constexpr int kMissingInt = std::numeric_limits<int>::min();
  static constexpr float kMissingFloat = std::numeric_limits<float>::lowest();

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);
  void SetVector3(const std::string& key, Vec3 value);
  void SetGameObject(const std::string& key, Handle<Node> value);

  // A missing key reads as the lowest value of the type; text that is not one throws.
  int GetInt(const std::string& key) const;
  float GetFloat(const std::string& key) const;
  std::optional<std::string> GetString(const std::string& key) const;
  Vec3 GetVector3(const std::string& key) const;
  Handle<Node> GetGameObject(const std::string& key) const;

  void Save(const std::string& key, std::string value) { mDicValue[key] = std::move(value); }
  void Save(const std::string& key, Handle<Node> value) { mDicObject[key] = value; }
  void Clear();

 private:
  OrderedMap<std::string, std::string> mDicValue;
  OrderedMap<std::string, Handle<Node>> mDicObject;
};

}  // namespace thornvale
