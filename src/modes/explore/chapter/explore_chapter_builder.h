#pragma once

#include <vector>

#include "core/prelude.h"
#include "modes/explore/chapter/explore_storage.h"
#include "protos/fwd.h"

// The three steps, always in this order, from the server's expedition to a running chapter: the
// wire packages become storage records, the tables give the time line that the packages join, and
// the storage becomes the streams with their nodes, grids and events.
namespace thornvale {

struct Explore_Wave;
class ExploreChapterStream;
class ExploreRewardPackageData;
class ExploreSlotMachineData;
class ExploreWaveBoxData;
class IExploreDataNode;
class IExploreEvent;
class IExploreGrid;

struct ExploreStorageHelper {
  // Throws for two packages of one node.
  static ExploreRewardPackages ProtoBuf2RewardPackages(
      const std::vector<Ref<protos::ExploreRewardPackage>>& proto);
  static std::shared_ptr<IExploreGridStorage> ParseGridStorage(
      const Ref<protos::BaseExploreGridStorageProto>& proto);
};

struct ExploreCreateStorage {
  // The chapter's areas and nodes from the tables, each wave node with its package; throws for a
  // node without one.
  static ExploreChapterStorage CreateNewStorageData(int chapterIndex, float leadTime,
                                                    const ExploreRewardPackages& rewardPackages);
  // Advances the time by the wave's wait.
  static ExploreNodeStorage CreateDataNodeStorage(int nodeId, float& startTimeNode,
                                                  const Explore_Wave& wave);
};

struct ExploreCreateStream {
  // Throws for a chapter without areas.
  static Ref<ExploreChapterStream> CreateNewStream(const ExploreChapterStorage* storage);
  static bool IsCreatePoseAniNode(int waveId);
  static Ref<IExploreDataNode> CreateAniaNode(float nextNodeStartTimeNode, int waveId);
  static Ref<IExploreDataNode> ParseNodeStorage(const ExploreNodeStorage* storage);
  static Ref<IExploreDataNode> CreateEndNode(float timeNode, bool isLast);
  static Ref<ExploreRewardPackageData> ParseRewardPackageStorage(
      const ExploreRewardPackageStorage* storage);
  static Ref<ExploreSlotMachineData> ParseSlotMachineStorage(
      const ExploreSlotMachineDataStorage* storage);
  static Ref<ExploreWaveBoxData> ParseWaveBoxData(const ExploreWaveBoxDataStorage* storage);
  static Ref<IExploreGrid> ParseGridStorage(const IExploreGridStorage* storage);
  static Ref<IExploreEvent> ParseEventStorage(const ExploreEventStorage* storage,
                                              Callback<> callBack);
};

}  // namespace thornvale
