#pragma once

#include <cstdint>

namespace thornvale {

// What the exploration's buttons and entries ask of the running expedition.
enum class ChapterStreamStatus : int32_t { None = 0, Running = 1, Finished = 2 };

// Normal, or one of the sprints: a sprint state is its sprint type plus one.
enum class ExploreSelfState : int32_t {
  Normal = 0,
  SprintCount = 1,
  SprintArea = 2,
  SprintTotal = 3
};

enum class SprintType : int32_t { Count = 0, Area = 1, Total = 2 };

enum class ExploreNodeType : int32_t {
  Gold = 0,
  Enemy = 1,
  Box = 2,
  Jar = 3,
  Treasure = 4,
  PosNode = 5,
  AreaEndNode = 6,
  ChapterEndNode = 7,
};

enum class ExploreGridType : int32_t {
  LuckGrid = 0,
  NormalGrid = 1,
  AreaEventGrid = 2,
  BoxGrid = 3,
  AppendGrid = 4,
};

enum class ExploreLinkGridType : int32_t { Three = 0, Double = 1 };

enum class ExploreEventType : int32_t {
  Ads = 0,
  Rare = 1,
  Reward = 2,
  Plot = 3,
  Requirement = 4,
  Interactive = 5,
  Fighting = 6,
};

enum class ExploreEventRequirementType : int32_t {
  FarmLevel = 1,
  ElvesMaxLevel = 2,
  ElvesCount = 3,
  HallowCount = 4,
  HallowMaxLevel = 5,
};

enum class WaveBoxType : int32_t { Null = 0, Gold = 1, Enemy = 2, Assets = 3 };

inline ExploreSelfState SprintStateOf(SprintType type) {
  return static_cast<ExploreSelfState>(static_cast<int32_t>(type) + 1);
}
inline SprintType SprintTypeOf(ExploreSelfState state) {
  return static_cast<SprintType>(static_cast<int32_t>(state) - 1);
}

}  // namespace thornvale
