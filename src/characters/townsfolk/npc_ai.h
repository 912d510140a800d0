#pragma once

#include <vector>

#include "characters/animals/animal_ai.h"
#include "core/prelude.h"
#include "world/on_tap_down.h"

namespace thornvale {

struct Artificial_Artificial;
struct CharacterStatic_Behviour;
struct CharacterStatic_Data;
class SubWorld4FarmElf;

// A townsperson walks one short walk over the roads, cell by cell, and then stands, as an animal
// without a tree does.
class NPC_AI : public AnimalAi {};

// The tappable shell of a townsperson: its row, its sid and the cell it was put on.
class NPCAI_Common : public OnTapDown {
 public:
  void Init(Vec3i originPos, Ref<CharacterStatic_Data> cfg, int sid);
  // Throws on a behaviour id of the row that is no number or names no behaviour.
  void InitConfigBehaviour() const;
  static float RandomIntervial(const Ref<Artificial_Artificial>& bean);
  void OnTapCallBack() {}

  int Sid() const { return _sid; }
  const Ref<CharacterStatic_Data>& Config() const { return _config; }
  Handle<NPC_AI> FarmAi();

  Vec3i originalPos{0, 0, 0};
  SubWorld4FarmElf* subWorld = nullptr;

 private:
  void OnDestroy() override;

  int _sid = 0;
  Ref<CharacterStatic_Data> _config;
  Handle<NPC_AI> _farmAi;
};

// The behaviour row of one piece of a character's behaviour list; a piece that is no number or
// names no row throws.
Ref<CharacterStatic_Behviour> ConfiguredBehaviour(const std::string& piece,
                                                  const CharacterStatic_Data& row);
// The behaviour rows that a character's Behviour column names, in order; throws on an id that is
// no number or names no row.
std::vector<Ref<CharacterStatic_Behviour>> ConfiguredBehaviours(const CharacterStatic_Data& row);

}  // namespace thornvale
