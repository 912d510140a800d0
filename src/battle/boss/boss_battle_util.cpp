/*
 * Puts damage and heal numbers over boss battle fighters and remembers which bosses' openings have
 * been seen. A number is spawned from the common pool, laid on one shared canvas layer, reset,
 * given its value and then moved by the chosen effect. The stacking effect relies on a shared list
 * of the numbers shown for each fighter. Apart from that, HasTimeLine reads and SaveChallenged
 * extends one stored list of boss ids, so saving an id changes the next answer.
 */
#include "battle/boss/boss_battle_util.h"

#include <cmath>

#include "battle/boss_cfg.h"
#include "battle/scene/battle_drop_hp_text_script.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/widgets/canvas.h"
#include "services/pools/object_pool_extension.h"
#include "tables/Boss.h"
#include "tables/Character.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr char kNumberFolder[] = "Prefab/UI/BattleUInew/";
constexpr char kChallenged[] = "BossChallengeIds";
constexpr float kNumberScale = 0.75f;
constexpr int kBossSide = 2;

struct Numbers {
  Handle<Node> hpParent;
  // The numbers shown so far over each fighter.
  std::vector<std::pair<Handle<Node>, std::vector<Handle<Node>>>> dropHpDic;
};
constinit RunLocal<Numbers> numbers;

std::vector<int> Challenged() {
  return GameApp::Resolve<IStorageService>()->UserLoad<std::vector<int>>(kChallenged, {});
}

}  // namespace

// Made on first use and shared by the numbers after that; if the layer has been destroyed, its
// handle tests false and a new one is made.
Handle<Node> BossBattleUtil::NumberLayer() {
  if (numbers->hpParent) return numbers->hpParent;
  const Handle<Node> layer = Node::Create("hpParent");
  layer->SetParent(Game::UI()->PendNode(), Keep::Local);
  layer->SetLocalScale(Vec3(1));
  SetLayer(layer, "UI");
  layer->Add<Canvas>()->sortingOrder = 2;
  return numbers->hpParent = layer;
}

Handle<Node> BossBattleUtil::HpAnim(float valueNum, Handle<Node> fighter, Vec3 locPos,
                                    Battle_NumAnimationType numAnimationType,
                                    FlyHpTextEffect flyTextEffect) {
  // The enum value's own name is the template's name, so renaming a value breaks the lookup of its
  // template.
  const Handle<Node> number =
      SpawnGo(ObjectPoolGroup::Common, kNumberFolder + std::string(EnumName(numAnimationType)));
  if (!number) return nullptr;
  number->SetParent(NumberLayer(), Keep::Local);
  number->SetLocalPosition(locPos);
  // A pooled number may come back tilted by its last flight.
  number->SetLocalAngles(Vec3(0));
  number->SetLocalScale(Vec3(1));
  if (const auto script = number->Get<Battle_DropHpTextScript>()) script->SetData(valueNum);
  number->SetLocalScale(Vec3(kNumberScale));
  if (flyTextEffect != FlyHpTextEffect::NONE) HPTextEffect(number, fighter, flyTextEffect);
  return number;
}

void BossBattleUtil::HPTextEffect(const Handle<Node>& number, const Handle<Node>& fighter,
                                  FlyHpTextEffect effect) {
  switch (effect) {
    case FlyHpTextEffect::RandomPosEffect:
      number->SetLocalPosition(number->LocalPosition() +
                               Vec3(Random::Range(RandomPosEffectMinX, RandomPosEffectMaxX),
                                    Random::Range(RandomPosEffectMinY, RandomPosEffectMaxY), 0));
      return;
    case FlyHpTextEffect::BubbleSortEffect: {
      auto& dic = numbers->dropHpDic;
      // Entries of destroyed fighters are dropped first, so the list does not grow from battle to
      // battle.
      std::erase_if(dic, [](const auto& entry) { return !entry.first; });
      auto entry = std::ranges::find_if(dic, [&](const auto& e) { return e.first == fighter; });
      if (entry == dic.end()) entry = dic.insert(dic.end(), {fighter, {}});
      auto& shown = entry->second;
      // Numbers that are gone or hidden leave the stack; the rest move up 50 to make room. With
      // three in quick succession, the first ends 100 above its place and the second 50.
      std::erase_if(shown,
                    [](const Handle<Node>& earlier) { return !earlier || !earlier->ActiveSelf(); });
      for (const auto& earlier : shown)
        earlier->SetLocalPosition(earlier->LocalPosition() + Vec3(0, BubbleSortEffectUp, 0));
      shown.push_back(number);
      return;
    }
    case FlyHpTextEffect::RandomRotateEffect: {
      const float tilt = Random::Range(RandomRotationMinZ, RandomRotationMaxZ);
      number->SetLocalAngles(Vec3(0, 0, tilt));
      // The flight follows the number's own tilted up direction: a tilt of 40 degrees moves it by
      // about (-64, 77) over 0.6 seconds.
      const float radians = glm::radians(tilt);
      TweenLocalMove(number,
                     number->LocalPosition() +
                         Vec3(-std::sin(radians), std::cos(radians), 0) * RandomRotationFlyY,
                     RandomRotationFlyYTime);
      return;
    }
    case FlyHpTextEffect::NONE:
      return;
  }
}

bool BossBattleUtil::IsBoss(int cid) {
  const auto row = Character_PropertyData::Get(cid);
  return row && row->IsBoss == kBossSide;
}

// Fills timeLineId even when the answer is false; it is 0 for an unknown boss.
bool BossBattleUtil::HasTimeLine(int bossId, int& timeLineId) {
  const auto boss = BossCfg::Instance().Get(bossId);
  timeLineId = boss ? boss->TimeLineID : 0;
  const std::vector<int> seen = Challenged();
  return timeLineId != 0 && std::ranges::find(seen, bossId) == seen.end();
}

void BossBattleUtil::SaveChallenged(int bossId) {
  std::vector<int> seen = Challenged();
  seen.push_back(bossId);
  GameApp::Resolve<IStorageService>()->UserSave(kChallenged, seen);
}

}  // namespace thornvale
