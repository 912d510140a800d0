/*
 * Draws a hero card from the tables alone, so the hero need not be owned. SetData picks the frame
 * of the card's talent, lets HeroCard fill it and shows the first entry of the card's level data.
 * The search button leads to the card's source and closes the views that would stay open around
 * it.
 */
#include "heroes/views/hero_card_slot_item.h"

#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "heroes/hero_card.h"
#include "heroes/player_data.h"
#include "navigation/skip.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kBestQuality = 3;

std::vector<Handle<Node>> Frames(const BaseItem& item) {
  std::vector<Handle<Node>> frames;
  for (const char* name : {"Frame1", "Frame2", "Frame3"}) frames.push_back(item.Find(name));
  return frames;
}

std::vector<Handle<Node>> DropRows(const BaseItem& item) {
  return {item.Find("Drop1"), item.Find("Drop2"), item.Find("Drop3")};
}

}  // namespace

void HeroCardSlotItem::SetData(int cardId, int index) {
  _cardId = cardId;
  _index = index;
  const auto levels = Injected<ICharacterDataModule>()->GetPropertyDataDict(cardId);
  const auto card = CharacterStatic_Data::Get(cardId);
  // An empty dictionary has no first entry for the dereference below, so it ends the method as a
  // missing row does.
  if (!card || levels.empty()) return;
  const auto& property = *levels.begin()->second;
  // A layout may lack either effect; those present shine only at kBestQuality.
  for (const char* effect : {"jqtx_tongyongsj_1", "ui_wphd_wp"}) {
    if (const Handle<Node> shine = Find(effect))
      SelfSetActive(shine, card->QualityLevel == kBestQuality);
  }
  const Handle<Node> frame = HeroCard::ShowTalentFrame(Frames(*this), card->RoleTalent);
  if (!frame) return;
  HeroCard::FillFrame(frame, *card, property);
  SetGray(ViewTools::FindByPath(frame, "MaskImage/IconImage")->Get<Image>(), false);
  ViewTools::FindByPath(frame, "LevelText")->Get<Text>()->SetText("Lv.1");
  // A row has two rate texts. The first is switched on, since FillDropRows is given its name
  // below, and the second is switched off.
  for (const Handle<Node>& row : DropRows(*this)) {
    SelfSetActive(ViewTools::FindByPath(row, "DropRateText"), true);
    SelfSetActive(ViewTools::FindByPath(row, "DropRateText_2"), false);
  }
  HeroCard::FillDropRows(DropRows(*this), property, "DropRateText");
}

void HeroCardSlotItem::OnBtnClicked() {
  // Only a bound hero with an EndTime below 1 stops here; with none bound the arrow is shown.
  if (_playerData && _playerData->EndTime() < 1) return;
  ArrowHelper::Handle_To_UI_Only(Find("searchBtn"), ArrowSetting::DelayedTimeSetting(4),
                                 "BuildingCardSlotSelectView");
}

void HeroCardSlotItem::OnBtnSearch() {
  Skip::Helper()->SkipWithCardId(_cardId);
  for (const char* view : {"DialogFarmCropsPlant", "PlantView2", "BuildingCardSlotSelectView"})
    Game::UI()->CloseView(view);
}

void HeroCardSlotItem::Refresh(int cardId) {
  if (!_playerData || _playerData->EndTime() >= 1) return;
  // The index serves as a selection mark here: 0 for the picked card, -1 for another.
  _index = cardId == _cardId ? 0 : -1;
  SelfSetActive(Find("selectGo"), _index == 0);
}

void HeroCardSlotItem::Dispose() {
  _clickCallBack = {};
  _playerData = nullptr;
}

}  // namespace thornvale
