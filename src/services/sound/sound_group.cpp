/*
 * Hands sound requests to a fixed list of voices and looks after the clip that each voice holds. A
 * group picks an idle voice, the voice sets up its helper's audio source, and the helper calls
 * back when the sound is over. The group's volume and mute are copied into its voices, so each
 * change is passed on to them.
 */
#include "services/sound/sound_group.h"

#include "core/game_app.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_agent_helper.h"

namespace thornvale {

SoundAgent::SoundAgent(Handle<DefaultSoundAgentHelper> helper, Callback<void(int)> completed)
    : m_soundAgentHelper(std::move(helper)), _completed(std::move(completed)) {
  m_soundAgentHelper->AudioCompletedCallBack = {this, &SoundAgent::OnCompleted};
}

void SoundAgent::SetGroupState(float volume, bool mute) {
  _groupVolume = volume;
  _groupMute = mute;
  Refresh();
}

bool SoundAgent::Play(int id, const Ref<Asset>& asset, const PlaySoundParams& params) {
  Reset();
  // On failure the voice has not taken the asset, so giving that load back stays with the caller.
  if (!m_soundAgentHelper->SetSoundAsset(asset)) return false;
  // From here on the voice holds the load, and Reset gives it back.
  m_soundAsset = asset;
  m_id = id;
  m_muteInSoundGroup = params.MuteInSoundGroup;
  m_volumeInSoundGroup = params.VolumeInSoundGroup;
  Refresh();

  AudioSource& source = *m_soundAgentHelper->Source();
  source.startTime = params.Time;
  source.loop = params.Loop;
  source.pitch = params.Pitch;
  source.panStereo = params.PanStereo;
  source.spatialBlend = params.SpatialBlend;
  source.maxDistance = params.MaxDistance;
  source.minDistance = params.MinDistance;
  m_soundAgentHelper->Play(params.FadeInSeconds + params.Interval);
  return true;
}

// The reset comes first: a listener may start the next sound on this very voice.
void SoundAgent::OnCompleted() {
  Reset();
  // Reset leaves the id alone, so it still names the sound that has just ended.
  if (m_id) _completed(*m_id);
}

bool SoundAgent::Release() {
  const bool held = m_soundAsset != nullptr;
  // This tells no listener: the helper's reset clears the clip, and without one it reports no
  // completion.
  Reset();
  return held;
}

void SoundAgent::Reset() {
  // The field is emptied as the clip is taken out, so a second Reset does not give the same load
  // back again.
  if (const Ref<Asset> asset = std::exchange(m_soundAsset, nullptr)) {
    GameApp::Resolve<IResourcesService>()->UnloadAssets(asset);
  }
  m_soundAgentHelper->Reset();
}

void SoundAgent::Refresh() {
  m_soundAgentHelper->Source()->mute = _groupMute || m_muteInSoundGroup;
  // A group at 0.5 and a request at 0.8 give 0.4. The helper multiplies its fade on top of that.
  m_soundAgentHelper->SetVolume(_groupVolume * m_volumeInSoundGroup);
}

namespace sound {

void SoundGroup::AddSoundAgent(const Ref<SoundAgent>& agent) {
  m_soundAgents.push_back(agent);
  // A voice that joins late takes over the group's present volume and mute at once.
  agent->SetGroupState(m_volume, m_mute);
}

void SoundGroup::SetMute(bool mute) {
  m_mute = mute;
  RefreshAgents();
}

void SoundGroup::SetVolume(float volume) {
  m_volume = volume;
  RefreshAgents();
}

std::variant<Ref<SoundAgent>, PlaySoundErrorCode> SoundGroup::PlaySound(
    int id, const Ref<Asset>& asset, const PlaySoundParams& params) {
  for (const Ref<SoundAgent>& agent : m_soundAgents) {
    // Paused voices count as busy, so a paused sound is not replaced. An idle voice may still hold
    // its last clip, which Play gives back first.
    if (agent->Helper()->IsBusy()) continue;
    // The search ends here, since an asset that is no audio clip would fail on the other voices
    // too.
    if (!agent->Play(id, asset, params)) return PlaySoundErrorCode::SetSoundAssetFailure;
    return agent;
  }
  // Reached when all voices are busy, and also when the group has none.
  return PlaySoundErrorCode::IgnoredDueToLowPriority;
}

void SoundGroup::RefreshAgents() {
  for (const Ref<SoundAgent>& agent : m_soundAgents) agent->SetGroupState(m_volume, m_mute);
}

}  // namespace sound
}  // namespace thornvale
