/*
 * Exercises the scene graph through a Runtime stepped by hand: life cycle order, moves and fences,
 * destruction, searches by class, routines and delayed calls, placement and scene loading. Most
 * tests attach small components that count or record what they are told, then compare after a set
 * number of frames. Probes write to one shared log in the order of the calls, and TakeCalls reads
 * and empties it, so an expectation covers only what happened since the last reading. Many tests
 * build on the state left by their earlier lines, so steps cannot be reordered freely.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/component_registry.h"
#include "engine/assets/content.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/runtime.h"
#include "engine/scene/delayed_calls.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RunLocal<std::vector<std::string>> calls;

std::vector<std::string> TakeCalls() { return std::exchange(*calls, {}); }

// Records its life cycle, and runs `action` inside the call named `when`.
struct Probe : Component {
  // The bare name of a call, such as "Update", without the node's name. While it is empty no call
  // matches.
  std::string when;
  Callback<> action;

  void Note(const std::string& call) {
    calls->push_back(GetNode()->name + "." + call);
    // Comes last because the action may destroy this very probe: the call is already in the log,
    // and nothing of the probe is touched afterwards.
    if (call == when) action();
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnApplicationPause(bool) override { Note("Pause"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

struct Counter : Component {
  int fixedSteps = 0;
  int frames = 0;

  void FixedUpdate() override { ++fixedSteps; }
  // Counts on waking, not on starting: begun before a frame, it stands at 0 and reaches 1 when
  // that frame wakes it. It has no end of its own and runs until it is stopped from outside.
  Task<> CountFrames() {
    for (;; ++frames) co_await NextFrame();
  }
};

// Counts the moves it is told of; the plain Component beside it wants none.
struct MoveCounter : Component {
  int moves = 0;

  void OnMoved() override { ++moves; }
};

// For searches by class, base class and interface.
struct Speaker {
  virtual ~Speaker() = default;
  virtual std::string Say() const = 0;
};
// Speaker is no Component, so a search for it has to look at the whole type of the object, not
// only at its line of component classes.
struct Parrot : Component, Speaker {
  std::string Say() const override { return "hello"; }
};
struct LoudParrot : Parrot {};

// Searches for its own class while it is freed, when it is one no more.
struct Fading;
int fadingsFreed = 0;
struct FadingBase : Component {
  ~FadingBase() override;
};
struct Fading : FadingBase {};
// By now the Fading part is already destroyed and the object counts as a FadingBase only, so the
// search for Fading must fail. The body stands below Fading because Get needs the complete class.
FadingBase::~FadingBase() {
  EXPECT_FALSE(Get<Fading>());
  ++fadingsFreed;
}

Handle<Node> Probed(std::string name, Handle<Node> parent = {}) {
  return Node::Create(std::move(name), parent)->Add<Probe>()->GetNode();
}

// A probe holds one action, so a second call for the same node replaces the first.
void On(Handle<Node> node, std::string when, std::function<void()> action) {
  node->Get<Probe>()->when = std::move(when);
  node->Get<Probe>()->action = {kNoOwner, action};
}

// Leaves room for rounding in turns and scales. A position with a z loses it here, so depth has to
// be compared separately.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

class SceneGraphTest : public testing::Test {
 protected:
  Runtime runtime;
};

TEST_F(SceneGraphTest, LifeCycleCallsComeInOrder) {
  const Handle<Node> a = Node::Create("a");
  // Inactive before it gets its probe, so that neither a nor its child b is woken until the
  // activation below.
  a->SetActive(false);
  a->Add<Probe>();
  const Handle<Node> b = Probed("b", a);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  a->SetActive(true);
  // The parent is woken and enabled in full before its child. Start waits for the next frame,
  // where it comes to both before the first Update.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.Enable", "b.Awake", "b.Enable"));
  runtime.Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a.Start", "b.Start", "a.Update", "b.Update", "a.Late", "b.Late"));

  b->Get<Probe>()->SetEnabled(false);
  // b is disabled at this moment and so hears no Pause. Enabled again, it gets Enable but no
  // second Awake or Start, and updates go on in both despite the pause.
  runtime.SetPaused(true);
  b->Get<Probe>()->SetEnabled(true);
  runtime.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("b.Disable", "a.Pause", "b.Enable", "a.Update", "b.Update",
                                       "a.Late", "b.Late"));

  runtime.Shutdown();
  // Goes through the tree once for each kind of call, parents first, so b still exists while a is
  // told of its end.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a.Quit", "b.Quit", "a.Disable", "b.Disable", "a.Destroy", "b.Destroy"));
}

// Those that want no word of moves are left out of the walk once they have said so; the others
// hear every move, whatever comes or goes beside them.
TEST_F(SceneGraphTest, AMoveTellsThoseThatListenOnly) {
  const Handle<Node> walker = Node::Create("walker");
  const Handle<Component> deaf = walker->Add<Component>();
  const Handle<MoveCounter> first = walker->Add<MoveCounter>();
  walker->Add<Component>();
  walker->Position();
  // Reads the place after setting it, so the next step starts from a node whose place has been
  // read and is told as a new move.
  const auto step = [&](float x) {
    walker->SetPosition({x, 0, 0});
    walker->Position();
  };
  step(1);
  step(2);
  EXPECT_EQ(first->moves, 2);

  // Changes the set of components between moves by taking away one that does not listen and adding
  // one that does; the first listener must not miss a step over it.
  deaf->DestroyNow();
  const Handle<MoveCounter> second = walker->Add<MoveCounter>();
  second->SetEnabled(false);
  step(3);
  second->SetEnabled(true);
  step(4);
  // The node's moves come to a child's listeners too, as long as the child reads its place.
  const Handle<MoveCounter> child = Node::Create("child", walker)->Add<MoveCounter>();
  child->GetNode()->Position();
  step(5);
  // The first hears steps 1 to 5. The second is disabled during step 3 and hears 4 and 5. The
  // child exists only for step 5.
  EXPECT_EQ(first->moves, 5);
  EXPECT_EQ(second->moves, 2);
  EXPECT_EQ(child->moves, 1);
}

// A fenced node's steps within its fence tell its listener nothing, though its place and its
// children's always read true; whatever else changes lifts the fence and tells as a move does.
TEST_F(SceneGraphTest, AFenceKeepsStepsWithinItQuiet) {
  const Handle<Node> carrier = Node::Create("carrier");
  carrier->SetPosition({10, 0, 0});
  Handle<Node> walker;
  // The actions capture the walker variable by reference, so they act on the walker of the current
  // round, which is assigned in the loop.
  const std::vector<std::pair<std::string, std::function<void()>>> lifts = {
      {"a step out", [&] { walker->SetLocalPosition({1.5f, 0, 0}); }},
      {"a scale", [&] { walker->SetLocalScale(2); }},
      {"a turn", [&] { walker->SetLocalAngles({0, 0, 10}); }},
      {"the carrier's move", [&] { carrier->SetPosition({12, 0, 0}); }},
      {"a new parent", [&] { walker->SetParent(Handle<Node>(), Keep::Local); }},
      {"a rectangle", [&] { walker->SetSizeDelta({5, 5}); }},
      {"a component that comes", [&] { walker->Add<Component>(); }},
  };
  for (const auto& [what, lift] : lifts) {
    walker = Node::Create("walker", carrier);
    const Handle<MoveCounter> listener = walker->Add<MoveCounter>();
    const Handle<Node> hat = Node::Create("hat", walker);
    hat->SetLocalPosition({0, 1, 0});
    hat->Position();
    walker->Fence({-1, -1}, {1, 1});
    // The fence is in local coordinates and its edge counts as inside, as 1.0 shows. With the
    // carrier at x 10, a step to 0.5 puts the walker at {10.5, 0.5} and the hat at {10.5, 1.5}.
    for (const float x : {0.5f, -0.25f, 1.0f}) {
      walker->SetLocalPosition({x, x, 0});
      // Reads the carrier's place anew, since one of the lifts moves it from 10 to 12 for the
      // rounds that follow.
      EXPECT_EQ(walker->Position(), Vec3(carrier->Position().x + x, x, 0)) << what;
      ExpectNear(Vec2(hat->Position()), {carrier->Position().x + x, x + 1});
    }
    EXPECT_EQ(listener->moves, 0) << what;
    EXPECT_TRUE(walker->IsFenced()) << what;
    // Unread since, the node is stale: a lift must still be told.
    walker->SetLocalPosition({0.75f, 0, 0});
    lift();
    // Exactly one: the quiet steps before must be neither made up for now nor hide this change.
    EXPECT_EQ(listener->moves, 1) << what;
    EXPECT_FALSE(walker->IsFenced()) << what;
    walker->DestroyNow();
  }
}

// Steps on every frame into the counter beside it, as a figure sets its picture's draw order.
struct Stepper : Component {
  Handle<MoveCounter> beside;
  int steps = 0;

  void Update() override {
    ++steps;
    // The handle turns false once the counter is freed, so a stepper left alone still steps but
    // writes nowhere.
    if (beside) ++beside->moves;
  }
};

// The frame's walk looks ahead to what lies beside each component; what lay there and is freed,
// or what comes later, must not change whom it calls or what they write.
TEST_F(SceneGraphTest, StepsGoOnWhileWhatIsBesideThemComesAndGoes) {
  std::vector<Handle<Stepper>> steppers;
  for (int i = 0; i < 20; ++i) {
    const Handle<Node> figure = Node::Create("figure");
    const Handle<MoveCounter> picture = figure->Add<MoveCounter>();
    steppers.push_back(figure->Add<Stepper>());
    steppers.back()->beside = picture;
  }
  runtime.Step();
  // Takes the counters from the even figures after one frame. Two frames later every fourth figure
  // gets a new one, which this time is added after its stepper instead of before it.
  for (size_t i = 0; i < steppers.size(); i += 2) steppers[i]->Get<MoveCounter>()->DestroyNow();
  runtime.StepFrames(2);
  for (size_t i = 0; i < steppers.size(); i += 4) {
    steppers[i]->beside = steppers[i]->GetNode()->Add<MoveCounter>();
  }
  runtime.Step();

  for (size_t i = 0; i < steppers.size(); ++i) {
    EXPECT_EQ(steppers[i]->steps, 4) << i;
    // Figures 0, 4, 8 count only the last frame with their new counter, giving 1. Figures 2, 6, 10
    // have none left, giving 0. Odd ones kept theirs through 1 + 2 + 1 = 4 frames.
    const int moves = i % 4 == 0 ? 1 : i % 2 == 0 ? 0 : 4;
    EXPECT_EQ(steppers[i]->beside ? steppers[i]->beside->moves : 0, moves) << i;
  }
}

TEST_F(SceneGraphTest, DestroyWaitsForTheFrameOrItsDelay) {
  const Handle<Node> parent = Node::Create("parent");
  const Handle<Node> soon = Probed("soon", parent);
  const Handle<Node> later = Probed("later", parent);
  const Handle<Probe> probe = soon->Get<Probe>();
  soon->Destroy();
  later->Destroy(0.25f);
  // Destroy only marks the node, so both children are still there until a frame runs.
  EXPECT_EQ(parent->ChildCount(), 2);

  // After 0.2 the delay of 0.25 is not over; after 0.4 in total it is. A handle to a freed node
  // tests false and throws when it is used, also when it is passed as a parent.
  runtime.Step(0.2f);
  EXPECT_FALSE(probe);
  EXPECT_THROW(soon->SetActive(true), NullReference);
  EXPECT_THROW(Node::Create("orphan", soon), NullReference);
  EXPECT_TRUE(later);
  runtime.Step(0.2f);
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(SceneGraphTest, AHandlerMayDestroyItsOwnTreeInAnyCall) {
  for (const char* call : {"Enable", "Start", "Update", "Late", "Disable", "Destroy"}) {
    SCOPED_TRACE(call);
    const Handle<Node> root = Probed("root");
    const Handle<Node> child = Probed("child", root);
    const Handle<Node> sibling = Probed("sibling", root);
    // Deactivated before the action is set, so that this Disable does not set it off. Enable then
    // fires at the activation, Start, Update and Late in the step, Disable and Destroy when the
    // child is destroyed.
    child->SetActive(false);
    On(child, call, [=] {
      // The call can come again while the tree is being taken down, when the root may already be
      // gone.
      if (root) root->DestroyNow();
    });
    child->SetActive(true);
    runtime.Step();
    // In the rounds for the earlier calls the child has already gone with its root.
    if (child) child->DestroyNow();
    runtime.Step();

    EXPECT_FALSE(root || child || sibling);
    const std::vector<std::string> made = TakeCalls();
    for (const char* farewell : {"root.Destroy", "child.Destroy", "sibling.Destroy"}) {
      // Destruction begun inside another destruction must still say farewell once to each node,
      // neither twice nor not at all.
      EXPECT_EQ(std::ranges::count(made, farewell), 1) << farewell;
    }
  }
}

TEST_F(SceneGraphTest, AChildCanBeRescuedFromATreeBeingDestroyed) {
  const Handle<Node> pool = Node::Create("pool");
  const Handle<Node> view = Probed("view");
  const Handle<Node> item = Probed("item", view);
  // The view hears Destroy while its item still exists, which leaves time to move the item out.
  // Under the pool it must be running again, not just alive.
  On(view, "Destroy", [=] { item->SetParent(pool); });
  view->DestroyNow();
  runtime.Step();
  ASSERT_TRUE(item);
  EXPECT_TRUE(item->Get<Probe>()->IsRunning());
}

// A search remembers the classes that are not what it looks for. That must hide neither one that
// comes later nor one of another class, and must not keep one that left.
TEST_F(SceneGraphTest, ASearchFindsWhatCameAfterItFailedAndNotWhatLeft) {
  const Handle<Node> node = Node::Create("node");
  node->Add<Counter>();
  // These failed searches pass over Counter. The parrot added next is of a derived class, so both
  // searches must now succeed through its bases.
  EXPECT_FALSE(node->Get<Parrot>());
  EXPECT_FALSE(node->Get<Speaker>());

  const Handle<LoudParrot> loud = node->Add<LoudParrot>();
  EXPECT_TRUE(node->Get<Parrot>() == loud);
  EXPECT_EQ(node->Get<Speaker>()->Say(), "hello");
  EXPECT_EQ(node->GetAll<Component>().size(), 2u);
  EXPECT_TRUE(Node::Create("other")->Add<Parrot>()->GetNode()->Get<Speaker>());

  loud->DestroyNow();
  EXPECT_FALSE(node->Get<Parrot>());
  EXPECT_FALSE(node->Get<Speaker>());
  EXPECT_TRUE(node->Get<Counter>());
}

TEST_F(SceneGraphTest, OneBeingFreedTeachesNothingOfItsClass) {
  // The count outlives a test, so it is reset for repeated runs.
  fadingsFreed = 0;
  Node::Create("first")->Add<Fading>()->GetNode()->Destroy();
  runtime.Step();
  // Makes sure that the failing search in the destructor really took place. Were its failure
  // remembered against Fading, the search on the second node would miss a living one.
  ASSERT_EQ(fadingsFreed, 1);
  EXPECT_TRUE(Node::Create("second")->Add<Fading>()->GetNode()->Get<Fading>());
}

TEST_F(SceneGraphTest, AThrowingUpdateIsLoggedAndOthersGoOn) {
  int logged = 0;
  LogListeners().Add({kNoOwner, [&logged] { ++logged; }});
  On(Probed("a"), "Update", [] { throw std::runtime_error("expected"); });
  Probed("b");
  runtime.Step();
  // The listener refers to a local variable and must be gone before the test returns. Clear drops
  // the other listeners too.
  LogListeners().Clear();
  EXPECT_EQ(logged, 1);
  EXPECT_THAT(TakeCalls(), testing::Contains("b.Update"));
}

TEST_F(SceneGraphTest, FixedStepsFollowTimeAndRoutinesStopWithTheNode) {
  const Handle<Counter> counter = Node::Create()->Add<Counter>();
  counter->StartRoutine(counter->CountFrames());
  runtime.StepFrames(3, 0.03f);
  // Three equal frames could not add up to 4 whole steps unless time left over from one frame were
  // carried into the next.
  EXPECT_EQ(counter->fixedSteps, 4);
  // Deactivation ends the routine, and activation does not bring it back, so the count stays at 3
  // through the next three frames.
  counter->GetNode()->SetActive(false);
  counter->GetNode()->SetActive(true);
  runtime.StepFrames(3);
  EXPECT_EQ(counter->frames, 3);
}

TEST_F(SceneGraphTest, DelayedCallsKeepTheirOwnClockAndStopWithTheirNode) {
  const Handle<Node> node = Node::Create();
  const Handle<Counter> counter = node->Add<Counter>();
  const Handle<Counter> other = Node::Create()->Add<Counter>();
  std::string heard;
  const auto note = [&heard](std::string what) {
    return Callback<>(kNoOwner, [&heard, what] { heard += what; });
  };
  Invoke(*counter, note("scaled "), 1);
  Invoke(*counter, note("real "), 1, true);
  Clock::SetTimeScale(0.5f);
  // Twelve frames of 0.1 at half speed make 1.2 of real time but 0.6 of scaled time, so only the
  // real call is due. Ten more bring the scaled time to 1.1.
  runtime.StepFrames(12, 0.1f);
  EXPECT_EQ(heard, "real ");
  EXPECT_TRUE(IsInvoking(*counter));
  runtime.StepFrames(10, 0.1f);
  EXPECT_EQ(heard, "real scaled ");
  EXPECT_FALSE(IsInvoking(*counter));
  Clock::SetTimeScale(1);

  // Cancelling drops only the component's own calls; stopping the node's routines drops its
  // calls too, and its routines.
  Invoke(*counter, note("cancelled "), 0.2f);
  Invoke(*other, note("other "), 0.2f);
  CancelInvoke(*counter);
  counter->StartRoutine(counter->CountFrames());
  // Asked for after CancelInvoke, so only StopRoutinesAndCalls can keep it from being made.
  Invoke(*counter, note("stopped "), 0.2f);
  runtime.StepFrames(2);
  StopRoutinesAndCalls(node);
  // Taken after the stop, so any later growth would show that the routine still runs.
  const int frames = counter->frames;
  runtime.StepFrames(5, 0.1f);
  EXPECT_EQ(heard, "real scaled other ");
  EXPECT_EQ(counter->frames, frames);
  EXPECT_FALSE(IsInvoking(*counter));

  // A call whose component goes is never made.
  Invoke(*counter, note("orphan "), 0.1f);
  counter->DestroyNow();
  runtime.StepFrames(3, 0.1f);
  EXPECT_EQ(heard, "real scaled other ");
}

TEST_F(SceneGraphTest, ReparentingKeepsThePlacementAskedFor) {
  const Handle<Node> parent = Node::Create();
  parent->SetPosition({10, 0, 5});
  parent->SetLocalScale(2);
  parent->SetLocalAngles({0, 0, 90});
  const Handle<Node> node = Node::Create();
  node->SetPosition({10, 4, 1});

  // Keeps the place in the world by default. The offset {0, 4} turned back by 90 degrees is {4,
  // 0}, and halved for the parent's scale it is {2, 0}. With the parent at the origin the same
  // local place gives {0, 4}.
  node->SetParent(parent);
  ExpectNear(node->LocalPosition(), {2, 0});
  EXPECT_EQ(node->Position().z, 1);
  EXPECT_EQ(node->LocalScale().x, 0.5f);
  parent->SetPosition({0, 0, 0});
  ExpectNear(node->Position(), {0, 4});
  // The node is already a child of the parent, so this would close a loop.
  EXPECT_THROW(parent->SetParent(node), std::logic_error);
  // With Keep::Local the numbers stay and the place changes: local {2, 0} becomes the place in the
  // world.
  node->SetParent({}, Keep::Local);
  ExpectNear(node->Position(), {2, 0});
}

TEST_F(SceneGraphTest, RectanglesFollowTheirAnchors) {
  const Handle<Node> root = SpawnXml(R"(
    <Node size="400 200" pivot="0 0">
      <Node name="corner" anchor="top right" size="40 20" margin="10"/>
      <Node name="bar" anchor="bottom stretch-x" size="0 30" margin="10 5 30 0"/>
    </Node>)");
  // Y grows upwards and the root's corner lies at the origin: 400 - 10 - 40 = 350 and 200 - 10 -
  // 20 = 170. The bar's margins run left, bottom, right, top, so its width is 400 - 10 - 30 = 360.
  EXPECT_EQ(root->Find("corner")->WorldRect(), (Rect{350, 170, 40, 20}));
  EXPECT_EQ(root->Find("bar")->WorldRect(), (Rect{10, 5, 360, 30}));
  root->SetSize({500, 300});
  EXPECT_EQ(root->Find("corner")->WorldRect(), (Rect{450, 270, 40, 20}));
  EXPECT_EQ(root->Find("bar")->WorldRect(), (Rect{10, 5, 460, 30}));
}

TEST_F(SceneGraphTest, LoadingASceneSparesWhatIsKept) {
  Content::AddFile("Scenes/Meadow.xml", R"(<Node><Node name="Oak"/></Node>)");
  Content::AddFile("Scenes/Cave.xml", R"(<Node><Node name="Bat"/></Node>)");
  Scenes::LoadNow("Meadow");
  const Handle<Node> passing = Node::Create();
  const Handle<Node> kept = Node::Create();
  kept->KeepAcrossScenes();
  Scenes::Unloaded().Add([](const std::string& name) { calls->push_back(name); });

  const Ref<SceneLoad> load = Scenes::Load("Cave");
  // Holds the finished load back: the old scene must stay for as long as this is false and give
  // way in the first step after it is set.
  load->allowActivation = false;
  runtime.StepFrames(5);
  EXPECT_TRUE(Node::FindInScene("Oak"));
  load->allowActivation = true;
  runtime.Step();

  EXPECT_TRUE(load->isDone && kept && Node::FindInScene("Bat"));
  EXPECT_FALSE(passing || Node::FindInScene("Oak"));
  EXPECT_THAT(TakeCalls(), ElementsAre("Meadow"));
  EXPECT_EQ(Scenes::Current(), "Cave");
  // An unknown name fails at the request itself, not in a later frame.
  EXPECT_THROW(Scenes::Load("Nowhere"), ContentError);
}

TEST(SceneRuns, ASecondRunStartsEmptyAndTheFirstLeavesNothing) {
  const long before = RefCounted::LiveCount();
  for (int run = 0; run < 2; ++run) {
    Runtime runtime;
    EXPECT_THAT(SceneRoots(), IsEmpty());
    // Marked to outlive scene changes, yet it must still go with its runtime, which ends at the
    // close of the loop's body.
    SpawnXml(R"(<Camera><SpriteRenderer sprite="🌾"/></Camera>)")->KeepAcrossScenes();
    runtime.Step();
  }
  EXPECT_EQ(RefCounted::LiveCount(), before);
}

}  // namespace
}  // namespace engine
