/*
 * Turns an activity's configured skip text into a jump, and sends players on ranking days to where
 * points are earned. ByActivity splits the text at '_' and RunActivitySkip picks a helper by the
 * number in front; true means the matter is settled, even if the player only got a tip.
 * SkipByElfGuardian chooses by activity type and by where the player is, and comes back to
 * ByActivity for types that follow their table row. Two of its choices take turns, using counters
 * kept in user storage.
 */
#include <map>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/crops/plant_data_module.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "player/utility.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ScrapsPaper.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr int kLimitTimeTask = 4030003;
constexpr char kLimitTimeView[] = "TimeLimitActivityView";
constexpr float kFieldArrowRise = 0.5f;

// These values are the leading number of a row's skip text, so they must stay in step with the
// table: "1_822101" means kToBuilding with cid 822101.
enum ActivitySkipKind {
  kToBuilding = 1,
  kToView = 2,
  kToField = 3,
  kToAnyBuilding = 4,
  kToElves = 5
};

void PointAtTheLimitTimeTask() {
  ArrowSetting setting =
      ArrowSetting::Create(ArrowType::Arrow, ArrowDir::Center, ArrowAnchors::DirRight);
  setting.DelayedTime = 2;
  setting.SetOffset({70, 0});
  ArrowHelper::Handle_To_UI_Only("MainTaskView", kLimitTimeTask, setting);
}

// The second part names the view and a third is handed to it as an argument. With a third part,
// kLimitTimeView gives way to an arrow at the main task while the task module still returns that
// task.
void OpenActivityView(const std::vector<std::string>& parts) {
  if (parts.size() < 3) {
    OpenView(parts.at(1));
  } else if (parts[1] == kLimitTimeView &&
             Injected<IMainTaskModule>()->GetMainTaskById(kLimitTimeTask)) {
    PointAtTheLimitTimeTask();
  } else {
    OpenView(parts[1], parts[2]);
  }
}

// The first field whose crop is ripe; else the last without a crop; else the first.
Ref<BuildingData> ChooseField(const std::vector<Ref<BuildingData>>& fields) {
  const auto plants = Injected<IPlantDataModule>();
  const int64_t now = TimeUtil::GetNowTimeStamp();
  // Needs a non-empty list, which ToField checks before calling.
  Ref<BuildingData> chosen = fields.front();
  for (const Ref<BuildingData>& field : fields) {
    const Ref<PlantData> plant = plants->GetData(field->sid);
    if (!plant) {
      // The loop goes on after an empty field, so a ripe one further on still wins: growing,
      // empty, empty, ripe gives the fourth, and without the ripe one the third.
      chosen = field;
    } else if (plant->endTime < now) {
      return field;
    }
  }
  return chosen;
}

bool ToField(int cid) {
  const auto fields = Injected<IBuildingDataModule>()->GetBuildingsByCid(cid, true);
  if (fields.empty()) {
    skip_moves::TipKey("Exl_Activity_tips");
    // True although nobody moved: the tip has told the player, and false would let ByActivity add
    // a second one.
    return true;
  }
  const Vec3 at =
      WorldUtil::CellPos2WorldPos(ChooseField(fields)->Cell()) + Vec3(0, kFieldArrowRise, 0);
  skip_moves::GlideAndPoint(at, ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
  return true;
}

bool ToFishOrBuilding(ActivityType type, int cid) {
  // Fishing types go to the shoal and ignore the cid; the others may end in the building store.
  if (!ILimitTimeActivityImp::IsFishingActivityType(type) &&
      !ILimitTimeActivityImp::IsFishingTournamentActivityType(type))
    return Skip::Helper()->SkipToBuilding(cid, true);
  return skip_moves::PointAtShoal();
}

bool ToAnyOf(const std::string& cids) {
  // Walks the whole list twice, so a cid that SkipToBuilding can reach beats an earlier one that
  // is still being placed.
  const auto helper = Skip::Helper();
  const std::vector<int> kinds = ToInts(cids);
  for (const int cid : kinds) {
    if (helper->SkipToBuilding(cid, false)) return true;
  }
  for (const int cid : kinds) {
    if (helper->SkipSimulationBuilding(cid, true)) return true;
  }
  return false;
}

// Whether the activity's skip took the player somewhere; kinds 2 and 3 always end the matter.
bool RunActivitySkip(ActivityType type, const std::vector<std::string>& parts) {
  // A front part that is not a number becomes 0, which has no case and gives false.
  const int kind = TryParseInt(parts.front()).value_or(0);
  const auto argument = [&parts] { return parts.size() > 1 ? parts[1] : std::string(); };
  switch (kind) {
    case kToBuilding:
      return ToFishOrBuilding(type, TryParseInt(argument()).value_or(0));
    case kToView:
      OpenActivityView(parts);
      return true;
    case kToField:
      return ToField(TryParseInt(argument()).value_or(0));
    case kToAnyBuilding:
      return ToAnyOf(argument());
    case kToElves:
      return Skip::Helper()->SkipToElves(true);
    default:
      return false;
  }
}

}  // namespace

bool Skip::ByActivity(ActivityType type, int instanceId, bool showSkipTip, bool) {
  const Ref<LimitTimeActivity_LimitTime> row =
      Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, instanceId);
  // Returns before the tip code, so a missing row or an empty skip text shows no tip even when
  // `showSkipTip` is set.
  if (!row || row->skip.empty()) return false;
  if (RunActivitySkip(type, Split(row->skip, '_'))) return true;
  if (!showSkipTip) return false;
  const bool here = instanceId == Injected<IInstanceDataModule>()->InstanceId();
  skip_moves::TipKey(here ? "TimeLimitDuplicateAwardView_skipDesc" : row->skipTip);
  return false;
}

namespace {

constexpr int kBoxLockTag = 12;
// Storage keys of the turn counters; under a changed key, counting would start again from 0.
constexpr char kGoldKeyTurns[] = "skip_gold_key_28";
constexpr char kCoinTurns[] = "skip_gold_30";
constexpr int kGoldKeyGuardian = 28;
constexpr int kCoinGuardian = 30;
constexpr int kDiamondGuardian = 31;
constexpr int kFishBait = 21;
constexpr int kCropPlot = 43050004;
constexpr int kLighthouse = 823101;
constexpr int kPier = 822101;

void GoHomeFirst() { skip_moves::TipKey("fanhui_jiayuan_chongshi"); }

// The activity's own skip, as its row says.
void ToGuardedActivity(ActivityType type) {
  const auto row = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, 0);
  if (!row || row->skip.empty()) {
    return Log::Error(
        Format("Skip.SkipByElfGuardian() actType={0}, skip is null! ", static_cast<int>(type)));
  }
  // The kind is read here only to decide on the tip, which is asked for with the two building
  // kinds; ByActivity looks the row up again with the real island id.
  const int kind = TryParseInt(Split(row->skip, '_').front()).value_or(0);
  const int island =
      Utility::IsMajorCityScene() ? 0 : Injected<IInstanceDataModule>()->InstanceId();
  Skip::ByActivity(type, island, kind == 1 || kind == 4, false);
}

// The lighthouse, a box lock and the islands' entry by turns.
void GoldKeyTurn() {
  // The counter rises before the jump is known to work, so a failed stop hands over to the next in
  // the same call. From 0 without a lighthouse it becomes 1, the box lock is tried, and if that
  // works 2 is saved; the next call goes straight to the islands' entry and saves 3.
  const auto storage = Game::Storage();
  int turn = storage->UserLoad<int>(kGoldKeyTurns, 0);
  const auto helper = Skip::Helper();
  bool went = false;
  if (turn % 3 == 0) {
    ++turn;
    went = helper->SkipToBuilding(kLighthouse, false);
  }
  // Without the `went` test, the raised counter would match here right after a successful jump and
  // start a second one.
  if (!went && turn % 3 == 1) {
    ++turn;
    went = helper->SkipBuildingByBuildTag(std::to_string(kBoxLockTag));
  }
  if (!went && turn % 3 == 2) {
    ++turn;
    Skip::SkipToInstance(false);
  }
  storage->UserSave(kGoldKeyTurns, turn);
}

void ToABoxLock() {
  if (!Skip::Helper()->SkipBuildingWithBuildingTag(kBoxLockTag, true, false))
    skip_moves::TipKey("fanhui_jiayuan");
}

void ToFishBait() {
  for (const auto& item : Item_items::All()) {
    if (item->type == kFishBait && Skip::Helper()->SkipWithItemId(item->id, true, true, false))
      return;
  }
}

// The pier and the coins' sources by turns.
void CoinTurn() {
  // From 0 with a pier, 1 is saved, and the next call goes to the coin sources and saves 2.
  // Without a pier the counter rises twice, from 0 to 2, so the next call tries the pier first
  // again.
  const auto storage = Game::Storage();
  int turn = storage->UserLoad<int>(kCoinTurns, 0);
  if (turn % 2 == 0) {
    ++turn;
    if (Skip::Helper()->SkipToBuilding(kPier, false)) return storage->UserSave(kCoinTurns, turn);
  }
  storage->UserSave(kCoinTurns, ++turn);
  Skip::Helper()->SkipWithCurrency(CurrencyType::Co);
}

}  // namespace

void Skip::SkipToInstance(bool entry) {
  if (entry) {
    return ArrowHelper::Handle_To_UI_Only(
        "CommonView", -1, ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
  }
  // The map is ordered by patType, so its last entry is the highest batch: with 3 and 5 open, the
  // instance of 5 is shown. If two activities share a batch, the later one in the list stays.
  std::map<int, int> byBatch;
  for (const auto& info : Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList()) {
    const ActivityDataInfo data = info->ActivityData();
    if (data.activityType != static_cast<int>(ActivityType::Duplicate) ||
        info->GetActivityState() != ActivityState::Starting ||
        !ScrapsPaper_Config::Get(data.instanceId))
      continue;
    byBatch[data.patType] = data.instanceId;
  }
  if (!byBatch.empty()) return void(OpenView("InstanceEntryView", byBatch.rbegin()->second));
  const auto unfinished = Injected<IInstanceDataModule>()->GetUnfinishedActivityInstanceData();
  if (unfinished && unfinished->Id >= 1) return void(OpenView("InstanceEntryView", unfinished->Id));
  OpenView("InstanceEntryView");
}

bool Skip::SkipByElfGuardian(ActivityType type) {
  const auto instances = Injected<IInstanceDataModule>();
  const Ref<Instance_Data> island = instances->InstanceData();
  const bool home = instances->ExistMajorCity();
  // The island's data may be null, which counts as not being in a duplicate.
  const bool inDuplicate =
      island && island->InstanceType == static_cast<int>(CConst::InstanceType::DuplicateInstance);
  const auto helper = Helper();
  switch (static_cast<int>(type)) {
    case static_cast<int>(ActivityType::BoatChampion):
    case static_cast<int>(ActivityType::ShipChampion):
    case static_cast<int>(ActivityType::AnglingChampion):
    case static_cast<int>(ActivityType::ProduceDay):
    case static_cast<int>(ActivityType::ElvesFeed):
      home ? ToGuardedActivity(type) : GoHomeFirst();
      break;
    case static_cast<int>(ActivityType::HarvestDay):
      home ? void(helper->SkipToBuilding(kCropPlot, false)) : GoHomeFirst();
      break;
    case static_cast<int>(ActivityType::PhysicalStrengthBattle):
    case static_cast<int>(ActivityType::PhysicalStrengthBattle_2):
    case static_cast<int>(ActivityType::PhysicalStrengthBattle_3):
      home ? SkipToInstance(false) : void(helper->SkipWithConsumeVi());
      break;
    case static_cast<int>(ActivityType::LuckyDay):
    case static_cast<int>(ActivityType::LuckyDay_2):
    case static_cast<int>(ActivityType::LuckyDay_3):
      home ? SkipToInstance(false) : void(SkipToGainVi());
      break;
    case kGoldKeyGuardian:
      home ? GoldKeyTurn() : ToABoxLock();
      break;
    case static_cast<int>(ActivityType::SeafoodDay):
      // Only a duplicate sends the player home; at home and on other islands the search for bait
      // runs.
      !home&& inDuplicate ? GoHomeFirst() : ToFishBait();
      break;
    case kCoinGuardian:
      if (home) {
        CoinTurn();
      } else if (inDuplicate) {
        GoHomeFirst();
      } else {
        helper->SkipWithCurrency(CurrencyType::Co);
      }
      break;
    case kDiamondGuardian:
      SkipToConsumeDi();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace thornvale
