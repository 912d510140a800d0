#pragma once

#include <string>
#include <vector>

#include "characters/pier/elves_controller.h"
#include "core/prelude.h"
#include "core/singleton.h"

namespace thornvale {

struct Character_PropertyData;
class SubWorld4FarmElf;

// The farm scene's entry for its characters: it readies their road grid and the story elves,
// puts every character on the island, and takes them away again.
class FarmElfController : public Singleton<FarmElfController> {
 public:
  static constexpr const char* kParamPath = "Prefab/Farm/WorkElf/FarmElfParam1";
  static constexpr const char* kVanish = "tongyong_shunyi";

  static FarmElfController& instance() { return Instance(); }

  void Init();
  // Puts every character on the island, one a frame; ends when all stand.
  Task<> CreateCharacter();
  void Dispose();
  // The elf vanishes in a puff and its figure goes back.
  void RemoveElf(Handle<Node> elfGo);
  // The puff on the elf, drawn at that order; `cb` follows 2 seconds later.
  void GenerateElfEff(Handle<Node> elfGo, int order, Callback<> cb = {});
  // The models, by name, that keep a depth of their own.
  static const std::vector<std::string>& NoPosZElfIds();

  SubWorld4FarmElf& subWorld();
  Handle<Node> paramGo;

  // The parent of the story elves, "[Elf Root]"; none before CreateFarmRole.
  Handle<Node> FarmElfMap() const { return _farmElfMap; }
  // Makes "[Elf Root]" when missing, kept across scenes, and stands the farm's default story
  // elves that the island has not yet.
  void CreateFarmRole();
  // A new story elf of that row, standing at that position: the serial id of its entity.
  int CreateWorkFlowElf(const Character_PropertyData& propertyData, Vec3 position, Vec3 rotation,
                        float scale);

 private:
  void SpawnEnterFarmDefault();

  Handle<Node> _farmElfMap;
};

}  // namespace thornvale
