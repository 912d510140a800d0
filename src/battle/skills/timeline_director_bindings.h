#pragma once

#include <string>
#include <vector>

#include "battle/boss/boss_battle_util.h"
#include "core/prelude.h"
#include "engine/anim/clip_player.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Timeline;
}  // namespace engine

namespace thornvale {

class BossBattlePlayerController;

// Hands a timeline's fighter streams the battle's own fighters: a stream whose name holds "Avatar"
// takes an own fighter, one that holds "Boss" a boss-side fighter, each in the order the timeline
// names them. A bound stream's cues play the fighter's own clip of the cue's name. The fighters
// stand in the slots of its "SourceGroup" and "BossGroup" until given back.
class PlayableDirectorInfo : public RefCounted {
 public:
  using Bindings = std::vector<std::string>;

  explicit PlayableDirectorInfo(Handle<engine::Timeline> director);

  void SetData(std::vector<Handle<Node>> own, std::vector<Handle<Node>> bosses);
  void ChangeAnimationClip(const Bindings& bindings, const Handle<Node>& fighter);
  // Gives the fighters back to the battle, where they stand.
  void Clear(Handle<Node> battle);

  Handle<engine::Timeline> Director;
  OrderedMap<std::string, Bindings> trackName_PlayableBindingDic;
  OrderedMap<std::string, Bindings> boss_PlayableBindingDic;
  std::vector<Handle<Node>> playercontrollerList;
  std::vector<Handle<Node>> targetControllerList;
  Handle<Node> sourceParent;
  Handle<Node> bossParent;

 private:
  static void PlaceInSlot(const Handle<Node>& fighter, const Handle<Node>& group, int slot);
};

// A boss-battle stunt authored as a timeline: it takes the battle's fighters when it starts, plays,
// and gives them back when its boss has waited its length.
class UnityTimeLineAsset : public Component {
 public:
  double GetTime() const;
  void Clear();

 protected:
  void Start() override;

 private:
  void Update() override;

  Ref<PlayableDirectorInfo> parentDirectorInfo;
  Handle<Node> wheat;
};

// The timeline's signals that take hit points from the bosses, or only show the damage.
class UnityTimeLineSignalReceiver : public Component, public engine::ClipEventHandler {
 public:
  // "style_effect_percent": each boss loses that share of the last blow's damage.
  void BossDropHp(const std::string& text);
  // "style_effect": the last blow's damage shown over each boss.
  void BossHpEffect(const std::string& text);
  // The fighter loses that share of the last blow's damage, and its bar hides.
  void DropHp(const Handle<BossBattlePlayerController>& fighter, Battle_NumAnimationType style,
              FlyHpTextEffect effect, int percent);
  void OnClipEvent(const engine::ClipEvent& event) override;

  Battle_NumAnimationType numType = Battle_NumAnimationType::BattleHpNum_Physic;
  FlyHpTextEffect hpFlyEffect = FlyHpTextEffect::NONE;
};

// Gives the audio of a timeline template the music's volume, or none while the player has muted it.
class TimeLineAudioSourceVolum : public Component {
 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<Handle<engine::AudioSource>> _allAudioSource;
};

}  // namespace thornvale
