/*
 * Lends the fighters of a running boss battle to a timeline and hands them back afterwards.
 * UnityTimeLineAsset reads both sides from the controller's boss data, lets PlayableDirectorInfo
 * bind fighters to streams and move them into slots, and starts the timeline last. Clip events
 * then reach UnityTimeLineSignalReceiver, which turns their text into damage or floating numbers
 * based on the last round's boss damage. Until Clear runs, placed fighters stay children of the
 * timeline's slots.
 */
#include "battle/skills/timeline_director_bindings.h"

#include <cmath>

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_battle_boss.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/peo_hp.h"
#include "battle/game_battle.h"
#include "battle/game_battle_controllor.h"
#include "characters/mc_avatar.h"
#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "engine/anim/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "guide/timeline_manager.h"
#include "services/sound/sound_service.h"
#include "ui/view_tools.h"

namespace thornvale {
namespace {

constexpr char kOwnStream[] = "Avatar";
constexpr char kBossStream[] = "Boss";
constexpr char kWheat[] = "Wheat";

bool Holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// Counts through the table in its iteration order, so fighter 0 gets the first entry. Null means
// there are fewer streams than fighters, and SetData then leaves that fighter unbound.
template <class Entries>
const PlayableDirectorInfo::Bindings* Nth(const Entries& table, int index) {
  int at = 0;
  for (const auto& [name, bindings] : table) {
    if (at++ == index) return &bindings;
  }
  return nullptr;
}

// The whole numbers of a signal's text, joined by "_"; none when one is missing or no number.
std::vector<int> Numbers(const std::string& text, size_t count) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, '_')) {
    const auto number = TryParseInt(part);
    // One bad part voids the whole text, so callers get either the full set or an empty list and
    // never act on half a signal.
    if (!number) return {};
    numbers.push_back(*number);
  }
  // Surplus numbers void the text as well: "1_2_3_4" read with a count of 3 gives an empty list.
  return numbers.size() == count ? numbers : std::vector<int>{};
}

// Null unless a controller with both boss data and a battle manager exists. BossDropHp and
// BossHpEffect lean on this: once they hold a battle, they go through INSTANCE()->mBossDataInfo
// without checking it again.
Ref<GameBattle_BattleBoss> RunningBossBattle() {
  const Handle<GameBattleControllor> controller = GameBattleControllor::INSTANCE();
  if (!controller || !controller->mBossDataInfo || !controller->mBattleManager) return nullptr;
  return controller->mBattleManager->Find<GameBattle_BattleBoss>();
}

// Missing fighters are dropped rather than kept as gaps, so those behind them move up: with the
// second of three gone, the third takes index 1 and with it the second stream and slot.
std::vector<Handle<Node>> NodesOf(const std::vector<Handle<BossBattlePlayerController>>& side) {
  std::vector<Handle<Node>> nodes;
  for (const auto& fighter : side) {
    if (fighter) nodes.push_back(fighter->GetNode());
  }
  return nodes;
}

}  // namespace

PlayableDirectorInfo::PlayableDirectorInfo(Handle<engine::Timeline> director)
    : Director(std::move(director)) {
  // Without a timeline the groups stay null and the tables empty. SetData then finds no bindings
  // and no slots, so Director is never dereferenced there.
  if (!Director) return;
  sourceParent = Director->GetNode()->Find("SourceGroup");
  bossParent = Director->GetNode()->Find("BossGroup");
  for (const std::string& stream : Director->Streams()) {
    // The match is case-sensitive and may sit anywhere in the name. The two tests are independent,
    // so a stream called "BossAvatar" would enter both tables. Each stream is its own key and its
    // own single binding.
    if (Holds(stream, kOwnStream)) trackName_PlayableBindingDic[stream].push_back(stream);
    if (Holds(stream, kBossStream)) boss_PlayableBindingDic[stream].push_back(stream);
  }
}

// A fighter stands under the first child of its slot; without that slot it stays where it is.
void PlayableDirectorInfo::PlaceInSlot(const Handle<Node>& fighter, const Handle<Node>& group,
                                       int slot) {
  if (!group || slot >= group->ChildCount()) return;
  const Handle<Node> place = group->Child(slot);
  if (place->ChildCount() == 0) return;
  fighter->SetParent(place->Child(0), Keep::World);
  // Of the fighter's placement just the local position is reset here; rotation and scale are not
  // touched.
  fighter->SetLocalPosition(Vec3(0));
}

// Neither list may hold a null, because the fighters are used unchecked below; NodesOf filters
// them out beforehand. Indices run separately per side, so own fighter 0 and boss 0 each take the
// first stream and first slot of their own kind.
void PlayableDirectorInfo::SetData(std::vector<Handle<Node>> own,
                                   std::vector<Handle<Node>> bosses) {
  playercontrollerList = std::move(own);
  targetControllerList = std::move(bosses);
  for (int i = 0; i < std::ssize(playercontrollerList); ++i) {
    const Handle<Node>& fighter = playercontrollerList[i];
    if (const Bindings* bindings = Nth(trackName_PlayableBindingDic, i))
      ChangeAnimationClip(*bindings, fighter);
    PlaceInSlot(fighter, sourceParent, i);
  }
  for (int i = 0; i < std::ssize(targetControllerList); ++i) {
    const Handle<Node>& fighter = targetControllerList[i];
    PlaceInSlot(fighter, bossParent, i);
    if (const Bindings* bindings = Nth(boss_PlayableBindingDic, i))
      ChangeAnimationClip(*bindings, fighter);
  }
}

// The stream plays on the fighter's own animator, so its cues start the fighter's own clips of
// their names; a name the fighter lacks plays nothing.
void PlayableDirectorInfo::ChangeAnimationClip(const Bindings& bindings,
                                               const Handle<Node>& fighter) {
  const Handle<engine::Animator> animator = fighter->GetInChildren<engine::Animator>();
  if (!animator) return;
  // The stream is bound to the node that carries the animator, which may be a child of the fighter
  // and not its root.
  for (const std::string& stream : bindings) Director->Bind(stream, animator->GetNode());
}

// Fighters that have gone since SetData are skipped. With a null battle nobody is moved, yet the
// tables are still emptied.
void PlayableDirectorInfo::Clear(Handle<Node> battle) {
  for (const auto* side : {&playercontrollerList, &targetControllerList}) {
    for (const Handle<Node>& fighter : *side) {
      if (fighter && battle) fighter->SetParent(battle, Keep::World);
    }
  }
  // The constructor alone fills these tables, so after this the object can no longer bind anyone;
  // a new stunt needs a new PlayableDirectorInfo.
  trackName_PlayableBindingDic.clear();
  boss_PlayableBindingDic.clear();
}

void UnityTimeLineAsset::Start() {
  const Handle<GameBattleControllor> controller = GameBattleControllor::INSTANCE();
  if (!controller || !controller->mBossDataInfo) return;
  const auto own = NodesOf(controller->mBossDataInfo->MygameObjects);
  for (const Handle<Node>& fighter : own) {
    // If several names match, the last one wins.
    if (Holds(fighter->name, kWheat)) wheat = fighter;
  }
  parentDirectorInfo = MakeRef<PlayableDirectorInfo>(Get<engine::Timeline>());
  parentDirectorInfo->SetData(own, NodesOf(controller->mBossDataInfo->OthergameObjects));
  // Playing comes after SetData so that the first cues already find their fighters bound and in
  // place.
  if (parentDirectorInfo->Director) parentDirectorInfo->Director->Play();
}

void UnityTimeLineAsset::Update() {
  // Holds this one fighter at its parent's origin in each frame, whatever moves it; the others get
  // their position once, in PlaceInSlot.
  if (wheat && wheat->LocalPosition() != Vec3(0)) wheat->SetLocalPosition(Vec3(0));
}

// The full length of the timeline, not the point it has reached; 0 when the node has no timeline.
double UnityTimeLineAsset::GetTime() const {
  const Handle<engine::Timeline> director = Get<engine::Timeline>();
  return director ? director->Duration() : 0;
}

void UnityTimeLineAsset::Clear() {
  if (!parentDirectorInfo) return;
  const Handle<GameBattleControllor> controller = GameBattleControllor::INSTANCE();
  parentDirectorInfo->Clear(controller ? controller->GetNode() : Handle<Node>());
}

void UnityTimeLineSignalReceiver::OnClipEvent(const engine::ClipEvent& event) {
  if (event.name == "BossDropHp") BossDropHp(event.argument);
  if (event.name == "BossHpEffect") BossHpEffect(event.argument);
}

// With "1_0_30" the style is 1, the effect 0 and the share 30 percent, so after a blow of 200 each
// boss is hurt for 60.
void UnityTimeLineSignalReceiver::BossDropHp(const std::string& text) {
  const auto battle = RunningBossBattle();
  const std::vector<int> numbers = Numbers(text, 3);
  if (!battle || numbers.empty()) return;
  numType = static_cast<Battle_NumAnimationType>(numbers[0]);
  hpFlyEffect = static_cast<FlyHpTextEffect>(numbers[1]);
  for (const auto& boss : GameBattleControllor::INSTANCE()->mBossDataInfo->OthergameObjects) {
    if (boss) DropHp(boss, numType, hpFlyEffect, numbers[2]);
  }
}

void UnityTimeLineSignalReceiver::DropHp(const Handle<BossBattlePlayerController>& fighter,
                                         Battle_NumAnimationType style, FlyHpTextEffect effect,
                                         int percent) {
  const auto battle = RunningBossBattle();
  if (!battle) return;
  // The cast precedes the division, so fractions survive: 250 at 33 percent is 82.5. The sign is
  // dropped, so -250 gives the same.
  const float damage =
      std::abs(static_cast<float>(battle->GetLastRoundBossDamage()) / 100.f * percent);
  fighter->OnHurt(damage, style, effect);
  // The stunt shows the blow alone, without the fighter's bar over it.
  const auto peohp = fighter ? fighter->GetNode()->Get<PeoHP>() : nullptr;
  if (peohp && peohp->hpbar) peohp->hpbar->SetActive(false);
}

void UnityTimeLineSignalReceiver::BossHpEffect(const std::string& text) {
  const auto battle = RunningBossBattle();
  const std::vector<int> numbers = Numbers(text, 2);
  if (!battle || numbers.empty()) return;
  numType = static_cast<Battle_NumAnimationType>(numbers[0]);
  hpFlyEffect = static_cast<FlyHpTextEffect>(numbers[1]);
  const float damage = std::abs(static_cast<float>(battle->GetLastRoundBossDamage()));
  // The point is worked out once, one unit above the receiver's own node, and passed along for
  // every boss in the loop.
  const Vec3 at = ViewTools::WorldToUI(GetNode()->Position() + Vec3(0, 1, 0));
  for (const auto& boss : GameBattleControllor::INSTANCE()->mBossDataInfo->OthergameObjects) {
    if (boss) BossBattleUtil::HpAnim(damage, boss->GetNode(), at, numType, hpFlyEffect);
  }
}

void TimeLineAudioSourceVolum::Awake() {
  // Collected a single time, so audio sources added under the node later keep their own volume.
  _allAudioSource = GetNode()->GetAllInChildren<engine::AudioSource>();
}

void TimeLineAudioSourceVolum::OnEnable() {
  // Read anew at each enabling; a change of volume or mute while the node is active takes effect
  // at the next one.
  const float volume = TimelineManager::IsMuteBgmSound()
                           ? 0.f
                           : GameApp::Resolve<ISoundService>()->GetVolume(SoundGroup::Bgm);
  for (const auto& source : _allAudioSource) {
    if (source) source->volume = volume;
  }
}

}  // namespace thornvale
