#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "guide/story/story_commands.h"
#include "player/vector4_int.h"

namespace thornvale {

class World;

// What the replacing commands share: groups of cells, each group after its own delay.
class ReplaceCmd : public StoryCommand {
 public:
  static constexpr const char* SPrefabEffectPath = "_Resources/Prefab/Effect";

  struct Group {
    std::string delayTime;
    std::vector<Vector4Int> grids;

    void Fields(auto& visit) {
      visit("delayTime", delayTime);
      visit("grids", grids);
    }
  };

  void Fields(auto& visit) {
    visit("effectPath", effectPath);
    visit("waitTime", waitTime);
    visit("groups", groups);
  }

  std::string effectPath;
  float waitTime = 0;
  std::vector<Group> groups;

  // Every cell as "x_y_z_w", joined by "|"; empty, with the error logged, for no groups or a
  // repeated cell.
  std::string ParseAllReplaceBuilding();
  void SpawnEffect(int x, int y);

  // For authoring a scene: whether an entry is marked to take the cell picked on the island.
  bool CheckSync();
  // The marked entries take that cell, and the building standing on it, and lose their mark.
  void SyncCellPos(int x, int y, int cid, int turn);
  void SyncItemId(int itemId);
  // Nothing for an empty name.
  void SyncEffect(const std::string& name);

 protected:
  using StoryCommand::OnEnter;
  void Enter() final;
  virtual void OnEnter(const std::string& allInfo) = 0;

  std::string RealEffectPath;

 private:
  // False, with the error logged and the block let go on, when there are none.
  bool HasGroups();
};

// Replaces buildings cell by cell, with their jump and an effect, and shows the satisfaction that
// the new ones bring.
class ReplaceBuildingCmd : public ReplaceCmd, public IFungusSerialize {
 public:
  void Fields(auto& visit) {
    ReplaceCmd::Fields(visit);
    visit("isWaitEnd", isWaitEnd);
  }

  bool isWaitEnd = false;

  StoryCommandState Serialize() const override { return {}; }
  void UnSerialize(const StoryCommandState&) override {}
  void DoSerialize() override {}
  std::string FullName() const override { return "ReplaceBuildingCmd"; }

 protected:
  using ReplaceCmd::OnEnter;
  void OnEnter(const std::string& allGround) override;

 private:
  struct Info {
    int x = 0;
    int y = 0;
    int cid = 0;
    int isTurn = 0;
    std::string sid;
  };
  using Index = std::map<std::pair<int, int>, Info>;

  Task<> Replace();
  std::vector<Info> createSimulatorBuildingInfo() const;
  Index CreateIndex(const std::vector<Info>& infos);
  Task<> ReplaceBuilding(float delayTime, std::vector<Vector4Int> grids, Index map);
  void ReplaceBuilding(int x, int y, Index& map);
  void ShowSatisfaction() const;

  int _appendSatisfaction = 0;
  std::vector<Vec3> _allBuildingPosition;
};

// Lays road tiles cell by cell, with an effect on each, and saves them on the island in one batch
// once the last group has played.
class ReplaceRoadCmd : public ReplaceCmd {
 protected:
  using ReplaceCmd::OnEnter;
  void OnEnter(const std::string& allInfo) override;
  void OnExit() override;

 private:
  Task<> Lay();
  Task<> ReplaceRoad(float delayTime, std::vector<Vector4Int> grids);
  void Saved();

  Handle<World> _world;
};

}  // namespace thornvale
