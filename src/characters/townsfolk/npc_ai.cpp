/*
 * Sets up a townsperson's tappable shell and reads the behaviours its row names. Init ties the
 * shell to its row, its AI and the shared road view, and enters its node in the display manager;
 * OnDestroy takes it out again. The behaviour readers are free functions that turn a list of ids
 * into table rows or throw.
 */
#include "characters/townsfolk/npc_ai.h"

#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_controller.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/CharacterStatic.h"
#include "world/scenery/display_manager.h"

namespace thornvale {

Ref<CharacterStatic_Behviour> ConfiguredBehaviour(const std::string& piece,
                                                  const CharacterStatic_Data& row) {
  // Both errors carry the piece and the row's ID, so the faulty table entry can be found.
  const std::optional<int> id = engine::TryParseInt(piece);
  if (!id) {
    throw std::runtime_error(
        Format("Farm behaviourId error . Behaviour: {0} . ID: {1}", piece, row.ID));
  }
  Ref<CharacterStatic_Behviour> behaviour = CharacterStatic_Behviour::Get(*id);
  if (!behaviour) {
    throw std::runtime_error(
        Format("Farm behaviour is null . Behaviour: {0} . ID: {1}", piece, row.ID));
  }
  return behaviour;
}

std::vector<Ref<CharacterStatic_Behviour>> ConfiguredBehaviours(const CharacterStatic_Data& row) {
  std::vector<Ref<CharacterStatic_Behviour>> rows;
  // Returned before the split, so an empty column means no behaviours rather than an unreadable
  // id. A column of "3|5" gives rows 3 and 5, in that order.
  if (row.Behviour.empty()) return rows;
  for (const std::string& piece : engine::Split(row.Behviour, '|'))
    rows.push_back(ConfiguredBehaviour(piece, row));
  return rows;
}

void NPCAI_Common::Init(Vec3i originPos, Ref<CharacterStatic_Data> cfg, int sid) {
  originalPos = originPos;
  _config = std::move(cfg);
  _sid = sid;
  _farmAi = GetNode()->Get<NPC_AI>();
  subWorld = &FarmElfController::Instance().subWorld();
  DisplayManager::Instance().Add(GetNode());
}

// The rows are thrown away; the call matters for the exception that a bad id raises.
void NPCAI_Common::InitConfigBehaviour() const {
  if (_config) ConfiguredBehaviours(*_config);
}

float NPCAI_Common::RandomIntervial(const Ref<Artificial_Artificial>& bean) {
  return FarmElfAI_Common::RandomIntervial(bean);
}

Handle<NPC_AI> NPCAI_Common::FarmAi() {
  // Looks again when Init found no AI or has not run yet, and keeps what it finds.
  if (!_farmAi) _farmAi = GetNode()->Get<NPC_AI>();
  return _farmAi;
}

void NPCAI_Common::OnDestroy() {
  // Pairs with the Add in Init; without it the manager would keep an entry for a node that is
  // going away.
  DisplayManager::Instance().Remove(GetNode());
  OnTapDown::OnDestroy();
}

}  // namespace thornvale
