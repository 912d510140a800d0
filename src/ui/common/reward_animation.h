#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

namespace thornvale {

// One reward of a popup, as its reveal sees it. Any part may be missing.
struct RewardItemViewData {
  Handle<Node> effectobj;      // The sparkle.
  Handle<Node> iconobj;        // Pops in.
  Handle<Node> endShowObj;     // Shows and pops in with the icon.
  Handle<Node> itemTransform;  // The whole cell.
  Handle<Node> endShowObj2;    // Shows a little later.
};

struct RewardAnimationData {
  Handle<Skeleton> tileSpine;  // The title's animation.
  Handle<Node> tileImage;      // The still title.
  std::vector<RewardItemViewData> viewList;
  Handle<Node> buttonobj;
};

namespace UIUtil {

// Reveals the title, the rewards one by one, and last the button; a reveal under way is dropped.
// `updateSnaptPos` is given each cell as it appears, to scroll it into view.
void PlayRewardAnimation(RewardAnimationData data,
                         Callback<void(Handle<Node>)> updateSnaptPos = {});
// Jumps to the end of the reveal.
void StopAllAnimations(const RewardAnimationData& data);

}  // namespace UIUtil
}  // namespace thornvale
