#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "engine/input/sightings.h"
#include "world/on_tap_down.h"

namespace thornvale {

struct Artificial_Artificial;
struct CharacterStatic_Behviour;
struct CharacterStatic_Data;
class FarmElf_AI;
class FarmElfAi_AskForTask;
class FarmElf_Talker;
class FarmElf_followTarget;
class FarmElfAI_Common;
class McAvatar;
class SubWorld4FarmElf;

// A configured behaviour of a character, built from a CharacterStatic_Behviour row.
class IElfBehaviour {
 public:
  virtual ~IElfBehaviour() = default;
  virtual bool Activity() = 0;
  virtual CConst::FarmBehaviourType BehaviourType() const = 0;
  virtual void Initialize(int characterSid, const Ref<CharacterStatic_Behviour>& row,
                          Handle<FarmElfAI_Common> ai) = 0;
  virtual void Dispose() = 0;
};

// The behaviour that a live component is; null once it is gone.
IElfBehaviour* AsElfBehaviour(const Handle<Component>& component);

// A behaviour that takes taps; it raises OnTapCallBack to hand the character back to its tree.
class ITapElfBehaviour {
 public:
  virtual ~ITapElfBehaviour() = default;
  virtual void OnTap() = 0;
  Callback<> OnTapCallBack;
};

class IElfBehaviourFactory {
 public:
  virtual ~IElfBehaviourFactory() = default;
  // The component that carries the new behaviour.
  virtual Handle<Component> Create(Handle<Node> root, const Ref<CharacterStatic_Behviour>& row,
                                   int characterSid, Handle<FarmElfAI_Common> ai) = 0;
};

// Makes the three behaviours of the game, by the row's BehviourType.
class DefaultElfBehaviourFactory : public IElfBehaviourFactory {
 public:
  Handle<Component> Create(Handle<Node> root, const Ref<CharacterStatic_Behviour>& row,
                           int characterSid, Handle<FarmElfAI_Common> ai) override;
};

// What every configured farm character has: its card's row and sid, its tree, its scale by the
// main tasks, its configured behaviours, and what a tap on it does.
class FarmElfAI_Common : public OnTapDown {
 public:
  FarmElfAI_Common();

  void Init(Vec3i originPos, Ref<CharacterStatic_Data> cfg, int sid);
  void Dispose();
  void OnMyMouseDown() override;
  bool LetsTapPass(Vec2 screenPoint) const override;
  void OnTapCallBack();
  // Shows the ask of a task that wants the elf's goods, when one runs; nothing otherwise.
  void ShowAskOverItsFood();
  void handleEvent(const EventObject& event) override;
  // Says the text for that many seconds in a bubble that guides read.
  void SpeakContent(const std::string& content, float showTimes);
  bool HasTalk() const { return static_cast<bool>(_autoFarmElfTalker); }

  // The next act of the character's Artificial_Artificial rows of type 1 or 4, by weight; none
  // without rows.
  Ref<Artificial_Artificial> GetWillArtificial() const;
  // A wait in seconds between the two bounds of the row's Interval.
  static float RandomIntervial(const Ref<Artificial_Artificial>& row);

  const Ref<CharacterStatic_Data>& Config() const { return _config; }
  const std::map<CConst::FarmBehaviourType, Handle<Component>>& ElfBehaviour() const {
    return _elfBehaviours;
  }
  bool IsBusy();
  // Idle, and the player is not dealing with it: it says nothing and its food view is closed.
  bool IsAtLeisure();
  int Sid() const { return _sid; }
  Handle<FarmElf_AI> FarmAi();
  void SetEntitySerialId(int id) { mSelfEntitySerialID = id; }
  int EntitySerialId() const { return mSelfEntitySerialID; }

  Vec3i originalPos{0, 0, 0};
  SubWorld4FarmElf* subWorld = nullptr;
  Handle<McAvatar> Ava;
  int mSelfEntitySerialID = 0;

 private:
  void HandTheTapTo(FarmElf_AI& ai, ITapElfBehaviour& tap);
  FarmElfAi_AskForTask* RunningAsk();
  void ShowAskAtWork();
  void OnDestroy() override;
  void Update() override;
  void BuildBehaviours();
  void InitTalker();
  void SetUpTalker(const Handle<FarmElf_Talker>& talker);
  void ReadTaskScales();
  void ApplyTaskScales();
  void WatchAnAnimalsWalk();

  std::map<CConst::FarmBehaviourType, Handle<Component>> _elfBehaviours;
  std::unique_ptr<IElfBehaviourFactory> _elfBehaviourFactory;
  Handle<FarmElf_Talker> _autoFarmElfTalker;
  Handle<FarmElf_followTarget> _followTargetComponent;
  int _sid = 0;
  Handle<FarmElf_AI> _farmAi;
  Ref<CharacterStatic_Data> _config;
  std::vector<std::pair<int, float>> taskScaleDic;
  bool isChangeScale = false;
  bool _tappable = true;
  engine::Sightings _animalSeen;
};

}  // namespace thornvale
