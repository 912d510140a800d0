/*
 * Drives a character model: it plays animator states, finds bind points by name, tints and fades
 * the materials, and turns a flat figure by swapping and mirroring pictures. Awake gathers the
 * bind points and clips, Start reads the idle settings and records the normal colours, and
 * LateUpdate ends a one-time animation and runs its callback. Fades share one amount and turns
 * share one facing, so a new tween starts from where the last one got to. A small second component
 * collects bind points the same way to check a model.
 */
#include "characters/mc_avatar.h"

#include <algorithm>
#include <cmath>

#include "battle/boss/boss_battle_player_controller.h"
#include "config/common_cfg.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/assets/sprite.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "heroes/player_data.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/Character.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr float kCrossFadeSeconds = 0.1f;
constexpr const char* kBindPrefix = "BindPos_";
constexpr const char* kStuntState = "StuntState";
constexpr int kMostRoll = 101;

const std::vector<std::string> kExpectedBindPoints = {"BindPos_name",
                                                      "BindPos_head_blood",
                                                      "BindPos_head_effect",
                                                      "BindPos_chest",
                                                      "BindPos_center",
                                                      "BindPos_r_hand",
                                                      "BindPos_l_hand",
                                                      "BindPos_weapon_r_01",
                                                      "BindPos_weapon_l_01",
                                                      "BindPos_range_attack_01",
                                                      "BindPos_range_attack_02",
                                                      "BindPos_bottom",
                                                      "BindPos_r_face",
                                                      "BindPos_l_hand",
                                                      "BinPos_Big"};

// Depth first in child order; the first of a name wins. False when a name came twice.
bool CollectBindPoints(const Handle<Node>& root, std::map<std::string, Handle<Node>>& found) {
  // Both updates of this flag make their call on the left of &&, so a name found twice does not
  // cut the walk short and the later points are still collected.
  bool unique = true;
  for (int i = 0; i < root->ChildCount(); ++i) {
    const Handle<Node> child = root->Child(i);
    if (child->name.starts_with(kBindPrefix))
      unique = found.emplace(child->name, child).second && unique;
    unique = CollectBindPoints(child, found) && unique;
  }
  return unique;
}

// A missing setting counts as 0, and so does text that does not start with a number, since atoi
// gives 0 for it.
int CommonInt(std::string_view key) {
  const std::string text = CommonCfg::Instance().Get(key);
  return text.empty() ? 0 : std::atoi(text.c_str());
}

}  // namespace

Handle<BossBattlePlayerController> McAvatar::playercontroller() const {
  if (_playercontroller) return _playercontroller;
  return GetNode() ? GetNode()->Get<BossBattlePlayerController>() : nullptr;
}

// The id comes from the player data when there is some, else from the controller's Cid. An id
// without a table row counts as 0, an Elf.
std::optional<RealRoleType> McAvatar::roleType() const {
  const Handle<BossBattlePlayerController> controller = playercontroller();
  if (!controller) return std::nullopt;
  const int id = controller->m_playerData ? controller->m_playerData->m_id : controller->Cid;
  const auto row = Character_PropertyData::Get(id);
  return static_cast<RealRoleType>(row ? row->IsBoss : 0);
}

bool McAvatar::IsDeadFighter() const {
  const Handle<BossBattlePlayerController> controller = playercontroller();
  return controller && controller->IsDead;
}

void McAvatar::Awake() {
  CollectBindPoints(GetNode(), bandpos);
  initPos = GetNode()->Position();
  animator = GetNode()->GetInChildren<engine::Animator>();
  // Without a main camera or an animator the clip table stays empty, and GetAnimClipByClipName
  // then finds nothing. The bind points and the start position are already taken by this point.
  if (!engine::Camera::Main()) return;
  if (!animator) return Log::Debug("animator is null:" + GetNode()->name);
  for (const Ref<engine::Clip>& clip : animator->clips.All()) clipDic[clip->name] = clip;
}

void McAvatar::Start() {
  initRotation = GetNode()->LocalAngles();
  initScale = GetNode()->LocalScale();
  idleRandom = CommonInt("Battle_Idle_Random");
  specialIdleCD = CommonInt("Battle_Idle_CD");
  // Called for its side effect: the first call records the normal colours, which has to happen
  // before SetColor tints anything.
  getSkinMeshRenderer();
}

void McAvatar::LateUpdate() {
  CellPosition = WorldUtil::WorldPos2CellPos(GetNode()->Position());
  if (mCurrentAnimationCommon.empty()) return;
  const std::optional<AnimatorStateInfo> state = GetAnimatorStateInfo();
  // The cross-fade may not have reached the awaited state yet, so a different name means keep
  // waiting, not finished.
  if (!state || state->name != mCurrentAnimationCommon) return;
  // A normalizedTime of 1 is one full pass, so 0.6 waits and 1.0 ends it. A transition out of the
  // state ends it early.
  if (state->normalizedTime < 1 && !state->inTransition) return;
  // The callback is moved out and both fields are cleared before it runs, because it may start
  // another one-time animation. Clearing them afterwards would wipe out that new wait.
  Callback<> done = std::move(mCurrentAnimationEvent);
  mCurrentAnimationCommon.clear();
  mCurrentAnimationEvent = {};
  if (done) done();
}

// Looks again as long as none is found, so an animator added to the model after Awake is still
// picked up.
Handle<engine::Animator> McAvatar::getAnimator() {
  if (!animator) animator = GetNode()->GetInChildren<engine::Animator>();
  return animator;
}

void McAvatar::playAnimationOfAnimator(const std::string& animationName, bool changeImmediately) {
  const Handle<engine::Animator> player = getAnimator();
  if (!player) return;
  if (changeImmediately) {
    player->Play(animationName);
  } else {
    player->CrossFade(animationName, kCrossFadeSeconds);
  }
}

// There is room for one pending callback. A second call before the first state has ended replaces
// both name and callback, and the earlier callback never runs.
void McAvatar::playAnimationOneTimeWithCallBack(const std::string& animationName,
                                                Callback<> callback) {
  mCurrentAnimationCommon = animationName;
  mCurrentAnimationEvent = std::move(callback);
  playAnimationOfAnimator(animationName, false);
}

// Changes the caller's name in place and plays nothing itself; the caller still has to play the
// name it gets back. The name is left as it was during the cool-down or when the roll is over
// idleRandom: with 30, a roll of 45 keeps the normal idle.
void McAvatar::PlaySpecialIdle(std::string& animationName) {
  if (idleCDTime != 0) return;
  if (engine::Random::Range(0, kMostRoll) > idleRandom) return;
  // Set before the routine starts, as the routine counts this same field down. With a cool-down of
  // 3 it waits three times and stops at 0, which opens the next roll.
  idleCDTime = specialIdleCD;
  animationName = kStuntState;
  StartRoutine(CountDownIdle());
}

Task<> McAvatar::CountDownIdle() {
  while (idleCDTime >= 1) {
    co_await Delay(1);
    --idleCDTime;
  }
}

Ref<engine::Clip> McAvatar::GetAnimClipByClipName(const std::string& clipName) const {
  if (const auto found = clipDic.find(clipName); found != clipDic.end()) return found->second;
  Log::Debug("Error:AnimClipDic not contains clipname:" + clipName);
  return nullptr;
}

std::optional<AnimatorStateInfo> McAvatar::GetAnimatorStateInfo() {
  const Handle<engine::Animator> player = getAnimator();
  if (!player) return std::nullopt;
  return AnimatorStateInfo{player->State(), player->NormalizedTime(), player->IsInTransition()};
}

std::string McAvatar::CurrentState() {
  const Handle<engine::Animator> player = getAnimator();
  return player ? player->State() : std::string();
}

float McAvatar::ClipLength(const std::string& state) {
  const Handle<engine::Animator> player = getAnimator();
  return player ? player->ClipLength(state) : 0;
}

std::optional<std::pair<std::string, float>> McAvatar::FindClip(
    const std::vector<std::string>& parts) {
  const Handle<engine::Animator> player = getAnimator();
  if (!player) return std::nullopt;
  // Clips are the outer loop, so clip order decides and not the order of the parts. For clips
  // "a1", "b1" and parts "b", "a" the answer is "a1".
  for (const Ref<engine::Clip>& clip : player->clips.All()) {
    for (const std::string& part : parts) {
      if (clip->name.find(part) != std::string::npos)
        return std::pair<std::string, float>(clip->name, clip->length);
    }
  }
  return std::nullopt;
}

void McAvatar::stopAnimationOfAnimator(float speed) {
  const Handle<engine::Animator> player = getAnimator();
  if (!player) return;
  // 0 means that no speed is saved. Only the first stop saves one, so slowing from 1.5 to 0 and
  // then to 0.2 still goes back to 1.5 on continue.
  if (curAnimatorStateSpeed == 0) curAnimatorStateSpeed = player->speed;
  player->speed = speed;
}

void McAvatar::continueAnimationOfAnimator() {
  const Handle<engine::Animator> player = getAnimator();
  if (!player || curAnimatorStateSpeed == 0) return;
  player->speed = curAnimatorStateSpeed;
  curAnimatorStateSpeed = 0;
}

Handle<Node> McAvatar::getAttachPointObject(const std::string& name) const {
  const auto at = bandpos.find(name);
  return at == bandpos.end() ? Handle<Node>() : at->second;
}

// An unknown point gives the world origin, which looks like a real position. Callers that must
// tell them apart should ask getAttachPointObject first.
Vec3 McAvatar::getAttachPointPosition(const std::string& name) const {
  const Handle<Node> point = getAttachPointObject(name);
  return point ? point->Position() : Vec3(0, 0, 0);
}

void McAvatar::attachObject(const std::string& name, Handle<Node> object) {
  const Handle<Node> point = getAttachPointObject(name);
  if (!point || !object) return;
  object->SetParent(point);
  const Handle<Entity> child = object->Get<Entity>();
  const Handle<Entity> self = GetNode()->Get<Entity>();
  // The node is parented in any case; the entity link is made as well only when both sides carry
  // an entity and this one has a nonzero id.
  if (child && self && self->Id() != 0)
    Injected<IEntityService>()->AttachEntity(child->Id(), self->Id());
}

// Finds the renderers afresh at each call, inactive ones included, and leaves out the shadow so
// that tints and fades do not touch it.
std::vector<Handle<engine::Renderer>> McAvatar::getSkinMeshRenderer() {
  std::vector<Handle<engine::Renderer>> renderers =
      GetNode()->GetAllInChildren<engine::Renderer>(Include::Inactive);
  std::erase_if(renderers, [](const Handle<engine::Renderer>& renderer) {
    return renderer->GetNode()->name == kShadow;
  });
  // Colours are recorded while the table is empty, so later calls made during a red tint do not
  // store red as the normal colour.
  if (avatarColorDic.empty()) {
    for (const Handle<engine::Renderer>& renderer : renderers) {
      const Ref<engine::Material> material = renderer->OwnMaterial();
      avatarColorDic[renderer->GetNode()] = material->HasProperty(kTintProperty)
                                                ? material->GetColor(kTintProperty)
                                                : material->look.tint;
    }
  }
  return renderers;
}

void McAvatar::SetColor(bool isRed) {
  for (const Handle<engine::Renderer>& renderer : getSkinMeshRenderer()) {
    const auto normal = avatarColorDic.find(renderer->GetNode());
    const Color color = isRed || normal == avatarColorDic.end() ? kHitTint : normal->second;
    const Ref<engine::Material> material = renderer->OwnMaterial();
    // The tint is written to the same place it was recorded from: the shader property when the
    // material has it, else the look's own tint.
    if (material->HasProperty(kTintProperty)) {
      material->SetColor(kTintProperty, color);
    } else {
      material->look.tint = color;
    }
  }
}

// Keeps the amount even when no material has the fade property, since the next fade starts from
// it.
void McAvatar::SetChangeAmount(float value) {
  _changeAmount = value;
  for (const Handle<engine::Renderer>& renderer : getSkinMeshRenderer()) {
    const Ref<engine::Material> material = renderer->OwnMaterial();
    if (material->HasProperty(kFadeProperty)) material->SetFloat(kFadeProperty, value);
  }
}

void McAvatar::FadeEffect(float seconds, float target, bool killTweens) {
  if (killTweens) KillFades();
  // Fades that have ended are dropped here, so the list does not grow with each fade begun without
  // a kill.
  std::erase_if(_fades, [](const Ref<engine::Tween>& fade) { return !fade->IsActive(); });
  // Starts from the present amount: a fade in begun at 0.4 runs from 0.4 to 0, without a jump to
  // fully hidden first.
  _fades.push_back(engine::TweenValue(_changeAmount, target, seconds,
                                      {this, [this](float value) { SetChangeAmount(value); }}));
}

void McAvatar::KillFades() {
  for (const Ref<engine::Tween>& fade : _fades) fade->Kill();
  _fades.clear();
}

void McAvatar::DisplayImediate(bool show) {
  // Running fades must go first, or their next step would overwrite the amount set here.
  KillFades();
  SetChangeAmount(show ? 0 : 1);
}

void McAvatar::ShowAndHideShadow(bool value) {
  if (const Handle<Node> shadow = GetNode()->Find(kShadow)) shadow->SetActive(value);
}

void McAvatar::PlayParticle() {
  for (const Handle<engine::Particles>& emitter : getParticleSystems()) {
    // The list is kept between calls, so an emitter destroyed since then is passed over.
    if (emitter) emitter->Play(false);
  }
}

const std::vector<Handle<engine::Particles>>& McAvatar::getParticleSystems() {
  // An empty result is not remembered as final: a model without emitters is searched again at each
  // call.
  if (_particles.empty()) _particles = GetNode()->GetAllInChildren<engine::Particles>();
  return _particles;
}

void McAvatar::ShowFacing(Vec3 angles) {
  // 0 turns away from the viewer and 180 toward them; 90 faces right on the screen.
  const float yaw = std::fmod(std::fmod(angles.y, 360.f) + 360.f, 360.f);
  // Each sector is 45 degrees wide and centred on its angle. 350 / 45 rounds to 8, which wraps to
  // sector 0, the back; -90 becomes 270, sector 6, the side picture unmirrored.
  const int sector = static_cast<int>(std::lround(yaw / 45)) % 8;
  static constexpr const char* kPose[8] = {"_back",  "_back",  "_side", "_front",
                                           "_front", "_front", "_side", "_back"};
  static constexpr bool kMirror[8] = {false, true, true, true, false, false, false, false};
  const std::string pose = facingSprites.empty() ? "" : facingSprites + kPose[sector];
  if (const auto figure = GetNode()->FindDeep<engine::SpriteRenderer>("Figure")) {
    if (pose.empty()) return;
    // The picture is loaded only when the pose changes, as a turn calls this at each step. The
    // mirror is set every time, because two sectors can share one picture.
    if (pose != _facingShown) figure->SetSprite(engine::LoadAsset<engine::Sprite>(pose));
    figure->SetFlipX(kMirror[sector]);
  } else if (const auto picture = GetNode()->FindDeep<engine::Image>("Figure")) {
    if (!pose.empty() && pose != _facingShown)
      picture->sprite = engine::LoadAsset<engine::Sprite>(pose);
    const Handle<Node> node = picture->GetNode();
    const Vec3 scale = node->LocalScale();
    // The absolute value makes the mirror independent of the last call: a width of -2 stays -2
    // while mirrored and does not flip back.
    node->SetLocalScale({std::abs(scale.x) * (kMirror[sector] ? -1 : 1), scale.y, scale.z});
  }
  _facingShown = pose;
}

namespace {

Vec3 PositiveAngles(Vec3 angles) {
  // The second fmod is for negative angles: -30 leaves fmod as -30, becomes 330 after adding 360,
  // and stays 330. For 30 the sum is 390, which comes back to 30.
  for (int axis = 0; axis < 3; ++axis)
    angles[axis] = std::fmod(std::fmod(angles[axis], 360.f) + 360.f, 360.f);
  return angles;
}

}  // namespace

void McAvatar::TurnTo(Vec3 angles, float seconds) {
  const Vec3 goal = PositiveAngles(angles);
  const Vec3 gap = goal - _facing;
  if (glm::dot(gap, gap) < 1e-10f) return;
  Vec3 end = _facing;
  // Brings each gap into the range from -180 up to 180, so the turn takes the short way. From 350
  // to 10 the gap is -340; adding 540 gives 200, less 180 is 20, so the tween ends at 370.
  for (int axis = 0; axis < 3; ++axis) end[axis] += std::fmod(gap[axis] + 540.f, 360.f) - 180.f;
  if (_turn) _turn->Kill();
  _turn = engine::TweenValue(_facing, end, seconds, {this, [this](Vec3 now) {
                                                       // The tween may run past 360 or below 0, so each
                                                       // step is wrapped before it is stored. The gap sum
                                                       // in TurnTo relies on a stored facing within one
                                                       // full circle.
                                                       _facing = PositiveAngles(now);
                                                       ShowFacing(_facing);
                                                     }});
  _turn->SetTarget(Owner(this));
}

// Replaces the placement taken in Awake and Start with the present one. Called before Start, its
// angles and scale are taken again there.
void McAvatar::InitTransformInfo() {
  initPos = GetNode()->Position();
  initRotation = GetNode()->LocalAngles();
  initScale = GetNode()->LocalScale();
}

// Puts back the world position and the local angles; the scale stays as it is.
void McAvatar::RecoverState() {
  GetNode()->SetPosition(initPos);
  GetNode()->SetLocalAngles(initRotation);
}

void McAvatar::Destroy() {
  for (const auto& [name, point] : bandpos) {
    // A point may already be gone with the part of the model it belonged to, so each handle is
    // tested.
    if (point) point->Destroy();
  }
  bandpos.clear();
  _particles.clear();
  avatarColorDic.clear();
  if (const Handle<Node> model = GetNode()) model->Destroy();
}

// A bind point name that occurs twice is enough to make the flag false.
void CheckModleBindingPos::Awake() { flag = CollectBindPoints(GetNode(), bandpos); }

void CheckModleBindingPos::Start() {
  for (const std::string& name : kExpectedBindPoints) {
    if (!bandpos.contains(name)) flag = false;
  }
}

}  // namespace thornvale
