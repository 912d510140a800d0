/*
 * Turns ids of currencies, items and other rewards into sprite names, display names and
 * description keys from the data tables, and loads the sprites into images. Most icon lookups end
 * in UIUtil::GetItemIcon, which picks the table by asset type and reads it through Cell. A missing
 * row gives an empty string instead of a failure, and the callers differ in whether they log that.
 * The ranking helpers at the end add their own fallbacks and log messages.
 */
#include "ui/common/asset_icons.h"

#include "core/game.h"
#include "core/log.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/text.h"
#include "player/prop_info.h"
#include "services/localization/localization_service.h"
#include "tables/AccountHeadIcon.h"
#include "tables/ActivityBlindbox.h"
#include "tables/Boss.h"
#include "tables/Currency.h"
#include "tables/FaneActivity.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "tables/ItemsSpecial.h"
#include "tables/PhotoCard.h"

namespace thornvale {
namespace {

// Items of this type take their icon from the box table in LoadIconName.
constexpr int kBoxItemType = 12;

// A text column of a row that may be missing.
template <class Row>
std::string Cell(int id, std::string Row::* column) {
  // An empty result covers both a missing row and an empty column; callers can't tell the two
  // apart.
  const auto row = Row::Get(id);
  return row ? (*row).*column : "";
}

std::string IconOf(AssetsType type, int id) { return UIUtil::GetItemIcon({type, id}); }

std::string IconOf(CurrencyType currency) {
  // UnKnow stands for no currency, so it must not be cast to an id and looked up.
  if (currency == CurrencyType::UnKnow) return "";
  return IconOf(AssetsType::Currency, static_cast<int>(currency));
}

std::string CurrencyOrItemIcon(AssetsType type, int id) {
  if (type == AssetsType::Currency) return IconOf(static_cast<CurrencyType>(id));
  // Relies on the order of the enum: every type from Item to ItemBox is looked up in the item
  // table under its own id. A new enum value placed between them would be treated as an item too.
  // Boxes thus get the item table's icon here, while GetItemIcon reads the box table.
  const bool isListedAsItem = type >= AssetsType::Item && type <= AssetsType::ItemBox;
  return isListedAsItem ? IconOf(AssetsType::Item, id) : "";
}

bool IsBuffedCurrency(int id) {
  return id == static_cast<int>(CurrencyType::Vi) || id == static_cast<int>(CurrencyType::Di);
}

}  // namespace

void LoadSprite(Handle<Image> image, CurrencyType currencyType) {
  LoadSprite(image, IconOf(currencyType));
}

void LoadSprite(Handle<SpriteRenderer> renderer, CurrencyType currencyType) {
  LoadSprite(renderer, IconOf(currencyType));
}

// A bare int is taken as an item id; a currency has to be passed as CurrencyType to reach its own
// table.
void LoadSprite(Handle<Image> image, int itemId) { LoadSprite(image, AssetsType::Item, itemId); }

void LoadSprite(Handle<Image> image, AssetsType assetsType, int id) {
  // Card packs have to branch off first, because CurrencyOrItemIcon does not read their table.
  if (assetsType == AssetsType::JouneryPhotos) return LoadCardPackageSprite(image, id);
  LoadSprite(image, CurrencyOrItemIcon(assetsType, id));
}

void LoadSprite(Handle<Image> image, const PropInfo& propInfo) {
  // Returns before any load, so the image keeps the sprite that it had.
  if (propInfo.IsEmpty()) return Log::Warning("LoadSprite by PropInfo is empty");
  LoadSprite(image, CurrencyOrItemIcon(propInfo.GetAssetType(), propInfo.GetPropId()));
}

void LoadCardPackageSprite(Handle<Image> image, int cardpackageId) {
  LoadSprite(image, IconOf(AssetsType::JouneryPhotos, cardpackageId));
}

void LoadSpriteChangedRect(Handle<Image> image, CurrencyType currencyType) {
  LoadSpriteChangedRect(image, IconOf(currencyType));
}

void LoadSpriteChangedRect(Handle<Image> image, int itemId) {
  LoadSpriteChangedRect(image, AssetsType::Item, itemId);
}

void LoadSpriteChangedRect(Handle<Image> image, AssetsType assetsType, int id) {
  LoadSpriteChangedRect(image, CurrencyOrItemIcon(assetsType, id));
}

std::string GameUtils::GetIcon(AssetsType assetsType, int id) {
  // Items return at once, so an item without an icon gives an empty string with no log, while a
  // currency or card pack without one reaches the error below.
  if (assetsType == AssetsType::Item) return IconOf(assetsType, id);
  const bool isKnown =
      assetsType == AssetsType::Currency || assetsType == AssetsType::JouneryPhotos;
  std::string icon = isKnown ? IconOf(assetsType, id) : "";
  if (icon.empty()) LogError(Format("Icon not found assetsType = {0} id = {1}", assetsType, id));
  return icon;
}

namespace UIUtil {

// Only the type and id matter; the count is ignored. Types without a case, such as Building, give
// an empty string.
std::string GetItemIcon(const AssetsEntry& entry) {
  switch (entry.type) {
    case AssetsType::Currency:
      return Cell(entry.id, &Currency_currency::ImageUrl);
    case AssetsType::Item:
      return Cell(entry.id, &Item_items::icon);
    case AssetsType::ItemBox:
      return Cell(entry.id, &ItemBox_Data::Icon);
    case AssetsType::HeroIcon:
      return Cell(entry.id, &AccountHeadIcon_event::ImageUrl);
    case AssetsType::HeroFrame:
      return Cell(entry.id, &AccountHeadIcon_HeadFrame::Image);
    case AssetsType::Special:
      return Cell(entry.id, &ItemsSpecial_Data::icon);
    case AssetsType::JouneryPhotos:
      return Cell(entry.id, &PhotoCard_CardPack::Icon);
    case AssetsType::FaneItem:
      return Cell(entry.id, &FaneActivity_CollectItem::Icon);
    case AssetsType::BlindBox:
      return Cell(entry.id, &ActivityBlindbox_Data::Icon);
    default:
      return "";
  }
}

// Items are tried before bosses, so an id found in both tables gets the item's name.
std::string GetTitleWithId(int id) {
  const auto texts = Game::LocalizationService();
  if (const auto item = Item_items::Get(id)) return texts->GetRawString(item->name);
  if (const auto boss = Boss_Boss::Get(id)) return texts->GetRawString(boss->BossName);
  return std::to_string(id);
}

std::string GetGoodsName(int id) {
  const std::vector<std::string> reward = Split(Cell(id, &Goods_goods::Reward), '_');
  // Needs at least type, id and count: "0_5" has two parts and gives no name.
  if (reward.size() <= 2) return "";
  const auto type = static_cast<AssetsType>(ParseInt(reward[0]));
  // Only the first two parts are read, so a reward with several entries is named after its first.
  // Types other than currency and item leave the key empty.
  std::string key;
  if (type == AssetsType::Currency)
    key = Cell(ParseInt(reward[1]), &Currency_currency::DisplayName);
  if (type == AssetsType::Item) key = Cell(ParseInt(reward[1]), &Item_items::name);
  return key.empty() ? "" : Game::Localize(key);
}

// Entries are separated by "|" and their parts by "_". With a factor of 1.5, a vigor or diamond
// entry with a count of 15 becomes 22.5 and is written back as 22. Every other entry is kept as it
// was, in its place.
BuffedRewards ChangeRewardStrByBuffDiscounNum(const std::string& rewardStr, float discounNum) {
  BuffedRewards result;
  std::vector<std::string> entries = Split(rewardStr, '|');
  for (std::string& entry : entries) {
    const std::vector<std::string> parts = Split(entry, '_');
    // The type is compared as text, so only an exact "0" passes, and an entry with more or fewer
    // than three parts is left alone.
    if (parts.size() != 3 || parts[0] != "0" || !IsBuffedCurrency(ParseInt(parts[1]))) continue;
    // Set before the count is parsed, so an entry whose count can't be read still sets the flag
    // though its text stays unchanged.
    result.holdsBuffed = true;
    if (const std::optional<int> count = TryParseInt(parts[2])) {
      const float raised = static_cast<float>(*count) * discounNum;
      entry = Format("{0}_{1}_{2}", parts[0], parts[1], FloorToInt(raised));
    }
  }
  result.text = Join(entries, "|");
  return result;
}

}  // namespace UIUtil

namespace RankingIconUtility {

std::string LoadIconName(const AssetsEntry& asset) {
  // Looks the icon up and logs when there is none, but still returns the empty string. The table
  // argument only labels the message; blind boxes share the card packs' label.
  const auto required = [&](std::string_view table) {
    std::string icon = UIUtil::GetItemIcon(asset);
    if (icon.empty()) {
      Log::Error("RankingIconUtility.LoadIconName() {0} is null! type={1}, id={2}", table,
                 asset.type, asset.id);
    }
    return icon;
  };
  switch (asset.type) {
    case AssetsType::Currency:
      return required("currency");
    case AssetsType::JouneryPhotos:
    case AssetsType::BlindBox:
      return required("cardPack");
    case AssetsType::Item: {
      const auto item = Item_items::Get(asset.id);
      // A box listed as an item is looked up in the box table under the same id. With no item row
      // the type stays Item, and the result is empty without a log.
      return IconOf(item && item->type == kBoxItemType ? AssetsType::ItemBox : asset.type,
                    asset.id);
    }
    case AssetsType::ItemBox:
      return UIUtil::GetItemIcon(asset);
    default:
      Log::Error("RankingIconUtility.LoadIconName() {0}, {1}, {2}", asset.type, asset.id,
                 asset.count);
      return "";
  }
}

// Returns the column as stored, without localizing it; that is left to the caller.
std::string LoadDescKey(const AssetsEntry& asset) {
  switch (asset.type) {
    case AssetsType::Currency:
      return Cell(asset.id, &Currency_currency::Description);
    case AssetsType::Item:
    // Buildings have their descriptions in the item table, under the same id.
    case AssetsType::Building:
      return Cell(asset.id, &Item_items::describe);
    case AssetsType::HeroIcon:
      return Cell(asset.id, &AccountHeadIcon_event::ReminderInformation);
    case AssetsType::HeroFrame:
      return Cell(asset.id, &AccountHeadIcon_HeadFrame::Description);
    case AssetsType::JouneryPhotos:
      return Cell(asset.id, &PhotoCard_CardPack::Desc2);
    case AssetsType::BlindBox:
      // Empty on purpose of the switch: blind boxes do not reach the error that unknown types log.
      return "";
    default:
      Log::Error("RankingIconUtility.LoadDescKey() {0}, {1}, {2}", asset.type, asset.id,
                 asset.count);
      return "";
  }
}

void SetData(const AssetsEntry& data, Handle<Image> image, Handle<Text> text,
             std::string_view textFormat) {
  const std::string icon = data.type == AssetsType::FaneItem ? "" : UIUtil::GetItemIcon(data);
  if (icon.empty()) {
    // The warning does not end the call: the empty name is still passed to LoadSprite and the
    // count is still written.
    Log::Warning("RankingIconUtility.SetData() {0}, {1}, {2}", data.type, data.id, data.count);
  }
  LoadSprite(image, icon);
  if (text) text->SetText(Format(textFormat, data.count));
}

void Load_frame_common_list_B(Handle<Image> rankIcon, int ranking) {
  // The first three places use frames 2 to 4 and all others frame 1: place 1 loads
  // frame_common_list_02_B, while place 7, or 0, loads frame_common_list_01_B.
  const int frame = ranking >= 1 && ranking <= 3 ? ranking + 1 : 1;
  LoadSprite(rankIcon, Format("frame_common_list_0{0}_B", frame));
}

void Load_icon_daoju_18(Handle<Image> rankIcon, int ranking) {
  constexpr const char* kMedals[] = {"🥇", "🥈", "🥉"};
  // The range check guards the array index: place 3 reads index 2, and 0, negative or higher
  // places get the cup.
  LoadSprite(rankIcon, ranking >= 1 && ranking <= 3 ? kMedals[ranking - 1] : "🏆", false);
}

}  // namespace RankingIconUtility
}  // namespace thornvale
