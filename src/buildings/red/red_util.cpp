/*
 * Spawns pooled prefabs as badges, arrows and bubbles, and shows or hides them by a count. Corner
 * marks hang under the given node and are found again by a shared name. Bubbles go to the panel
 * layer, where the caller has to keep the handle and release it.
 */
#include "buildings/red/red_util.h"

#include "buildings/red/red_manager.h"
#include "core/log.h"
#include "engine/widgets/text.h"
#include "ui/common/tips/ui_bubble.h"
#include "ui/ui_pool.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"

namespace thornvale::RedUtil {
namespace {

constexpr int kLargestShownCount = 99;

Handle<Node> InstantiateRedNote(const Handle<Node>& parent, const std::string& panelPrefabName) {
  const std::string path = std::string(CPath::uiPrefabPath) + "_Common/" + panelPrefabName;
  const Handle<Node> note = UIPool::Spawn(path, path, parent);
  note->ResetTransform();
  note->SetActive(true);
  note->name = redNodeName;
  return note;
}

Handle<Node> CornerMark(const Handle<Node>& tran, const char* path, Vec2 offset, float scale) {
  // Badge and arrow share this name, so a node carries one mark: the first call decides prefab,
  // offset and scale, and later calls get it back with those unchanged.
  if (const Handle<Node> mark = tran->Find(redNodeName)) return mark;
  const Handle<Node> mark = InstantiateRedNote(tran, path);
  // Anchored, so that it stays in the corner of a parent that a layout sizes later.
  mark->SetAnchors({1, 1}, {1, 1});
  mark->SetAnchoredPosition(offset);
  mark->SetLocalScale({scale, scale, 1});
  return mark;
}

Handle<Node> ShowBadge(const Handle<Node>& tran, bool shown, const std::string& text, Vec2 offset,
                       float scale) {
  const Handle<Node> badge = CornerMark(tran, CPath::RedNormalPrefabPath, offset, scale);
  badge->SetActive(shown);
  badge->Find<Text>("bg/num")->SetText(text);
  return badge;
}

Handle<Node> ShownByCount(const Handle<Node>& mark, int count) {
  mark->SetActive(count > 0);
  return mark;
}

}  // namespace

Handle<Node> SetRedNum(Handle<Node> tran, int num, float xoff, float yoff, float scale,
                       bool hideNum1) {
  // 99 stays 99 and 100 becomes 99+. With hideNum1 a count of 1 shows a badge without a number; 0
  // or less hides the badge.
  std::string text = num > kLargestShownCount ? "99+" : std::to_string(num);
  if (num == 1 && hideNum1) text.clear();
  // Stays an empty handle if ShowBadge does not finish.
  Handle<Node> badge;
  Log::Guard([&] { badge = ShowBadge(tran, num > 0, text, {xoff, yoff}, scale); });
  return badge;
}

Handle<Node> SetRedNum(Handle<Node> tran, bool active, float xoff, float yoff, float scale) {
  return ShowBadge(tran, active, "", {xoff, yoff}, scale);
}

Handle<Node> SetRedNum(Handle<Node> tran, const RedNode& nd) {
  return SetRedNum(tran, nd.pointNum);
}

Handle<Node> SetArrowRedTip(Handle<Node> tran, int num, float xoff, float yoff, float scale) {
  const Handle<Node> arrow = CornerMark(tran, CPath::RedArrowPrefabPath, {xoff, yoff}, scale);
  arrow->GetOrAdd<UIBubble>();
  return ShownByCount(arrow, num);
}

void SetRedNumber(Handle<Node> tran, int number) {
  if (!tran) throw NullReference("transform.");
  ActivityChild(tran, number);
}

Handle<Node> BubbleTemplate::operator()(Handle<Node> tran) const {
  // A mark already under tran is returned whatever the template. A new bubble is not placed under
  // tran, so the next call will not find it there and spawns another.
  if (const Handle<Node> own = tran ? tran->Find(redNodeName) : nullptr) return own;
  const Handle<Node> bubble =
      InstantiateRedNote(UIManager::Instance()->GetLayerNode(ViewLayer::Panel), path);
  bubble->GetOrAdd<UIBubble>();
  return bubble;
}

// A count of 0 still spawns the bubble, hidden, so that one needs releasing too.
Handle<Node> SetRedTip(Handle<Node> tran, const RedNode& nd) {
  return ShownByCount(BubbleTemplate{CPath::RedTipPrefabPath}(tran), nd.pointNum);
}

Handle<Node> SetRedSpot(Handle<Node> tran, const RedNode& nd) {
  return ShownByCount(BubbleTemplate{CPath::RedSpotPrefabPath}(tran), nd.pointNum);
}

void ReleaseRedNote(Handle<Node> go) { UIPool::UnSpawn(go); }

}  // namespace thornvale::RedUtil
