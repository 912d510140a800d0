/*
 * Runs two endless spinners: one that covers the screen, spawned on first need and then switched
 * on and off, and one inside templates that first scales and lifts its parent to suit its place.
 * Both start a looping turn when shown and kill it when hidden, so turns do not pile up on a node.
 */
#include "net/net_loading.h"

#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/widgets/text.h"
#include "tables/Ground.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kDefaultRows = 5;

RunLocal<Handle<Node>> spinner;

void Spin(const Handle<Node>& node, Vec3 turn, float seconds) {
  // Relative and incremental, so each loop goes on from where the last ended; linear easing keeps
  // the speed even across the joins.
  TweenRotate(node, turn, seconds)
      ->SetRelative()
      ->SetEase(Ease::Linear)
      ->SetLoops(Tween::kForever, LoopType::Incremental);
}

bool IsNamed(const Handle<Node>& node, std::string_view name) { return node && node->name == name; }

void Fit(const Handle<Node>& node, float scale, float rise) {
  node->SetLocalScale(scale);
  node->SetLocalPosition(node->LocalPosition() + Vec3(0, rise, 0));
}

void FitToBuilding(const Handle<Node>& holder) {
  const auto label = holder->Find<Text>("name");
  // A missing label or unreadable text looks up id 0. Without a tile, five rows count, which gives
  // a scale of 5 * 0.125 = 0.625 and a rise of 1.2.
  const auto tile = Ground_tile::Get(label ? TryParseInt(label->GetText()).value_or(0) : 0);
  const int rows = tile ? tile->Row : kDefaultRows;
  Fit(holder, static_cast<float>(rows) * 0.125f, rows >= 3 ? 1.2f : 0);
}

}  // namespace

void NetLoading::Show() {
  if (!*spinner) {
    *spinner = Spawn("Prefab/UI/_Common/NetLoading",
                     GameApp::Resolve<IUIService>()->GetLayerNode(ViewLayer::Blocker));
  }
  (*spinner)->SetActive(true);
}

void NetLoading::Hide() {
  if (*spinner) (*spinner)->SetActive(false);
}

void NetLoading::OnEnable() {
  Find("Image")->SetActive(true);
  Spin(Find("Image"), {0, 0, -360}, 2);
}

void NetLoading::OnDisable() { KillTweens(Find("Image")); }

void NetLoadingAnim::Start() {
  const Handle<Node> holder = GetNode()->Parent();
  const Handle<Node> above = holder ? holder->Parent() : Handle<Node>();
  if (IsNamed(above, "[Entity Group - [EntityBuilding]]")) {
    FitToBuilding(holder);
  } else if (IsNamed(above, "modelRoot") || IsNamed(above, "iconImage")) {
    Fit(holder, 0.75f, 7);
  }
  // OnEnable does nothing until this is set, so the first showing gets its one turn from here,
  // after the parent has been fitted.
  _started = true;
  Spin(GetNode(), _endValue, 1);
}

// Hiding stops the turn, so each showing after the first starts it again: a spinner would stand
// still through every wait but its first.
void NetLoadingAnim::OnEnable() {
  if (_started) Spin(GetNode(), _endValue, 1);
}

void NetLoadingAnim::OnDisable() { KillTweens(GetNode()); }

}  // namespace thornvale
