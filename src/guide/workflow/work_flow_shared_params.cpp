/*
 * Stores values under string keys for the nodes of a flow, and reads them back. Numbers, strings
 * and vectors share one map as text, so setting a key again replaces its value even if the type
 * differs, and the getter chosen decides how the text is parsed. Scene objects have a map of their
 * own, where the same key can be used without a clash.
 */
#include "guide/workflow/work_flow_shared_params.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/scene/node.h"

namespace thornvale {

void WorkFlowSharedParams::SetInt(const std::string& key, int value) {
  Save(key, std::to_string(value));
}

void WorkFlowSharedParams::SetFloat(const std::string& key, float value) {
  Save(key, Format("{0}", value));
}

void WorkFlowSharedParams::SetString(const std::string& key, std::string value) {
  Save(key, std::move(value));
}

void WorkFlowSharedParams::SetVector3(const std::string& key, Vec3 value) {
  Save(key, Format("{0},{1},{2}", value.x, value.y, value.z));
}

void WorkFlowSharedParams::SetGameObject(const std::string& key, Handle<Node> value) {
  Save(key, value);
}

int WorkFlowSharedParams::GetInt(const std::string& key) const {
  const auto found = mDicValue.find(key);
  // A stored value equal to kMissingInt cannot be told from a missing key.
  return found == mDicValue.end() ? kMissingInt : ParseInt(found->second);
}

float WorkFlowSharedParams::GetFloat(const std::string& key) const {
  const auto found = mDicValue.find(key);
  return found == mDicValue.end() ? kMissingFloat : ParseFloat(found->second);
}

std::optional<std::string> WorkFlowSharedParams::GetString(const std::string& key) const {
  const auto found = mDicValue.find(key);
  // The optional keeps a missing key apart from a stored empty string.
  return found == mDicValue.end() ? std::nullopt : std::optional(found->second);
}

Vec3 WorkFlowSharedParams::GetVector3(const std::string& key) const {
  const auto found = mDicValue.find(key);
  if (found == mDicValue.end()) return Vec3(kMissingFloat);
  const std::string& text = found->second;
  const size_t first = text.find(',');
  // Without a first comma this is npos as well, so the one check below covers both missing commas.
  const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
  if (second == std::string::npos) throw std::invalid_argument("not three numbers: " + text);
  // For "1,20,3" the commas are at 1 and 4: the parts are "1", two characters from 2, "20", and
  // the rest from 5, "3".
  return {ParseFloat(text.substr(0, first)), ParseFloat(text.substr(first + 1, second - first - 1)),
          ParseFloat(text.substr(second + 1))};
}

Handle<Node> WorkFlowSharedParams::GetGameObject(const std::string& key) const {
  const auto found = mDicObject.find(key);
  // A null result means either a missing key or a null handle saved under it.
  return found == mDicObject.end() ? nullptr : found->second;
}

void WorkFlowSharedParams::Clear() {
  mDicValue.clear();
  mDicObject.clear();
}

}  // namespace thornvale
