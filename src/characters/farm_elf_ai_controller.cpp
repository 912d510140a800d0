/*
 * Creates, registers, hides and removes the walking figures of the current instance. Init sends
 * each character record down one of three paths by its row's Type, and AddCharacter takes a later
 * arrival down the same paths: settle a start cell, get an entity, place its node under _aiRoot
 * and add the components. Only entity serial ids are kept; FigureOf looks the node up anew at each
 * use, so callers have to expect an empty handle. Dispose needs those ids to put the figures away,
 * so it has to run before Init drops them. _hideInfos outlives both and is applied to new figures.
 */
#include "characters/farm_elf_ai_controller.h"

#include <exception>
#include <optional>

#include "activities/limit_time_activity.h"
#include "buildings/red/red_manager.h"
#include "characters/animals/animal.h"
#include "characters/dog/farm_dog_ai.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_util.h"
#include "characters/sub_world_4_farm_elf.h"
#include "characters/townsfolk/npc_ai.h"
#include "config/cfg_util.h"
#include "config/common_cfg.h"
#include "core/config_service.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/input/collider.h"
#include "engine/render/renderer.h"
#include "guide/work_flow_farm_elf_controller.h"
#include "heroes/base_character_data.h"
#include "heroes/character_data_module.h"
#include "instances/instance_data_module.h"
#include "launch/request_data.h"
#include "orders/sorting/depth_orders.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/CharacterStatic.h"
#include "tables/Instance.h"
#include "util/cells.h"
#include "world/camera/camera_utility.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr const char* kElvesRedPath = "Main.elves.buildings";
constexpr const char* kPineappleSkin = "Role_PineappleA_Skin/group1_PineappleA_1_2";
constexpr const char* kAnimalTree = "AnimalRandomNormal";
// Added to the local z of elves, animals and townsfolk once they are placed; the dog gets a fixed
// z from kDogHeight instead.
constexpr float kModelDepth = -2;
constexpr int kFedAnimal = 3;
constexpr char kTownsfolkKey[] = "Farm_Townsfolk";
constexpr int kFarmDog = static_cast<int>(CConst::CharacterType::Pet);
constexpr float kDogHeight = 0.5f;
// The length of both loops in FreeAnimalCell, so at most 10 * 10 = 100 cells are probed before the
// search by rings takes over.
constexpr int kAnimalProbes = 10;
constexpr int kAnimalRoomReach = 48;

// Table text that is not a number reads as 0, so a bad id or coordinate raises no error here and
// the caller sees an ordinary 0.
int ParseOrZero(std::string_view text) {
  return engine::TryParseInt(engine::Trim(text)).value_or(0);
}

// Open ground with nothing built on it at the cell, on both sides of it and at the two corners
// behind it.
bool HasRoomForAnimal(World& world, Vec3i cell) {
  // The pattern is fixed: for the cell (5, 5) it is (5, 5), (6, 5), (4, 5), (4, 4) and (4, 6), and
  // one taken cell rules the spot out.
  const auto free = [&world](int x, int y) { return world.CheckPos(x, y, true); };
  const int x = cell.x;
  const int y = cell.y;
  return free(x, y) && free(x + 1, y) && free(x - 1, y) && free(x - 1, y - 1) && free(x - 1, y + 1);
}

// Ring by ring out from the start, as far as an island reaches.
std::optional<Vec3i> NearestRoomForAnimal(World& world, Vec3i start) {
  // The first fit wins, so the order in which GetSurrounded yields the cells decides the spot. The
  // result is empty when no cell within the reach fits, and the caller has to bring its own
  // fallback.
  for (const Vec3i cell : GetSurrounded(start, kAnimalRoomReach)) {
    if (HasRoomForAnimal(world, cell)) return Vec3i(cell.x, cell.y, 0);
  }
  return std::nullopt;
}

}  // namespace

// Events are heard from construction on, not from Init, so characters can be added or removed
// whether or not Init has run.
FarmElfAIController::FarmElfAIController() {
  _aiRoot = Node::Create(kAiRoot);
  _aiRoot->SetPosition({0, 0, 0});
  _aiRoot->KeepAcrossScenes();
  SubScribeEvent();
}

// One list drives both subscribing and unsubscribing, which keeps the two in step. A type added
// here also needs a case in handleEvent, whose default branch ignores it.
constexpr LocalMessageType kHeard[] = {
    LocalMessageType::AddCharacter, LocalMessageType::RemoveCharacter,
    LocalMessageType::ClearAllWork, LocalMessageType::Camera_Move_End,
    LocalMessageType::ElfBorn_To_MainLand};

void FarmElfAIController::SubScribeEvent() {
  for (const LocalMessageType type : kHeard) Game::Event().subscribeEvent(type, this);
}

void FarmElfAIController::UnScribeEvent() {
  for (const LocalMessageType type : kHeard) Game::Event().unsubscribeEvent(type, this);
}

int FarmElfAIController::CurrentInstanceId() const {
  return Injected<IInstanceDataModule>()->InstanceId();
}

// A serial id whose entity the service no longer has gives an empty handle, so an outdated id in a
// registry reads as "no figure" and callers skip it.
Handle<Node> FarmElfAIController::FigureOf(int serialId) const {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId);
  return entity ? entity->GetNode() : Handle<Node>();
}

Handle<FarmElfAI_Common> FarmElfAIController::CommonOf(int serialId) const {
  const Handle<Node> figure = FigureOf(serialId);
  return figure ? figure->Get<FarmElfAI_Common>() : Handle<FarmElfAI_Common>();
}

// Runs over many frames. An AddCharacter event may arrive between two of them, and the checks for
// an existing entry in the Init helpers keep such a character from being made twice.
Task<> FarmElfAIController::Init() {
  SubWorld4FarmElf& subWorld = SubWorld4FarmElf::Instance();
  isBorn = false;
  // This only forgets the ids and leaves the figures where they are. Dispose puts the figures away
  // and clears the townsfolk list as well, which is not reset here.
  _modelDic.clear();
  _npcModelDic.clear();
  _dogSerialId = 0;
  const Ref<Instance_Data> instance = Instance_Data::Get(CurrentInstanceId());
  const auto records = Injected<ICharacterDataModule>()->GetAllCharacters();
  for (const auto& [sid, record] : records) {
    const Ref<CharacterStatic_Data> row = CharacterStatic_Data::Get(record->CardID);
    if (IsExpiredElsewhere(record, row)) continue;
    // An instance with HideNPC set to 1 gets no figures from this loop at all, elves included, and
    // the check after the loop leaves out the townsfolk too.
    if (instance && instance->HideNPC == 1) continue;
    if (row && row->Type == kFedAnimal) {
      InitNpcOne(record, subWorld);
    } else if (row && row->Type == kFarmDog) {
      InitDog(row, subWorld);
    } else {
      InitPlayerOne(record, subWorld);
    }
    // Spreads the cost of making figures over frames. Records skipped by the checks above do not
    // reach this wait and so cost no frame.
    co_await NextFrame();
  }
  if (!instance || instance->HideNPC != 1) InitTownsfolk(subWorld);
}

// A time-limited character belongs to the instance that sells it; elsewhere it is left out, and
// deleted once over. Its end is in milliseconds, as the server clock.
bool FarmElfAIController::IsExpiredElsewhere(const Ref<BaseCharacterData>& record,
                                             const Ref<CharacterStatic_Data>& row) const {
  // An end time below 1 means no time limit. Without a row the place of sale is unknown, so
  // nothing is deleted and the Init helpers turn the record away for want of a row.
  if (record->EndTime() < 1 || !row) return false;
  if (ParseOrZero(row->InstanceSales) == CurrentInstanceId()) return false;
  if (record->EndTime() < TimeUtil::GetServerSeconds())
    Injected<ICharacterDataModule>()->DelHero(record->ID);
  // True covers both cases: the character that is over and the one that still has time but is sold
  // in another instance.
  return true;
}

void FarmElfAIController::InitPlayerOne(const Ref<BaseCharacterData>& record,
                                        SubWorld4FarmElf& subWorld) {
  // Player characters are keyed by card, so a second character with the same card gets no figure
  // of its own.
  if (_modelDic.contains(record->CardID)) return;
  const Ref<CharacterStatic_Data> row = CharacterStatic_Data::Get(record->CardID);
  // An InstanceId above 0 ties the character to that one instance; 0 or less lets it appear in
  // each of them.
  if (!row || (row->InstanceId > 0 && row->InstanceId != CurrentInstanceId())) return;
  if (engine::Trim(row->ModelID).empty()) return;
  try {
    Vec3i cell{0, 0, 0};
    // CreateRole finishes before the entry is made. If it throws, the card stays unregistered, the
    // error is logged, Init goes on with the next record, and a later AddCharacter can try again.
    _modelDic.emplace(record->CardID, CreateRole(row, subWorld, cell, record->ID));
  } catch (const std::exception& error) {
    Log::Debug("CreateRole error characterStatic .ModelID{0}: {1}", row->ModelID, error.what());
  }
}

void FarmElfAIController::InitNpcOne(const Ref<BaseCharacterData>& record,
                                     SubWorld4FarmElf& subWorld) {
  // Animals are keyed by character id, not by card, so several animals of one card can each have a
  // figure.
  if (_npcModelDic.contains(record->ID)) return;
  const Ref<CharacterStatic_Data> row = CharacterStatic_Data::Get(record->CardID);
  if (!row || (row->InstanceId > 0 && row->InstanceId != CurrentInstanceId())) return;
  if (engine::Trim(row->ModelID).empty()) return;
  try {
    Vec3i cell{0, 0, 0};
    _npcModelDic.emplace(record->ID, CreateNpc(row, subWorld, cell, record));
  } catch (const std::exception& error) {
    Log::Debug("CreateRole error characterStatic .ModelID{0}: {1}", row->ModelID, error.what());
  }
}

// One dog at most walks the island, from its start cell by the kennel.
void FarmElfAIController::InitDog(const Ref<CharacterStatic_Data>& row,
                                  SubWorld4FarmElf& subWorld) {
  // _dogSerialId is the dog's whole registry: 0 means no dog yet. It is set only at the end, once
  // the figure is placed and has its FarmDog_AI.
  if (_dogSerialId != 0 || engine::Trim(row->ModelID).empty() ||
      CurrentInstanceId() != RequestData::kHomeIsland)
    return;
  Vec3i cell{0, 0, 0};
  PrepareCreation(row, cell);
  const int serialId = FarmElfUtil::GetRolePrefab(row->ModelID);
  const Handle<Node> figure = PlaceFigure(serialId, subWorld, cell);
  const Vec3 at = figure->Position();
  // Keeps the x and y that PlaceFigure chose and replaces the z outright, where the other figures
  // have an offset added to theirs.
  figure->SetPosition({at.x, at.y, kDogHeight});
  figure->GetOrAdd<FarmDog_AI>()->MOVE_SPEED = row->MoveSpeed;
  _dogSerialId = serialId;
}

void FarmElfAIController::InitTownsfolk(SubWorld4FarmElf& subWorld) {
  if (CurrentInstanceId() != RequestData::kHomeIsland) return;
  // The config switch counts as on when it is not set.
  if (!Injected<IConfigService>()->GetValue<bool>("island", "townsfolk", true)) return;
  const std::string listed = CommonCfg::Instance().Get(kTownsfolkKey);
  // The list is card ids split by '|', with empty parts dropped: "101|102|" gives 101 and 102. An
  // id without a row or a model is passed over and the rest still come.
  for (const std::string& id : engine::Split(listed, '|', engine::EmptyParts::kSkip)) {
    const Ref<CharacterStatic_Data> row = CharacterStatic_Data::Get(ParseOrZero(id));
    if (!row || engine::Trim(row->ModelID).empty()) continue;
    Vec3i cell{0, 0, 0};
    PrepareCreation(row, cell);
    const int serialId = FarmElfUtil::GetRolePrefab(row->ModelID);
    const Handle<Node> figure = PlaceFigure(serialId, subWorld, cell);
    figure->SetLocalScale(Vec3(row->ModelScale));
    figure->SetLocalPosition(figure->LocalPosition() + Vec3(0, 0, kModelDepth));
    figure->GetOrAdd<DynamicElfOrder>();
    figure->GetOrAdd<NPC_AI>()->moveSpeed = row->MoveSpeed;
    // The sid is 0 because townsfolk come from the configured list and have no character record
    // behind them.
    figure->GetOrAdd<NPCAI_Common>()->Init(cell, row, 0);
    _townsfolk.push_back(serialId);
  }
}

// Each entry is a card id, x and y joined by '_', and a missing coordinate counts as 0. With
// "18020_12_34|18021_5", card 18020 starts at (12, 34, 0) and card 18021 at (5, 0, 0). The origin
// also stands for "no entry", which PrepareCreation relies on.
Vec3i FarmElfAIController::GetInitializePosInInstance(int cid) const {
  const Ref<Instance_Data> instance = Instance_Data::Get(CurrentInstanceId());
  if (!instance || instance->CharacterStaticCids.empty()) return {0, 0, 0};
  for (const std::string& entry : engine::Split(instance->CharacterStaticCids, '|')) {
    const std::vector<std::string> fields = engine::Split(entry, '_');
    if (ParseOrZero(fields.at(0)) != cid) continue;
    const int x = fields.size() > 1 ? ParseOrZero(fields[1]) : 0;
    const int y = fields.size() > 2 ? ParseOrZero(fields[2]) : 0;
    return {x, y, 0};
  }
  return {0, 0, 0};
}

void FarmElfAIController::PrepareCreation(const Ref<CharacterStatic_Data>& cfg,
                                          Vec3i& cellPos) const {
  const auto activities = Injected<ILimitTimeActivityImp>();
  // This belongs to the activity rather than to the character: it runs at each creation and drops
  // the stored camera position while the Duplicate activity is closed.
  if (activities->GetActivityState(ActivityType::Duplicate) == ActivityState::Close)
    CameraUtility::DeleteDuplicateCameraPos();
  cellPos = GetInitializePosInInstance(cfg->ID);
  // The instance's own start cell goes first and the card's InitPos is the fallback. An entry that
  // names (0, 0) therefore falls back as well.
  if (cellPos == Vec3i(0, 0, 0)) cellPos = CfgUtil::Str2V3Int(cfg->InitPos);
}

Handle<Node> FarmElfAIController::PlaceFigure(int serialId, SubWorld4FarmElf& subWorld,
                                              Vec3i cell) const {
  const Handle<Node> figure = FigureOf(serialId);
  // Throwing stops the creation before any component is added. InitPlayerOne and InitNpcOne catch
  // it and log the model.
  if (!figure) throw std::runtime_error("the figure did not show");
  figure->SetPosition(subWorld.GetCenterPos(cell));
  figure->SetParent(_aiRoot);
  return figure;
}

int FarmElfAIController::CreateRole(const Ref<CharacterStatic_Data>& cfg,
                                    SubWorld4FarmElf& subWorld, Vec3i& cellPos, int sid) {
  PrepareCreation(cfg, cellPos);
  const int serialId = FarmElfUtil::GetRolePrefab(cfg->ModelID);
  const Handle<Node> figure = PlaceFigure(serialId, subWorld, cellPos);
  figure->SetLocalScale(Vec3(cfg->ModelScale));
  // Has to follow PlaceFigure, which sets the whole position and would overwrite the depth offset.
  figure->SetLocalPosition(figure->LocalPosition() + Vec3(0, 0, kModelDepth));
  if (const Handle<Node> skin = figure->Find(kPineappleSkin)) skin->SetActive(false);
  figure->GetOrAdd<DynamicElfOrder>();
  // The mover is added and given its speeds and reset cell before FarmElfAI_Common is initialised,
  // since behaviours such as AddBuildingBoxBehaviour fetch FarmElf_AI from the node when they are
  // set up.
  const Handle<FarmElf_AI> ai = figure->GetOrAdd<FarmElf_AI>();
  ai->RotateToDirection(CConst::ElfDirection::Down);
  ai->workSpeed = cfg->WorkSpeed;
  ai->moveSpeed = cfg->MoveSpeed;
  ai->SetResetPos(cellPos);
  figure->GetOrAdd<FarmElfAI_Common>()->Init(cellPos, cfg, sid);
  SetRoleDisplay(cfg->ID, figure);
  return serialId;
}

int FarmElfAIController::CreateNpc(const Ref<CharacterStatic_Data>& cfg, SubWorld4FarmElf& subWorld,
                                   Vec3i& cellPos, const Ref<BaseCharacterData>& record) {
  PrepareCreation(cfg, cellPos);
  // The probed cell, not the configured one, is used from here on for the place, the reset
  // position and Init. Otherwise the animal would be sent back to a cell that may have no room.
  const Vec3i cell = FreeAnimalCell(cellPos);
  const int serialId = FarmElfUtil::GetFeedAnimalPrefab(cfg->ModelID);
  const Handle<Node> figure = PlaceFigure(serialId, subWorld, cell);
  figure->SetLocalPosition(figure->LocalPosition() + Vec3(0, 0, kModelDepth));
  figure->GetOrAdd<DynamicElfOrder>();
  const Handle<FarmElf_AI> ai = figure->GetOrAdd<FarmElf_AI>();
  ai->mSelfEntitySerialID = serialId;
  ai->mIs3D = false;
  ai->workSpeed = cfg->WorkSpeed;
  // Animals walk at half the speed in their row: a MoveSpeed of 2 becomes 1.
  ai->moveSpeed = cfg->MoveSpeed * 0.5f;
  ai->SetResetPos(cell);
  const Handle<FarmElfAI_Common> common = figure->GetOrAdd<FarmElfAI_Common>();
  common->Init(cell, cfg, record->ID);
  common->SetEntitySerialId(serialId);
  FarmElfUtil::BindTree(figure, kAnimalTree);
  SetRoleDisplay(cfg->ID, figure);
  figure->GetOrAdd<Animal>()->Init(record->NextFeedTime(), record->CardID, record->ID);
  // Only a figure without one of its own: on the figure's bare root a box is a square about its
  // feet, which took the taps on the ground and the plots around the animal.
  if (!figure->GetInChildren<engine::Collider>(Include::Inactive))
    figure->Add<engine::BoxCollider>();
  return serialId;
}

// A spot with room on both sides; the probes move on from each other, as the animals spread.
Vec3i FarmElfAIController::FreeAnimalCell(Vec3i cellPos) const {
  const Handle<World> world = World::Current();
  // Without a world there is nothing to probe, so the configured cell is used as it is.
  if (!world) return cellPos;
  const Vec3i start = cellPos;
  for (int i = 0; i < kAnimalProbes; ++i) {
    for (int j = 0; j < kAnimalProbes; ++j) {
      // The steps add up instead of restarting from the start cell. From (5, 5) the first round
      // visits (5, 5), (5, 6), (5, 8), (5, 11) and so on to (5, 50); the second goes on with (6,
      // 50), (7, 51), (8, 53).
      cellPos.x += i;
      cellPos.y += j;
      if (!HasRoomForAnimal(*world, cellPos)) continue;
      // A roomy cell in column 0 is not accepted. The break ends this round, and the next one
      // moves x on by its own larger step.
      if (cellPos.x != 0) return {cellPos.x, cellPos.y, 0};
      break;
    }
  }
  // Where the probes find no room, the animal once stood at x = 0, off the island, where the player
  // could neither see nor feed it: it stands on the roomy cell nearest its start instead.
  return NearestRoomForAnimal(*world, start).value_or(start);
}

void FarmElfAIController::AddCharacter(int characterId) {
  // The event carries a character id, so the record is looked up first to get the card. An id
  // without a record throws instead of being skipped.
  const Ref<BaseCharacterData> record =
      Injected<ICharacterDataModule>()->GetCharacterData(characterId);
  if (!record) throw std::runtime_error(Format("Character '{0}' is null .", characterId));
  const Ref<CharacterStatic_Data> row = CharacterStatic_Data::Get(record->CardID);
  // A time-limited character sold in another instance is only left out here; deleting one that is
  // over happens in Init.
  if (record->EndTime() > 0 && row && ParseOrZero(row->InstanceSales) != CurrentInstanceId())
    return;
  SubWorld4FarmElf& subWorld = SubWorld4FarmElf::Instance();
  if (row && row->Type == kFedAnimal) {
    InitNpcOne(record, subWorld);
  } else if (row && row->Type == kFarmDog) {
    InitDog(row, subWorld);
  } else {
    InitPlayerOne(record, subWorld);
  }
  RedManager::Instance().Refresh(kElvesRedPath);
}

// Takes a card id and looks only among the player characters, so animals are not removed this way.
// The registry entry goes last, because serialId points to the value held there and is still read
// by HideEntity.
void FarmElfAIController::DisposeHeroById(int cid) {
  const int* serialId = _modelDic.Find(cid);
  if (!serialId) return;
  if (const Handle<FarmElfAI_Common> common = CommonOf(*serialId)) common->Dispose();
  Injected<IEntityService>()->HideEntity(*serialId);
  _modelDic.erase(cid);
}

void FarmElfAIController::Dispose() {
  // Turns the drawing back on while _modelDic can still lead to the figures. The entries in
  // _hideInfos stay, so a role that is still meant to be hidden is hidden again when its figure is
  // next made.
  for (const auto& [instanceId, cid] : _hideInfos) SetRoleRenderer(cid, true);
  for (OrderedMap<int, int>* registry : {&_modelDic, &_npcModelDic}) {
    // Two passes: CommonOf reaches the component through the entity, so all components of a
    // registry are disposed before its first entity is hidden.
    for (const auto& [key, serialId] : *registry) {
      if (const Handle<FarmElfAI_Common> common = CommonOf(serialId)) common->Dispose();
    }
    for (const auto& [key, serialId] : *registry) {
      if (FigureOf(serialId)) Injected<IEntityService>()->HideEntity(serialId);
    }
  }
  _npcModelDic.clear();
  _modelDic.clear();
  if (_dogSerialId != 0 && FigureOf(_dogSerialId))
    Injected<IEntityService>()->HideEntity(_dogSerialId);
  _dogSerialId = 0;
  for (const int serialId : _townsfolk) {
    if (FigureOf(serialId)) Injected<IEntityService>()->HideEntity(serialId);
  }
  _townsfolk.clear();
}

Handle<FarmElfAI_Common> FarmElfAIController::GetHeroByCid(int cid) const {
  const int* serialId = _modelDic.Find(cid);
  return serialId ? CommonOf(*serialId) : Handle<FarmElfAI_Common>();
}

Handle<FarmElfAI_Common> FarmElfAIController::GetAnimalNpcByCid(int cid) const {
  // The registry is keyed by character id, so finding a card means a search through the figures.
  // Where several animals share the card, the first match is returned.
  for (const auto& [sid, serialId] : _npcModelDic) {
    const Handle<FarmElfAI_Common> common = CommonOf(serialId);
    if (common && common->Config() && common->Config()->ID == cid) return common;
  }
  return {};
}

Handle<FarmElf_AI> FarmElfAIController::GetAi(int entitySerialId) const {
  const Handle<Node> figure = FigureOf(entitySerialId);
  return figure ? figure->GetOrAdd<FarmElf_AI>() : Handle<FarmElf_AI>();
}

// Picks the first of the row's three choices that is on the island and idle. If all those present
// are busy it gives the first of them, and 0 if none is present. With Choice1 absent, Choice2 busy
// and Choice3 idle the answer is Choice3; were Choice3 busy too, it would be Choice2.
int FarmElfAIController::GetWorkCardID(int ai) const {
  try {
    const Ref<CharacterStatic_AI> row = CharacterStatic_AI::Get(ai);
    if (!row) return 0;
    int firstPresent = 0;
    for (const int choice : {row->Choice1, row->Choice2, row->Choice3}) {
      const Handle<FarmElfAI_Common> common = GetHeroByCid(choice);
      if (!common) continue;
      if (!common->FarmAi()->IsBusy()) return choice;
      if (firstPresent == 0) firstPresent = choice;
    }
    return firstPresent;
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return 0;
  }
}

Handle<FarmElfAI_Common> FarmElfAIController::CheckAIModel(int ai) const {
  return GetHeroByCid(GetWorkCardID(ai));
}

// Switches off whole nodes, unlike SetRoleRenderer, which stops only the drawing. Animals, the dog
// and the townsfolk are not in _modelDic and stay as they are.
void FarmElfAIController::HideAllAi() {
  for (const auto& [cid, serialId] : _modelDic) {
    if (const Handle<Node> figure = FigureOf(serialId)) figure->SetActive(false);
  }
}

void FarmElfAIController::ShowAllAi() {
  for (const auto& [cid, serialId] : _modelDic) {
    const Handle<Node> figure = FigureOf(serialId);
    if (!figure) continue;
    figure->SetActive(true);
    ShowStoryElf(cid, figure);
  }
}

// The two leads stand where their story elves stood.
void FarmElfAIController::ShowStoryElf(int cid, Handle<Node> figure) {
  // Index 0 means the card is not one of the two leads, and its figure stays where it was.
  const int index = cid == kStoryElfOne ? 1 : cid == kStoryElfTwo ? 2 : 0;
  if (index == 0) return;
  const Handle<FarmElfAI_Common> storyElf = WorkFlowFarmElfController::Get(index);
  if (!storyElf) return;
  figure->SetPosition(storyElf->GetNode()->Position());
  figure->SetLocalAngles(storyElf->GetNode()->LocalAngles());
}

void FarmElfAIController::ShowAllAiWithComeFromIsland(Vec3 onePos, Vec3 twoPos) {
  for (const auto& [cid, serialId] : _modelDic) {
    const Handle<Node> figure = FigureOf(serialId);
    if (!figure) continue;
    figure->SetActive(true);
    if (cid == kStoryElfOne) figure->SetPosition(onePos);
    if (cid == kStoryElfTwo) figure->SetPosition(twoPos);
  }
}

// The pair is an instance id and a card id. Hiding a role of another instance only records it, and
// the drawing stops when CreateRole makes the figure there. Repeating a request changes nothing.
void FarmElfAIController::SetRoleDisplay(std::pair<int, int> info, bool enable) {
  const auto held = std::ranges::find(_hideInfos, info);
  if (!enable) {
    if (held != _hideInfos.end()) return;
    _hideInfos.push_back(info);
    if (info.first == CurrentInstanceId()) SetRoleRenderer(info.second, false);
    return;
  }
  if (held == _hideInfos.end()) return;
  _hideInfos.erase(held);
  SetRoleRenderer(info.second, true);
}

bool FarmElfAIController::IsRoleHidden(int cid) const {
  return std::ranges::find(_hideInfos, std::pair(CurrentInstanceId(), cid)) != _hideInfos.end();
}

void FarmElfAIController::SetRoleDisplay(int roleId, bool enable) {
  if (!enable) return;
  // The card keeps its entry in _modelDic, so InitPlayerOne passes it over until DisposeHeroById,
  // Dispose or Init clears the entry.
  if (const int* serialId = _modelDic.Find(roleId))
    Injected<IEntityService>()->HideEntity(*serialId);
}

// Applies a recorded hiding to a figure still being made. It takes the node itself because the
// serial id enters the registry only after creation returns, so SetRoleRenderer could not find it
// yet.
void FarmElfAIController::SetRoleDisplay(int cid, const Handle<Node>& figure) {
  if (std::ranges::find(_hideInfos, std::pair(CurrentInstanceId(), cid)) == _hideInfos.end())
    return;
  for (const Handle<engine::Renderer>& renderer :
       figure->GetAllInChildren<engine::Renderer>(Include::Inactive))
    renderer->SetEnabled(false);
}

// Invisible characters keep walking and working; only their drawing stops.
void FarmElfAIController::SetRoleRenderer(int cid, bool enable) {
  // Looks only in _modelDic, so a card without a player figure on the island is ignored.
  const int* serialId = _modelDic.Find(cid);
  const Handle<Node> figure = serialId ? FigureOf(*serialId) : Handle<Node>();
  if (!figure) return;
  for (const Handle<engine::Renderer>& renderer :
       figure->GetAllInChildren<engine::Renderer>(Include::Inactive))
    renderer->SetEnabled(enable);
}

void FarmElfAIController::handleEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::AddCharacter:
      AddCharacter(event.Data<int>());
      break;
    case LocalMessageType::RemoveCharacter:
      // This event's number is used as a card id, whereas AddCharacter's is a character id.
      DisposeHeroById(event.Data<int>());
      RedManager::Instance().Refresh(kElvesRedPath);
      break;
    case LocalMessageType::ClearAllWork:
      for (const auto& [cid, serialId] : _modelDic) {
        const Handle<Node> figure = FigureOf(serialId);
        if (const Handle<FarmElf_AI> ai = figure ? figure->Get<FarmElf_AI>() : nullptr)
          ai->ClearWork();
      }
      break;
    case LocalMessageType::Camera_Move_End:
      moveToNewPositionWhenCameraMove();
      break;
    case LocalMessageType::ElfBorn_To_MainLand:
      ResetElfBornPosition();
      break;
    default:
      break;
  }
}

}  // namespace thornvale
