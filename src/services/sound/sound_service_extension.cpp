/*
 * Plays sounds by table key and keeps track of the current music. A key is looked up in
 * AssetsUtil_Sound for its path, loop and fade settings, and the request then goes to
 * ISoundService. Music has state of its own: PlayBgm stops the old track before it requests the
 * new one, and a turn counter settles which request wins when several overlap.
 */
#include "services/sound/sound_service_extension.h"

#include "core/game_app.h"
#include "engine/base/run_local.h"
#include "services/sound/audio_util_keys.h"
#include "services/sound/sound_service.h"
#include "tables/AssetsUtil.h"

namespace thornvale {
namespace {

struct Music {
  SoundId BgmId;
  std::string key;
  SoundId fadingId;  // Stopped, but it may still hold the one voice.
  // Rises with every stop, so that a request can tell that it was overtaken while it loaded.
  int turn = 0;
};

RunLocal<Music> music;

Ref<ISoundService> Service() { return GameApp::Resolve<ISoundService>(); }

Ref<const AssetsUtil_Sound> RowOf(const std::string& key) {
  const auto row = AssetsUtil_Sound::Get(key);
  // A row with an empty path counts as no row, so PlayKey then takes the key itself as the path.
  return row && !row->Path.empty() ? row : nullptr;
}

PlaySoundParams ParamsOf(const AssetsUtil_Sound& row) {
  return {.Loop = row.Loop == 1,
          .FadeInSeconds = row.FadeInSeconds,
          .FadeOutSeconds = row.FadeOutSeconds};
}

Task<SoundId> PlayKey(std::string key, SoundGroup group, bool alwaysLoop, Payload userData) {
  const auto row = RowOf(key);
  PlaySoundParams params = row ? ParamsOf(*row) : PlaySoundParams();
  // Forced looping needs a row; a key played as a bare path keeps the default Loop.
  params.Loop |= row && alwaysLoop;
  // Reads as (row || Sound) ? 1 : 0, so just a bare path outside the Sound group gets 0.
  params.SpatialBlend = row || group == SoundGroup::Sound ? 1 : 0;
  co_return co_await Service()->PlaySound(row ? row->Path : key, group, params, userData);
}

Task<SoundId> ChangeMusic(std::string key, Payload userData) {
  const auto row = RowOf(key);
  if (!row) co_return std::nullopt;
  StopBgm();
  // StopBgm(2) followed by PlayBgm leaves the old track fading on the group's single voice. This
  // second stop, without a fade, ends it before the new request.
  if (music->fadingId) Service()->StopSound(*music->fadingId);
  // Read after StopBgm has raised it. If this request holds turn 5 and another PlayBgm or StopBgm
  // makes it 6 during the load, the check below fails and this request stops its own sound,
  // leaving BgmId and key alone.
  const int turn = music->turn;
  const int id =
      co_await Service()->PlaySound(row->Path, SoundGroup::Bgm, ParamsOf(*row), userData);
  if (turn != music->turn) {
    Service()->StopSound(id);
    co_return id;
  }
  music->BgmId = id;
  music->key = key;
  co_return id;
}

}  // namespace

Task<SoundId> PlayUISound(std::string key, Payload userData) {
  return PlayKey(std::move(key), SoundGroup::UISound, false, std::move(userData));
}

Task<SoundId> PlayLoopUISound(std::string key, Payload userData) {
  return PlayKey(std::move(key), SoundGroup::UISound, true, std::move(userData));
}

void PlayNormalUIBtnSound() { PlayUISound(AudioUtilKeys::Key1005); }

Task<SoundId> PlaySound(std::string key, Payload userData) {
  return PlayKey(std::move(key), SoundGroup::Sound, false, std::move(userData));
}

Task<SoundId> PlaySound(std::string soundPath, Vec3 worldPos) {
  return PlaySound(std::move(soundPath), {.SpatialBlend = 1}, worldPos);
}

Task<SoundId> PlaySound(std::string soundPath, PlaySoundParams playSoundParams, Vec3 worldPos) {
  if (soundPath.empty()) co_return std::nullopt;
  // The position travels as user data; SoundServiceImpl::OnPlayed unpacks it and moves the voice
  // there.
  co_return co_await Service()->PlaySound(soundPath, SoundGroup::Sound, playSoundParams,
                                          PlaySoundInfo{worldPos});
}

Task<SoundId> PlayBgm(std::string key, Payload userData) {
  // Awaited by name, so that the music is remembered even if the caller is cancelled.
  const Task<SoundId> change = ChangeMusic(std::move(key), std::move(userData));
  co_return co_await change;
}

void StopBgm(float fadeOutSeconds) {
  // Raised even when no music plays, since a track may still be loading and has to learn that it
  // was stopped.
  ++music->turn;
  if (const SoundId id = std::exchange(music->BgmId, std::nullopt)) {
    Service()->StopSound(*id, fadeOutSeconds);
    music->fadingId = id;
  }
}

// Also true while a track loads after a stop, because BgmId is set when its request has ended.
bool IsBgmStopped() { return !music->BgmId; }

std::string BgmKey() { return music->key; }

}  // namespace thornvale
