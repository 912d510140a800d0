/*
 * Flattens the tree of groups into a map from path to finished level when the file is read, so
 * that a lookup multiplies nothing.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/assets/setting.h"

namespace engine {

Ref<AudioMixer> AudioMixer::Read(const std::string& path) {
  const std::optional<Setting> root = Setting::Load(path + ".mixer");
  if (!root) return nullptr;
  const auto mixer = MakeRef<AudioMixer>();
  mixer->AddGroup(*root, root->name, 1);
  return mixer;
}

std::optional<float> AudioMixer::FindLevel(const std::string& group) const {
  const auto found = _levels.find(group);
  return found == _levels.end() ? std::nullopt : std::optional(found->second);
}

void AudioMixer::AddGroup(const Setting& group, const std::string& path, float parentLevel) {
  // A group without a level keeps its parent's: with Master at 0.5 and Bgm at 0.7, "Master/Bgm"
  // gets 0.35.
  const float level = _levels[path] = parentLevel * group.Get("level", 1.0f);
  for (const Setting& child : group.children) {
    if (child.isElement) AddGroup(child, path + "/" + child.name, level);
  }
}

}  // namespace engine
