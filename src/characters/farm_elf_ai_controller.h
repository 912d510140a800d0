#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/event_object.h"
#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

class BaseCharacterData;
class FarmElf_AI;
class FarmElfAI_Common;
class SubWorld4FarmElf;
struct CharacterStatic_Data;
struct Instance_Data;

// The walking characters of the island on show: the player's elves and heroes with a farm model,
// one per card, and the fed animals. It makes them from the character list, keeps them by id,
// hides and shows them, follows the list while the game runs, and sends them where they are needed.
//
// Three ids meet here: the card id (a CharacterStatic_Data row), the character id (the server's
// sid of one owned character) and the entity serial id (the entity service's id of its figure).
class FarmElfAIController : public RefCounted,
                            public EventObserver,
                            public Singleton<FarmElfAIController> {
 public:
  static constexpr const char* kAiRoot = "[Ai Root]";
  static constexpr int kStoryElfOne = 18020;
  static constexpr int kStoryElfTwo = 18021;

  FarmElfAIController();

  // Rebuilds both registries from the character list, one character a frame, on the sub-world.
  Task<> Init();
  void Dispose();

  // Card id to entity serial id of each player character.
  const OrderedMap<int, int>& ModelDic() const { return _modelDic; }
  // Character id to entity serial id of each animal.
  const OrderedMap<int, int>& NpcModelDic() const { return _npcModelDic; }
  // The serial ids of the townsfolk on the island.
  const std::vector<int>& Townsfolk() const { return _townsfolk; }

  // The farm dog's figure, when the player has a dog.
  Handle<Node> DogFigure() const { return _dogSerialId ? FigureOf(_dogSerialId) : Handle<Node>(); }

  Handle<FarmElfAI_Common> GetHeroByCid(int cid) const;
  Handle<FarmElfAI_Common> GetAnimalNpcByCid(int cid) const;
  void DisposeHeroById(int cid);
  // The character's mover, added when it has none.
  Handle<FarmElf_AI> GetAi(int entitySerialId) const;
  // The character that does that kind of work (a CharacterStatic_AI row), or none.
  Handle<FarmElfAI_Common> CheckAIModel(int ai) const;

  void HideAllAi();
  void ShowAllAi();
  void ShowAllAiWithComeFromIsland(Vec3 onePos, Vec3 twoPos);
  // Hides a role of an island instance while a task wants it away, and shows it again.
  void SetRoleDisplay(std::pair<int, int> info, bool enable);
  // Takes the role's figure away; false does nothing.
  void SetRoleDisplay(int roleId, bool enable);
  // Whether the character of that card is drawn invisible on the island on show.
  bool IsRoleHidden(int cid) const;

  // The nearest free character that a tap may send walks there.
  void MoveToTarget(Vec3 realWorldPosition, Vec3i realCellPoint);
  // Lets a character drop the day's building box on that cell; true when one asked for it.
  bool TryCreateBuildingBox(Vec3 cellPos);
  // The allowed characters ("id|id", or the building's Build_eatFoodElf row when empty) that
  // are not working, in list order.
  std::vector<Handle<FarmElfAI_Common>> CheckEatAiSModule(int buildingid,
                                                          const std::string& elfs) const;
  Handle<FarmElfAI_Common> CheckEatAiModule(int buildingid) const;
  // Every player character walks to the cell.
  void Food(Vec3i buildingCellPosition);
  // A walkable cell near the camera's position plus the offset, or (0, 0, 0).
  Vec3i CalculateBornPosition(int sid, Vec3 offset) const;
  // The same near the animal of that character id, or the camera when there is none.
  Vec3i CalculateBornPositionWithoutCamera(int sid, Vec3 offset) const;
  // Once a farm set-up, puts the wandering characters near the camera.
  void ResetElfBornPosition();

  void handleEvent(const EventObject& event) override;

 private:
  void SubScribeEvent();
  // Has no caller: the controller hears its events for the whole run.
  void UnScribeEvent();
  void InitPlayerOne(const Ref<BaseCharacterData>& record, SubWorld4FarmElf& subWorld);
  void InitNpcOne(const Ref<BaseCharacterData>& record, SubWorld4FarmElf& subWorld);
  void InitDog(const Ref<CharacterStatic_Data>& row, SubWorld4FarmElf& subWorld);
  // The home island's townsfolk walk the roads from their start cells.
  void InitTownsfolk(SubWorld4FarmElf& subWorld);
  // True when the character is created, or skipped for good.
  bool IsExpiredElsewhere(const Ref<BaseCharacterData>& record,
                          const Ref<CharacterStatic_Data>& row) const;
  int CreateRole(const Ref<CharacterStatic_Data>& cfg, SubWorld4FarmElf& subWorld, Vec3i& cellPos,
                 int sid);
  int CreateNpc(const Ref<CharacterStatic_Data>& cfg, SubWorld4FarmElf& subWorld, Vec3i& cellPos,
                const Ref<BaseCharacterData>& record);
  void PrepareCreation(const Ref<CharacterStatic_Data>& cfg, Vec3i& cellPos) const;
  Vec3i FreeAnimalCell(Vec3i cellPos) const;
  Handle<Node> PlaceFigure(int serialId, SubWorld4FarmElf& subWorld, Vec3i cell) const;
  Vec3i GetInitializePosInInstance(int cid) const;
  int GetWorkCardID(int ai) const;
  void SetRoleDisplay(int cid, const Handle<Node>& figure);
  void SetRoleRenderer(int cid, bool enable);
  void AddCharacter(int characterId);
  int CurrentInstanceId() const;
  Handle<Node> FigureOf(int serialId) const;
  Handle<FarmElfAI_Common> CommonOf(int serialId) const;
  Vec3i BornPositionFrom(int sid, Vec3 origin) const;
  Handle<FarmElfAI_Common> GetNearFarmElfAi(Vec3 realWorldPosition, Vec3i realCellPoint) const;
  void moveToNewPositionWhenCameraMove();
  static void randomArray(std::vector<Handle<FarmElfAI_Common>>& characters);
  static size_t caculateNum(size_t idle);
  Task<> ResetElfBornPositionOneByOne();
  Task<> PlayHelloAnimation(Handle<FarmElfAI_Common> character);
  void ShowStoryElf(int cid, Handle<Node> figure);

  static constexpr int _searchLayerNum = 1000;
  bool isBorn = false;
  std::map<int, Vec3i> _elfTargetCache;
  OrderedMap<int, int> _modelDic;
  OrderedMap<int, int> _npcModelDic;
  int _dogSerialId = 0;
  std::vector<int> _townsfolk;
  std::vector<std::pair<int, int>> _hideInfos;
  Handle<Node> _aiRoot;
};

}  // namespace thornvale
