// The player's characters: a few heroes to start with, experience that raises their levels, stars
// bought with card pieces, and characters added and removed.
#include "sandbox/heroes.h"

#include "protos/hero.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"

namespace sandbox {
namespace {

using thornvale::Character_LevelUp;
using thornvale::Character_PropertyData;

constexpr int kRemoved = 2;
constexpr int kHeroType = 0;
constexpr int kCharacterAsset = 3;
// Two fighters and two farm workers.
constexpr int kStartingHeroes[] = {23001, 23002, 23101, 23102};

int PropertyId(int cardId, int level) { return cardId * 1000 + level; }

// The level whose row's id is the number of rows.
int TopLevel(Player& player) { return static_cast<int>(player.Rows<Character_LevelUp>().size()); }

void GiveStartingHeroes(Player& player, NewPlayer&) {
  for (const int card : kStartingHeroes) AddCharacter(player, card);
}

void ShowAtLogin(Player& player, Login&) {
  for (const auto& [sid, character] : player.Part<Characters>().bySid)
    player.updates->hero.push_back(character);
}

Ref<protos::Hero> RequireHero(Player& player, int sid) {
  const auto hero = FindCharacter(player, sid);
  Require(player.Row<thornvale::CharacterStatic_Data>(hero->cardId)->Type == kHeroType, kBadRequest,
          "not a hero");
  return hero;
}

// Levels the hero up while its experience covers the level's need, and stops at the top.
void AddExperience(Player& player, protos::Hero& hero, int experience) {
  const int top = TopLevel(player);
  hero.exp += experience;
  while (hero.level < top) {
    const int need = player.Row<Character_LevelUp>(hero.level)->ExpToNextLevel;
    if (need <= 0 || hero.exp < need) break;
    hero.exp -= need;
    hero.level += 1;
    hero.cid = player.Row<Character_PropertyData>(PropertyId(hero.cardId, hero.level))->ID;
  }
  if (hero.level >= top) hero.exp = 0;
}

void AddExp(Player& player, const protos::HeroAddExp_C& request, protos::HeroAddExp_S& reply) {
  for (const auto& entry : request.expObjs) {
    Require(entry->exp > 0, kBadRequest, "no experience");
    const auto hero = RequireHero(player, entry->sid);
    AddExperience(player, *hero, entry->exp);
    ReportCharacter(player, hero);
  }
  reply.successful = true;
}

// Pays the next star's pieces and coins.
void UpgradeStar(Player& player, const protos::HeroUPLevel_C& request,
                 protos::HeroUPLevel_S& reply) {
  Require(request.heroinfo != nullptr, kBadRequest, "no hero");
  const auto hero = RequireHero(player, request.heroinfo->sid);
  if (request.heroinfo->star == hero->star + 1) {
    const auto cost = player.Row<thornvale::Character_StarUp>(hero->cardId * 100 + hero->star);
    player.Row<thornvale::Character_StarUp>(hero->cardId * 100 + hero->star + 1);
    Pay(player, ParseAssets(cost->UpStar_NeedItems));
    hero->star += 1;
  }
  hero->fieldState = request.heroinfo->fieldState;
  ReportCharacter(player, hero);
  reply.heroinfo = hero;
}

void RemoveCharacter(Player& player, int sid) {
  const auto character = FindCharacter(player, sid);
  player.Part<Characters>().bySid.erase(sid);
  auto removal = character->Clone();
  removal->status = kRemoved;
  player.updates->hero.push_back(removal);
}

// The heroes and items given up for a hero are taken; what the hero gains is the server's to say,
// and this one gives nothing beyond taking them.
void Upgrade(Player& player, const protos::HeroUPGrade_C& request, protos::HeroUPGrade_S& reply) {
  const auto hero = RequireHero(player, request.sid);
  for (const int used : request.useHeros) {
    Require(used != request.sid, kBadRequest, "a hero cannot raise itself");
    RemoveCharacter(player, used);
  }
  for (const auto& item : request.useItems) Pay(player, Items(item->cid, item->num));
  reply.stateCode = 0;
  reply.cid = hero->cid;
  reply.sid = hero->sid;
}

void AddHero(Player& player, const protos::HeroAdd_C& request, protos::HeroAdd_S&) {
  player.Row<thornvale::CharacterStatic_Data>(request.cardId);
  AddCharacter(player, request.cardId);
}

void DelHero(Player& player, const protos::HeroDel_C& request, protos::HeroDel_S&) {
  RemoveCharacter(player, request.sid);
}

// A character in a reward, as a store pack of an elf holds one.
void GrantAsReward(Player& player, GrantOther& grant) {
  if (grant.asset.kind != kCharacterAsset) return;
  for (int i = 0; i < grant.asset.num; ++i) AddCharacter(player, grant.asset.cid);
  grant.granted = true;
}

const Feature kHeroes("heroes", [](Registry& registry) {
  registry.On(GiveStartingHeroes);
  registry.On(GrantAsReward);
  registry.On(ShowAtLogin);
  registry.Route(AddExp);
  registry.Route(UpgradeStar);
  registry.Route(Upgrade);
  registry.Route(AddHero);
  registry.Route(DelHero);
});

}  // namespace

Ref<protos::Hero> AddCharacter(Player& player, int cardId, int level) {
  Characters& characters = player.Part<Characters>();
  auto character = MakeRef<protos::Hero>();
  character->sid = ++characters.lastSid;
  character->cid = player.Row<Character_PropertyData>(PropertyId(cardId, level))->ID;
  character->cardId = cardId;
  character->level = level;
  character->num = 1;
  characters.bySid[character->sid] = character;
  ReportCharacter(player, character);
  return character;
}

Ref<protos::Hero> FindCharacter(Player& player, int sid, bool required) {
  const auto& bySid = player.Part<Characters>().bySid;
  const auto found = bySid.find(sid);
  if (found != bySid.end()) return found->second;
  if (required) Refuse(kNotFound, "no character " + std::to_string(sid));
  return nullptr;
}

void ReportCharacter(Player& player, const Ref<protos::Hero>& character) {
  player.updates->hero.push_back(character);
}

}  // namespace sandbox
