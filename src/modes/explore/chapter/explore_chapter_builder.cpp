/*
 * Turns table rows and the server's reward packages into storage records, and those into the
 * streams of a chapter. The join is the node guid: ProtoBuf2RewardPackages keys the packages by
 * it, CreateNewStorageData counts the same numbers while laying waves on the time line, and
 * CreateNewStream builds nodes from the result. Bad data mostly throws on the way, so a broken
 * chapter fails while it is built and not while it runs.
 */
#include "modes/explore/chapter/explore_chapter_builder.h"

#include <stdexcept>
#include <string>

#include "config/common_cfg.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "modes/explore/chapter/explore_events.h"
#include "modes/explore/chapter/explore_grid.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/chapter/explore_slot_machine_data.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "modes/explore/streams/explore_data_node.h"
#include "protos/explore.h"
#include "tables/Explore.h"

namespace thornvale {
namespace {

// The length of the pose animation, and the pause between its end and the start of its wave.
constexpr char kPoseLengthKey[] = "EXPLORE_ENEMY_TRIGGER_NODE_TIME";
constexpr char kPoseGapKey[] = "EXPLORE_ENEMY_TRIGGER_NODE_NEXT_INTERVAL";

// The asset type is cast from the wire's number without a range check.
ExploreWaveBoxDataStorage WaveBoxOf(const protos::WaveBoxDataStorage& proto) {
  ExploreWaveBoxDataStorage box{proto.waveBoxType, proto.inclusionMonster, {}};
  for (const Ref<protos::ExploreReward>& asset : proto.inclusionAssets)
    box.InclusionAssets.push_back(
        {static_cast<AssetsType>(asset->assetType), asset->assetId, asset->assetNum});
  return box;
}

// The values are matched to the fields by position, so their order must follow the struct. A
// missing grid becomes null here and is refused later by ParseSlotMachineStorage.
ExploreSlotMachineDataStorage SlotMachineOf(const protos::ExploreSlotMachineDataStorage& proto) {
  return {proto.SelectGridIndex,
          proto.RewardGridIndex,
          proto.CurDoubleLinkGridDataId,
          proto.CurThreeLinkGridDataId,
          proto.NextDoubleLinkGridDataId,
          proto.NextThreeLinkGridDataId,
          ExploreStorageHelper::ParseGridStorage(proto.Grid)};
}

// The reference outlives the local Ref, so it relies on the table keeping its rows loaded.
const Explore_Wave& RequireWave(int waveId) {
  const Ref<Explore_Wave> wave = Explore_Wave::Get(waveId);
  if (!wave) throw std::invalid_argument(Format("wave {0} is null", waveId));
  return *wave;
}

// Blanks around a number are accepted, so "5, 6" gives 5 and 6; an entry that is no number throws
// with its text.
int ParseWaveEntry(const std::string& entry) {
  const auto waveId = engine::TryParseInt(engine::Trim(entry));
  if (!waveId) throw std::invalid_argument(entry + " is not int value.");
  return *waveId;
}

// Lays out one area and moves the caller's time and guid on, so the next area continues where it
// stops. From time 0 with a front interval of 2, waves that wait 3 and 4, an interval of 1 and a
// back interval of 2, the nodes run 2 to 5 and 6 to 10, and the area 0 to 12.
ExploreAreaStorage AreaOf(const Explore_Chapter& row, float& time, int& guid,
                          const ExploreRewardPackages& rewardPackages) {
  // The start is taken before the front interval is added, so that pause belongs to this area. The
  // end is not known until the last wave is placed.
  ExploreAreaStorage area{time, 0, row.level, {}};
  const std::vector<std::string> entries = engine::Split(row.wavenum, ',');
  if (entries.empty()) throw std::invalid_argument("wavenum is null");
  time += row.FrontIntervalTime;
  for (size_t index = 0; index < entries.size(); ++index) {
    const Explore_Wave& wave = RequireWave(ParseWaveEntry(entries.at(index)));
    // Moves time to the node's end as well, so only the pauses are added in this function.
    ExploreNodeStorage node = ExploreCreateStorage::CreateDataNodeStorage(guid, time, wave);
    // The server must number its nodes in the same order, -1 for the chapter's first wave, then -2
    // and so on. Changing the order of rows or waves would hand packages to the wrong nodes.
    const auto package = rewardPackages.find(guid);
    if (package == rewardPackages.end())
      throw std::runtime_error(Format("node is none reward package. guid:{0}", guid));
    node.exploreRewardPackageStorage = package->second;
    area.AllNodes.push_back(std::move(node));
    // The interval lies between two waves; after the last one only the area's back interval
    // counts.
    if (index + 1 < entries.size()) time += wave.Interval;
    --guid;
  }
  time += row.BehindIntervalTime;
  area.EndTime = time;
  return area;
}

}  // namespace

// A package may carry a wave box, a slot-machine result, both or neither; an absent part stays an
// empty optional, which later becomes a null pointer in the stream.
ExploreRewardPackages ExploreStorageHelper::ProtoBuf2RewardPackages(
    const std::vector<Ref<protos::ExploreRewardPackage>>& proto) {
  ExploreRewardPackages packages;
  for (const Ref<protos::ExploreRewardPackage>& wire : proto) {
    ExploreRewardPackageStorage package{wire->nodeGuide, wire->isReceiveReward, {}, {}};
    if (wire->waveBoxDataStorage) package.WaveBoxDataStorage = WaveBoxOf(*wire->waveBoxDataStorage);
    if (wire->exploreSlotMachineDataStorage)
      package.ExploreSlotMachineDataStorage = SlotMachineOf(*wire->exploreSlotMachineDataStorage);
    // emplace keeps the first entry and reports the second, where an assignment would silently
    // replace it. The message takes its id from the wire record, as the package has been moved
    // from.
    if (!packages.emplace(package.NodeGuid, std::move(package)).second)
      throw std::invalid_argument(Format("two packages of node {0}", wire->nodeGuide));
  }
  return packages;
}

// Recursive, since a grid holds further grids. A message that is null or has neither form gives
// null.
std::shared_ptr<IExploreGridStorage> ExploreStorageHelper::ParseGridStorage(
    const Ref<protos::BaseExploreGridStorageProto>& proto) {
  if (!proto) return nullptr;
  if (const Ref<protos::ExploreGridStorageProto> one = proto->OneGrid) {
    // The double form derives from the plain one, so the fields below are filled in the same way
    // for both.
    std::shared_ptr<ExploreGridStorage> grid = one->IsDoubleGrid
                                                   ? std::make_shared<ExploreDoubleGridStorage>()
                                                   : std::make_shared<ExploreGridStorage>();
    if (one->EventStorage) grid->EventStorage = ExploreEventStorage{one->EventStorage->EventId};
    grid->GridDataStorageId = one->GridDataStorageId;
    // An empty child is kept as null, so the children keep their positions.
    for (const auto& child : one->Grids) grid->Grids.push_back(ParseGridStorage(child));
    return grid;
  }
  if (const Ref<protos::ExploreThreeGridStorageProto> three = proto->ThreeGrid) {
    const auto grid = std::make_shared<ExploreThreeGridStorage>();
    for (const auto& member : three->Grids) {
      // The cast yields null both for a nested triple and for an empty member, so either one is
      // refused.
      auto storage = std::dynamic_pointer_cast<ExploreGridStorage>(ParseGridStorage(member));
      if (!storage) throw std::invalid_argument("a triple's member is no single grid");
      grid->Grids.push_back(std::move(storage));
    }
    return grid;
  }
  return nullptr;
}

// Times count from 0 at the start of the first area. The lead time is stored beside them and not
// added in. A chapter with no rows comes back without areas and with a total of 0, which
// CreateNewStream refuses.
ExploreChapterStorage ExploreCreateStorage::CreateNewStorageData(
    int chapterIndex, float leadTime, const ExploreRewardPackages& rewardPackages) {
  ExploreChapterStorage chapter{chapterIndex, 0, leadTime, {}};
  float time = 0;
  int guid = -1;
  for (const Ref<Explore_Chapter>& row : Explore_Chapter::All()) {
    // The areas follow the order of the table's rows, and so do the times and guids.
    if (row->chapter != chapterIndex) continue;
    chapter.AllAreas.push_back(AreaOf(*row, time, guid, rewardPackages));
  }
  chapter.TotalTime = time;
  return chapter;
}

// From 10 with a wait of 3, the node runs 10 to 13 and the caller's time becomes 13. A wait of 0
// gives equal ends, which ParseNodeStorage turns into a LineNode.
ExploreNodeStorage ExploreCreateStorage::CreateDataNodeStorage(int nodeId, float& startTimeNode,
                                                               const Explore_Wave& wave) {
  ExploreNodeStorage node;
  node.ExploreNodeType = wave.EnemyType;
  node.GuiD = nodeId;
  node.StartTimeNode = startTimeNode;
  node.EndTimeNode = startTimeNode + wave.WaitTime;
  node.WaveId = wave.waveId;
  startTimeNode += wave.WaitTime;
  return node;
}

// Fills each area in the order of the time line: an optional pose node, its wave node, and at last
// the end node.
Ref<ExploreChapterStream> ExploreCreateStream::CreateNewStream(
    const ExploreChapterStorage* storage) {
  if (!storage) throw std::invalid_argument("storage");
  if (storage->AllAreas.empty()) throw std::invalid_argument("the chapter has no areas");
  const auto stream = MakeRef<ExploreChapterStream>(storage->ChapterIndex);
  // The last area is recognized by its id, so no earlier area may share it, or it would end the
  // chapter as well.
  const int lastAreaId = storage->AllAreas.back().AreaId;
  for (const ExploreAreaStorage& areaStorage : storage->AllAreas) {
    const auto area = MakeRef<ExploreAreaStream>();
    area->SetStartTime(areaStorage.StartTime);
    for (const ExploreNodeStorage& node : areaStorage.AllNodes) {
      // Added ahead of its wave node because it plays before the wave starts.
      if (IsCreatePoseAniNode(node.WaveId))
        area->AddNode(CreateAniaNode(node.StartTimeNode, node.WaveId));
      area->AddNode(ParseNodeStorage(&node));
    }
    area->SetEndTime(areaStorage.EndTime);
    area->SetAreaId(areaStorage.AreaId);
    area->AddNode(CreateEndNode(areaStorage.EndTime, areaStorage.AreaId == lastAreaId));
    stream->AddAreaStream(area);
  }
  stream->SetTotalTime(storage->TotalTime);
  stream->SetInitTime(storage->LeadTime);
  return stream;
}

bool ExploreCreateStream::IsCreatePoseAniNode(int waveId) {
  return RequireWave(waveId).EnemyType != static_cast<int>(ExploreNodeType::Gold);
}

// Gives null for gold, so callers ask IsCreatePoseAniNode first, as CreateNewStream does.
Ref<IExploreDataNode> ExploreCreateStream::CreateAniaNode(float nextNodeStartTimeNode, int waveId) {
  const Explore_Wave& wave = RequireWave(waveId);
  if (wave.EnemyType == static_cast<int>(ExploreNodeType::Gold)) return nullptr;
  const float length = CommonCfg::Instance().GetFloat(kPoseLengthKey);
  const float gap = CommonCfg::Instance().GetFloat(kPoseGapKey);
  // Counted back from the wave: for a start at 10, a gap of 0.5 and a length of 2, the pose runs
  // from 7.5 to 9.5.
  return MakeRef<PoseAniChunkNode>(nextNodeStartTimeNode - gap - length,
                                   nextNodeStartTimeNode - gap,
                                   static_cast<ExploreNodeType>(wave.EnemyType));
}

Ref<IExploreDataNode> ExploreCreateStream::ParseNodeStorage(const ExploreNodeStorage* storage) {
  if (!storage) throw std::invalid_argument("storage is null");
  const Ref<Explore_Wave> wave = Explore_Wave::Get(storage->WaveId);
  const auto type = static_cast<ExploreNodeType>(storage->ExploreNodeType);
  Ref<IExploreDataNode> node;
  // A node with a duration becomes a chunk, 10 to 13 for example; one whose end is not after its
  // start is a point on the line.
  if (storage->StartTimeNode < storage->EndTimeNode)
    node = MakeRef<ChunkNode>(storage->StartTimeNode, storage->EndTimeNode, wave, type);
  else
    node = MakeRef<LineNode>(storage->StartTimeNode, storage->EndTimeNode, wave, type);
  node->SetRewardPackage(ParseRewardPackageStorage(&storage->exploreRewardPackageStorage));
  node->SetGuiD(storage->GuiD);
  return node;
}

// The last area gets the chapter's end node in place of an area's, not in addition to it.
Ref<IExploreDataNode> ExploreCreateStream::CreateEndNode(float timeNode, bool isLast) {
  if (isLast) return MakeRef<ChapterEndNode>(timeNode);
  return MakeRef<AreaEndNode>(timeNode);
}

Ref<ExploreRewardPackageData> ExploreCreateStream::ParseRewardPackageStorage(
    const ExploreRewardPackageStorage* storage) {
  if (!storage) throw std::invalid_argument("storage");
  const auto& slotMachine = storage->ExploreSlotMachineDataStorage;
  const auto& waveBox = storage->WaveBoxDataStorage;
  // The optionals are passed on as pointers, so an absent part reaches its parser as null and
  // comes back as null.
  return MakeRef<ExploreRewardPackageData>(
      storage->NodeGuid, storage->IsReceiveReward,
      ParseSlotMachineStorage(slotMachine ? &*slotMachine : nullptr),
      ParseWaveBoxData(waveBox ? &*waveBox : nullptr));
}

// No result at all is normal and gives null, but a result must have its grid.
Ref<ExploreSlotMachineData> ExploreCreateStream::ParseSlotMachineStorage(
    const ExploreSlotMachineDataStorage* storage) {
  if (!storage) return nullptr;
  if (!storage->Grid) throw std::invalid_argument("a slot-machine result without its grid");
  return MakeRef<ExploreSlotMachineData>(Explore_LinkGrid::Get(storage->CurDoubleLinkGridDataId),
                                         Explore_LinkGrid::Get(storage->CurThreeLinkGridDataId),
                                         Explore_LinkGrid::Get(storage->NextDoubleLinkGridDataId),
                                         Explore_LinkGrid::Get(storage->NextThreeLinkGridDataId),
                                         storage->SelectGridIndex, storage->RewardGridIndex,
                                         ParseGridStorage(storage->Grid.get()));
}

Ref<ExploreWaveBoxData> ExploreCreateStream::ParseWaveBoxData(
    const ExploreWaveBoxDataStorage* storage) {
  if (!storage) return nullptr;
  return MakeRef<ExploreWaveBoxData>(static_cast<WaveBoxType>(storage->WaveBoxType),
                                     storage->InclusionMonsterId, storage->InclusionAssets);
}

// Only the outermost grid is built here; its members are handed to the constructor as storage
// records. An unknown kind gives null, as null does.
Ref<IExploreGrid> ExploreCreateStream::ParseGridStorage(const IExploreGridStorage* storage) {
  if (!storage) return nullptr;
  if (const auto* three = dynamic_cast<const ExploreThreeGridStorage*>(storage))
    return MakeRef<ThreeExploreGrid>(three->Grids);
  const auto* one = dynamic_cast<const ExploreGridStorage*>(storage);
  if (!one) return nullptr;
  // Must be tested before the plain form: a double is also an ExploreGridStorage, so it would
  // otherwise be built as a plain grid.
  if (dynamic_cast<const ExploreDoubleGridStorage*>(one))
    return MakeRef<DoubleExploreGrid>(one->Grids, one->GridDataStorageId, one->EventStorage);
  return MakeRef<ExploreGrid>(one->Grids, one->GridDataStorageId, one->EventStorage);
}

// Never returns null: a missing record, an id without a row and an unknown type each throw. The
// row's type picks the class, so a new event type needs a case here.
Ref<IExploreEvent> ExploreCreateStream::ParseEventStorage(const ExploreEventStorage* storage,
                                                          Callback<> callBack) {
  if (!storage) throw std::invalid_argument("storage is null");
  const Ref<Explore_Event> row = Explore_Event::Get(storage->EventId);
  if (!row) throw std::invalid_argument(Format("event {0} is null", storage->EventId));
  Ref<BaseExploreEvent> event;
  switch (static_cast<ExploreEventType>(row->Type)) {
    case ExploreEventType::Ads:
      event = MakeRef<AdsExploreEvent>();
      break;
    case ExploreEventType::Rare:
      event = MakeRef<RareExploreEvent>();
      break;
    case ExploreEventType::Reward:
      event = MakeRef<RewardExploreEvent>();
      break;
    case ExploreEventType::Plot:
      event = MakeRef<PlotExploreEvent>();
      break;
    case ExploreEventType::Requirement:
      event = MakeRef<RequirementExploreEvent>();
      break;
    case ExploreEventType::Interactive:
      event = MakeRef<InteractiveExploreEvent>();
      break;
    case ExploreEventType::Fighting:
      event = MakeRef<FightingExploreEvent>();
      break;
    default:
      throw std::out_of_range(Format("event type {0}", row->Type));
  }
  // The callback is in place before the event receives its row.
  event->SetFinishedCallBack(std::move(callBack));
  event->SetEventData(row);
  return event;
}

}  // namespace thornvale
