#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/asset.h"

namespace engine {

struct Setting;

// The balance between kinds of sound. Its file, "<path>.mixer", is a tree of groups, each with a
// level that multiplies its parent's: <Master><Bgm level="0.7"/></Master>.
class AudioMixer : public Asset {
 public:
  static Ref<AudioMixer> Read(const std::string& path);

  // The whole level of a group such as "Master/Bgm"; none when there is no such group.
  std::optional<float> FindLevel(const std::string& group) const;

 private:
  void AddGroup(const Setting& group, const std::string& path, float parentLevel);

  std::map<std::string, float> _levels;
};

}  // namespace engine
