/*
 * Plays one-shots on audio sources made for the purpose, and one looping sound on a source that
 * stays. Start finds the child nodes and that source, so the play and volume methods need it to
 * have run. AudioUtil passes its static calls on to the player that it stored in the shared
 * record.
 */
#include "services/sound/audio_player.h"

#include "core/coroutine_manager.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/run_local.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

// Filled by AudioUtil::Start; a later start replaces the player, and nothing here sets the flag
// back.
struct StartedUtil {
  bool exists = false;
  Handle<AudioPlayer> music;
};

RunLocal<StartedUtil> started;

Task<> DestroyWhenOver(Handle<AudioSource> source) {
  co_await Delay(source->clip->Length());
  // The source may have been destroyed during the wait, for instance together with its node.
  if (source) source->Destroy();
}

void PlayOnce(const Handle<Node>& host, const Ref<AudioClip>& clip, float volume) {
  if (!clip) {
    Log::Warning("Audio Clip is null.");
    return;
  }
  // Each sound gets a source of its own, so several can overlap and none cuts off another.
  const Handle<AudioSource> source = host->Add<AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->Play();
  CoroutineManager::CreateCoroutine(CoroutineManagerType::AUDIO, DestroyWhenOver(source));
}

void SetVolumes(const std::vector<Handle<AudioSource>>& sources, float volume) {
  for (const Handle<AudioSource>& source : sources) {
    if (source) source->volume = volume;
  }
}

}  // namespace

void AudioPlayer::PlayAudio(std::string_view audioName) {
  PlayAudio(GameApp::Resolve<IResourcesService>()->LoadAsset<AudioClip>(audioName));
}

void AudioPlayer::PlayAudio(const Ref<AudioClip>& audioClip) {
  PlayOnce(soundObj, audioClip, audioVolume);
}

void AudioPlayer::PlaySound(std::string_view audioName) {
  PlaySound(LoadAsset<AudioClip>(audioName));
}

void AudioPlayer::PlaySound(const Ref<AudioClip>& audioClip) {
  Sound->clip = audioClip;
  Sound->loop = true;
  Sound->volume = soundVolume;
  Sound->Play();
}

void AudioPlayer::PlayVoiceAudio(std::string_view audioName) {
  // Voice lines sit on the "audio" node, so UpdateAudioVolume, which goes through the sources of
  // "sound", does not change them. The volume is read when the line starts.
  PlayOnce(audioObj, LoadAsset<AudioClip>(audioName), voiceVolume);
}

void AudioPlayer::UpdateAudioVolume(float value) {
  audioVolume = value;
  // This also reaches one-shots that are playing now; the stored value serves the later ones.
  SetVolumes(soundObj->GetAll<AudioSource>(), value);
  SetVolumes(bindAudios, value);
}

void AudioPlayer::UpdateSoundVolume(float value) {
  soundVolume = value;
  Sound->volume = value;
  SetVolumes(bindSources, value);
}

void AudioPlayer::Start() {
  GetNode()->KeepAcrossScenes();
  soundObj = Find("sound");
  audioObj = Find("audio");
  Sound = audioObj->GetOrAdd<AudioSource>();
  // These two calls use soundObj and Sound, so they come last. They also bring sources that were
  // bound before Start to the player's volumes.
  UpdateAudioVolume(audioVolume);
  UpdateSoundVolume(soundVolume);
}

bool AudioUtil::IsEditorAudio() { return started->exists; }

void AudioUtil::PlayAudio(const Ref<AudioClip>& audioClip) { started->music->PlayAudio(audioClip); }

void AudioUtil::PlaySound(std::string_view audioName) { started->music->PlaySound(audioName); }

void AudioUtil::Start() {
  GetNode()->KeepAcrossScenes();
  *started = {true, Get<AudioPlayer>()};
}

}  // namespace thornvale
