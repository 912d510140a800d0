/*
 * Turns a drawn card's id into the pictures, name and star number the reveal views show. Packs of
 * the album kind read the card table; other packs, and those without a row, are treated as hero
 * cards.
 */
#include "heroes/photos/jounery_photos_reward_data.h"

#include "protos/activity_records.h"
#include "tables/CharacterStatic.h"
#include "tables/Item.h"
#include "tables/PhotoCard.h"

namespace thornvale {

JouneryPhotosRewardData::JouneryPhotosRewardData(int packId,
                                                 const protos::PhotoCardPackDataBean& card) {
  Init(packId, card.cardId, card.isNew);
}

// A card or pack the tables lack is drawn blank rather than stopping the reveal.
void JouneryPhotosRewardData::Init(int packId, int id, bool isNew) {
  isnew = isNew;
  cardId = id;
  const auto pack = PhotoCard_CardPack::Get(packId);
  if (!pack || pack->PackKind != kAlbumPack) {
    const bool wasNew = isnew;
    Init(id);
    isnew = wasNew;
    return;
  }
  if (const auto row = PhotoCard_Card::Get(id)) {
    frontCardIcon = row->Icon;
    nameKey = row->Name;
    startNum = row->Star;
    backCardIcon = row->CardBg;
    cardBoardIcon = row->CardBoard;
  }
}

void JouneryPhotosRewardData::Init(int id) {
  cardId = id;
  // A hero card's id is looked up in two tables: items give the icon and name, characters the
  // quality shown as stars.
  if (const auto item = Item_items::Get(id)) {
    frontCardIcon = item->icon;
    nameKey = item->name;
  }
  const auto character = CharacterStatic_Data::Get(id);
  startNum = character ? character->QualityLevel : 0;
  // Hero cards have no back or frame, so values from an earlier Init are cleared.
  backCardIcon.clear();
  cardBoardIcon.clear();
}

}  // namespace thornvale
