/*
 * Puts the story's elves into the world, shows or hides them together, and hangs short-lived
 * effects on buildings. The shared state is a map from story index to entity serial id: the
 * spawning code fills it, and lookups go from index to serial id to entity to node each time, so
 * an elf whose entity has gone comes back as an empty handle. A lookup with an unknown index runs
 * the default spawn first. Building effects take a separate path, from a local event to
 * PlayBuildingEffect.
 */
#include "guide/work_flow_farm_elf_controller.h"

#include <stdexcept>

#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_controller.h"
#include "characters/farm_elf_util.h"
#include "characters/mc_avatar.h"
#include "config/common_cfg.h"
#include "core/event_system.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "guide/work_flow_building_effect.h"
#include "orders/sorting/depth_orders.h"
#include "services/entities/entity_service_extension.h"
#include "tables/Character.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kElfRoot[] = "[Elf Root]";
constexpr char kDefaultElves[] = "EnterFarmSceneSpawnElf";
constexpr float kDefaultElfScale = 0.35f;

Handle<Node> ElfNode(int serialId) {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId);
  return entity ? entity->GetNode() : Handle<Node>();
}

void ShowElves(bool show) {
  for (const auto& [index, serialId] : WorkFlowFarmElfController::DictElf()) {
    if (const Handle<Node> elf = ElfNode(serialId)) elf->SetActive(show);
  }
}

}  // namespace

std::map<int, int>& WorkFlowFarmElfController::DictElf() {
  static constinit RunLocal<std::map<int, int>> elves;
  return *elves;
}

void WorkFlowFarmElfController::ShowLeadAni() { ShowElves(true); }
void WorkFlowFarmElfController::HideLeadAni() { ShowElves(false); }

Handle<FarmElfAI_Common> WorkFlowFarmElfController::Get(int index) {
  // A missing index sets off the spawn, while an index that is held but whose node has gone does
  // not; it ends below in an empty handle. The index may still be absent afterwards, if the
  // setting does not list it, hence the second lookup.
  if (!DictElf().contains(index)) FarmElfController::Instance().CreateFarmRole();
  const auto elf = DictElf().find(index);
  if (elf == DictElf().end()) return {};
  const Handle<Node> node = ElfNode(elf->second);
  return node ? node->Get<FarmElfAI_Common>() : Handle<FarmElfAI_Common>();
}

void FarmElfController::CreateFarmRole() {
  // The root must be set before the spawn below, because CreateWorkFlowElf calls back into this
  // method while the root is empty and the two would recurse. The spawn itself runs on each call,
  // not just the first.
  if (!_farmElfMap) {
    _farmElfMap = Node::Create(kElfRoot);
    _farmElfMap->KeepAcrossScenes();
  }
  SpawnEnterFarmDefault();
}

// Entries of a story index and a character row, "index_id", joined by "|".
void FarmElfController::SpawnEnterFarmDefault() {
  const std::string setting = CommonCfg::Instance().Get(kDefaultElves);
  if (setting.empty()) return;
  std::map<int, int>& elves = WorkFlowFarmElfController::DictElf();
  for (const std::string& entry : engine::Split(setting, '|')) {
    const std::vector<std::string> fields = engine::Split(entry, '_');
    // An entry needs exactly two integer fields: "3_1200" gives index 3 and row 1200, while "3" or
    // "3_x" throws. Elves from the entries before a bad one are already in the map by then.
    const std::optional<int> index =
        fields.size() == 2 ? engine::TryParseInt(fields[0]) : std::nullopt;
    const std::optional<int> id =
        fields.size() == 2 ? engine::TryParseInt(fields[1]) : std::nullopt;
    if (!index || !id) throw std::runtime_error("spawn enter farm str error.");
    // An index whose elf still has a node is passed over, so repeated calls fill gaps without
    // doubling elves. A stale serial id falls through and is overwritten below.
    if (const auto held = elves.find(*index); held != elves.end() && ElfNode(held->second))
      continue;
    const Ref<Character_PropertyData> row = Character_PropertyData::Get(*id);
    if (!row) throw std::runtime_error(Format("elfData is null id:{0}", *id));
    elves[*index] = CreateWorkFlowElf(*row, Vec3(0), Vec3(0), kDefaultElfScale);
  }
}

int FarmElfController::CreateWorkFlowElf(const Character_PropertyData& propertyData, Vec3 position,
                                         Vec3 rotation, float scale) {
  // Called first from outside, this also brings in the default elves, not just the root.
  if (!_farmElfMap) CreateFarmRole();
  const int serialId = FarmElfUtil::GetRolePrefab(propertyData.modelId);
  const Handle<Node> elf = ElfNode(serialId);
  if (!elf) throw std::runtime_error("the story elf " + propertyData.modelId + " did not show");
  elf->SetPosition(position);
  elf->SetParent(_farmElfMap);
  elf->SetLocalScale(Vec3(scale));
  elf->GetOrAdd<DynamicElfOrder>();
  const Handle<FarmElfAI_Common> common = elf->GetOrAdd<FarmElfAI_Common>();
  common->Init(WorldUtil::WorldPos2CellPos(position), nullptr, 0);
  common->SetEntitySerialId(serialId);
  if (common->Ava) common->Ava->ShowFacing(rotation);
  return serialId;
}

void WorkFlowFarmElfController::PlayBuildingEffect(const WorkFlow_BuildingEffectGenerate& record) {
  const Handle<World> world = World::Current();
  if (!world) return;
  const Vec3i anchor = world->GetBuildingRealPos(record.cellPos);
  // A -1 in x or y counts as no building there, and the effect is dropped without an error.
  if (anchor.x == -1 || anchor.y == -1) return;
  const Handle<Node> building = world->GetBuildingGameObject(anchor);
  if (!building) return;
  const Handle<Node> effect = Spawn(record.path, building);
  if (!effect) return;
  effect->GetOrAdd<DynamicBuildingOrder>();
  effect->SetLocalPosition(record.locPosition);
  // The delay has no owner, so it may outlast the building. The captured handle is tested again in
  // case the effect went before its time.
  DelayedCall(record.duration, {kNoOwner, [effect] {
                                  if (effect) effect->Destroy();
                                }});
}

void WorkFlowBuildingEffects::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::WorkFlow_BuildingEffectGenerate,
            {this, [](const EventObject& event) {
               WorkFlowFarmElfController::PlayBuildingEffect(
                   event.Data<WorkFlow_BuildingEffectGenerate>());
             }});
}

}  // namespace thornvale
