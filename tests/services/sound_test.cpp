/*
 * Drives the sound service through played time and checks what is heard, reported and released. A
 * request first loads its clip and then takes a voice in its group, so Finish is used where a test
 * needs the sound to have begun, and left out where it must still be loading. The fixture's Ear
 * records the events that the service sends, while FirstVoice shows the state of the source
 * itself. The last tests cover nodes that play sounds, the older player and the output to a
 * device.
 */
#include "core/timer.h"
#include "engine/assets/template.h"
#include "engine/widgets/button.h"
#include "services/sound/audio_player.h"
#include "services/sound/sound_agent_helper.h"
#include "services/sound/sound_group.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_service_extension.h"
#include "services/unlock/unlock_query.h"
#include "tables/AssetsUtil.h"
#include "tests/support/services_test.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sorts the sound events into one list each, in the order heard. Whatever is neither played nor
// completed is read as a failure, so binding a further event type needs a branch of its own.
struct Ear : EventSubscriber {
  Ear() {
    BindEvent(LocalMessageType::SoundPlayed);
    BindEvent(LocalMessageType::SoundCompleted);
    BindEvent(LocalMessageType::SoundFailure);
  }

  void handleEvent(const EventObject& event) override {
    if (event.Is(LocalMessageType::SoundPlayed)) {
      played.push_back(event.Data<PlaySoundSuccessEventArgs>().SoundAssetName);
    } else if (event.Is(LocalMessageType::SoundCompleted)) {
      completed.push_back(event.Data<PlaySoundCompletedEventArgs>().SerialID);
    } else {
      failed.push_back(event.Data<PlaySoundFailureEventArgs>().ErrorCode);
    }
  }

  std::vector<std::string> played;
  std::vector<int> completed;
  std::vector<PlaySoundErrorCode> failed;
};

// While it is failing, it throws on hearing that a sound plays.
struct FaultyListener : EventSubscriber {
  FaultyListener() { BindEvent(LocalMessageType::SoundPlayed); }
  void handleEvent(const EventObject&) override {
    if (failing) throw std::runtime_error("listener failed");
  }
  bool failing = true;
};

class Sounds : public ServicesTest {
 protected:
  // The level checks below count on full volume.
  Sounds() { sound->SetVolume(1); }

  // The source of the group's first agent, which is the one that a lone sound in the group takes.
  AudioSource& FirstVoice(SoundGroup group) {
    return *sound->GetSoundGroup(group)->Agents().front()->Helper()->Source();
  }

  Injected<ISoundService> sound;
  Ref<Ear> ear = MakeRef<Ear>();
};

TEST_F(Sounds, EveryRowHasAClip) {
  ASSERT_FALSE(AssetsUtil_Sound::All().empty());
  for (const auto& row : AssetsUtil_Sound::All()) {
    EXPECT_TRUE(resources->LoadAsset<AudioClip>("Audio/" + row->Path)) << row->Key;
  }
}

TEST_F(Sounds, ARequestPlaysToItsEndOrIsRefusedWithAReason) {
  // Of 31 clicks asked for at once 30 play and one is refused for its priority. The unknown sound
  // fails later, at loading, which gives the order of the two reasons.
  for (int i = 0; i < 31; ++i) PlayNormalUIBtnSound();
  PlaySound("No/Such");
  Play(kFrame);
  EXPECT_EQ(ear->played.size(), 30);
  EXPECT_THAT(ear->failed, ElementsAre(PlaySoundErrorCode::IgnoredDueToLowPriority,
                                       PlaySoundErrorCode::LoadAssetFailure));
  EXPECT_THAT(TakeErrors(), ElementsAre("Missing asset: Audio/No/Such"));

  Play(0.5f);
  ASSERT_EQ(ear->completed.size(), 30);
  // Serial ids start at -1, so neither -1 nor 0 can stand for "no sound".
  EXPECT_EQ(ear->completed.front(), -1);
  // Nothing is left to unload: the played clicks and the refused one have all given back their
  // hold on the clip.
  EXPECT_FALSE(resources->UnloadAssets("Audio/UI/Click"));
}

TEST_F(Sounds, ASoundThatFailsOnItsWayToAVoiceGivesItsClipBackAndIsReportedAsFailed) {
  // The throw comes when the sound is announced, after its clip has loaded, so both the voice and
  // the clip have to be given back.
  const auto faulty = MakeRef<FaultyListener>();
  Finish(PlaySound("Effect/Pop"));
  EXPECT_THAT(ear->failed, ElementsAre(PlaySoundErrorCode::SetSoundAssetFailure));
  EXPECT_FALSE(FirstVoice(SoundGroup::Sound).IsPlaying());
  EXPECT_FALSE(resources->UnloadAssets("Audio/Effect/Pop"));

  faulty->failing = false;
  Finish(PlaySound("Effect/Pop"));
  Play(1);
  // The failed request used up id -1, so the sound that completes is 0.
  EXPECT_THAT(ear->completed, ElementsAre(0));
  EXPECT_THAT(ear->failed, ElementsAre(PlaySoundErrorCode::SetSoundAssetFailure));
}

TEST_F(Sounds, TheSoundWithIdZeroCanBeStoppedAndSoCanOneThatIsLoading) {
  // Not awaited, so the stop below meets the sound while it loads. It is never heard: only the
  // second request adds to the played list.
  PlayLoopUISound("1065");
  EXPECT_TRUE(sound->StopSound(-1));
  EXPECT_EQ(Finish(PlayLoopUISound("1065")), 0);
  EXPECT_EQ(ear->played.size(), 1);
  // A looping sound does not complete by itself, but stopping it is reported as a completion.
  Play(2);
  EXPECT_THAT(ear->completed, IsEmpty());
  sound->StopSound(0);
  Play(0.2f);
  EXPECT_THAT(ear->completed, ElementsAre(0));
}

TEST_F(Sounds, APausedSoundKeepsItsVoiceAndGoesOnWhereItWas) {
  const int id = *Finish(PlayUISound("1003"));
  Play(0.5f);
  sound->PauseSound(id);
  // The click has to find another voice, as the paused sound keeps the first. Over the next five
  // seconds only the click completes.
  PlayNormalUIBtnSound();
  Play(5);
  EXPECT_THAT(ear->completed, ElementsAre(id + 1));

  sound->ResumeSound(id);
  // No time is played after resuming, so the place and the level must be right at once.
  EXPECT_NEAR(FirstVoice(SoundGroup::UISound).Time(), 0.5f, 0.01f);
  EXPECT_GT(FirstVoice(SoundGroup::UISound).Levels().x, 0.5f);
  Play(2);
  EXPECT_THAT(ear->completed, ElementsAre(id + 1, id));
}

TEST_F(Sounds, OfOverlappingMusicTheLastPlaysAndCanBeStopped) {
  // Left loading when the next music is asked for; the later request must win whichever clip is
  // ready first.
  PlayBgm("103");
  Finish(PlayBgm("105"));
  // An unknown key gives an empty result and leaves the current music and its key as they are.
  EXPECT_FALSE(Finish(PlayBgm("no such key")));
  const AudioSource& voice = FirstVoice(SoundGroup::Bgm);
  Play(0.5f);
  EXPECT_EQ(voice.clip->name, "Market");
  EXPECT_NEAR(voice.volume, 0.5f, 0.06f);
  EXPECT_EQ(BgmKey(), "105");

  // The fade lasts one second: the voice still plays after 0.5 seconds and is silent after 1.1.
  StopBgm(1);
  Play(0.5f);
  EXPECT_TRUE(voice.IsPlaying());
  Play(0.6f);
  EXPECT_FALSE(voice.IsPlaying());

  // Cancelling gives up the returned task, not the music, which still becomes the current one.
  PlayBgm("104").Cancel();
  Play(0.5f);
  EXPECT_EQ(BgmKey(), "104");

  PlayBgm("112");
  // The stop comes before the music has loaded and must hold once it has.
  StopBgm();
  Play(0.5f);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_TRUE(IsBgmStopped());
}

TEST_F(Sounds, NewMusicTakesOverFromMusicThatIsFadingOut) {
  Finish(PlayBgm("103"));
  StopBgm(2);
  Finish(PlayBgm("105"));
  // Three seconds go past the end of the two-second fade, so a stop left over from the old music
  // would silence the new one here.
  Play(3);
  EXPECT_TRUE(FirstVoice(SoundGroup::Bgm).IsPlaying());
}

TEST_F(Sounds, MutingSilencesAGroupAndIsSaved) {
  Finish(PlayBgm("103"));
  Play(2);
  sound->Mute(SoundGroup::Bgm, true);
  EXPECT_EQ(FirstVoice(SoundGroup::Bgm).Levels(), Vec2(0));
  // IsMute stays false while only one group is muted.
  EXPECT_FALSE(sound->IsMute());

  Restart();
  // Injected after the restart, so that the values come from what was saved.
  const Injected<IStorageService> storage;
  EXPECT_TRUE(storage->ConfigureLoad<bool>(StorageTag::SoundBGMMute));
  EXPECT_FALSE(storage->ConfigureLoad<bool>(StorageTag::SoundEffectMute));
}

TEST_F(Sounds, AWorldSoundComesFromItsPlaceAndStopsWithItsNodeEvenWhileLoading) {
  const Handle<Node> brook = SpawnXml(R"(<SoundWorldEntity pos="5 0" soundPath="Effect/Splash">
      <With.AudioSource loop="true" spatialBlend="1" maxDistance="10"/></SoundWorldEntity>)");
  const AudioSource& voice = FirstVoice(SoundGroup::Sound);
  // Switched off before its clip is loaded, the node must not start to sound afterwards.
  brook->SetActive(false);
  Play(0.2f);
  EXPECT_FALSE(voice.IsPlaying());

  brook->SetActive(true);
  Play(3);
  EXPECT_TRUE(voice.IsPlaying());
  // At 5 of at most 10 units half the level remains, scaled by the mixer. The place is to the
  // right, so the right channel, y, is the louder.
  EXPECT_NEAR(voice.Levels().y, 0.5f * voice.mixerLevel, 0.01f);
  EXPECT_LT(voice.Levels().x, voice.Levels().y);
  brook->DestroyNow();
  EXPECT_FALSE(voice.IsPlaying());
}

// No ground has been opened: the world's locks are not loaded here.
class ClosedGround : public RefCounted, public IUnlockQuery {
 public:
  bool IsOpen(int) const override { return false; }
  bool IsUnlockGround(int) const override { return false; }
};

TEST_F(Sounds, ALockedRegionRepeatsItsSoundUntilItIsUnlocked) {
  // Registered before the entity is spawned, so that it finds its ground locked.
  Container::Current().RegisterInstance<IUnlockQuery>(MakeRef<ClosedGround>());
  Timer::InitializeTimer();
  SpawnXml("<SoundUnlockWorldEntity soundPath='Effect/Pop' groundLockId='-7' intervalTime='5'/>");
  // With an interval of 5 the sound plays at once and again at 5 seconds, which makes one after 4
  // seconds and two after 8. Unlocking region 3 changes nothing; unlocking -7 at 8 seconds keeps
  // back the one due at 10.
  Play(4);
  EXPECT_EQ(ear->played.size(), 1);
  EventSystem::Instance().Dispatch(LocalMessageType::RegionUnlock, std::vector{3});
  Play(4);
  EXPECT_EQ(ear->played.size(), 2);
  EventSystem::Instance().Dispatch(LocalMessageType::RegionUnlock, std::vector{3, -7});
  Play(20);
  EXPECT_EQ(ear->played.size(), 2);
}

TEST_F(Sounds, AButtonClicksOnceHoweverOftenItWasEnabled) {
  const Handle<Node> node = SpawnXml("<Node><With.Button/><With.SoundBtnClicked/></Node>");
  // Enabling the node a second time must not add a second click handler.
  node->SetActive(false);
  node->SetActive(true);
  node->Get<Button>()->onClick.Invoke();
  Play(kFrame);
  EXPECT_THAT(ear->played, ElementsAre("Audio/UI/Click"));
}

TEST_F(Sounds, TheOlderPlayerPlaysEachOneShotOnASourceOfItsOwn) {
  const Handle<Node> node = SpawnXml(
      "<AudioPlayer with='AudioUtil'><Node name='sound'/><Node name='audio'/></AudioPlayer>");
  EXPECT_FALSE(AudioUtil::IsEditorAudio());
  Play(kFrame);
  AudioUtil::PlayAudio(LoadAsset<AudioClip>("Audio/UI/Click"));
  node->Get<AudioPlayer>()->PlayAudio("Audio/Effect/Fanfare");
  EXPECT_EQ(node->Find("sound")->GetAll<AudioSource>().size(), 2);
  // The short click has ended by now and its source is gone, while the longer fanfare keeps its
  // own.
  Play(0.5f);
  EXPECT_EQ(node->Find("sound")->GetAll<AudioSource>().size(), 1);
}

TEST_F(Sounds, ADeviceGetsTheSamplesAtAnyPitchAndFromAnyTime) {
  const std::filesystem::path heard = DataFolder() / "heard.raw";
  // SDL's disk driver writes the samples to a file instead of a device. Both variables must be set
  // before the speakers are opened.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
  ASSERT_TRUE(Speakers::Open());
  Finish(sound->PlaySound("Music/Market", SoundGroup::Bgm, {.Time = 3, .Loop = true, .Pitch = 2}));

  // A file that is missing, empty or all zero bytes counts as silent.
  const auto isSilent = [&] {
    return ReadWholeFile(heard).value_or("").find_first_not_of('\0') == std::string::npos;
  };
  // The samples are written in real time, not in played time, so this waits up to 500 times 10 ms,
  // five seconds, and stops at the first sound.
  for (int wait = 0; wait < 500 && isSilent(); ++wait) usleep(10'000);
  EXPECT_FALSE(isSilent());
}

}  // namespace
}  // namespace thornvale
