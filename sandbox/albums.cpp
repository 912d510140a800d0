// The photo albums and their card-pack shops. A card pack, bought in a shop or granted by any
// reward, draws its cards here: album cards go into the running album, a hero card is a piece of
// that hero. A card drawn again earns its shop points. A theme whose every card is held pays its
// reward once, and the whole album its final reward; the album tells of each once, when next shown.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity_records.h"
#include "protos/envelope.h"
#include "protos/hero.h"
#include "protos/photo.h"
#include "sandbox/activities.h"
#include "sandbox/albums.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ActivityBlindbox.h"
#include "tables/CharacterStatic.h"
#include "tables/Item.h"
#include "tables/PhotoCard.h"

namespace sandbox {
namespace {

using thornvale::PhotoCard_Card;
using thornvale::PhotoCard_CardPack;
using thornvale::PhotoCard_Config;
using thornvale::PhotoCard_Theme;

constexpr int kAlbumType = 37;
constexpr int kAlbumShopType = 38;
constexpr int kHeroShopType = 41;
constexpr int kAlbumPack = 1;
constexpr int kHeroPack = 2;
// The asset kind that GrantCardPacks claims: the asset's cid is then a PhotoCard_CardPack row and
// its num the number of packs to open.
constexpr int kCardPackAsset = 10;
constexpr int kAlbumRedPoint = 37;
constexpr int kOpenAfterPacks = 3;
constexpr int kFighter = 0;

// The album runs that have begun, oldest first.
std::vector<Ref<protos::ActivityInfo>> AlbumRuns(Player& player) {
  // Nothing is sorted here: the runs keep the order of AllActivities, and AlbumForPacks counts on
  // the last entry being the album that ran last.
  std::vector<Ref<protos::ActivityInfo>> runs;
  for (const auto& run : AllActivities(player)) {
    if (run->activityType == kAlbumType && HasBegun(player, *run)) runs.push_back(run);
  }
  return runs;
}

// Creates the record on first use and sets its group from the run each time, so callers can read
// album.group straight after. The reference stays good while other albums are added, because a
// std::map does not move its entries; ShowAlbum relies on this when GroupBean calls here for other
// runs.
AlbumRecord& AlbumOf(Player& player, const protos::ActivityInfo& run) {
  AlbumRecord& album = player.Part<Albums>().albums[run.icon];
  album.group = run.giftGroupId;
  return album;
}

std::vector<Ref<PhotoCard_Theme>> ThemesOf(Player& player, int group) {
  std::vector<Ref<PhotoCard_Theme>> themes;
  for (const auto& theme : player.Rows<PhotoCard_Theme>()) {
    if (theme->GroupId == group) themes.push_back(theme);
  }
  return themes;
}

std::vector<Ref<PhotoCard_Card>> CardsOf(Player& player, int theme) {
  std::vector<Ref<PhotoCard_Card>> cards;
  for (const auto& card : player.Rows<PhotoCard_Card>()) {
    if (card->ThemeID == theme) cards.push_back(card);
  }
  return cards;
}

std::vector<Ref<PhotoCard_Card>> AlbumCards(Player& player, int group) {
  std::vector<Ref<PhotoCard_Card>> cards;
  for (const auto& theme : ThemesOf(player, group)) {
    const auto own = CardsOf(player, theme->ThemeID);
    cards.insert(cards.end(), own.begin(), own.end());
  }
  return cards;
}

// Counts different cards, not copies: with three copies of card 5 and one of card 7, a theme of
// cards 5, 6 and 7 gives 2. Having an entry at all means held, so a lookup must not use
// operator[], which would add a card with zero copies and count it.
int Held(const AlbumRecord& album, const std::vector<Ref<PhotoCard_Card>>& cards) {
  return static_cast<int>(std::ranges::count_if(
      cards, [&](const auto& card) { return album.cards.contains(card->CardID); }));
}

// The period of a shop that runs now; none between its runs.
CardShopPeriod* ShopPeriod(Player& player, int type) {
  // Periods are keyed by the run's icon, so a run with a new icon starts with no points and
  // nothing exchanged. A type other than the album shop's selects the hero shop.
  const auto run = RunningActivity(player, type);
  if (!run) return nullptr;
  Albums& albums = player.Part<Albums>();
  return &(type == kAlbumShopType ? albums.albumShop : albums.heroShop)[run->icon];
}

// Points earned while that shop has no run are dropped, not saved for its next period.
void EarnPoints(Player& player, int type, int points) {
  if (CardShopPeriod* period = ShopPeriod(player, type)) period->points += points;
}

// "count_weight|...": how many cards the pack holds, drawn by the weights.
int DrawCount(Player& player, const std::string& cardNum) {
  // For "3_70|5_30" the total is 100 and the roll lies in 0 to 99. A roll of 69 is below 70 and
  // gives 3 cards; a roll of 70 becomes 0 after the subtraction, is below 30 and gives 5.
  std::vector<std::pair<int, int>> choices;
  int total = 0;
  for (const std::string& part : engine::Split(cardNum, '|', engine::EmptyParts::kSkip)) {
    const auto pieces = engine::Split(part, '_');
    // A part that is not exactly a count and a weight is skipped and adds nothing to the total.
    if (pieces.size() != 2) continue;
    choices.emplace_back(engine::ParseInt(pieces[0]), engine::ParseInt(pieces[1]));
    total += choices.back().second;
  }
  // A positive total also proves that choices is not empty, which the range of the roll and
  // choices.back() below both need.
  Require(total > 0, kBadRequest, "a card pack without counts");
  int roll = player.Roll(0, total - 1);
  for (const auto& [count, weight] : choices) {
    if (roll < weight) return count;
    roll -= weight;
  }
  return choices.back().first;
}

// Runs after each album pack and compares the whole album afresh, so a theme finished by an
// earlier draw is found as well. A theme without cards counts as complete. Rewards may themselves
// hold card packs, which come back here through Grant, so what is paid must be recorded before it
// is granted.
void PayCompletedThemes(Player& player, AlbumRecord& album) {
  const auto config = player.Row<PhotoCard_Config>(album.group);
  bool allDone = true;
  for (const auto& theme : ThemesOf(player, album.group)) {
    const auto cards = CardsOf(player, theme->ThemeID);
    if (Held(album, cards) < std::ssize(cards)) {
      allDone = false;
      continue;
    }
    // The insert both tests and records: second is true only the first time, and the theme is
    // already marked when Grant runs, so a nested pack cannot pay it again.
    if (album.paidThemes.insert(theme->ThemeID).second) Grant(player, ParseAssets(theme->Reward));
  }
  // The flag is set before the grant for the same reason as with the themes. If a nested pack
  // completed the album during the loop, the nested call has already paid this and set finalPaid.
  if (allDone && !album.finalPaid) {
    album.finalPaid = true;
    Grant(player, ParseAssets(config->FinallyReward));
  }
}

// The album that comes first in the schedule, or none.
Ref<protos::ActivityInfo> AlbumToCome(Player& player) {
  // Does not check whether a run has begun; AlbumForPacks asks only when none has. Between equal
  // start times the first one listed wins.
  Ref<protos::ActivityInfo> next;
  for (const auto& run : AllActivities(player)) {
    if (run->activityType == kAlbumType && (!next || run->startTime < next->startTime)) next = run;
  }
  return next;
}

// A pack drawn while no album runs fills the album that ran last; before any album has run, such
// as a pack in a duplicate's finish reward, the album to come, so that the reward is paid whole.
Ref<protos::ActivityInfo> AlbumForPacks(Player& player) {
  if (const auto run = RunningActivity(player, kAlbumType)) return run;
  if (const auto runs = AlbumRuns(player); !runs.empty()) return runs.back();
  const auto next = AlbumToCome(player);
  Require(bool(next), kLocked, "no album for an album card pack");
  return next;
}

// Each card is drawn evenly from all cards of the album's themes, with repeats possible; the star
// affects only the points of a duplicate.
void DrawAlbumCards(Player& player, const PhotoCard_CardPack& pack,
                    protos::PhotoCardPackBean& bean) {
  const auto run = AlbumForPacks(player);
  AlbumRecord& album = AlbumOf(player, *run);
  const auto cards = AlbumCards(player, album.group);
  Require(!cards.empty(), kBadRequest, "an album without cards");
  for (int i = DrawCount(player, pack.CardNum); i > 0; --i) {
    const auto& card = cards.at(player.Roll(0, static_cast<int>(cards.size()) - 1));
    // The old count decides: a card drawn twice in one pack goes from 0 to 1 and is new, then from
    // 1 to 2 and earns points as a duplicate.
    const bool isNew = album.cards[card->CardID]++ == 0;
    if (isNew) album.fresh.insert(card->CardID);
    if (!isNew) {
      const auto score = player.FindRow<thornvale::PhotoCard_Score>(card->Star);
      EarnPoints(player, kAlbumShopType, score ? score->Score : 0);
    }
    auto drawn = MakeRef<protos::PhotoCardPackDataBean>();
    drawn->cardId = card->CardID;
    drawn->isNew = isNew;
    bean.cardPackDataList.push_back(drawn);
  }
  // Comes after the loop so that all the cards of the pack count towards the themes.
  PayCompletedThemes(player, album);
  // An album that has not begun keeps its photos for its opening, and is not shown yet.
  if (!HasBegun(player, *run)) return;
  // Kept until ShowAlbum clears it, so that MarkAtLogin can repeat the red point at later logins.
  player.Part<Albums>().marked = true;
  auto red = MakeRef<protos::RedPointBean>();
  red->iconId = kAlbumRedPoint;
  red->type = kOpenAfterPacks;
  player.updates->redPoints = {red};
}

// Characters are keyed by sid, so finding one by its card takes a scan.
bool OwnsHero(Player& player, int card) {
  return std::ranges::any_of(player.Part<Characters>().bySid,
                             [card](const auto& entry) { return entry.second->cardId == card; });
}

// A hero card is a piece of that hero's card.
void DrawHeroCards(Player& player, const PhotoCard_CardPack& pack,
                   protos::PhotoCardPackBean& bean) {
  std::vector<Ref<thornvale::CharacterStatic_Data>> heroes;
  for (const auto& row : player.Rows<thornvale::CharacterStatic_Data>()) {
    // Only a hero with a card item can be drawn as a piece.
    if (row->OccupationType == kFighter && player.FindRow<thornvale::Item_items>(row->ID))
      heroes.push_back(row);
  }
  Require(!heroes.empty(), kBadRequest, "no hero to draw");
  for (int i = DrawCount(player, pack.CardNum); i > 0; --i) {
    const auto& hero = heroes.at(player.Roll(0, static_cast<int>(heroes.size()) - 1));
    // New means that the player has neither the hero nor a piece of it. This must be read before
    // the Grant below, which adds a piece: of two equal draws in one pack the first can be new,
    // the second finds a stock of 1 and earns points.
    const bool isNew = !OwnsHero(player, hero->ID) && Stock(player, hero->ID) == 0;
    if (!isNew) {
      const auto score = player.FindRow<thornvale::PhotoCard_HeroScore>(hero->QualityLevel);
      EarnPoints(player, kHeroShopType, score ? score->Score : 0);
    }
    Grant(player, Items(hero->ID, 1));
    auto drawn = MakeRef<protos::PhotoCardPackDataBean>();
    drawn->cardId = hero->ID;
    drawn->isNew = isNew;
    bean.cardPackDataList.push_back(drawn);
  }
}

// The bean is added only after the draw, so a pack opened by a theme reward during that draw
// stands before the pack that caused it. A pack of neither kind is still reported, with no cards.
void OpenPack(Player& player, int packId) {
  const auto pack = player.Row<PhotoCard_CardPack>(packId);
  auto bean = MakeRef<protos::PhotoCardPackBean>();
  bean->cardPackId = packId;
  if (pack->PackKind == kAlbumPack) DrawAlbumCards(player, *pack, *bean);
  if (pack->PackKind == kHeroPack) DrawHeroCards(player, *pack, *bean);
  player.updates->photoCardPacks.push_back(bean);
}

// Other asset kinds are left with granted untouched. A pack asset with a num of zero opens nothing
// but still counts as granted.
void GrantCardPacks(Player& player, GrantOther& grant) {
  if (grant.asset.kind != kCardPackAsset) return;
  for (int i = 0; i < grant.asset.num; ++i) OpenPack(player, grant.asset.cid);
  grant.granted = true;
}

Ref<protos::PhotoGroupBean> GroupBean(Player& player, const protos::ActivityInfo& run) {
  const AlbumRecord& album = AlbumOf(player, run);
  const auto cards = AlbumCards(player, album.group);
  auto group = MakeRef<protos::PhotoGroupBean>();
  group->aid = run.icon;
  group->groupId = album.group;
  // Past albums are listed too, so this tells the one that runs now from those that have ended.
  group->isOpen = RunsNow(player, run);
  group->curNum = Held(album, cards);
  group->maxNum = static_cast<int>(cards.size());
  return group;
}

Ref<protos::PhotoCardThemeBean> ThemeBean(Player& player, AlbumRecord& album,
                                          const PhotoCard_Theme& row) {
  const auto cards = CardsOf(player, row.ThemeID);
  auto theme = MakeRef<protos::PhotoCardThemeBean>();
  theme->themeId = row.ThemeID;
  theme->curNum = Held(album, cards);
  theme->maxNum = static_cast<int>(cards.size());
  for (const auto& card : cards) {
    auto bean = MakeRef<protos::PhotoCardBean>();
    bean->cardId = card->CardID;
    // Looked up with find so that showing a card does not create an entry, which Held would count.
    const auto held = album.cards.find(card->CardID);
    bean->num = held == album.cards.end() ? 0 : held->second;
    bean->isNew = album.fresh.contains(card->CardID);
    theme->photoCards.push_back(bean);
  }
  // The order of the two tests matters: inserting first would mark an unpaid theme as shown, and
  // its reward would never be announced once paid. The assets only tell of the reward;
  // PayCompletedThemes has already granted it.
  if (album.paidThemes.contains(row.ThemeID) && album.shownThemes.insert(row.ThemeID).second)
    theme->assets = ToMessages(ParseAssets(row.Reward));
  return theme;
}

void ShowAlbum(Player& player, const protos::GetPhotoAlbumCardData_C& request,
               protos::GetPhotoAlbumCardData_S& reply) {
  // An album still to come, as the activity center may show it, is shown empty.
  const auto all = AllActivities(player);
  const auto run = std::ranges::find_if(all, [&](const auto& each) {
    return each->activityType == kAlbumType && each->icon == request.aid;
  });
  Require(run != all.end(), kNotFound, "no such album");
  const auto runs = AlbumRuns(player);
  AlbumRecord& album = AlbumOf(player, **run);
  auto data = MakeRef<protos::PhotoData>();
  data->aid = (*run)->icon;
  for (const auto& each : runs) data->photoGroups.push_back(GroupBean(player, *each));
  for (const auto& theme : ThemesOf(player, album.group))
    data->photoCardThemes.push_back(ThemeBean(player, album, *theme));
  data->finallyRewardState = album.finalPaid ? 1 : 0;
  // The exchange runs only once the final reward is paid, so the flag cannot be used up early; it
  // returns false the first time and true after that.
  if (album.finalPaid && !std::exchange(album.finalShown, true))
    data->assets =
        ToMessages(ParseAssets(player.Row<PhotoCard_Config>(album.group)->FinallyReward));
  // Must follow the theme beans, which read fresh to set isNew.
  album.fresh.clear();
  player.Part<Albums>().marked = false;
  reply.photoData = data;
}

CardShopPeriod& RunningShop(Player& player, int type) {
  CardShopPeriod* period = ShopPeriod(player, type);
  Require(period != nullptr, kLocked, "the card-pack shop is not open");
  return *period;
}

// What a market row sells: its assets, or one of its blind box's contents.
Assets Sell(Player& player, const std::string& item, const std::string& blindBox,
            std::vector<Ref<protos::Assets>>& boxed) {
  // For a plain row boxed is left as it was, so the reply lists blind box assets only when a box
  // was drawn.
  if (blindBox.empty()) {
    const Assets sold = ParseAssets(item);
    Grant(player, sold);
    return sold;
  }
  // Only the first id of the list is used: "7|9" opens box 7.
  const auto box = player.Row<thornvale::ActivityBlindbox_Data>(
      engine::ParseInt(engine::Split(blindBox, '|').front()));
  const Assets contents = ParseAssets(box->Reward);
  Require(!contents.empty(), kBadRequest, "an empty blind box");
  const Assets drawn = {contents.at(player.Roll(0, static_cast<int>(contents.size()) - 1))};
  Grant(player, drawn);
  boxed = ToMessages(drawn);
  return drawn;
}

// Market must be the table of the shop named by shopType, since both the row and its price come
// from it. All the checks come before the first change, so a refused exchange costs nothing.
template <class Market, class Reply>
void Exchange(Player& player, int shopType, int exchangeId, Reply& reply) {
  CardShopPeriod& period = RunningShop(player, shopType);
  const auto row = player.template Row<Market>(exchangeId);
  // The activity can be dereferenced because RunningShop has already refused when none runs.
  Require(row->Gid == RunningActivity(player, shopType)->giftGroupId, kBadRequest,
          "a row of another shop");
  Require(std::ranges::count(period.exchanged, exchangeId) == 0, kBadRequest, "bought already");
  Require(period.points >= row->Score, kBadRequest, "too few points");
  // The price is taken and the row recorded before Sell, which may grant a card pack whose
  // duplicates earn points in this same period. With 100 points, a price of 80 and a duplicate
  // worth 5, curPoint, read after the sale, is 25.
  period.points -= row->Score;
  period.exchanged.push_back(exchangeId);
  Sell(player, row->Item, row->BlindBoxID, reply.blindBoxAssets);
  reply.exchangeId = exchangeId;
  reply.curPoint = period.points;
}

template <class Reply>
void ShopData(Player& player, int shopType, Reply& reply) {
  const CardShopPeriod& period = RunningShop(player, shopType);
  reply.curPoint = period.points;
  reply.exchangeIds = period.exchanged;
}

void AlbumShopData(Player& player, const protos::GetPhotoCardShopData_C&,
                   protos::GetPhotoCardShopData_S& reply) {
  ShopData(player, kAlbumShopType, reply);
}

void AlbumShopExchange(Player& player, const protos::GetJouneryPhotosShop_C& request,
                       protos::GetJouneryPhotosShop_S& reply) {
  Exchange<thornvale::PhotoCard_Market>(player, kAlbumShopType, request.exchangeId, reply);
}

void HeroShopData(Player& player, const protos::GetHeroShopData_C&,
                  protos::GetHeroShopData_S& reply) {
  ShopData(player, kHeroShopType, reply);
}

void HeroShopExchange(Player& player, const protos::ExchangeHeroShop_C& request,
                      protos::ExchangeHeroShop_S& reply) {
  Exchange<thornvale::PhotoCard_HeroMarket>(player, kHeroShopType, request.exchangeId, reply);
}

// The album's red point, while new photos wait or the album ends within its config's hours.
void MarkAtLogin(Player& player, Login&) {
  const auto run = RunningActivity(player, kAlbumType);
  const auto config = run ? player.FindRow<PhotoCard_Config>(run->giftGroupId) : nullptr;
  // A config is found only when an album runs, so run is not null where its end is read. With
  // SoonEndPopUpHour at 24, the mark shows once less than 24 hours remain.
  const bool endsSoon = config && run->endTime - player.Now() < config->SoonEndPopUpHour * kHourMs;
  if (!player.Part<Albums>().marked && !endsSoon) return;
  auto red = MakeRef<protos::RedPointBean>();
  red->iconId = kAlbumRedPoint;
  red->isSoonEndPopUp = endsSoon;
  player.updates->redPoints = {red};
}

const Feature kAlbums("albums", [](Registry& registry) {
  registry.On(GrantCardPacks);
  registry.On(MarkAtLogin);
  registry.Route(ShowAlbum);
  registry.Route(AlbumShopData);
  registry.Route(AlbumShopExchange);
  registry.Route(HeroShopData);
  registry.Route(HeroShopExchange);
});

}  // namespace
}  // namespace sandbox
