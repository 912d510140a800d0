/*
 * Puts the sound service on top of SoundManager: it builds the groups with their voices, turns
 * enum groups into names and paths, and saves volume and mute choices. SetUp creates the manager,
 * its callbacks, the mixer and the root node before the groups, which need them. A play request
 * goes down to the manager, and its outcome comes back through the callbacks as broadcast local
 * messages. ShutDown drops the manager, and the calls that test for it then do nothing or return a
 * neutral value.
 */
#include "services/sound/sound_service_impl.h"

#include "core/log.h"
#include "core/storage_service.h"
#include "engine/assets/scenes.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/screen.h"
#include "engine/widgets/hooks.h"
#include "services/sound/sound_agent_helper.h"
#include "services/sound/sound_manager.h"
#include "services/sound/sound_service_extension.h"

namespace thornvale {
namespace {

struct SoundGroupInfo {
  SoundGroup group;
  int voiceCount;
  StorageTag volumeTag;
  StorageTag muteTag;
};

// One row for each SoundGroup value. The voice count is the number of agents created for the
// group: one for music, thirty for each of the others.
constexpr SoundGroupInfo kGroups[] = {
    {SoundGroup::Bgm, 1, StorageTag::SoundBGMValue, StorageTag::SoundBGMMute},
    {SoundGroup::UISound, 30, StorageTag::SoundSpeakValue, StorageTag::SoundSpeakMute},
    {SoundGroup::Sound, 30, StorageTag::SoundEffectValue, StorageTag::SoundEffectMute},
};

const SoundGroupInfo& InfoOf(SoundGroup group) {
  // The result of find is dereferenced unchecked, so a new SoundGroup value needs a row in kGroups
  // first.
  return *std::ranges::find(kGroups, group, &SoundGroupInfo::group);
}

}  // namespace

void SoundServiceImpl::SetUp() {
  // A headless run opens no speakers, but the rest of the set-up is the same.
  if (!Application::IsHeadless()) Speakers::Open();
  m_manager = MakeRef<SoundManager>();
  m_manager->OnPlaySoundSuccess = {this, &SoundServiceImpl::OnPlayed};
  m_manager->OnPlaySoundFailuer = [](const PlaySoundFailureEventArgs& failure) {
    Broadcast(LocalMessageType::SoundFailure, failure);
  };
  m_manager->OnPlaySoundCompleted = [](const PlaySoundCompletedEventArgs& completed) {
    Broadcast(LocalMessageType::SoundCompleted, completed);
  };

  // Loaded before the groups, because AddSoundAgentHelper reads the mixer once, when it creates a
  // voice.
  m_mixer = LoadAsset<AudioMixer>(SOUND_MIXER_ASSET_PATH);
  m_root = Node::Create("[Sound Instance]");
  // The voices and the listener hang below this node, so they outlast a change of scene.
  m_root->KeepAcrossScenes();
  m_listener = m_root->Add<AudioListener>();
  for (const SoundGroupInfo& info : kGroups) {
    // The enum's name is the key of the group in the manager; PlaySound and GetSoundGroup derive
    // the same name to find it again.
    const std::string name = EnumName(info.group);
    if (!AddGroup(name, info.voiceCount)) Log::Warning("Add sound group '" + name + "' failure.");
  }
  WidgetHooks::Current().playSound = [](const std::string& key) { PlayUISound(key); };
  Scenes::Loaded().Add({this, &SoundServiceImpl::RefreshAudioListener});
}

void SoundServiceImpl::ShutDown() {
  // Unsubscribed first, so that a scene loaded later does not call into a service that has shut
  // down.
  Scenes::Loaded().RemoveAll(this);
  if (m_manager) m_manager->Dispose();
  m_manager = nullptr;
}

Task<int> SoundServiceImpl::PlaySound(std::string assetName, SoundGroup gGroup,
                                      PlaySoundParams params, Payload userData) {
  if (!m_manager) return {};
  // The parentheses make a std::string first, since two character arrays cannot be added. "Click"
  // becomes "Audio/Click".
  return m_manager->PlaySound(SOUND_ROOT_DIR + ("/" + assetName), EnumName(gGroup), params,
                              std::move(userData));
}

bool SoundServiceImpl::StopSound(int id, float fadeOutSeconds) {
  return m_manager && m_manager->StopSound(id, fadeOutSeconds);
}

void SoundServiceImpl::StopAllSounds(float fadeOutSeconds) {
  if (m_manager) m_manager->StopAllLoadedSounds(fadeOutSeconds);
}

void SoundServiceImpl::PauseSound(int id, float fadeOutSeconds) {
  if (m_manager) m_manager->PauseSound(id, fadeOutSeconds);
}

void SoundServiceImpl::ResumeSound(int id, float fadeInSeconds) {
  if (m_manager) m_manager->ResumeSound(id, fadeInSeconds);
}

void SoundServiceImpl::SetVolume(SoundGroup gGroup, float volume) {
  const Ref<sound::SoundGroup> group = GetSoundGroup(gGroup);
  // Without a group nothing is saved either, so the stored value changes only together with a live
  // group.
  if (!group) return;
  group->SetVolume(volume);
  StorageService->ConfigureSave(InfoOf(gGroup).volumeTag, volume);
}

void SoundServiceImpl::SetVolume(float volume) {
  for (const SoundGroupInfo& info : kGroups) SetVolume(info.group, volume);
}

float SoundServiceImpl::GetVolume(SoundGroup gGroup) const {
  const Ref<sound::SoundGroup> group = GetSoundGroup(gGroup);
  return group ? group->Volume() : 0;
}

void SoundServiceImpl::Mute(SoundGroup gGroup, bool mute) {
  const Ref<sound::SoundGroup> group = GetSoundGroup(gGroup);
  if (!group) return;
  group->SetMute(mute);
  StorageService->ConfigureSave(InfoOf(gGroup).muteTag, mute);
}

void SoundServiceImpl::Mute(bool mute) {
  for (const SoundGroupInfo& info : kGroups) Mute(info.group, mute);
}

bool SoundServiceImpl::IsMute(SoundGroup gGroup) const {
  const Ref<sound::SoundGroup> group = GetSoundGroup(gGroup);
  // A missing group counts as not muted, which makes the IsMute over all groups false as well.
  return group && group->Mute();
}

bool SoundServiceImpl::IsMute() const {
  return std::ranges::all_of(kGroups, [this](const auto& info) { return IsMute(info.group); });
}

Ref<sound::SoundGroup> SoundServiceImpl::GetSoundGroup(SoundGroup gGroup) const {
  return m_manager ? m_manager->GetGroup(EnumName(gGroup)) : nullptr;
}

std::vector<Ref<sound::SoundGroup>> SoundServiceImpl::GetAllSoundGroups() const {
  return m_manager->GetAllSoundGroups();
}

bool SoundServiceImpl::AddGroup(const std::string& name, int voiceCount) {
  // A name already taken ends here, before nodes or voices are made, so the existing group gains
  // no second set.
  if (!m_manager->AddSoundGroup(name, /*mute=*/false, /*volume=*/0)) return false;
  const Handle<Node> group = Node::Create(name, m_root);
  for (int index = 0; index < voiceCount; ++index) AddSoundAgentHelper(group, index);
  return true;
}

void SoundServiceImpl::AddSoundAgentHelper(const Handle<Node>& group, int index) {
  const auto helper = Node::Create(Format("Agent Helper -{0} - {1}", group->name, index), group)
                          ->Add<DefaultSoundAgentHelper>();
  if (m_mixer) {
    const float master = m_mixer->FindLevel("Master").value_or(1);
    // The level falls back step by step: "Master/Bgm" for the music group, then "Master", then 1.
    // With "Master" at 0.8 and no entry for the group, the voice gets 0.8. Without a mixer the
    // source keeps the level it came with.
    helper->Source()->mixerLevel = m_mixer->FindLevel("Master/" + group->name).value_or(master);
  }
  m_manager->AddSoundAgent(group->name, helper);
}

void SoundServiceImpl::RefreshAudioListener() {
  // A count of 0 or 1 keeps the service's listener on; 2 or more turns it off. The count is taken
  // again after each scene load.
  if (m_listener) m_listener->SetEnabled(FindAllInScene<AudioListener>().size() < 2);
}

void SoundServiceImpl::OnPlayed(const PlaySoundSuccessEventArgs& played) {
  // The voice is moved before the broadcast, so that receivers of SoundPlayed find it in place.
  // User data of another type leaves the position alone. SoundManager calls this inside its try
  // block, so a standard exception thrown here turns the request into a failure.
  if (played.UserData.Is<PlaySoundInfo>()) {
    played.SoundAgent->Helper()->SetWorldPosition(played.UserData.Get<PlaySoundInfo>().WordPos);
  }
  Broadcast(LocalMessageType::SoundPlayed, played);
}

}  // namespace thornvale
