/*
 * Checks that a muted sound group and a chosen language survive a restart, in two rounds, so that
 * the second has to replace what the first left stored.
 */
#include <string>

#include "core/game.h"
#include "core/storage_service.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using DeviceChoicesJourney = Journey;

// What the settings view does with a player's choice: apply it and keep it on the device.
void ChooseLanguage(Language language) {
  Game::LocalizationService()->SetLanguage(language);
  // SetLanguage alone isn't relied on to outlast a restart; the enum's number is saved as decimal
  // text.
  Game::Storage()->ConfigureSave("Language", std::to_string(static_cast<int>(language)));
}

TEST_F(DeviceChoicesJourney, MutedMusicAndTheChosenLanguageHoldAfterARestart) {
  player.EnterIsland();
  Game::Audio()->Mute(SoundGroup::Bgm, true);
  ChooseLanguage(Language::French);

  player.Restart();
  EXPECT_TRUE(Game::Audio()->IsMute(SoundGroup::Bgm));
  // Guards against one group's mute spreading to another.
  EXPECT_FALSE(Game::Audio()->IsMute(SoundGroup::UISound));
  EXPECT_EQ(Game::LocalizationService()->GetLanguage(), Language::French);

  // Unmuting must be kept too, not just muting.
  Game::Audio()->Mute(SoundGroup::Bgm, false);
  ChooseLanguage(Language::German);
  player.Restart();
  EXPECT_FALSE(Game::Audio()->IsMute(SoundGroup::Bgm));
  EXPECT_EQ(Game::LocalizationService()->GetLanguage(), Language::German);
}

}  // namespace
}  // namespace thornvale
