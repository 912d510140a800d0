#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
}

// Operations on whole trees of nodes. More of UIUtil is in ui_coordinates.h, text_extensions.h,
// ui/common/asset_icons.h and ui/common/reward_animation.h.
namespace thornvale {

class BaseUIView;

// Shows and plays every particle effect below the node, hidden ones too.
void PlayChildParticle(Handle<Node> node);

namespace UIUtil {

// A name without a "/" is a template in "Prefab/UI/".
std::string TemplatePath(const std::string& assetName);
Handle<Node> InstantiateByPath(const std::string& assetName, Handle<Node> parent = {});

// The children leave at once, to be destroyed or to go back to the pool.
void ClearAllChild(Handle<Node> parent);
void ClearAllChild2Pool(Handle<Node> parent);

// These show the node and play from the start what is on it and on its active descendants.
void PlayDoTween(Handle<Node> node);
void PlayParticleSystem(Handle<Node> node);
// Particles that are on their way live on.
void PauseParticleSystem(Handle<Node> node);

void SetUIDepth(Handle<Node> node, int order);
// With `isRecursion`, also of everything below, hidden or not.
void SetLayer(Handle<Node> node, int layer, bool isRecursion = true);
void SetAllRenderSorting(Handle<Node> node, int order, bool isRecursion = true);
// Of the sprites and skeletons on and below the node.
void SetAlpha(Handle<Node> node, float alpha);
// Opaque unless `isAlpha`.
void SetAlphaImage(Handle<Image> image, bool isAlpha, float alpha);
// Scales the image so that its longer side is that long.
void SetIconScale(Handle<Image> image, float targetValue);

// One of these is pending at a time; another calls it off.
void AutoHidenUI(Handle<Node> node, float seconds);
void AutoCloseUI(const Ref<BaseUIView>& view, float seconds);

// The T of the topmost ancestor that has one.
template <class T>
Handle<T> GetComponentTop(Handle<Node> node) {
  Handle<T> top;
  for (Handle<Node> above = node->Parent(); above; above = above->Parent()) {
    if (const Handle<T> found = above->Get<T>(); found && above->ActiveInTree()) top = found;
  }
  return top;
}
// Lays out at once all that the topmost layout group above the node holds.
void RebuildLayoutForce(Handle<Node> node);

// Hides everything under `root` but the targets, which pop and vanish, and calls back at once. For
// a view that leaves only its rewards on the screen as they fly off.
void HideAllExceptTargets(Handle<Node> root, const std::vector<Handle<Node>>& targets,
                          Callback<> callback = {});
// Undoes the last of those.
void RestoreAllExceptTargets();

}  // namespace UIUtil
}  // namespace thornvale
