#pragma once

#include <string>

#include "core/prelude.h"
#include "util/assets_entry.h"
#include "util/sprite_loading.h"

namespace engine {
class Text;
}

// The pictures and names of items, currencies and other rewards. An id without a row has none.
namespace thornvale {

class PropInfo;

void LoadSprite(Handle<Image> image, CurrencyType currencyType);
void LoadSprite(Handle<SpriteRenderer> renderer, CurrencyType currencyType);
void LoadSprite(Handle<Image> image, int itemId);
// Currencies, card packs, and what the item table lists: items, buildings, heroes and boxes.
void LoadSprite(Handle<Image> image, AssetsType assetsType, int id);
// The same but for card packs.
void LoadSprite(Handle<Image> image, const PropInfo& propInfo);
void LoadCardPackageSprite(Handle<Image> image, int cardpackageId);
// These also give the image its sprite's size. They know no card packs.
void LoadSpriteChangedRect(Handle<Image> image, CurrencyType currencyType);
void LoadSpriteChangedRect(Handle<Image> image, int itemId);
void LoadSpriteChangedRect(Handle<Image> image, AssetsType assetsType, int id);

namespace GameUtils {
// Of a currency, an item or a card pack; logs an error for anything else.
std::string GetIcon(AssetsType assetsType, int id);
}  // namespace GameUtils

namespace UIUtil {

// Of every kind that has an icon table of its own.
std::string GetItemIcon(const AssetsEntry& entry);
// The name of an item or a boss, or else the id itself.
std::string GetTitleWithId(int id);
// The name of what a recipe makes.
std::string GetGoodsName(int id);

struct BuffedRewards {
  std::string text;
  bool holdsBuffed = false;
};
// Multiplies the vigor and the diamonds in a reward text, rounding down.
BuffedRewards ChangeRewardStrByBuffDiscounNum(const std::string& rewardStr, float discounNum);

}  // namespace UIUtil

// For the reward cells and rows of rankings.
namespace RankingIconUtility {

std::string LoadIconName(const AssetsEntry& asset);
std::string LoadDescKey(const AssetsEntry& asset);
// `text` may be missing.
void SetData(const AssetsEntry& data, Handle<Image> image, Handle<Text> text,
             std::string_view textFormat = "{0}");
// The background of a row; the first three have their own.
void Load_frame_common_list_B(Handle<Image> rankIcon, int ranking);
// The medal of the first three places, and a cup for the others.
void Load_icon_daoju_18(Handle<Image> rankIcon, int ranking);

}  // namespace RankingIconUtility
}  // namespace thornvale
