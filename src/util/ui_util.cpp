/*
 * Acts on whole trees of nodes: fills and clears them, plays their effects, sets their depth,
 * layer and alpha, and hides or closes them after a delay. Its largest part clears a view down to
 * a few targets and later brings the rest back. HideAllExceptTargets writes each change into the
 * shared `spotlight` record, and RestoreAllExceptTargets replays that record. There is one such
 * record, so a restore has to come before the next hide overwrites it. The delayed hides likewise
 * share one coroutine slot.
 */
#include "util/ui_util.h"

#include <algorithm>

#include "core/constants/c_path.h"
#include "core/coroutine_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "services/resources/resources_manager.h"
#include "ui/base_ui_view.h"
#include "ui/effects/ui_depth.h"
#include "ui/tween/ui_tweener.h"
#include "ui/ui_pool.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

// What the last HideAllExceptTargets changed.
struct Spotlight {
  // Each entry holds the state found just before that switch, in the order of the switches.
  std::vector<std::pair<Handle<Node>, bool>> originalStates;
  std::vector<std::pair<Handle<Graphic>, bool>> originalPaints;
  std::vector<Handle<Node>> targets;

  void Switch(Handle<Node> node, bool active) {
    originalStates.emplace_back(node, node->ActiveSelf());
    node->SetActive(active);
  }

  // A node kept only to hold a target up draws nothing of its own, such as a frame or a slot.
  void Unpaint(Handle<Node> node) {
    for (const Handle<Graphic>& graphic : node->GetAll<Graphic>()) {
      originalPaints.emplace_back(graphic, graphic->Enabled());
      graphic->SetEnabled(false);
    }
  }

  // A node stays when some target lies within it. Below a node that is switched off the walk
  // stops, since its descendants are out of sight already and can keep their own flags. The root
  // stays painted even when it is no target.
  void HideOthers(Handle<Node> node, bool isRoot = false) {
    const bool stays =
        std::ranges::any_of(targets, [&](const auto& target) { return target->IsWithin(node); });
    Switch(node, stays);
    if (!stays) return;
    if (!isRoot && std::ranges::find(targets, node) == targets.end()) Unpaint(node);
    for (const Handle<Node>& child : node->Children()) HideOthers(child);
  }
};

RunLocal<Spotlight> spotlight;

// A null node gives an empty list, so the functions that loop over this do nothing for one.
template <class T>
std::vector<Handle<T>> OnOrBelow(Handle<Node> node, bool isRecursion) {
  if (!node) return {};
  return isRecursion ? node->GetAllInChildren<T>(Include::Inactive) : node->GetAll<T>();
}

Task<> CallAfter(float seconds, Callback<> action) {
  co_await Delay(seconds);
  action();
}

// The earlier wait is destroyed before the new one takes the slot, or the old action could still
// fire and hide or close something too soon.
void ReplacePendingHide(float seconds, Callback<> action) {
  constexpr auto kSlot = CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS;
  CoroutineManager::DestroyCoroutine(kSlot);
  CoroutineManager::CreateCoroutine(kSlot, CallAfter(seconds, std::move(action)));
}

// Grows to 1.3 within 0.1 seconds, returns to 1.0 within 0.2, and hides the node after 0.3 seconds
// in all.
void PopAndVanish(Handle<Node> node) {
  TweenSequence(node)
      ->Append(TweenScale(node, 1.3f, 0.1f))
      ->Append(TweenScale(node, 1.0f, 0.2f))
      ->AppendCallback({node, [node] { node->SetActive(false); }});
}

}  // namespace

void PlayChildParticle(Handle<Node> node) {
  for (const Handle<Particles>& particles : OnOrBelow<Particles>(node, true)) {
    // Activates only the effect's own node. An inactive parent between it and `node` stays as it
    // is.
    particles->GetNode()->SetActive(true);
    particles->Play();
  }
}

namespace UIUtil {

// An empty name comes back empty instead of turning into the bare folder path.
std::string TemplatePath(const std::string& assetName) {
  return assetName.empty() || Contains(assetName, "/") ? assetName
                                                       : CPath::uiPrefabPath + assetName;
}

Handle<Node> InstantiateByPath(const std::string& assetName, Handle<Node> parent) {
  return Instantiate(ResourcesManager::PackOrPreafbLoader(TemplatePath(assetName)), parent);
}

void ClearAllChild(Handle<Node> parent) {
  if (!parent) return;
  for (const Handle<Node>& child : parent->Children()) {
    child->SetActive(false);
    // Once detached, the child no longer counts among the parent's children, whenever its
    // destruction takes effect.
    child->SetParent(nullptr);
    child->Destroy();
  }
}

void ClearAllChild2Pool(Handle<Node> parent) {
  if (!parent) return;
  for (const Handle<Node>& child : parent->Children()) UIPool::UnSpawn(child);
}

void PlayDoTween(Handle<Node> node) {
  // Must come before the search, which passes over inactive nodes and would find nothing under a
  // hidden one.
  node->SetActive(true);
  for (const Handle<UITweener>& tween : node->GetAllInChildren<UITweener>()) {
    tween->SetEnabled(true);
    // Rewinding first makes a tween that stopped halfway start over instead of going on from
    // there.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void PlayParticleSystem(Handle<Node> node) {
  if (!node) return;
  node->SetActive(true);
  for (const Handle<Particles>& particles : node->GetAllInChildren<Particles>()) {
    // Turns emission on again in case PauseParticleSystem has switched it off.
    particles->SetEmitting(true);
    particles->Play();
  }
}

void PauseParticleSystem(Handle<Node> node) {
  for (const auto& particles : node->GetAllInChildren<Particles>()) particles->SetEmitting(false);
}

void SetUIDepth(Handle<Node> node, int order) {
  const Handle<UIDepth> depth = node->GetOrAdd<UIDepth>();
  // The order has to be in place before Init runs, so that Init can work with it.
  depth->order = order;
  depth->Init();
}

void SetLayer(Handle<Node> node, int layer, bool isRecursion) {
  for (const Handle<Node>& part : OnOrBelow<Node>(node, isRecursion)) part->layer = layer;
}

void SetAllRenderSorting(Handle<Node> node, int order, bool isRecursion) {
  for (const auto& renderer : OnOrBelow<Renderer>(node, isRecursion))
    renderer->sortingOrder = order;
}

void SetAlpha(Handle<Node> node, float alpha) {
  for (const Handle<Node>& part : OnOrBelow<Node>(node, true)) {
    if (const Handle<Skeleton> skeleton = part->Get<Skeleton>()) {
      // Replaces the skeleton's whole colour with white at this alpha, so an earlier tint is lost.
      // Plain sprites below keep their colour and change only in alpha.
      skeleton->SetColor(kWhite.WithAlpha(alpha));
    }
    // A skeleton's own sprites are faded through its colour.
    const Handle<SpriteRenderer> sprite = part->Get<SpriteRenderer>();
    if (sprite && !part->GetInParents<Skeleton>()) sprite->color.a = alpha;
  }
}

void SetAlphaImage(Handle<Image> image, bool isAlpha, float alpha) {
  image->color.a = isAlpha ? alpha : 1;
}

// A 200x100 image with a target of 50 gets a scale of 50 / 200 = 0.25. The scale is set outright
// and not multiplied onto the old one. An image without any size is left alone, which also avoids
// a division by zero.
void SetIconScale(Handle<Image> image, float targetValue) {
  const Vec2 size = image->GetNode()->Size();
  if (const float side = std::max(size.x, size.y); side > 0) {
    image->GetNode()->SetLocalScale(targetValue / side);
  }
}

void AutoHidenUI(Handle<Node> node, float seconds) {
  ReplacePendingHide(seconds, {node, [node] { node->SetActive(false); }});
}

void AutoCloseUI(const Ref<BaseUIView>& view, float seconds) {
  ReplacePendingHide(seconds, {view, [view] { view->CloseView(); }});
}

// The search starts at the parent and counts only groups on active nodes. If there is none above,
// nothing is laid out, even when the node has a group of its own.
void RebuildLayoutForce(Handle<Node> node) {
  if (const auto top = GetComponentTop<LayoutGroup>(node)) RebuildLayout(top->GetNode());
}

void HideAllExceptTargets(Handle<Node> root, const std::vector<Handle<Node>>& targets,
                          Callback<> callback) {
  // Without a root the callback is not called either, and the record of the previous hide stays
  // untouched.
  if (!root) return;
  *spotlight = {.targets = targets};
  // Null targets go first, because the steps below use each target without a check.
  std::erase_if(spotlight->targets, [](const Handle<Node>& target) { return !target; });
  for (const Handle<Node>& target : spotlight->targets) {
    // Switches on the target and its whole chain of parents, past `root` up to the top of the
    // scene, since one inactive ancestor would keep the target out of sight.
    for (Handle<Node> node = target; node; node = node->Parent()) spotlight->Switch(node, true);
  }
  spotlight->HideOthers(root, true);
  for (const Handle<Node>& target : spotlight->targets) PopAndVanish(target);
  // Runs while the targets still have their 0.3 seconds of popping ahead of them.
  callback();
}

void RestoreAllExceptTargets() {
  // Taking the lists out of the record leaves them empty, so a second call replays no states. The
  // targets stay listed and would be shown again.
  for (const auto& [graphic, wasEnabled] : std::exchange(spotlight->originalPaints, {})) {
    if (graphic) graphic->SetEnabled(wasEnabled);
  }
  for (const auto& [node, wasActive] : std::exchange(spotlight->originalStates, {})) {
    // A view that has gone back to the pool in the meantime stays hidden there.
    if (!UIPool::IsParked(node)) SelfSetActive(node, wasActive);
  }
  for (const Handle<Node>& target : spotlight->targets) {
    if (!target) continue;
    // The pop has to be stopped before the target is shown, or its last step would hide it again.
    // It may have been caught at any scale up to 1.3, hence the reset to 1 below.
    KillTweens(target);
    target->SetActive(true);
    target->SetLocalScale(1);
  }
}

}  // namespace UIUtil
}  // namespace thornvale
