/*
 * Previews the rewards in the table row of the player's current level. The chest keeps its locks,
 * as nothing after Reset hides them, and both buttons just close the popup.
 */
#include "activities/level_gift/views/level_gift_preview.h"

#include "activities/level_gift/views/level_gift_level.h"
#include "tables/AgeLevelUp.h"
#include "ui/view_kit.h"

namespace thornvale {

void LevelGiftPreview::InitUI() {
  _boxes.Find(*this);
  OnClick("button", {this, [this] { CloseView(); }});
  OnClick("close", {this, [this] { CloseView(); }});
}

void LevelGiftPreview::onOpen(const Payload&) {
  _boxes.Reset();
  const int level = LevelGiftLevel();
  // At level 4 this reads row 4, while the tip below names level 5.
  if (const auto row = AgeLevelUp_Data::Get(level)) {
    mRewardAsseet = LevelGiftBoxes::Rewards(*row);
    _boxes.Fill(mRewardAsseet);
  }
  Find<Text>("tileText")->SetText(Game::Localize("dengjilibao_rukou_title"));
  Find<Text>("tipText")->SetText(Game::Localize("dengjilibao_rukou_miaoshu", level + 1));
  Find<Text>("buttonText")->SetText(Game::Localize("Fishing_pncm_text_nice"));
}

}  // namespace thornvale
