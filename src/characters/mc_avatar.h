#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Animator;
struct Clip;
class Particles;
class Renderer;
class Tween;
}  // namespace engine

namespace thornvale {

class BossBattlePlayerController;

// What a fighter is in battle, by its row's IsBoss.
enum class RealRoleType { Elf = 0, Monster = 1, Boss = 2 };

// The state that an animator plays: how far through it is, and whether it is fading in.
struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  bool inTransition = false;
};

// The body of a character on the map: its clips, bind points, looks and facings. A figure is
// flat, so it faces eight ways by picture and mirror: the pictures `facingSprites` + "_front",
// "_side" and "_back" on its node `Figure`, a sprite renderer on the map or an image in a view,
// which is mirrored. A figure without facing pictures is only mirrored.
class McAvatar : public Component {
 public:
  static constexpr const char* kShadow = "touying";
  static constexpr const char* kFadeProperty = "_ChangeAmount";
  static constexpr const char* kTintProperty = "_SpecularColor";
  static constexpr Color kHitTint{144 / 255.f, 14 / 255.f, 16 / 255.f, 1};

  void Fields(auto& visit) { visit("facingSprites", facingSprites); }
  std::string facingSprites;

  // Cross-fades to the state; a state under way is taken at once first.
  void playAnimationOfAnimator(const std::string& animationName, bool changeImmediately);
  // As playAnimationOfAnimator, and calls `callback` once that state has played through.
  void playAnimationOneTimeWithCallBack(const std::string& animationName, Callback<> callback);
  // Now and then, past its cool-down, replaces the idle with the stunt.
  void PlaySpecialIdle(std::string& animationName);
  Handle<engine::Animator> getAnimator();
  // The clip of that name that the model had when it woke; none, with a log line, without it.
  Ref<engine::Clip> GetAnimClipByClipName(const std::string& clipName) const;
  // None without an animator.
  std::optional<AnimatorStateInfo> GetAnimatorStateInfo();
  std::string CurrentState();
  // The length of the state's clip; 0 without one.
  float ClipLength(const std::string& state);
  // The name of the first clip whose name holds `part`, and its length.
  std::optional<std::pair<std::string, float>> FindClip(const std::vector<std::string>& parts);
  void stopAnimationOfAnimator(float speed);
  void continueAnimationOfAnimator();

  Handle<Node> getAttachPointObject(const std::string& name) const;
  Vec3 getAttachPointPosition(const std::string& name) const;
  void attachObject(const std::string& name, Handle<Node> object);

  void SetColor(bool isRed);
  void FadeOut(float seconds) { FadeEffect(seconds, 1, false); }
  void FadeIn(float seconds) { FadeEffect(seconds, 0, true); }
  // Toward 1 hidden or 0 shown.
  void FadeEffect(float seconds, float target, bool killTweens);
  void DisplayImediate(bool show);
  // 0 shown, 1 faded away.
  float ChangeAmount() const { return _changeAmount; }
  void ShowAndHideShadow(bool value);
  void PlayParticle();
  // The model's emitters, found once.
  const std::vector<Handle<engine::Particles>>& getParticleSystems();
  // Shows the picture of the facing nearest to those angles about the upright axis.
  void ShowFacing(Vec3 angles);
  // Turns to those angles the shortest way in so many seconds, showing each facing on the way.
  // Already facing them, it does nothing.
  void TurnTo(Vec3 angles, float seconds);
  // The angles it faces now, each from 0 up to 360.
  Vec3 Facing() const { return _facing; }
  void InitTransformInfo();
  void RecoverState();
  // Takes the model down: its bind points first, then the model with this avatar.
  void Destroy();
  // The placement that InitTransformInfo took: world position, local angles and scale.
  Vec3 InitPos() const { return initPos; }
  Vec3 InitRotation() const { return initRotation; }
  Vec3 InitScale() const { return initScale; }

  // The battle controller of this figure: the one given, else the fighter on the same node.
  Handle<BossBattlePlayerController> playercontroller() const;
  void playercontroller(Handle<BossBattlePlayerController> controller) {
    _playercontroller = std::move(controller);
  }
  // The fighter's side in battle; none for a figure without a battle controller.
  std::optional<RealRoleType> roleType() const;
  // Whether the figure fights in battle and has fallen.
  bool IsDeadFighter() const;

  Vec3i CellPosition{0, 0, 0};
  // The battle camp, written by the battle's fighters.
  std::string campType = "SAMECAMP";

 private:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  std::vector<Handle<engine::Renderer>> getSkinMeshRenderer();
  void SetChangeAmount(float value);
  void KillFades();
  Task<> CountDownIdle();

  std::map<std::string, Handle<Node>> bandpos;
  std::map<std::string, Ref<engine::Clip>> clipDic;
  std::vector<Handle<engine::Particles>> _particles;
  Handle<engine::Animator> animator;
  Vec3 initPos{0, 0, 0};
  Vec3 initScale{1, 1, 1};
  Vec3 initRotation{0, 0, 0};
  float curAnimatorStateSpeed = 0;
  int idleRandom = 0;
  int specialIdleCD = 0;
  int idleCDTime = 0;
  std::string mCurrentAnimationCommon;
  Callback<> mCurrentAnimationEvent;
  float _changeAmount = 0;
  // Every fade under way: one begun without a kill runs on beside those before it, and a kill
  // takes them all, so that none of them left running fades a shown elf out again.
  std::vector<Ref<engine::Tween>> _fades;
  std::unordered_map<Handle<Node>, Color> avatarColorDic;
  std::string _facingShown;
  Vec3 _facing{0, 0, 0};
  Ref<engine::Tween> _turn;
  Handle<BossBattlePlayerController> _playercontroller;
};

// Checks that a model carries the bind points the game expects.
class CheckModleBindingPos : public Component {
 public:
  bool flag = true;

 private:
  void Awake() override;
  void Start() override;
  std::map<std::string, Handle<Node>> bandpos;
};

}  // namespace thornvale
