// The monthly buff gifts: two store packs for each of the two offers, each giving a farm buff for
// some days beside its goods. The offers run to the end of the month (UTC+8); buying one pack
// takes its offer away until the next month. The server's own setting lists the packs as
// "kind;place;purchase row;buff;days|...".
#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/month_card.h"
#include "sandbox/buffs.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/Currency.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

// Turns one setting into the monthly offers and enforces one purchase per kind and month. The
// setting is parsed again on each use, into packs that the listing groups by kind and the purchase
// handlers look up by purchase row. The asking handler reads the month stored for a kind and the
// paid handler writes it, so the refusal works only after a payment has been recorded. The listing
// reads the same record to hide an offer.
constexpr char kPacksKey[] = "MonthActivity_Packs";
constexpr int64_t kZoneMs = int64_t{8} * 60 * 60 * 1000;
constexpr int kDaySeconds = 24 * 60 * 60;
constexpr size_t kPackFields = 5;

// Packs fills this by position, so the order of the fields must stay that of the setting's
// entries. All are ints, so two swapped fields would still compile.
struct Pack {
  int kind = 0;
  int sort = 0;
  int purchaseId = 0;
  int buffId = 0;
  int days = 0;
};

struct MonthActivities {
  static constexpr char kName[] = "month_activities";
  // The month (year * 12 + month, UTC+8) in which each kind of offer was last bought.
  std::map<int, int> boughtIn;

  void Fields(auto& visit) { visit("boughtIn", boughtIn); }
};

std::string Setting(Player& player, std::string_view key) {
  return CommonSetting(player, key).value_or("");
}

std::vector<Pack> Packs(Player& player) {
  std::vector<Pack> packs;
  for (const std::string& entry : engine::Split(Setting(player, kPacksKey), '|')) {
    const auto parts = engine::Split(entry, ';');
    // An entry without exactly five fields is skipped. A missing setting, which reads as empty
    // text, therefore gives no packs at all.
    if (parts.size() != kPackFields) continue;
    packs.push_back({engine::ParseInt(parts[0]), engine::ParseInt(parts[1]),
                     engine::ParseInt(parts[2]), engine::ParseInt(parts[3]),
                     engine::ParseInt(parts[4])});
  }
  return packs;
}

std::optional<Pack> PackOf(Player& player, int purchaseId) {
  for (const Pack& pack : Packs(player)) {
    if (pack.purchaseId == purchaseId) return pack;
  }
  return std::nullopt;
}

std::chrono::year_month_day LocalDate(int64_t ms) {
  using namespace std::chrono;
  // The time is moved eight hours ahead before it is cut to a day, so the UTC calendar gives the
  // UTC+8 date: 17:00 UTC on 31 January becomes 1 February.
  return year_month_day(floor<days>(sys_time<milliseconds>(milliseconds(ms + kZoneMs))));
}

int MonthOf(int64_t ms) {
  const auto date = LocalDate(ms);
  // Months get consecutive numbers across years: December 2024 is 2024 * 12 + 12 = 24300 and
  // January 2025 is 24301.
  return static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month()));
}

// The first millisecond of the next month, UTC+8.
int64_t MonthEnd(int64_t ms) {
  using namespace std::chrono;
  const auto date = LocalDate(ms);
  // Adding a month to a year_month carries into the next year, so December needs no case of its
  // own.
  const year_month next = year_month(date.year(), date.month()) + months(1);
  const sys_days start(next / day(1));
  // Midnight in UTC+8 comes eight hours before midnight UTC, so the shift that LocalDate added is
  // taken off again.
  return duration_cast<milliseconds>(start.time_since_epoch()).count() - kZoneMs;
}

bool BoughtThisMonth(Player& player, int kind) {
  const auto& boughtIn = player.Part<MonthActivities>().boughtIn;
  const auto found = boughtIn.find(kind);
  // Nothing has to reset the record: once the month changes, the stored number no longer matches
  // and the offer opens again.
  return found != boughtIn.end() && found->second == MonthOf(player.Now());
}

std::string IconOf(Player& player, const Asset& asset) {
  if (asset.kind != kCurrencyAsset) return {};
  const auto row = player.FindRow<thornvale::Currency_currency>(asset.cid);
  return row ? row->ImageUrl : std::string();
}

Ref<protos::MonthActivityGift> PackRecord(Player& player, const Pack& pack) {
  const auto row = player.Row<thornvale::ShopMall_Purchase>(pack.purchaseId);
  auto gift = MakeRef<protos::MonthActivityGift>();
  gift->giftId = pack.purchaseId;
  // A Discount of 20 shows as "-20%"; zero or less leaves the tab empty.
  gift->tabValue = row->Discount > 0 ? "-" + std::to_string(row->Discount) + "%" : "";
  gift->sort = pack.sort;
  gift->itemName = row->name;
  gift->descInfo = row->name + "_desc";
  std::vector<std::string> icons;
  // An asset that is no currency still adds an empty icon, which keeps the icons in step with the
  // assets of the reward.
  for (const Asset& asset : ParseAssets(row->reward)) icons.push_back(IconOf(player, asset));
  gift->contentIcon = engine::Join(icons, "|");
  gift->tag = pack.purchaseId;
  gift->buffId = pack.buffId;
  gift->buffTime = pack.days;
  gift->itemContent = row->reward;
  return gift;
}

std::vector<Ref<protos::MonthActivityInfo>> Offers(Player& player) {
  std::map<int, Ref<protos::MonthActivityInfo>> byKind;
  for (const Pack& pack : Packs(player)) {
    // A reference into the map, so the record made below for the first pack of a kind is found
    // again by its later packs.
    auto& offer = byKind[pack.kind];
    if (!offer) {
      offer = MakeRef<protos::MonthActivityInfo>();
      offer->id = pack.kind;
      offer->endTime = MonthEnd(player.Now());
      // An offer already bought is still sent, only marked as not shown.
      offer->isShow = !BoughtThisMonth(player, pack.kind);
    }
    offer->giftInfo.push_back(PackRecord(player, pack));
  }
  std::vector<Ref<protos::MonthActivityInfo>> offers;
  // The map hands the offers out in ascending order of kind, while the packs inside each keep the
  // order of the setting.
  for (const auto& [kind, offer] : byKind) offers.push_back(offer);
  return offers;
}

void List(Player& player, const protos::GetMonthActivityInfo_C&,
          protos::GetMonthActivityInfo_S& reply) {
  reply.activitys = Offers(player);
}

void RefuseASecondPack(Player& player, OfferAsked& asked) {
  const auto pack = PackOf(player, asked.purchaseId);
  // Purchases that are not in the setting belong to other features and pass untouched.
  if (!pack) return;
  // The check goes by kind, not by pack, so buying one pack also blocks the other of the same
  // offer.
  Require(!BoughtThisMonth(player, pack->kind), kLimitReached,
          "a pack of this month's offer is bought already");
}

void GrantTheBuff(Player& player, OrderPaid& paid) {
  const auto pack = PackOf(player, paid.purchaseId);
  if (!pack) return;
  // The month of the payment counts, not that of the asking: an order asked for in January and
  // paid in February uses up February's offer.
  player.Part<MonthActivities>().boughtIn[pack->kind] = MonthOf(player.Now());
  GrantBuffByRow(player, pack->buffId, pack->days * kDaySeconds);
}

const Feature kMonthActivities("month_activities", [](Registry& registry) {
  registry.Route(List);
  registry.On(RefuseASecondPack);
  registry.On(GrantTheBuff);
});

}  // namespace
}  // namespace sandbox
