/*
 * Reads and writes the values that the tweens animate, in two ways. Some types get a factor from
 * UITweener on each step and write it to the node's own components. Others place a node at its
 * start and hand the motion to an engine tween, which then carries its own delay and easing.
 */
#include "ui/tween/value_tweens.h"

#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "services/sound/audio_player.h"

namespace thornvale::tweens {
namespace {

constexpr float kAudibleVolume = 0.01f;

// Null when the node draws nothing. A renderer of another kind is tinted through a material of its
// own, so that the others that share its material keep their colour.
Color* ColorOf(const Component& tween) {
  if (const auto sprite = tween.Get<SpriteRenderer>()) return &sprite->color;
  if (const auto graphic = tween.Get<Graphic>()) return &graphic->color;
  if (const auto text = tween.Get<WorldText>()) return &text->color;
  if (const auto renderer = tween.Get<Renderer>(); renderer && !renderer->PaintsItsTree()) {
    return &renderer->OwnMaterial()->look.tint;
  }
  return nullptr;
}

// Works on each axis in degrees. From 350 to 10 the difference of -340 becomes 20, so the turn
// ends at 370 instead of going almost all the way back. An exact half turn goes backwards: 180
// becomes -180.
Vec3 TurnShortWay(Vec3 from, Vec3 to, float factor) {
  return Lerp(from, from + glm::mod(to - from + 180.0f, 360.0f) - 180.0f, factor);
}

// The group doubles as the engine tween's id, and easing comes from the curve alone, not from
// method. An exception is logged and the caller goes on.
void SetTweenData(const UITweener& settings, const Ref<Tween>& tween) {
  try {
    tween->SetDelay(settings.delay)
        ->SetEase(settings.animationCurve)
        ->SetId(settings.tweenGroup)
        ->SetUnscaled(settings.ignoreTimeScale);
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

Ref<Tween> Move(Handle<Node> node, Vec3 from, Vec3 to, bool inWorld, float seconds) {
  // A node with a rect moves by its anchored position whatever inWorld says, and z is dropped.
  if (node->HasRect()) {
    node->SetAnchoredPosition(Vec2(from));
    return TweenAnchoredMove(node, Vec2(to), seconds);
  }
  if (inWorld) {
    node->SetPosition(from);
    return TweenMove(node, to, seconds);
  }
  node->SetLocalPosition(from);
  return TweenLocalMove(node, to, seconds);
}

}  // namespace

float TweenAlpha::value() const {
  const Color* color = ColorOf(*this);
  return color ? color->a : 1;
}

void TweenAlpha::SetValue(float alpha) {
  if (Color* color = ColorOf(*this)) color->a = alpha;
}

Color TweenColor::value() const {
  const Color* color = ColorOf(*this);
  return color ? *color : kBlack;
}

void TweenColor::SetValue(Color color) {
  if (Color* own = ColorOf(*this)) *own = color;
}

void TweenAlphaAll::Awake() {
  // The group has to be there before UITweener::Awake, which can replay an opening tween and
  // sample it at once. Only a group added here is destroyed again in OnDestroy.
  if (!Get<CanvasGroup>()) _addedGroup = GetNode()->Add<CanvasGroup>();
  UITweener::Awake();
}

void TweenAlphaAll::OnDestroy() {
  if (_addedGroup) _addedGroup->Destroy();
}

float TweenAlphaAll::value() const {
  const auto group = Get<CanvasGroup>();
  return group ? group->alpha : 0;
}

void TweenAlphaAll::SetValue(float alpha) {
  if (const auto group = Get<CanvasGroup>()) group->alpha = alpha;
}

Handle<TweenPosition> TweenPosition::Begin(Handle<Node> node, float duration, Vec3 position,
                                           std::optional<bool> inWorld) {
  const auto tween = UITweener::Begin<TweenPosition>(node, duration);
  tween->worldSpace = inWorld.value_or(tween->worldSpace);
  tween->Aim(position);
  return tween;
}

Vec3 TweenPosition::value() const {
  if (mUseAnchoredPosition) return Vec3(GetNode()->AnchoredPosition(), 0);
  return worldSpace ? GetNode()->Position() : GetNode()->LocalPosition();
}

void TweenPosition::SetValue(Vec3 position) {
  if (mUseAnchoredPosition) return GetNode()->SetAnchoredPosition(Vec2(position));
  if (worldSpace) return GetNode()->SetPosition(position);
  GetNode()->SetLocalPosition(position);
}

void TweenRotation::OnUpdate(float factor, bool) {
  // With quaternionLerp off the angles are taken as written, so 0 to 720 makes two full turns.
  // With it on, the same pair does not turn at all.
  SetValue(quaternionLerp ? TurnShortWay(from, to, factor) : Lerp(from, to, factor));
}

// The camera is used unchecked here and below, so the node must have one.
float TweenFOV::value() const { return Get<Camera>()->fieldOfView; }
void TweenFOV::SetValue(float degrees) { Get<Camera>()->fieldOfView = degrees; }

float TweenOrthoSize::value() const { return Get<Camera>()->orthographicSize; }
void TweenOrthoSize::SetValue(float size) { Get<Camera>()->orthographicSize = size; }

float TweenVolume::value() const {
  const auto source = Get<AudioSource>();
  return source ? source->volume : 0;
}

void TweenVolume::SetValue(float volume) {
  const auto source = Get<AudioSource>();
  if (!source) {
    Log::Error("TweenVolume needs an AudioSource to work with");
    return SetEnabled(false);
  }
  source->volume = volume;
  // At 0.01 or below the source is switched off, not just quiet.
  source->SetEnabled(volume > kAudibleVolume);
}

Handle<TweenTransform> TweenTransform::Begin(Handle<Node> node, float duration, Handle<Node> to) {
  return Begin(node, duration, {}, to);
}

Handle<TweenTransform> TweenTransform::Begin(Handle<Node> node, float duration, Handle<Node> from,
                                             Handle<Node> to) {
  const auto tween = UITweener::Begin<TweenTransform>(node, duration);
  tween->from = from;
  tween->to = to;
  // Without a duration the end pose is taken at once, after from and to are set, since OnUpdate
  // does nothing without to.
  if (duration <= 0) {
    tween->Sample(1, true);
    tween->SetEnabled(false);
  }
  return tween;
}

void TweenTransform::OnUpdate(float factor, bool isFinished) {
  if (!to) return;
  const Handle<Node> node = GetNode();
  // Kept from the first update, because the node moves from then on. The poses of from and to are
  // read anew on each step, so moving nodes are followed.
  if (!_ownPose) _ownPose.emplace(*node);
  const Pose start = from ? Pose(*from) : *_ownPose;
  const Pose end(*to);
  node->SetPosition(Lerp(start.position, end.position, factor));
  node->SetLocalScale(Lerp(start.scale, end.scale, factor));
  node->SetAngles(TurnShortWay(start.angles, end.angles, factor));
  if (parentWhenFinished && isFinished) node->SetParent(to);
}

void TweenAudio::Play(bool forward) {
  UITweener::Play(forward);
  // Sounds on every call, and does not wait for the delay.
  AudioUtil::PlaySound(audioName);
}

void TargetTween::OnEnable() {
  // The two-argument Play also reaches an override of the one-argument form, since UITweener
  // forwards to it.
  if (triggerType == TweentriggerType::_onOpen) Play(true, {});
}

void TweenUGUIAlphaAll::Play(bool) {
  if (!target) return;
  for (const Handle<Graphic>& graphic : target->GetAllInChildren<Graphic>()) {
    graphic->SetAlpha(from);
    // Each graphic gets its own fade; the member ends up with the last.
    tween = TweenFade(graphic, to, duration);
    SetTweenData(*this, tween);
  }
}

void TweenUGUIPosition::Play(bool, Callback<> callback) {
  if (!target) return;
  // Ends earlier tweens of the target first, so that two do not pull it at the same time.
  KillTweens(target);
  tween = Move(target, from, to, worldSpace, duration)->OnComplete(callback);
  SetTweenData(*this, tween);
}

Vec3 TweenUGUIPosition::value() const {
  return worldSpace ? GetNode()->Position() : GetNode()->LocalPosition();
}

void TweenUGUIPosition::SetValue(Vec3 position) {
  if (worldSpace) return GetNode()->SetPosition(position);
  GetNode()->SetLocalPosition(position);
}

void UGUITweenPosition::Awake() {
  if (const auto button = Get<Button>(); button && triggerType == TweentriggerType::_onClick) {
    button->onClick.Add({this, &UGUITweenPosition::OnTween});
  }
}

void UGUITweenPosition::OnEnable() {
  if (triggerType == TweentriggerType::_onOpen) OnTween();
}

void UGUITweenPosition::OnTween() {
  // The node jumps to its start before the delay runs. PingPong gives two loops; the other styles,
  // Loop included, give one.
  GetNode()->SetLocalPosition(fromPos);
  TweenLocalMove(GetNode(), toPos, duration)
      ->SetDelay(delay)
      ->SetLoops(style == TweenStyle::PingPong ? 2 : 1)
      ->SetEase(curve);
}

}  // namespace thornvale::tweens
