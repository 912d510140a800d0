/*
 * Runs animals that are fed, wait and yield goods, in two forms. Those of a pasture are kept in a
 * record under the building's sid, which Pasture creates on first use; Act picks one and moves it
 * from hungry to eating to ready and back, with Change guarding the steps. Those that walk the
 * island have no such states: FeedAnimal pays, grants and sets the next feeding time, which
 * HurryAnimal can bring forward for diamonds. Food, waiting times and yields come from the Farm
 * tables, which count in seconds where the records hold milliseconds.
 */
#include "sandbox/pastures.h"

#include <cmath>
#include <map>

#include "protos/hero.h"
#include "protos/login_data.h"
#include "sandbox/discounts.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/history.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/BuildUpdate.h"
#include "tables/Farm.h"
#include "tables/Item.h"

namespace sandbox {
namespace {

using thornvale::Farm_FarmData;
using Animal = protos::FlowerBuildingGridData;
using Request = protos::FlowerBuildingNewUpdateData_C;

// These are the values that request.behaver carries, so they must keep their numbers. The gap is
// real: Act refuses 6 and 7 as unknown.
enum Action : int {
  kFeed = 1,
  kFinish = 2,
  kSpeedUp = 3,
  kCollect = 4,
  kUnlock = 5,
  kBuyAndFeed = 8,
};

// A player's first feedings take a second, unless the food is bought on the spot.
constexpr int kQuickFeedings = 3;
// The Formula_Data row that prices an animal's wait.
constexpr int kAnimalHurryFormula = 2;

struct Pastures {
  static constexpr char kName[] = "pastures";
  std::map<std::string, Ref<protos::FlowerBuildingNewData>> bySid;

  void Fields(auto& visit) { visit("bySid", bySid); }
};

Ref<Farm_FarmData> FarmRow(Player& player, const std::string& sid) {
  return player.Row<Farm_FarmData>(RequireBuilding(player, sid)->cid);
}

// Every move between states goes through here, so a repeated or late request meets the wrong state
// and is refused instead of, say, collecting twice.
void Change(Animal& animal, AnimalState from, AnimalState to) {
  Require(animal.cow_state == from, kNotReady, "the animal is in another state");
  animal.cow_state = to;
}

void Feed(Player& player, const Request& request, const Farm_FarmData& farm, Animal& animal) {
  Change(animal, kHungry, kEating);
  // Buying comes before Pay, so that food bought in this request can cover the meal.
  BuyForDiamonds(player, FromMessages(request.payAssets), FromMessages(request.getAssets));
  Pay(player, Items(farm.AnimalFoodId, farm.ConsumeFoodNum));
  // The history is read before this feeding is counted, so the counts 0, 1 and 2 are quick. A
  // kBuyAndFeed meal is never quick, yet it is counted below and so uses up one of the three.
  const bool quick = request.behaver == kFeed && HistoryCount(player, "Feed") < kQuickFeedings;
  animal.start_date = BelievedTime(player, request.startTime);
  // The 64-bit factor keeps the product from overflowing an int. A ProductTime of 3600 ends
  // 3,600,000 ms after the start, a quick feeding 1000 ms after it.
  animal.end_date = animal.start_date + int64_t{1000} * (quick ? 1 : farm.ProductTime);
  CountHistory(player, "Feed");
}

// Each product earns its experience, raised by the share that the pasture's level adds.
int CollectedExperience(Player& player, const Building& pasture, const Farm_FarmData& farm) {
  // The row's key is the building's cid with the level as its last digit: cid 1203 at level 4
  // reads row 12034. Without a row the share stays 1.
  const auto level =
      player.FindRow<thornvale::BuildUpdate_data>(pasture->cid * 10 + pasture->level);
  const float share = 1 + (level ? level->ExtraExp : 0);
  const int experience = player.Row<thornvale::Item_items>(farm.ProductGoodId)->exp;
  // Rounding up happens for one product, before the multiplication. With ExtraExp 0.25, exp 5 and
  // three products, 6.25 becomes 7 and the total is 21, where rounding the sum of 18.75 would give
  // 19.
  return static_cast<int>(std::ceil(share * experience)) * farm.ProductGoodNum;
}

Assets Collect(Player& player, const Building& pasture, const Farm_FarmData& farm, Animal& animal) {
  Change(animal, kReady, kHungry);
  const Assets yield = {Items(farm.ProductGoodId, farm.ProductGoodNum),
                        Experience(CollectedExperience(player, pasture, farm))};
  Grant(player, yield);
  player.Raise(GoodsCollected{farm.ProductGoodId, farm.ProductGoodNum});
  return yield;
}

void Act(Player& player, const Request& request, protos::FlowerBuildingNewUpdateData_S& reply) {
  const Ref<Farm_FarmData> farm = FarmRow(player, request.buildingSid);
  const auto& animals = Pasture(player, request.buildingSid)->gridData;
  // The client counts animals from 1, so this range must hold before 1 is subtracted for the
  // vector.
  Require(request.gridIndex >= 1 && request.gridIndex <= std::ssize(animals), kNotFound,
          "no such animal");
  reply.buildingSid = request.buildingSid;
  // The reply refers to the stored animal itself, so the changes made below reach both the
  // player's record and the answer.
  reply.gridInfo = animals[request.gridIndex - 1];
  Animal& animal = *reply.gridInfo;

  switch (request.behaver) {
    case kFeed:
    case kBuyAndFeed:
      return Feed(player, request, *farm, animal);
    case kFinish:
      // The grace lets a client whose clock runs slightly ahead finish on time. An animal that was
      // never fed can pass this test too; Change is what stops it.
      Require(animal.end_date <= player.Now() + kGraceMilliseconds, kNotReady, "still eating");
      return Change(animal, kEating, kReady);
    case kSpeedUp:
      // The price depends on end_date, which stays as it was. Collect looks only at cow_state, so
      // the early finish needs no new date.
      PaySpeedUp(player, FromMessages(request.payAssets), animal.end_date);
      return Change(animal, kEating, kReady);
    case kCollect:
      reply.assets =
          ToMessages(Collect(player, RequireBuilding(player, request.buildingSid), *farm, animal));
      return;
    case kUnlock:
      // The client offers the full price and shows the discounted one, which is what is taken.
      Pay(player, DiscountedPrice(player, Diamonds(farm->GetAnimalGoldNum)));
      return Change(animal, kNoAnimal, kHungry);
    default:
      Refuse(kBadRequest, "unknown action");
  }
}

void GetPasture(Player& player, const protos::FlowerBuildingNewGetData_C& request,
                protos::FlowerBuildingNewGetData_S& reply) {
  reply.flowerBuildingInfos = Pasture(player, request.buildingSid);
}

void ListPastures(Player& player, LoginData& login) {
  for (const Building& building : Buildings(player)) {
    // Buildings without a Farm row are no pastures and are passed over, since Pasture needs that
    // row. For the others, this call also creates a record that does not exist yet.
    if (!player.FindRow<Farm_FarmData>(building->cid)) continue;
    const auto entry = MakeRef<protos::FlowerBuildingNewGetData_S>();
    entry->flowerBuildingInfos = Pasture(player, building->sid);
    login.batch.buildingDataBean->flowerBuildingNewGetData.push_back(entry);
  }
}

// The animals that walk the island are characters: a meal costs their food and yields their product
// at once, and then they wait their time.
void FeedAnimal(Player& player, const protos::HeroFeed_C& request, protos::HeroFeed_S& reply) {
  const Ref<protos::Hero> animal = FindCharacter(player, request.sid);
  const auto row = player.Row<thornvale::Farm_Animal>(animal->cardId);
  Require(animal->nextFeedTime <= player.Now() + kGraceMilliseconds, kNotReady, "not hungry yet");
  Pay(player, Items(row->AnimalFoodId, row->ConsumeFoodNum));
  const Assets yield = {Items(row->ProductGoodId, row->ProductGoodNum)};
  Grant(player, yield);
  player.Raise(GoodsCollected{row->ProductGoodId, row->ProductGoodNum});
  // The wait runs from the server's time, not from a time in the request, and this one date is all
  // that holds back the next meal.
  animal->nextFeedTime = player.Now() + int64_t{1000} * row->ProductTime;
  ReportCharacter(player, animal);
  reply.sid = animal->sid;
  reply.cid = animal->cardId;
  reply.assets = ToMessages(yield);
  reply.nextFeedTime = animal->nextFeedTime;
}

void HurryAnimal(Player& player, const protos::HeroFeedSpeed_C& request,
                 protos::HeroFeedSpeed_S& reply) {
  const Ref<protos::Hero> animal = FindCharacter(player, request.sid);
  Require(animal->nextFeedTime > player.Now(), kNotReady, "already hungry");
  Pay(player, Diamonds(TimeLeftPrice(player, kAnimalHurryFormula, animal->nextFeedTime)));
  // Setting the date to now, rather than clearing it, makes FeedAnimal's test pass at once. The
  // price must be taken first, as it is worked out from the old date.
  animal->nextFeedTime = player.Now();
  ReportCharacter(player, animal);
  reply.sid = animal->sid;
  reply.cid = animal->cardId;
  reply.nextFeedTime = animal->nextFeedTime;
}

const Feature kPastures("pastures", [](Registry& registry) {
  registry.Route(GetPasture);
  registry.Route(Act);
  registry.Route(FeedAnimal);
  registry.Route(HurryAnimal);
  registry.On(ListPastures);
  registry.On(ForgetRemoved<&Pastures::bySid>);
});

}  // namespace

Ref<protos::FlowerBuildingNewData> Pasture(Player& player, const std::string& sid) {
  // The row is looked up before bySid[sid] inserts anything, so a lookup that fails leaves no
  // empty entry behind.
  const Ref<Farm_FarmData> farm = FarmRow(player, sid);
  Ref<protos::FlowerBuildingNewData>& pasture = player.Part<Pastures>().bySid[sid];
  if (pasture) return pasture;
  pasture = MakeRef<protos::FlowerBuildingNewData>();
  pasture->building_sid = sid;
  for (int index = 1; index <= farm->AnimalMax; ++index) {
    const auto animal = pasture->gridData.emplace_back(MakeRef<Animal>());
    animal->grid_index = index;
    // All places up to AnimalMax exist from the start, and kUnlock later fills the empty ones.
    // With AnimalMin 2 and AnimalMax 5, animals 1 and 2 begin hungry and places 3 to 5 begin as
    // kNoAnimal.
    animal->cow_state = index <= farm->AnimalMin ? kHungry : kNoAnimal;
  }
  return pasture;
}

}  // namespace sandbox
