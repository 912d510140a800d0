/*
 * Journey tests of what the client keeps when a server reply comes late, out of order, or after
 * the view that asked for it has gone. A table pairs, for each kind of record, a function that
 * puts version 1 or 2 of it on the sandbox player's side with one that reads back from the
 * client's modules which version stands. The parameterised test loses the first reply, lets the
 * second land, and then checks what the repeated first reply does to it. Both versions travel with
 * replies to the same login log request, so the rows need no request of their own. The remaining
 * tests cover the server clock, a planting shown ahead of its reply, and a sale whose warehouse
 * view has been closed or released.
 */
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "account/achievements/achievement_module.h"
#include "account/head_icon_data_module.h"
#include "account/mail/mail_data_module.h"
#include "account/tasks/account_task_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/scura/time_limit_activity_module.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "battle/boss_battle_data_module.h"
#include "buildings/blue_print_data_module.h"
#include "buildings/buffs/buff_data_module.h"
#include "buildings/building_data_module.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "buildings/warehouse_full_building_data_module.h"
#include "characters/mutual/airport_mutual.h"
#include "characters/pier/elves_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "farm/crops/plant_data_module.h"
#include "heroes/base_character_data.h"
#include "heroes/character_data_module.h"
#include "heroes/photos/red_data_module.h"
#include "net/envelope.h"
#include "net/net_manager.h"
#include "orders/order_data_module.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_side_modules.h"
#include "protos/farm.h"
#include "protos/item.h"
#include "protos/login.h"
#include "sandbox/heroes.h"
#include "sandbox/island_ground.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "social/prosperity/user_prosper_rank_bean_moduler.h"
#include "tasks/daily/activity_daily_task_data.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "ui/ui_service.h"
#include "world/beach/beach_data_module.h"
#include "world/islands/island_data_module.h"
#include "world/regions/region_data_module.h"
#include "world/regions/ruins_data_module.h"
#include "world/tile_data_module.h"

namespace thornvale {
namespace {

// Serves both as the kind that finds plots among the sandbox's buildings and as the owner of the
// card slot in FarmCardSlotFilledAndEmptied, so a change here moves both.
constexpr int kPlot = 43050004;
constexpr int kWheat = 1001;
// The path leads into the planting dialog, so the test that drags it waits for
// DialogFarmCropsPlant to open first.
constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
constexpr int kPlank = 1503;
// Version 1 sends the mail under this id and version 2 removes it by the same id, which is what
// makes the two versions one record.
constexpr int64_t kLetter = 7001;
constexpr int kShopRow = 1;
constexpr int kPlantWheat = 10001;
constexpr int kHarvestWheat = 10002;
constexpr int kFountainBlueprint = 850101;
constexpr int kWashedUp = 901;
constexpr int kShell = 1;
// The status that version 2 of HeroesToldAndGone puts on the hero's record, where version 1 sends
// 0.
constexpr int kHeroGone = 2;
constexpr int kReaping = 1;  // An achievement.
constexpr int kPlayerTag = 2;
constexpr int kHenIcon = 3;
constexpr int kMonthlyFactoryBuff = 1051;
constexpr int kBuffSid = 9001;
// Several ids from here on come in pairs. Where a row tells a different id in each version, the
// first belongs to version 1 and the second to version 2, so the ids that the client holds show
// which replies it took.
constexpr int kFirstOwlReward = 1;
constexpr int kSecondOwlReward = 2;
constexpr int kFirstDailyActivity = 1;
constexpr int kSecondDailyActivity = 2;
constexpr int kFirstEraTask = 50020001;
constexpr int kSecondEraTask = 50020002;
constexpr int kFirstDailyGoal = 1;
constexpr int kSecondDailyGoal = 2;
constexpr int kFirstOrderSlot = 1;
constexpr int kSecondOrderSlot = 2;
constexpr int kFirstRedPoint = 101;
constexpr int kSecondRedPoint = 102;
constexpr int kEndedFestival = 4401;
constexpr int kRunningFane = 5901;
constexpr int kRuinedRegion = 10006;
constexpr int kFirstRegionOnSale = 10003;
constexpr int kSecondRegionOnSale = 10004;

// A kind of record that replies carry: how the sandbox tells the first or the second of two
// versions of it, and which of them the client holds.
struct LateRecord {
  // Becomes the last part of the test's name, so it has to be unique in the table, not empty, and
  // made of letters and digits.
  const char* name;
  // Runs against the sandbox's player, first with 1 and then with 2. It either fills the pending
  // updates or removes directly, or changes the sandbox's own state and has it reported.
  std::function<void(sandbox::Player&, int version)> tell;
  // The test compares the answer with 2 alone, so 1, 0 and -1 all count as the second version not
  // standing. Rows are free to use whichever of them suits a missing record.
  std::function<int(JourneyServer&)> held;
  // Optional preparation, run once the island is entered and ahead of both requests. The test
  // checks it before the call, since calling an empty std::function throws.
  std::function<void(JourneyServer&, JourneyPlayer&)> before = {};
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would show the struct as raw bytes.
void PrintTo(const LateRecord& record, std::ostream* out) { *out << record.name; }

// Rows that tell something of a building and rows that read it back both come through here, so
// they mean the same one as long as the front of the list stays put between the requests. The list
// must not be empty.
sandbox::Building FirstBuilding(sandbox::Player& player) {
  return sandbox::Buildings(player).front();
}

// Look runs the lambda on the sandbox's player and hands back its result, so a held function can
// ask the client about the very building that tell wrote of.
std::string FirstBuildingSid(JourneyServer& server) {
  return server.Look([](sandbox::Player& player) { return FirstBuilding(player)->sid; });
}

// Takes the first plot in the sandbox's list, so the player has to own at least one.
std::string PlotSid(sandbox::Player& player) {
  return sandbox::BuildingsOfKind(player, kPlot).front()->sid;
}

// Matches a plot by the exact cell that its record stores. With no match it throws, so a test
// stops here instead of going on with an empty sid, for which the client would hold no crop and a
// check for an empty plot would pass.
std::string PlotSidAt(sandbox::Player& player, Vec2i cell) {
  for (const sandbox::Building& plot : sandbox::BuildingsOfKind(player, kPlot)) {
    if (plot->x == cell.x && plot->y == cell.y) return plot->sid;
  }
  throw std::logic_error("no plot on that cell");
}

// An order for a sack of wheat in that slot of the board, paying coins by the version told.
void TellOrder(sandbox::Player& player, int slot, int version) {
  // Made when absent, so that a grid already waiting in the same reply is added to and not
  // replaced.
  if (!player.updates->Order) player.updates->Order = MakeRef<protos::Order>();
  const auto order = player.updates->Order->Grid.emplace_back(MakeRef<protos::OrderGrid>());
  order->orderId = slot;
  // The version rides in the price: version 2 pays 1002 coins, and OrderHeld takes the 1000 off
  // again to get 2.
  order->rewardCoin = 1000 + version;
  const auto wheat = order->consumables.emplace_back(MakeRef<protos::Item>());
  wheat->cid = kWheat;
  wheat->num = 1;
}

// Which version of the order, if any, the board shows in that slot.
int OrderHeld(int slot) {
  const auto* order = Injected<OrderDataModule>()->AllOrders().entries().Find(slot);
  // No order in the slot and an order that pays no coins both answer 0, a number that no version
  // uses.
  if (!order) return 0;
  for (const auto& [currency, amount] : (*order)->RewardCurrencies()) {
    if (currency == CurrencyType::Co) return amount - 1000;
  }
  return 0;
}

// The progress of one task of the era, told as a change.
void TellEraTask(sandbox::Player& player, int taskId, int done) {
  if (!player.updates->ageTaskBean) player.updates->ageTaskBean = MakeRef<protos::AgeTaskBean>();
  const auto task =
      player.updates->ageTaskBean->ageTaskList.emplace_back(MakeRef<protos::AgeTaskList>());
  task->taskId = taskId;
  task->curNum = done;
}

// Answers -1 for a task that the client's list lacks, so that it can't be taken for a task with a
// count of 0.
int EraTaskDone(int taskId) {
  for (const auto& task : Injected<IEraUpgradeModule>()->taskList()) {
    if (task->taskId == taskId) return task->curNum;
  }
  return -1;
}

// How far one goal of the day's task board has come, told as a change.
void TellDailyGoal(sandbox::Player& player, int goal, int amount) {
  if (!player.updates->accountTask)
    player.updates->accountTask = MakeRef<protos::AccountTaskBean>();
  const auto grid =
      player.updates->accountTask->gridBeans.emplace_back(MakeRef<protos::AccountTaskGridBean>());
  grid->id = goal;
  grid->amount = amount;
}

// As with the era's tasks, -1 stands for a goal that the client has no grid for, apart from one
// whose amount is still 0.
int DailyGoalAmount(int goal) {
  const auto grid = Injected<IAccountTask>()->GetGrid(goal);
  return grid ? grid->Amount() : -1;
}

// The festival runs in the first version; in the second it has ended and the fane runs.
void TellActivities(sandbox::Player& player, int version) {
  auto& schedule = player.Part<sandbox::ActivitySchedule>();
  schedule.announced.clear();
  if (version == 1) {
    RunAlone(player, static_cast<int>(ActivityType::FestivalActivity), kEndedFestival);
  } else {
    RunAlone(player, static_cast<int>(ActivityType::FaneActivity), kRunningFane);
  }
  // The list is built from the schedule as it stands after the change above; taken earlier, it
  // would tell the activities of the version before.
  player.updates->ActivityData = sandbox::ScheduledActivities(player);
}

int ActivitiesHeld() {
  const auto registry = Injected<ILimitTimeActivityImp>();
  const bool fane = registry->GetActivityInfo(ActivityType::FaneActivity, 0) != nullptr;
  const bool festival = registry->GetActivityInfo(ActivityType::FestivalActivity, 0) != nullptr;
  // Both halves are needed. An old list merged into the newer one would leave the fane in place
  // and bring the festival back, and that has to read as 1.
  return fane && !festival ? 2 : 1;
}

// The handle points at the sandbox's own hero, so writing through it changes the sandbox too. The
// Heroes row wants that, while HeroesToldAndGone copies the record first.
Ref<protos::Hero> FirstHero(sandbox::Player& player) {
  return player.Part<sandbox::Characters>().bySid.begin()->second;
}

// The first cell of the home island's map, with its ground as the sandbox tells it.
Ref<protos::Tile> FirstCell(sandbox::Player& player) {
  // The table also has room for cells of other islands, so they are passed over until the first
  // one of the home island.
  for (const auto& cell : player.Rows<Map_Tile>()) {
    if (cell->InstanceId == sandbox::kHomeIsland)
      return sandbox::GroundCell(player, *cell, player.Uid());
  }
  throw std::logic_error("the home island has no map");
}

// Whether the client holds the ground layer of the first cell.
bool HoldsFirstGround(JourneyServer& server) {
  const auto cell = server.Look(FirstCell);
  const auto held = Injected<ITileDataModule>()->GetData({cell->x, cell->y, 0});
  // The cell alone proves nothing, as it may still be held for its other layers; the layer that
  // the sandbox tells first has to be among them.
  return held && held->tileInfos.contains(cell->infos.at(0)->layer);
}

// Each row becomes one test case. Some rows carry the version as a number, such as a count or an
// amount, and some tell two opposite events, such as sown and then reaped. A third kind has
// replies that each tell a different part of a whole: there the late reply must still add its
// part, and held counts the parts that arrived up to 2.
const LateRecord kRecords[] = {
    {.name = "Buildings",
     .tell =
         [](sandbox::Player& player, int version) {
           const sandbox::Building building = FirstBuilding(player);
           // Version 1 sets the flag and version 2 clears it. If the repeated first reply were
           // taken up, isTurn would come back and held would answer 1.
           building->turnFlag = version == 1 ? 1 : 0;
           sandbox::ReportBuilding(player, building);
         },
     .held =
         [](JourneyServer& server) {
           const auto building =
               Injected<IBuildingDataModule>()->GetBuilding(FirstBuildingSid(server));
           return building && !building->isTurn ? 2 : 1;
         }},
    {.name = "BuildingsRemovedAndPutBack",
     .tell =
         [](sandbox::Player& player, int version) {
           // Only the reply says that the building is gone. The sandbox keeps it, so version 2 can
           // report it again from the same record, and held can still ask for its sid. Returning
           // the void result of push_back simply ends the lambda early, as in the rows below.
           if (version == 1) return player.removes->building.push_back(FirstBuilding(player)->sid);
           sandbox::ReportBuilding(player, FirstBuilding(player));
         },
     .held =
         [](JourneyServer& server) {
           return Injected<IBuildingDataModule>()->GetBuilding(FirstBuildingSid(server)) ? 2 : 1;
         }},
    {.name = "PlotsSownAndReaped",
     .tell =
         [](sandbox::Player& player, int version) {
           // Here the removal is the newer version, so the danger is the other way round: a late
           // first reply would sow the plot again.
           if (version == 2) return player.removes->plantcrop.push_back(PlotSid(player));
           const auto crop = player.updates->plantcrop.emplace_back(MakeRef<protos::PlantCrop>());
           crop->sid = PlotSid(player);
           crop->CropCid = kWheat;
           crop->st = player.NowSeconds();
           crop->et = crop->st + 60;
         },
     .held =
         [](JourneyServer& server) {
           const std::string sid = server.Look(PlotSid);
           return Injected<IPlantDataModule>()->GetData(sid) ? 1 : 2;
         }},
    {.name = "ItemTotals",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto item = player.updates->item.emplace_back(MakeRef<protos::Item>());
           // Both versions name the same sid, so they speak of one stack, and the total tells them
           // apart: 10 for the first and 20 for the second, which held divides by 10.
           item->sid = item->cid = kPlank;
           item->totalNum = 10 * version;
         },
     .held =
         [](JourneyServer&) { return Injected<IItemDataModule>()->getItemNumById(kPlank) / 10; },
     .before =
         [](JourneyServer& server, JourneyPlayer& player) {
           // Gives the player a plank and syncs before either version is told. A total of 1 reads
           // as 1 / 10 = 0, so this stack can't be mistaken for a version.
           server.Give(sandbox::Items(kPlank, 1));
           player.Sync();
         }},
    {.name = "Currencies",
     .tell = [](sandbox::Player& player,
                int version) { sandbox::SetHeld(player, sandbox::Coins(1000 * version)); },
     .held =
         [](JourneyServer&) {
           // The division is a whole one: 2000 coins read as 2, and anything from 0 to 999 as 0.
           return Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Co) / 1000;
         }},
    {.name = "Profile",
     .tell =
         [](sandbox::Player& player, int) {
           // The version goes unused, because each call adds one to the sandbox's experience, and
           // so the second reply carries one more than the first.
           ++sandbox::Profile(player).exp;
           sandbox::ReportProfile(player);
         },
     .held =
         [](JourneyServer& server) {
           // Compared with the sandbox's own figure and not with a fixed number, since the
           // starting experience isn't set here. If it began at 40, the replies would say 41 and
           // 42, and a client put back to 41 would read as 1.
           return FindSelfUser()->Exp == server.Profile()->exp ? 2 : 1;
         }},
    {.name = "Heroes",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto hero = FirstHero(player);
           hero->exp = version;
           sandbox::ReportCharacter(player, hero);
         },
     .held =
         [](JourneyServer& server) {
           const int sid =
               server.Look([](sandbox::Player& player) { return FirstHero(player)->sid; });
           return Injected<ICharacterDataModule>()->GetCharacterData(sid)->Exp();
         }},
    // A hero's own record may say that it has gone.
    {.name = "HeroesToldAndGone",
     .tell =
         [](sandbox::Player& player, int version) {
           // A copy is sent so that the sandbox's own hero keeps its status and can still be found
           // by its sid in held.
           const auto told = MakeRef<protos::Hero>(*FirstHero(player));
           told->status = version == 1 ? 0 : kHeroGone;
           player.updates->hero.push_back(told);
         },
     .held =
         [](JourneyServer& server) {
           const int sid =
               server.Look([](sandbox::Player& player) { return FirstHero(player)->sid; });
           return Injected<ICharacterDataModule>()->GetCharacterData(sid) ? 1 : 2;
         }},
    {.name = "MailSentAndDeleted",
     .tell =
         [](sandbox::Player& player, int version) {
           if (version == 2) return player.removes->mail.push_back(kLetter);
           const auto mail = player.updates->mail.emplace_back(MakeRef<protos::Mail>());
           mail->sid = kLetter;
           mail->title = "A letter";
           mail->time = player.Now();
         },
     .held = [](JourneyServer&) { return Injected<IMailDataModule>()->Get(kLetter) ? 1 : 2; }},
    {.name = "GroundTakenAndPutBack",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto cell = FirstCell(player);
           // The removal comes first in this row: version 1 takes one layer away and version 2
           // tells the cell anew.
           if (version == 2) return player.updates->tile.push_back(cell);
           const auto key = player.removes->tile.emplace_back(MakeRef<protos::TilePK>());
           key->x = cell->x;
           key->y = cell->y;
           // Names the same layer that HoldsFirstGround looks for; with another one, the check
           // would not notice the removal.
           key->layer = {cell->infos.at(0)->layer};
         },
     .held = [](JourneyServer& server) { return HoldsFirstGround(server) ? 2 : 1; }},
    {.name = "BlueprintsStartedAndCollected",
     .tell =
         [](sandbox::Player& player, int version) {
           if (version == 2) return player.removes->blueprint.push_back(kFountainBlueprint);
           const auto blueprint =
               player.updates->blueprint.emplace_back(MakeRef<protos::BluePrint>());
           blueprint->cid = kFountainBlueprint;
           blueprint->createTime = static_cast<int>(player.NowSeconds());
         },
     .held =
         [](JourneyServer&) {
           return Injected<IBluePrintDataModule>()->GetAllDatas().contains(kFountainBlueprint) ? 1
                                                                                               : 2;
         }},
    {.name = "BeachItemsWashedUpAndPicked",
     .tell =
         [](sandbox::Player& player, int version) {
           // The pick-up is told as a removal by sid, so both versions have to use the same one
           // for the second to undo the first.
           if (version == 2) return player.removes->beachItem.push_back(kWashedUp);
           const auto cell = FirstCell(player);
           const auto item = player.updates->beachItem.emplace_back(MakeRef<protos::BeachItem>());
           item->sid = kWashedUp;
           item->cid = kShell;
           item->uid = player.Uid();
           item->x = cell->x;
           item->y = cell->y;
         },
     .held = [](JourneyServer&) { return Injected<IBeachDataModule>()->Get(kWashedUp) ? 1 : 2; }},
    {.name = "TaskProgress",
     .tell = [](sandbox::Player& player, int) { player.Raise(sandbox::CropPlanted{kWheat}); },
     .held =
         [](JourneyServer&) {
           // Each version raises one more planting event, so the count grows by one with each
           // reply and the version number isn't needed. The task has to be known to the client
           // beforehand, as the result of the lookup is used at once.
           return Injected<IMainTaskModule>()
               ->GetMainTaskById(kPlantWheat)
               ->GetCurrentCount(kWheat);
         }},
    {.name = "Achievements",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto record =
               player.updates->Achievement.emplace_back(MakeRef<protos::Achievement>());
           record->id = kReaping;
           record->count = version;
         },
     .held =
         [](JourneyServer&) {
           return Injected<AchievementModule>()->GetAchievementData(kReaping)->CurCompletedCount();
         }},
    {.name = "PlayerTags",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto tag =
               player.updates->userTagBean.emplace_back(MakeRef<protos::UserTagBean>());
           tag->type = kPlayerTag;
           tag->tag = version;
         },
     .held =
         [](JourneyServer&) {
           return Injected<UserTagDataModuleImpl>()->GetUserTagBeanByType(kPlayerTag);
         }},
    {.name = "LikesOfTheIsland",
     .tell =
         [](sandbox::Player& player, int version) {
           player.updates->userVisitBean = MakeRef<protos::UserVisitBean>();
           player.updates->userVisitBean->likeNum = version;
         },
     .held = [](JourneyServer&) { return Injected<UserVisitDataModuleImpl>()->MyLikeNum; }},
    // A card slot is known by its owner and its place among the owner's slots.
    {.name = "FarmCardSlotFilledAndEmptied",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto slot =
               player.updates->buildingCardSlot.emplace_back(MakeRef<protos::BuildingCardSlot>());
           slot->buildingCid = kPlot;
           slot->index = 0;
           // Version 1 puts the first hero in the slot, and version 2 empties it with a role of 0.
           // Both name the same owner and index, so they address one slot.
           slot->roleSid = version == 1 ? FirstHero(player)->sid : 0;
         },
     .held =
         [](JourneyServer&) {
           const auto roles = Injected<IBuildingCardSlotDataModule>()->GetFarmBuildingRole();
           // A null result is not the same as an emptied slot and reads as 1. The whole list has
           // to be empty for a 2, so this row relies on no other farm slot being filled.
           return roles && roles->empty() ? 2 : 1;
         }},
    {.name = "PierPoints",
     .tell =
         [](sandbox::Player& player, int version) {
           player.updates->elvesData = MakeRef<protos::ElvesRefreshTime>();
           player.updates->elvesData->curPoint = version;
           player.updates->elvesData->refreshTime = player.Now();
         },
     .held = [](JourneyServer&) { return Injected<IElvesDataModuleImp>()->CurPoint(); }},
    {.name = "RuinsToldAndCleared",
     .tell =
         [](sandbox::Player& player, int version) {
           if (version == 2) return player.removes->ruinsTile.push_back(kRuinedRegion);
           const auto ruin = player.updates->ruinsTile.emplace_back(MakeRef<protos::RuinTile>());
           ruin->cid = kRuinedRegion;
           ruin->startTime = static_cast<int>(player.NowSeconds());
         },
     .held =
         [](JourneyServer&) {
           return Injected<IRuinsDataModule>()->GetData(kRuinedRegion) ? 1 : 2;
         }},
    {.name = "BossBattleLevels",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto battle =
               player.updates->battle.emplace_back(MakeRef<protos::BuildingBattle>());
           battle->buildingSid = FirstBuilding(player)->sid;
           battle->battleLevelIndex = version;
         },
     .held =
         [](JourneyServer& server) {
           const auto battle = Injected<IBossBattleDataModule>()->Get(FirstBuildingSid(server));
           return battle ? battle->levelIndex : 0;
         }},
    {.name = "TimeLimitedGiftBoxes",
     .tell =
         [](sandbox::Player& player, int version) {
           player.updates->sikulaGiftNum = MakeRef<protos::GiftNumBean>();
           player.updates->sikulaGiftNum->giftNum = version;
         },
     .held = [](JourneyServer&) { return Injected<TimeLimitActivityModule>()->rewardboxRedNum; }},
    {.name = "ProsperityRankGifts",
     .tell =
         [](sandbox::Player& player, int version) {
           player.updates->userProsperRankBean = MakeRef<protos::UserProsperRankBean>();
           player.updates->userProsperRankBean->lastGetNum = version;
         },
     .held = [](JourneyServer&) { return Injected<UserProsperRankBeanModuler>()->LastGetNum; }},
    {.name = "UpgradesWaitingThenUnderWay",
     .tell =
         [](sandbox::Player& player, int version) {
           const sandbox::Building building = FirstBuilding(player);
           const auto upgrade =
               player.updates->buildingUp.emplace_back(MakeRef<protos::BuildingUpdate>());
           upgrade->sid = building->sid;
           upgrade->cid = building->cid;
           upgrade->buildingLevel = building->level;
           // The versions differ in the state alone, so held can tell them apart by nothing else.
           upgrade->buildingState =
               version == 1 ? BuildingUpdata::kWaiting : BuildingUpdata::kUpgrading;
           // The end lies an hour ahead, in milliseconds here and in seconds on the next line, far
           // beyond the few seconds that the test waits.
           upgrade->buildingUpEndTime = player.Now() + 3'600'000;
           upgrade->builidngTime = 3600;
         },
     .held =
         [](JourneyServer& server) {
           const auto upgrade =
               Injected<BuildingUpdataDataModuleImp>()->Get(FirstBuildingSid(server));
           return upgrade && upgrade->BuildState == BuildingUpdata::kUpgrading ? 2 : 1;
         }},
    {.name = "GoodsLeftForWantOfRoom",
     .tell =
         [](sandbox::Player& player, int version) {
           const sandbox::Building building = FirstBuilding(player);
           const auto full = player.updates->wareHouseFullBuilding.emplace_back(
               MakeRef<protos::WareHouseFullBuilding>());
           full->buildingSid = building->sid;
           full->buildingCid = building->cid;
           full->x = building->x;
           full->y = building->y;
           full->status = 1;
           const auto goods = full->assets.emplace_back(MakeRef<protos::Assets>());
           goods->AssetsType = sandbox::kItemAsset;
           goods->AssetsCid = kWheat;
           // The amount carries the version. Both versions tell a single kind of goods, which is
           // why held looks at the first entry.
           goods->AssetsNum = version;
         },
     .held =
         [](JourneyServer& server) {
           const auto full =
               Injected<IWareHouseFullBuildingDataModule>()->Get(FirstBuildingSid(server));
           return full ? full->Assets.at(0)->AssetsNum : 0;
         }},
    {.name = "RepairsHandedInThenUnderWay",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto repair = player.updates->repairNewBean.emplace_back(
               MakeRef<protos::TBuildingRepairNewBean>());
           repair->sid = FirstBuilding(player)->sid;
           // As with upgrades, the state is what sets the two versions apart; the timestamp lies
           // an hour ahead in both.
           repair->buildingState = version == 1 ? IRepairBuildingDataModule::kHandingIn
                                                : IRepairBuildingDataModule::kRepairing;
           repair->timestamp = player.Now() + 3'600'000;
         },
     .held =
         [](JourneyServer& server) {
           const auto repair = Injected<IRepairBuildingDataModule>()->Get(FirstBuildingSid(server));
           return repair && repair->buildingState == IRepairBuildingDataModule::kRepairing ? 2 : 1;
         }},
    {.name = "BuffsGrantedAndEnded",
     .tell =
         [](sandbox::Player& player, int version) {
           // The end of a buff is told by an update with another status and not by a removal, so
           // both versions go into the same list, and held expects the client to have no data for
           // the buff after the second.
           const auto buff = player.updates->buffs.emplace_back(MakeRef<protos::Buff>());
           buff->sid = kBuffSid;
           buff->cid = kMonthlyFactoryBuff;
           buff->instanceId = sandbox::kHomeIsland;
           buff->status = version;  // Granted, then ended.
           buff->endTime = player.Now() + 3'600'000;
         },
     .held =
         [](JourneyServer&) { return Injected<IBuffDataModule>()->GetBuffData(kBuffSid) ? 1 : 2; }},
    {.name = "HeadIconsLentThenGiven",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto icon = player.updates->HeadIcon.emplace_back(MakeRef<protos::HeadIcon>());
           icon->id = kHenIcon;
           icon->state = 1;
           // The state is the same in both versions. What changes is the end: an hour from now in
           // the first, and 0, meaning no end, in the second.
           icon->endTime = version == 1 ? player.Now() + 3'600'000 : 0;
         },
     .held =
         [](JourneyServer&) {
           const auto icon = Injected<HeadIconDataModule>()->GetById(kHenIcon);
           // Unlocked alone would not do, since the first version unlocks the icon too. A timer id
           // of 0 shows that the client no longer counts down to an end, which is the mark of the
           // second version.
           return icon->State() == HeadIconState::Unlock && icon->TimerId() == 0 ? 2 : 1;
         }},
    // A list that its module takes whole is one record: an older one puts nothing back.
    {.name = "RedPointsListedWhole",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto red = MakeRef<protos::RedPointBean>();
           red->iconId = version == 1 ? kFirstRedPoint : kSecondRedPoint;
           player.updates->redPoints = {red};
         },
     .held =
         [](JourneyServer&) {
           const auto reds = Injected<RedDataModule>();
           // With both points present the answer is 1, so a late list that was merged in is caught
           // as well as one that replaced the newer list.
           return reds->QueryRedPointBean(kSecondRedPoint) &&
                          !reds->QueryRedPointBean(kFirstRedPoint)
                      ? 2
                      : 1;
         }},
    // The registry takes the list of activities whole: an older list brings back none that ended.
    {.name = "ActivitiesListedWhole",
     .tell = TellActivities,
     .held = [](JourneyServer&) { return ActivitiesHeld(); }},
    {.name = "OwlRewardsListedWhole",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto reward = MakeRef<protos::AirportMutualReward>();
           reward->rewardId = version == 1 ? kFirstOwlReward : kSecondOwlReward;
           player.updates->mutualRewards = {reward};
         },
     .held =
         [](JourneyServer&) {
           const auto& rewards = Injected<AirportMutualRewardModule>()->rewardDatas;
           // The size check catches a late reward that was added beside the second one.
           return rewards.size() == 1 && rewards.front()->rewardId == kSecondOwlReward ? 2 : 1;
         }},
    {.name = "DailyTaskCountsListedWhole",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto counts = MakeRef<protos::DailyTaskCanGetNum>();
           counts->activityId = version == 1 ? kFirstDailyActivity : kSecondDailyActivity;
           counts->taskNum = 1;
           player.updates->dailyTaskCanGetNums = {counts};
         },
     .held =
         [](JourneyServer&) {
           const auto daily = Injected<ActivityDailyTaskModule>();
           return daily->GetdataByActivityId(kSecondDailyActivity) &&
                          !daily->GetdataByActivityId(kFirstDailyActivity)
                      ? 2
                      : 1;
         }},
    {.name = "OrdersInOneSlot",
     .tell = [](sandbox::Player& player,
                int version) { TellOrder(player, kFirstOrderSlot, version); },
     .held = [](JourneyServer&) { return OrderHeld(kFirstOrderSlot); }},
    // A reply tells only the slots of the board that it changed: the late one still fills its own.
    {.name = "OrdersInTwoSlots",
     .tell =
         [](sandbox::Player& player, int version) {
           TellOrder(player, version == 1 ? kFirstOrderSlot : kSecondOrderSlot, version);
         },
     .held =
         [](JourneyServer&) {
           // Adds two comparisons, each worth 0 or 1. The second reply alone gives 0 + 1 = 1 when
           // the first slot doesn't show its version yet, and the sum reaches 2 once the late
           // reply has filled it. For this row the test's wait for the second reply therefore
           // lasts until the repeated first one has landed.
           return (OrderHeld(kFirstOrderSlot) == 1) + (OrderHeld(kSecondOrderSlot) == 2);
         }},
    {.name = "EraTaskProgress",
     .tell = [](sandbox::Player& player,
                int version) { TellEraTask(player, kFirstEraTask, version); },
     .held = [](JourneyServer&) { return EraTaskDone(kFirstEraTask); }},
    // A reply tells only the era's tasks that it moved on: the late one still counts its own.
    {.name = "EraTasksEachCounted",
     .tell =
         [](sandbox::Player& player, int version) {
           TellEraTask(player, version == 1 ? kFirstEraTask : kSecondEraTask, version);
         },
     .held =
         [](JourneyServer&) {
           // A client that threw away an old reply whole would leave the first task where it was,
           // and the sum would stop short of 2.
           return (EraTaskDone(kFirstEraTask) == 1) + (EraTaskDone(kSecondEraTask) == 2);
         }},
    // A reply tells only the goals of the day that it moved on: the late one still counts its own.
    {.name = "DailyGoalsEachCounted",
     .tell =
         [](sandbox::Player& player, int version) {
           TellDailyGoal(player, version == 1 ? kFirstDailyGoal : kSecondDailyGoal, version);
         },
     .held =
         [](JourneyServer&) {
           // Each goal is checked against the amount of its own version, 1 for the first goal and
           // 2 for the second, so amounts swapped between them would not add up to 2.
           return (DailyGoalAmount(kFirstDailyGoal) == 1) +
                  (DailyGoalAmount(kSecondDailyGoal) == 2);
         }},
    {.name = "DailyGoalProgress",
     .tell = [](sandbox::Player& player,
                int version) { TellDailyGoal(player, kFirstDailyGoal, version); },
     .held = [](JourneyServer&) { return DailyGoalAmount(kFirstDailyGoal); }},
    // Regions opened are news from any reply: the late one still opens its own.
    {.name = "RegionsOpened",
     .tell =
         [](sandbox::Player& player, int version) {
           player.updates->unlockTile = MakeRef<protos::UnlockTile>();
           player.updates->unlockTile->cids = {version == 1 ? kFirstRegionOnSale
                                                            : kSecondRegionOnSale};
         },
     .held =
         [](JourneyServer&) {
           const auto regions = Injected<IRegionDataModule>();
           // Counts how many of the two regions are open. Neither may be open at the start, or the
           // sum would reach 2 before both replies had been taken.
           return regions->IsUnlockRegion(kSecondRegionOnSale) +
                  regions->IsUnlockRegion(kFirstRegionOnSale);
         }},
    {.name = "CompletedTasks",
     .tell =
         [](sandbox::Player& player, int version) {
           player.updates->completedTask = MakeRef<protos::CompletedTask>();
           player.updates->completedTask->taskIdList = {kPlantWheat};
           // The second list holds the planting task of the first and one more, so the harvest
           // task is the one that tells the versions apart. A late first list taken whole would
           // lose it.
           if (version == 2) player.updates->completedTask->taskIdList.push_back(kHarvestWheat);
         },
     .held =
         [](JourneyServer&) {
           return Injected<IMainTaskModule>()->IsCompleteTask(kHarvestWheat) ? 2 : 1;
         }},
    {.name = "ShopPurchases",
     .tell =
         [](sandbox::Player& player, int version) {
           const auto row = player.updates->shopmall.emplace_back(MakeRef<protos::ShopMall>());
           row->cid = kShopRow;
           row->hadBuyTimes = version;
         },
     .held =
         [](JourneyServer&) {
           const auto row = Injected<IShopMallDataModule>()->Get(kShopRow);
           // A row that the client doesn't know reads as 0 purchases.
           return row ? row->hadBuyTimes : 0;
         }},
    {.name = "IslandPurchases",
     .tell =
         [](sandbox::Player& player, int version) {
           player.updates->islandData = MakeRef<protos::IslandData>();
           player.updates->islandData->FreeTimes = version;
         },
     .held = [](JourneyServer&) { return Injected<IIslandDataModule>()->GetFreeTims(); }},
};

class LateReplyJourney : public Journey, public testing::WithParamInterface<LateRecord> {
 protected:
  // Tells that version of the record with the reply to a request of its own.
  void Tell(const char* device, int version) {
    // The record is arranged before the request is posted, so that it is waiting when the reply is
    // made up. The version is captured by value, so the lambda doesn't lean on this call's
    // parameter.
    server.Arrange([version](sandbox::Player& farmer) { GetParam().tell(farmer, version); });
    protos::LoginLog_C log;
    // The test passes a different device for each request, which keeps the two posts from being
    // identical messages.
    log.deviceId = device;
    NetManager::Post(log);
  }
  int Resends() {
    int resends = 0;
    // The list has first sends and repeats alike; the flag adds 1 for a repeat and 0 otherwise.
    for (const auto& send : server.Sends(protos::LoginLog_C::kId)) resends += send.isResend;
    return resends;
  }
};

// The first reply is lost on its way and the request is sent again, after a second one has been
// answered: the server tells it the first reply again, older than the record that the client
// holds by then.
TEST_P(LateReplyJourney, TakesBackNoNewerRecord) {
  const LateRecord& record = GetParam();
  player.EnterIsland();
  if (record.before) record.before(server, player);
  player.WaitUntilQuiet();
  // The checks below read the server's list of sends and need it to start empty, without any login
  // log from entering the island.
  server.Forget();
  // Has to be in place before the first post, since it is that request's reply which must be lost.
  server.Drop<protos::LoginLog_C>();
  Tell("first", 1);
  // The second version may be arranged only after the first request is on the server; arranged
  // sooner, both versions could leave in one reply and nothing would be late.
  player.WaitUntil("the first request reaches the server",
                   [&] { return !server.Sends(protos::LoginLog_C::kId).empty(); });
  Tell("second", 2);
  player.WaitUntil("the second reply comes", [&] { return record.held(server) == 2; });
  // Lets the lost request be repeated and answered. Some rows may read as 2 before any reply has
  // come, such as a building that is there to begin with, and for them this wait is the one that
  // counts.
  player.WaitUntilQuiet();

  // Shows that the late reply was really asked for. Without a repeat, the check below would hold
  // for a client that had met the second version alone.
  EXPECT_EQ(Resends(), 1);
  // The same question as in the wait above, but put after the repeated reply has had its chance to
  // undo the answer.
  EXPECT_EQ(record.held(server), 2);
}

INSTANTIATE_TEST_SUITE_P(Records, LateReplyJourney, testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.name); });

// A reply slow on its way comes after the reply to a request sent later. It left the server
// earlier, and taken up it would put the clock that every timer reads behind the server's by the
// time that it was on its way, until the next reply.
TEST_F(Journey, AReplyOvertakenByANewerOneLeavesTheClock) {
  constexpr double kSlowSeconds = 8;
  player.EnterIsland();
  player.WaitUntilQuiet();
  bool slowed = false;
  server.Delay([&slowed](const JourneyServer::Send& send) {
    // Slows the first login log alone. std::exchange returns the old value and sets the flag, so
    // the first such send sees false and gets 8 seconds, and the next sees true and gets 0. For
    // any other request the || stops before the exchange, so it doesn't use up the turn.
    if (send.id != protos::LoginLog_C::kId || std::exchange(slowed, true)) return 0.0;
    return kSlowSeconds;
  });
  NetManager::Post(protos::LoginLog_C());
  player.WaitUntil("the slow request reaches the server",
                   [&] { return !server.Sends(protos::LoginLog_C::kId).empty(); });
  // The gap makes the two replies leave the server at different times, the slow one a second
  // earlier.
  player.Wait(1);
  NetManager::Post(protos::LoginLog_C());
  // Waits 8 + 2 = 10 seconds, so the slow reply has landed after the quick one by the time the
  // clock is read.
  player.Wait(kSlowSeconds + 2);
  player.WaitUntilQuiet();

  // Exactly two sends mean that the slow request wasn't taken for lost and repeated; the answer to
  // a repeat would set the clock right again and hide the effect.
  ASSERT_EQ(server.Sends(protos::LoginLog_C::kId).size(), 2u);
  const int64_t serverNow = server.Look([](sandbox::Player& farmer) { return farmer.Now(); });
  // Both values are in milliseconds, so the clocks may lie a second apart. A slow reply taken up
  // would leave the client some 8000 behind, well outside that margin.
  EXPECT_NEAR(TimeUtil::GetServerSeconds(), serverNow, 1000);
}

// A planting is shown at once and its reply only corrects it. That reply too may come after a newer
// one, here one that tells the plot empty again, as another device may have left it.
TEST_F(Journey, APlantingsLateReplyDoesNotSowAPlotThatANewerReplyEmptied) {
  player.EnterIsland();
  const std::string sid =
      server.Look([](sandbox::Player& farmer) { return PlotSidAt(farmer, island::kPlotA); });
  // With its first reply lost, the planting is sent again, and the answer to that repeat is the
  // late reply under test.
  server.Drop<protos::Plant_Plant_C>();
  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {island::kPlotA});
  player.WaitUntil("the planting reaches the server",
                   [&] { return !server.Sends(protos::Plant_Plant_C::kId).empty(); });
  // Arranged once the planting has reached the server, so that the removal leaves with a later
  // reply, such as the one to the login log posted next.
  server.Arrange([sid](sandbox::Player& farmer) { farmer.removes->plantcrop.push_back(sid); });
  NetManager::Post(protos::LoginLog_C());
  player.WaitUntilQuiet();

  // At least one repeat is needed for a late reply to exist; further ones change nothing in what
  // is checked.
  EXPECT_GE(server.Sends(protos::Plant_Plant_C::kId).size(), 2u);
  EXPECT_FALSE(Injected<IPlantDataModule>()->GetData(sid));
}

// What becomes of the warehouse by the time the reply to a sale comes.
enum class SellerGone { kNot, kClosed, kLetGo };

class LateSaleJourney : public Journey, public testing::WithParamInterface<SellerGone> {};

// A view that has been let go by the time its reply comes takes nothing of it, here the coins that
// fly from the sold good; one that has only closed is still answered, as some views go on with
// their reply once closed. The goods and coins change in any case.
TEST_P(LateSaleJourney, TheWarehouseTakesTheReplyUnlessItHasBeenLetGo) {
  // Set before the island is entered, so that the client starts out with the ten wheat and the
  // warehouse has something to sell.
  server.Set(sandbox::Items(kWheat, 10));
  player.EnterIsland();
  struct Witness : RefCounted {
    int sales = 0;
  };
  const auto witness = MakeRef<Witness>();
  // Counts the event that stands here for the warehouse having taken up the reply. The lambda
  // keeps a raw pointer, so the Ref in the test body is what keeps the counter alive while events
  // come in.
  EventSystem::Instance().Listen(LocalMessageType::CC_WAREHOUSE_CELLITEM,
                                 {witness.get(), [sold = witness.get()] { ++sold->sales; }});
  OpenView("WareHouseView");
  player.WaitFor("WareHouseView/Content");
  player.Tap("WareHouseView/Content/*[0]");
  player.WaitFor("SwitchNumView/cellButton");
  // Comes before the tap that sells, so that the reply stays on the server until the views are in
  // the state under test.
  server.Hold<protos::SellItem_C>();
  player.Tap("SwitchNumView/cellButton");
  player.WaitUntil("the sale reaches the server", [&] { return server.HeldCount() == 1; });
  if (GetParam() != SellerGone::kNot) {
    Game::UI()->CloseView("SwitchNumView");
    Game::UI()->CloseView("WareHouseView");
    // The views must have closed before the next step, which releases those that are closed.
    player.WaitUntil("the warehouse has closed",
                     [] { return !Game::UI()->IsOpened("WareHouseView"); });
  }
  // This is the whole difference between the two closed cases: kClosed leaves the view closed but
  // still kept, and kLetGo gives it up before the reply is released.
  if (GetParam() == SellerGone::kLetGo) Game::UI()->ReleaseClosedViews();
  server.Release();
  player.WaitUntilQuiet();

  // The dialog's number is left as it opens, and the sale takes five of the ten wheat. The result
  // is the same in all three cases, because the stock doesn't depend on the view.
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), 5);
  // An open or merely closed warehouse answers the reply once, and one that was let go not at all.
  EXPECT_EQ(witness->sales, GetParam() == SellerGone::kLetGo ? 0 : 1);
}

// Gives the cases readable names, such as LetGo, where GoogleTest would otherwise number them.
std::string SellerName(const testing::TestParamInfo<SellerGone>& info) {
  switch (info.param) {
    case SellerGone::kNot:
      return "Open";
    case SellerGone::kClosed:
      return "Closed";
    case SellerGone::kLetGo:
      return "LetGo";
  }
  // The three enumerators all return above; this line gives the path after the switch a value too.
  return "";
}

INSTANTIATE_TEST_SUITE_P(Seller, LateSaleJourney,
                         testing::Values(SellerGone::kNot, SellerGone::kClosed, SellerGone::kLetGo),
                         SellerName);

}  // namespace
}  // namespace thornvale
