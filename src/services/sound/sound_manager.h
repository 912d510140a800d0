#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "services/sound/sound_group.h"

namespace thornvale {

// Numbers the requests, loads their clips and hands them to the voices of their groups.
class SoundManager : public RefCounted {
 public:
  // False when there is a group of that name.
  bool AddSoundGroup(const std::string& name, bool mute, float volume);
  void AddSoundAgent(const std::string& name, const Handle<DefaultSoundAgentHelper>& helper);
  Ref<sound::SoundGroup> GetGroup(const std::string& name) const { return m_groups.GetOr(name); }
  std::vector<Ref<sound::SoundGroup>> GetAllSoundGroups() const { return m_groups.Values(); }

  // Ends with the request's serial id, whether it plays or not.
  Task<int> PlaySound(std::string assetName, std::string groupName, PlaySoundParams params,
                      Payload userData);
  bool IsLoadingSound(int serialId) const { return m_soundsBeingLoaded.contains(serialId); }

  bool StopSound(int serialId, float fadeOutSeconds);
  void StopAllLoadingSounds();
  void StopAllLoadedSounds(float fadeOutSeconds);
  void PauseSound(int serialId, float fadeOutSeconds);
  void ResumeSound(int serialId, float fadeInSeconds);
  void Dispose();

  Callback<void(const PlaySoundSuccessEventArgs&)> OnPlaySoundSuccess;
  Callback<void(const PlaySoundFailureEventArgs&)> OnPlaySoundFailuer;
  Callback<void(const PlaySoundCompletedEventArgs&)> OnPlaySoundCompleted;

 private:
  // A request is carried as what its failure would report.
  using Request = PlaySoundFailureEventArgs;

  Task<> LoadAndPlay(Request request, Ref<sound::SoundGroup> group);
  void HandToVoice(const Request& request, sound::SoundGroup& group, const Ref<Asset>& clip);
  void Fail(Request request, PlaySoundErrorCode code, std::string message);
  // The first voice whose last sound was this one.
  Ref<SoundAgent> FindAgent(int serialId) const;
  Handle<DefaultSoundAgentHelper> FindVoice(int serialId) const;

  OrderedMap<std::string, Ref<sound::SoundGroup>> m_groups;
  // By serial id: whether the sound is still wanted when its clip arrives.
  std::map<int, bool> m_soundsBeingLoaded;
  int m_id = -1;
};

}  // namespace thornvale
