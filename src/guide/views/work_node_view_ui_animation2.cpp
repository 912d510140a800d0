/*
 * Shows a guide gesture through an animator's state or a tweened hand. PlayUiAnimation opens or
 * reuses the one view, sets its template and only then plays the name, because the player is
 * looked up under the view. A drag name goes to the gesture component with the animator off, other
 * names to the animator. The gesture records where its hand rests before first moving it and puts
 * it back when disabled.
 */
#include "guide/views/work_node_view_ui_animation2.h"

#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/widgets/image.h"
#include "services/resources/resources_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr float kFadeIn = 0.5f;
constexpr float kTilt = 0.2f;
constexpr float kToFirstPoint = 0.8f;
constexpr float kToLastPoint = 1;
constexpr Vec3 kTilted(0, 0, 20);

bool IsDragGesture(const std::string& name) {
  return name.find(WorkNodeView_UIAnimation2::kDragGesture) != std::string::npos;
}

}  // namespace

void GuideInDaoXiaoShou::OnEnable() { _sequence = nullptr; }

// The hand is pooled and shared by every gesture: once a drag has moved it, a later press of the
// same template would otherwise be shown where the drag left off.
void GuideInDaoXiaoShou::OnDisable() {
  // The tween has to end before the hand is put back, or it could move the hand again.
  if (const Ref<Sequence> sequence = std::exchange(_sequence, nullptr)) sequence->Kill();
  StopRoutines();
  ReturnToRest();
}

void GuideInDaoXiaoShou::ReturnToRest() {
  // Taking the record out makes a second call do nothing and lets the next gesture record its rest
  // afresh.
  const std::optional<RestingPlace> rest = std::exchange(_rest, std::nullopt);
  if (!rest || !hand) return;
  const Handle<Node> node = hand->GetNode();
  node->SetLocalPosition(rest->position);
  node->SetLocalAngles(rest->angles);
  hand->color.a = rest->alpha;
}

void GuideInDaoXiaoShou::SetIcon(const std::string& iconName) {
  if (icon) icon->sprite = LoadAsset<Sprite>(iconName);
}

// The hand's picture hangs from its fingertip.
void GuideInDaoXiaoShou::PressOn(const Handle<Node>& target) {
  if (!hand || !target) return;
  // The hand's current position is read as the fingertip, so the hand must still be at rest. With
  // the tip at (100, 50) and the target's middle at (300, 80), the whole gesture shifts by (200,
  // 30); reusing the tip's z keeps its depth.
  const Vec3 fingertip = hand->GetNode()->Position();
  const Vec3 middle(target->WorldRect().center(), fingertip.z);
  GetNode()->SetPosition(GetNode()->Position() + middle - fingertip);
}

void GuideInDaoXiaoShou::Play() { PlayFrom(startPoint, true); }
void GuideInDaoXiaoShou::Play2() { PlayFrom(point1, false); }

// One pass takes 0.5 + 0.2 + 0.8 + 1 = 2.5 seconds from the start point, or 1.7 from the first
// point, which skips the move to it. Without a hand, a starting node or a last point nothing
// plays; without a first point, Play goes straight to the last.
void GuideInDaoXiaoShou::PlayFrom(Handle<Node> from, bool throughFirstPoint) {
  if (!hand || !from || !point3) return;
  if (const Handle<Animator> animator = Get<Animator>()) animator->SetEnabled(false);
  if (_sequence) _sequence->Kill();
  const Handle<Node> node = hand->GetNode();
  // Recorded only once: a replay in mid-drag would otherwise save the moved, tilted hand as its
  // rest.
  if (!_rest) _rest = RestingPlace{node->LocalPosition(), node->LocalAngles(), hand->color.a};
  hand->color.a = 0;
  node->SetLocalPosition(from->LocalPosition());
  node->SetLocalAngles(Vec3(0));
  _sequence = TweenSequence(GetNode());
  _sequence->Append(TweenFade(hand, 1, kFadeIn))->Append(TweenRotate(node, kTilted, kTilt));
  if (throughFirstPoint && point1) {
    _sequence->Append(TweenLocalMove(node, point1->LocalPosition(), kToFirstPoint));
  }
  _sequence->Append(TweenLocalMove(node, point3->LocalPosition(), kToLastPoint));
  _sequence->SetLoops(-1);
}

void GuideInDaoXiaoShou::PlayAnimation(const std::string& animationName) {
  const Handle<Node> first = GetNode()->ChildCount() > 0 ? GetNode()->Child(0) : nullptr;
  const Handle<GuideInDaoXiaoShou> gesture = first ? first->Get<GuideInDaoXiaoShou>() : nullptr;
  const Handle<Animator> animator = Get<Animator>();
  // A drag name without a gesture on the first child falls through to the animator.
  if (IsDragGesture(animationName) && gesture) {
    if (animator) animator->SetEnabled(false);
    gesture->Play();
  } else if (animator) {
    animator->SetEnabled(true);
    animator->Play(animationName);
  }
}

void WorkNodeView_UIAnimation2::PlayUiAnimation(const std::string& childPath,
                                                const std::string& animationName) {
  const Ref<IUIService> ui = Game::UI();
  const Ref<BaseUIView> open = ui->IsOpened(kKey) ? ui->GetVmByName(kKey) : OpenView(kKey);
  const auto view = RefCast<WorkNodeView_UIAnimation2>(open);
  if (!view || (view->childPath == childPath && view->animationName == animationName)) return;
  view->SetChild(childPath);
  view->PlayAnimation(animationName);
}

void WorkNodeView_UIAnimation2::CloseUiAnimation() { Game::UI()->CloseView(kKey); }

Handle<Node> WorkNodeView_UIAnimation2::SetChild(const std::string& path) {
  if (child) ReleaseItem(child);
  childPath = path;
  child = AddItem(path, transform);
  child->SetLocalPosition(Vec3(0));
  child->SetLocalAngles(Vec3(0));
  child->SetLocalScale(1);
  // Anchors at the parent's corners with zero offsets stretch the template over the whole view.
  child->SetAnchors({0, 0}, {1, 1});
  child->SetOffsets({0, 0}, {0, 0});
  return child;
}

void WorkNodeView_UIAnimation2::PlayAnimation(const std::string& name) {
  animationName = name;
  const Handle<Node> first = transform->ChildCount() > 0 ? transform->Child(0) : nullptr;
  if (IsDragGesture(name)) {
    const Handle<GuideInDaoXiaoShou> gesture = first ? first->Get<GuideInDaoXiaoShou>() : nullptr;
    if (!gesture) return;
    if (const Handle<Animator> animator = GetAnimator()) animator->SetEnabled(false);
    gesture->Play();
    return;
  }
  if (const Handle<Animator> animator = GetAnimator()) {
    animator->SetEnabled(true);
    animator->Play(name);
  }
}

// Looks on the template's root, then on that root's first child and no deeper; null when neither
// has one.
Handle<Animator> WorkNodeView_UIAnimation2::GetAnimator() const {
  if (!transform || transform->ChildCount() == 0) return nullptr;
  const Handle<Node> first = transform->Child(0);
  if (const Handle<Animator> animator = first->Get<Animator>()) return animator;
  return first->ChildCount() > 0 ? first->Child(0)->Get<Animator>() : nullptr;
}

// Having nothing to play counts as finished, so a wait for the end isn't held up by a missing
// animator.
bool WorkNodeView_UIAnimation2::IsAnimationFinish() const {
  const Handle<Animator> animator = GetAnimator();
  return !transform || !animator || animator->NormalizedTime() >= 1;
}

void WorkNodeView_UIAnimation2::onClose() {
  BaseToast::onClose();
  if (child) ReleaseItem(std::exchange(child, nullptr));
  // Left in place, these names would make PlayUiAnimation take a reopened view for one already
  // showing them.
  animationName.clear();
  childPath.clear();
}

}  // namespace thornvale
