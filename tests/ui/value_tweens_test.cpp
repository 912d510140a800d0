/*
 * Runs the tween components through a table of cases and then through one test of its own. A row
 * gives markup, an action, a waiting time and a figure to read, and a single loop spawns the node
 * in the popup layer, applies the action, waits, compares the figure and destroys the node before
 * the next row. The last test stands apart because it needs a material held outside the node as
 * well as on it.
 */
#include "ui/tween/value_tweens.h"

#include <functional>

#include "engine/anim/tween.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/widgets/canvas.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"

namespace thornvale::tweens {
namespace {

// A node with its tween, what is done to it, how long is waited after, and the figure read then.
struct TweenCase {
  // Printed when the row fails, as the rows share one expectation. Some rows read on from the one
  // above, so their order matters to the reader but not to the loop.
  const char* what;
  const char* xml;
  std::function<void(Handle<Node>)> act;
  float seconds;
  // Gives a float whatever is asked; the rows that look for a component turn its presence into 1
  // or 0.
  std::function<float(Handle<Node>)> read;
  // Met within 5 percent, though never closer than 0.05: 100 allows 95 to 105, and 0 allows 0.05
  // to either side.
  float expected;
};

// The tween sits on the outer node but names the child as its target, so the two have places of
// their own. Rows about movement read the child, and rows about copying values read the outer
// node.
constexpr char kMover[] = R"(<Node size="10 10"><Node name="Mover" size="10 10"/>
  <With.TweenUGUIPosition target="Mover" to="100 0 0" duration="0.5" tweenGroup="3"
                          trigger="_selected"/></Node>)";
// Without a target the node itself is moved. At 1.5 s the first run has reached 100 and the second
// is halfway back, which gives 50; the same move without a play style rests at 100.
constexpr char kPingPong[] = R"(<Node size="10 10">
  <With.UGUITweenPosition toPos="100 0 0" duration="1" playStyle="PingPong"/></Node>)";

// Folds the angle into -180 to 180, so that a full turn of 360 reads as 0. Exactly 180 stays 180,
// because a tie goes to the even quotient.
float Turn(Handle<Node> node) { return std::remainder(node->LocalAngles().z, 360.0f); }
float MoverX(Handle<Node> node) { return node->Find("Mover")->AnchoredPosition().x; }

// Puts the turn at its middle without letting time pass. By plain numbers that is (350 + 10) / 2 =
// 180; the short way runs from 350 over 360 to 370, whose middle reads as 0.
void HalfwayRound(Handle<Node> node) { node->Get<TweenRotation>()->Sample(0.5f, false); }
// Destroys the tween alone and leaves its node, which is still needed to look for the group
// afterwards.
void DestroyTheFade(Handle<Node> node) { node->Get<TweenAlphaAll>()->Destroy(); }
// The empty callback is still an argument that counts: the row that leaves it out finds the child
// at 0 after the same wait.
void PlayBackwards(Handle<Node> node) { node->Get<TweenUGUIPosition>()->Play(false, {}); }

const TweenCase kCases[] = {
    {"a turn from 350 to 10 degrees goes the long way round",
     R"(<Node><With.TweenRotation from="0 0 350" to="0 0 10" trigger="_selected"/></Node>)",
     HalfwayRound, 0, Turn, 180},
    {"and the short way round when asked to",
     R"(<Node><With.TweenRotation from="0 0 350" to="0 0 10" trigger="_selected"
                                  quaternionLerp="true"/></Node>)",
     HalfwayRound, 0, Turn, 0},
    {"a fade of the whole tree takes away the group that it added",
     R"(<Node><With.TweenAlphaAll trigger="_selected"/></Node>)", DestroyTheFade, 0.1f,
     [](Handle<Node> node) { return node->Get<CanvasGroup>() ? 1.0f : 0.0f; }, 0},
    {"but keeps one that was there before it",
     R"(<Node with="CanvasGroup"><With.TweenAlphaAll trigger="_selected"/></Node>)", DestroyTheFade,
     0.1f, [](Handle<Node> node) { return node->Get<CanvasGroup>() ? 1.0f : 0.0f; }, 1},
    {"a move of the interface played backwards still goes from its start to its end", kMover,
     PlayBackwards, 1, MoverX, 100},
    {"its engine tween carries the tween group", kMover, PlayBackwards, 0,
     [](Handle<Node> node) {
       // Read without a wait, while the half-second move is still under way. The 3 is the
       // tweenGroup of the markup.
       return static_cast<float>(node->Get<TweenUGUIPosition>()->tween->Id());
     },
     3},
    {"played without a callback, only its clock runs", kMover,
     [](Handle<Node> node) { node->Get<TweenUGUIPosition>()->Play(false); }, 1, MoverX, 0},
    {"its start is copied from its own node's place", kMover,
     [](Handle<Node> node) {
       // The outer node is moved, not the target. The target still lies at 0, so reading 5 shows
       // which of the two was copied.
       node->SetLocalPosition({5, 6, 0});
       node->Get<TweenUGUIPosition>()->SetStartToCurrentValue();
     },
     0, [](Handle<Node> node) { return node->Get<TweenUGUIPosition>()->from.x; }, 5},
    {"and its end is copied to it", kMover,
     [](Handle<Node> node) { node->Get<TweenUGUIPosition>()->SetCurrentValueToEnd(); }, 0,
     [](Handle<Node> node) { return node->LocalPosition().x; }, 100},
    {"a ping-pong move of its own node is played twice", kPingPong,
     [](Handle<Node> node) { node->Get<UGUITweenPosition>()->OnTween(); }, 1.5f,
     [](Handle<Node> node) { return node->LocalPosition().x; }, 50},
    {"a single move is played once",
     R"(<Node size="10 10"><With.UGUITweenPosition toPos="100 0 0" duration="1"/></Node>)",
     [](Handle<Node> node) { node->Get<UGUITweenPosition>()->OnTween(); }, 1.5f,
     [](Handle<Node> node) { return node->LocalPosition().x; }, 100},
    {"the field of view of the node's camera widens", "<Node/>",
     [](Handle<Node> node) {
       // Has to be set before Begin, which is told only the end: from 20 to 80 in one second is 50
       // at half time.
       node->Add<Camera>()->fieldOfView = 20;
       TweenFOV::Begin(node, 1, 80);
     },
     0.5f, [](Handle<Node> node) { return node->Get<Camera>()->fieldOfView; }, 50},
    {"a renderer that is no sprite fades through a material of its own", "<Node/>",
     [](Handle<Node> node) {
       // The alpha is read back through the renderer, because the material found there need not be
       // the one given here.
       node->Add<LineRenderer>()->material = MakeRef<Material>();
       TweenAlpha::Begin(node, 0, 0.25f);
     },
     0, [](Handle<Node> node) { return node->Get<LineRenderer>()->material->look.tint.a; }, 0.25f},
};

class ValueTweens : public UiTest {};

TEST_F(ValueTweens, EachMovesItsOwnValue) {
  const Handle<Node> layer = UIManager::Instance()->GetLayerNode(ViewLayer::Popup);
  for (const TweenCase& one : kCases) {
    const Handle<Node> node = SpawnXml(one.xml, layer);
    // The node lives in the running tree before anything is done to it.
    Frames();
    one.act(node);
    Wait(one.seconds);
    // A frame's worth of slack.
    EXPECT_NEAR(one.read(node), one.expected, 0.05f * std::max(1.0f, std::abs(one.expected)))
        << one.what;
    node->Destroy();
  }
}

// The material of the line is shared with a sprite, which keeps its colour.
TEST_F(ValueTweens, AFadedRendererLeavesItsSharedMaterialAlone) {
  const Ref<Material> shared = MakeRef<Material>();
  const Handle<Node> node = Node::Create();
  node->Add<LineRenderer>()->material = shared;
  // With a duration of 0 the colour is there at once, so no frame has to pass before the checks.
  // The reference kept above still shows the old tint, while the renderer's material shows the new
  // one.
  TweenColor::Begin(node, 0, kBlack);
  EXPECT_EQ(shared->look.tint, kWhite);
  EXPECT_EQ(node->Get<LineRenderer>()->material->look.tint, kBlack);
}

}  // namespace
}  // namespace thornvale::tweens
