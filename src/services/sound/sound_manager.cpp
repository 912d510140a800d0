/*
 * Gives each play request a serial number, loads its clip and passes it to an agent of the named
 * group, then reports the outcome through callbacks. A request sits in m_soundsBeingLoaded from
 * the start of its load until the clip arrives; after that it is found by searching the groups'
 * agents for its number. Stopping therefore has two paths, a flag while the clip loads and a call
 * on the voice afterwards. A group has to be added before its agents, and a group without agents
 * refuses its sounds.
 */
#include "services/sound/sound_manager.h"

#include "core/game_app.h"
#include "core/log.h"
#include "services/resources/resources_service.h"
#include "services/sound/sound_agent_helper.h"

namespace thornvale {
namespace {

Ref<IResourcesService> Resources() { return GameApp::Resolve<IResourcesService>(); }

}  // namespace

bool SoundManager::AddSoundGroup(const std::string& name, bool mute, float volume) {
  return m_groups.emplace(name, MakeRef<sound::SoundGroup>(name, mute, volume)).second;
}

void SoundManager::AddSoundAgent(const std::string& name,
                                 const Handle<DefaultSoundAgentHelper>& helper) {
  // The lambda reads OnPlaySoundCompleted when a sound ends, so a handler set after the agent was
  // added is used too.
  const Callback<void(int)> completed{this, [this](int id) { OnPlaySoundCompleted({id}); }};
  m_groups.at(name)->AddSoundAgent(MakeRef<SoundAgent>(helper, completed));
}

Task<int> SoundManager::PlaySound(std::string assetName, std::string groupName,
                                  PlaySoundParams params, Payload userData) {
  // The number is taken before the checks, so a refused request uses one up as well and its
  // failure event carries it.
  const Request request{.SerialId = m_id++,
                        .SoundAssetName = assetName,
                        .SoundGroupName = groupName,
                        .PlaySoundParams = params,
                        .UserData = userData};
  const Ref<sound::SoundGroup> group = GetGroup(groupName);
  if (!group) {
    Fail(request, PlaySoundErrorCode::SoundGroupNotExist,
         "Sound Group '" + groupName + "' is not exit");
  } else if (group->Count() == 0) {
    Fail(request, PlaySoundErrorCode::SoundGroupHasNoAgent,
         "Sound group '" + groupName + "' is have no sound agent.");
  } else {
    // Awaited by name, so that it goes on and tidies up even if the caller is cancelled.
    const Task<> playing = LoadAndPlay(request, group);
    co_await playing;
  }
  co_return request.SerialId;
}

bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
  if (IsLoadingSound(serialId)) {
    // A loading sound has no voice yet. Lowering the flag makes LoadAndPlay unload the clip on
    // arrival, and the fade time plays no part.
    m_soundsBeingLoaded[serialId] = false;
    return true;
  }
  const Handle<DefaultSoundAgentHelper> voice = FindVoice(serialId);
  if (voice) voice->Stop(fadeOutSeconds);
  return voice != nullptr;
}

void SoundManager::StopAllLoadingSounds() {
  // The entries stay in the map, because each running LoadAndPlay still extracts its own when its
  // clip arrives.
  for (auto& [id, wanted] : m_soundsBeingLoaded) wanted = false;
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds) {
  StopAllLoadingSounds();
  for (const auto& [name, group] : m_groups) {
    for (const Ref<SoundAgent>& agent : group->Agents()) {
      if (agent->Helper()) agent->Helper()->Stop(fadeOutSeconds);
    }
  }
}

void SoundManager::PauseSound(int serialId, float fadeOutSeconds) {
  // A sound that is still loading has no voice, so a pause asked for then is not remembered.
  if (const auto voice = FindVoice(serialId)) voice->Pause(fadeOutSeconds);
}

void SoundManager::ResumeSound(int serialId, float fadeInSeconds) {
  if (const auto voice = FindVoice(serialId)) voice->Resume(fadeInSeconds);
}

void SoundManager::Dispose() {
  // Comes before the clearing because it reaches the voices through m_groups. It also marks the
  // running loads as unwanted.
  StopAllLoadedSounds(0);
  m_groups.clear();
  OnPlaySoundSuccess = nullptr;
  OnPlaySoundFailuer = nullptr;
  OnPlaySoundCompleted = nullptr;
}

// Both parameters are taken by value, so that they live in the coroutine while the load is
// awaited.
Task<> SoundManager::LoadAndPlay(Request request, Ref<sound::SoundGroup> group) {
  m_soundsBeingLoaded[request.SerialId] = true;
  Ref<Asset> clip;
  try {
    clip = co_await Resources()->LoadAssetsAsync<AudioClip>(request.SoundAssetName);
  } catch (...) {
    // Without this, a load that threw would count as loading for good in IsLoadingSound.
    m_soundsBeingLoaded.erase(request.SerialId);
    throw;
  }
  // Reads the flag and removes the entry in one step, before the clip is handed on, so that a
  // StopSound from a success handler looks for the voice instead of a load.
  const bool wanted = m_soundsBeingLoaded.extract(request.SerialId).mapped();
  // Tested before the flag: a clip that could not be loaded is reported even if the sound was
  // stopped meanwhile. A stopped sound whose clip did arrive is unloaded without an event.
  if (!clip) {
    Fail(request, PlaySoundErrorCode::LoadAssetFailure,
         Format("Load sound failure, asset name '{0}', group '{1}', error message '{2}'.",
                request.SoundAssetName, request.SoundGroupName, ""));
  } else if (wanted) {
    Log::Guard([&] { HandToVoice(request, *group, clip); });
  } else {
    Resources()->UnloadAssets(clip);
  }
}

// Whatever goes wrong on the way to a voice, the clip goes back and the request is reported as
// failed: by the voice that took it, if one did.
void SoundManager::HandToVoice(const Request& request, sound::SoundGroup& group,
                               const Ref<Asset>& clip) {
  // Stands for the case where something throws; a refusal by the group replaces it with the
  // group's own code.
  PlaySoundErrorCode refusal = PlaySoundErrorCode::SetSoundAssetFailure;
  bool givenBack = false;
  try {
    const auto outcome = group.PlaySound(request.SerialId, clip, request.PlaySoundParams);
    if (const auto* agent = std::get_if<Ref<SoundAgent>>(&outcome)) {
      OnPlaySoundSuccess({request.SerialId, request.SoundAssetName, *agent, request.UserData});
      return;
    }
    refusal = std::get<PlaySoundErrorCode>(outcome);
  } catch (const std::exception&) {
    // The exception may come from the group or from a success handler, so an agent may already
    // hold the clip. If one does, its Release decides whether the clip still has to be unloaded
    // below.
    const Ref<SoundAgent> agent = FindAgent(request.SerialId);
    givenBack = agent && agent->Release();
  }
  if (!givenBack) Resources()->UnloadAssets(clip);
  Fail(request, refusal,
       Format("Sound Group '{0}'  play sound '{1}' failuer.", request.SoundGroupName,
              request.SoundAssetName));
}

// Takes the request by value, so that the error fields are filled in on a copy and the caller's
// request stays as it was.
void SoundManager::Fail(Request request, PlaySoundErrorCode code, std::string message) {
  request.ErrorCode = code;
  request.ErrorMessage = std::move(message);
  OnPlaySoundFailuer(request);
}

Ref<SoundAgent> SoundManager::FindAgent(int serialId) const {
  for (const auto& [name, group] : m_groups) {
    for (const Ref<SoundAgent>& agent : group->Agents()) {
      if (agent->Id() == serialId) return agent;
    }
  }
  return nullptr;
}

Handle<DefaultSoundAgentHelper> SoundManager::FindVoice(int serialId) const {
  const Ref<SoundAgent> agent = FindAgent(serialId);
  return agent ? agent->Helper() : nullptr;
}

}  // namespace thornvale
