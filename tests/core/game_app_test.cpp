/*
 * Follows the game application from start-up through download, login and logout to its end.
 * Services, data modules and states made from small templates note each call in one shared Trace,
 * and a test compares the notes with the expected order. Naming a step as failing makes it throw,
 * which shows what the application carries on with. Services start with StartUp, while data
 * modules become available with StartUpWhenDownload and are set up at login, so the tests make
 * these calls in that order. The last tests cover synced modules, the container and singletons.
 */
#include "core/game_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/class_registry.h"
#include "core/synced_data_module.h"
#include "protos/all.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Trace : Singleton<Trace> {
  // The step of that name throws.
  static void Note(const std::string& step) {
    // The step is noted before it throws, so a failing step still appears in the trace.
    Instance().steps.push_back(step);
    if (step == Instance().failing) throw std::runtime_error(step);
  }
  // Taking empties the list, so each expectation covers just the steps since the last one.
  static std::vector<std::string> Take() { return std::exchange(Instance().steps, {}); }

  std::vector<std::string> steps;
  std::string failing;
};

struct IBell {
  virtual ~IBell() = default;
};
struct NeutralBell : RefCounted, IBell {};

template <char Name, class Base>
struct Traced : Base, IBell {
  // The inner parentheses matter: " " + step makes a string that the character can be put in front
  // of, while Name + " " would be pointer arithmetic.
  static void Note(const std::string& step) { Trace::Note(Name + (" " + step)); }
  void SetUp() override { Note("SetUp"); }
  void Loaded() override { Note("Loaded"); }
  // The binding is renewed with each set-up, so a TouchScreen event tells whether a module is
  // still subscribed: it notes "heard" only then.
  void subscribeEvents(EventSystem&) override { this->BindEvent(LocalMessageType::TouchScreen); }
  void handleEvent(const EventObject&) override { Note("heard"); }
  void Update(float, float) override { Note("Update"); }
  void ShutDown() override { Note("ShutDown"); }
};
template <char Name>
using Service = Traced<Name, SystemService>;

template <char Name>
struct Data : Traced<Name, SystemDataModule> {
  void OnLoginCallBack() override { this->Note("login"); }
  void ClearAllData(bool isShutDown) override { this->Note(isShutDown ? "quit" : "clear"); }
};

template <char Name>
struct Mode : State {
  // A payload names the state to go on to, so the switch happens while this one is still being
  // entered.
  void onEnter(const Payload& next) override {
    Trace::Note("enter " + getName());
    if (next.HasValue()) GameApp::Instance()->activeState(next.Get<std::string>());
  }
  void onExit() override { Trace::Note("exit " + getName()); }
  std::string getName() const override { return {Name}; }
};

struct Buildings : SyncNetSystemDataModuleListGeneric<protos::Building, std::string> {
  std::string_view RemovePropertyName() const override { return "BUILDING"; }
  void UpdateData(const std::vector<Ref<protos::Building>>&, bool) override {
    Trace::Note("update");
  }
  void AfterUpdateData(const std::vector<Ref<protos::Building>>&, bool) override {
    Trace::Note("after " + std::to_string(updateProtoId()));
  }
  // The call at(0) throws on an empty list, so this counts on being called with at least one key.
  void RemoveData(const Keys& keys) override { Trace::Note("remove " + keys.at(0)); }
};

struct Island : SyncNetSystemDataModule<protos::IslandData> {
  void UpdateData(const Ref<protos::IslandData>&, bool) override { Trace::Note("island"); }
};

class AppLife : public CoreTest {
 protected:
  // Set-up and login are tasks that go forward frame by frame, so frames are run until each is
  // done. Login starts only after set-up has ended, which gives the order SetUp, Loaded, login in
  // the traces.
  void Login() {
    const Task<> setUp = app.LoadedDataModule();
    while (!setUp.IsDone()) Frames(1);
    const Task<> login = app.LoginCallBack();
    while (!login.IsDone()) Frames(1);
  }

  ClassRegistry& registry = ClassRegistry::Instance();
  // Taken from the Singleton itself, because GameApp::Instance() is still null before StartUp.
  GameApp& app = Singleton<GameApp>::Instance();
};

// The class with priority -1 is added first and still comes last. Every SetUp ends before the
// first Loaded, so a service may use the others from its Loaded on.
TEST_F(AppLife, ServicesStartByPriorityWithEverySetUpBeforeAnyLoaded) {
  registry.Add<Service<'d'>>(-1);
  registry.Add<Service<'b'>>();
  registry.Add<Service<'c'>>();
  registry.Add<Service<'a'>>(100);
  EXPECT_FALSE(GameApp::Instance());
  app.StartUp();

  EXPECT_THAT(Trace::Take(), ElementsAre("a SetUp", "b SetUp", "c SetUp", "d SetUp", "a Loaded",
                                         "b Loaded", "c Loaded", "d Loaded"));
  EXPECT_EQ(GameApp::Instance(), &app);
}

// Each frame the services tick first and the data modules after them, each in its priority order.
TEST_F(AppLife, ServicesThenDataModulesTickByPriority) {
  registry.Add<Data<'y'>>(-1);
  registry.Add<Data<'x'>>(3);
  registry.Add<Service<'b'>>();
  registry.Add<Service<'a'>>(1000);
  app.StartUp();
  app.StartUpWhenDownload();
  // Drops the notes made by starting up, so that only the tick is compared.
  Trace::Take();
  app.Update();

  EXPECT_THAT(Trace::Take(), ElementsAre("a Update", "b Update", "x Update", "y Update"));
}

// After the throw neither Loaded nor Update is noted for the service, yet the launch state can
// still be entered and the error is reported once.
TEST_F(AppLife, AFailedSetUpStopsTheServicesButNotTheStates) {
  registry.Add<Service<'a'>>();
  registry.AddLaunchState<Mode<'L'>>();
  Trace::Instance().failing = "a SetUp";
  app.StartUp();
  app.Update();
  app.activeState("L");

  EXPECT_THAT(Trace::Take(), ElementsAre("a SetUp", "enter L"));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("a SetUp")));
}

TEST_F(AppLife, ADataModuleTakesTheNeutralOnesPlaceAfterTheDownload) {
  // This one object gives the neutral bell before the download and the data module after it, so a
  // result taken early must not be kept.
  const Injected<IBell> bell;
  registry.Add<Data<'a'>, IBell>();
  registry.AddNeutral<NeutralBell, IBell>();
  app.StartUp();
  EXPECT_TRUE(RefCast<NeutralBell>(bell.Get()));
  EXPECT_FALSE(GameApp::Resolve<Data<'a'>>());

  app.StartUpWhenDownload();
  app.Update();
  EXPECT_EQ(bell.Get(), GameApp::Resolve<Data<'a'>>());
  EXPECT_EQ(bell.Get(), Class::FindDataModule(ShortTypeName(typeid(Data<'a'>))));
  // The module exists and ticks before the login, but its SetUp and Loaded wait for it, so neither
  // is in the trace.
  EXPECT_THAT(Trace::Take(), ElementsAre("a Update"));
}

TEST_F(AppLife, ASecondLoginStartsCleanThoughOneModuleFailsToClear) {
  registry.Add<Data<'b'>>();
  registry.Add<Data<'a'>>(10);
  app.StartUp();
  app.StartUpWhenDownload();
  const auto kLogin =
      ElementsAre("a SetUp", "b SetUp", "a Loaded", "b Loaded", "a login", "b login");
  Login();
  // Logging in again without clearing repeats nothing: the trace holds each step once.
  app.LoginCallBack();
  EXPECT_THAT(Trace::Take(), kLogin);

  Trace::Instance().failing = "a clear";
  app.ClearData();
  // Clearing has ended the modules' subscriptions, even that of the module whose clear failed, so
  // nobody notes "heard".
  EventSystem::Instance().Dispatch(LocalMessageType::TouchScreen);
  EXPECT_THAT(Trace::Take(), ElementsAre("a clear", "b clear"));

  Login();
  EXPECT_THAT(Trace::Take(), kLogin);
  EventSystem::Instance().Dispatch(LocalMessageType::TouchScreen);
  Trace::Instance().failing = "a quit";
  // Each module is cleared and shut down before the next one's turn, and a failing clear does not
  // keep the same module from its ShutDown.
  app.Dispose();
  EXPECT_THAT(Trace::Take(),
              ElementsAre("a heard", "b heard", "a quit", "a ShutDown", "b quit", "b ShutDown"));
}

TEST_F(AppLife, AModuleThatFailsToStartIsLoggedAndTheOthersAndTheLoginGoOn) {
  registry.Add<Data<'b'>>();
  registry.Add<Data<'a'>>(10);
  app.StartUp();
  app.StartUpWhenDownload();
  // One pass for each stage that can fail. ClearData undoes the login of the pass before, and the
  // notes and problems it leaves are dropped, so just the failing step is reported.
  for (const char* step : {"a SetUp", "a Loaded", "a login"}) {
    Trace::Instance().failing = step;
    app.ClearData();
    Trace::Take();
    problems.clear();
    Login();
    EXPECT_THAT(Trace::Take(),
                ElementsAre("a SetUp", "b SetUp", "a Loaded", "b Loaded", "a login", "b login"))
        << step;
    EXPECT_THAT(problems, ElementsAre(HasSubstr(step)));
  }
}

TEST_F(AppLife, AStateMaySwitchAgainWhileItIsEntered) {
  registry.AddLaunchState<Mode<'A'>>();
  registry.Add<Mode<'B'>>();
  app.StartUp();
  // B is no launch state, so before the download this request enters nothing.
  app.activeState("B");
  EXPECT_FALSE(app.CurrentState());

  app.StartUpWhenDownload();
  // Entering A with the payload "B" switches at once, which gives "enter A", "exit A", "enter B"
  // and leaves A as the previous state.
  app.activeState("A", "B");
  EXPECT_EQ(app.PreviewState()->getName(), "A");
  // Asking for the current state again leaves and enters it once more. An unknown name changes no
  // state, but the scene queue still takes it.
  app.activeState("B");
  app.activeState("unknown");

  EXPECT_THAT(Trace::Take(), ElementsAre("enter A", "exit A", "enter B", "exit B", "enter B"));
  EXPECT_EQ(app.CurrentState()->getName(), "B");
  EXPECT_THAT(app.GetSceneQueue(), ElementsAre("A", "B", "unknown"));
}

TEST_F(AppLife, ASyncedModuleTakesItsOwnFieldAndAnnouncesItAsSender) {
  const auto buildings = MakeRef<Buildings>();
  const auto island = MakeRef<Island>();
  // Each id gets a listener bound to the buildings module and one without a sender. "stray" must
  // not appear, since the module announces itself as the sender.
  for (const auto id : {LocalMessageType::EVENT_UPDATE, LocalMessageType::EVENT_REMOVE}) {
    EventSystem::Instance().Listen(id, {&app, [] { Trace::Note("event"); }}, buildings);
    EventSystem::Instance().Listen(id, {&app, [] { Trace::Note("stray"); }});
  }
  protos::Updates updates;
  protos::Removes removes;
  // Only crops are removed here, a field that belongs to neither module, so the first round must
  // leave the trace empty.
  removes.plantcrop = {"crop"};
  const auto apply = [&] {
    for (const Ref<SyncedDataModule>& module :
         {Ref<SyncedDataModule>(buildings), Ref<SyncedDataModule>(island)}) {
      module->ToRemoveData(88, removes);
      module->ToUpdateData(88, updates, false, nullptr);
    }
    return Trace::Take();
  };
  EXPECT_THAT(apply(), IsEmpty());

  removes.building = {"barn"};
  updates.building = {MakeRef<protos::Building>()};
  updates.islandData = MakeRef<protos::IslandData>();
  // The module changes its data first and announces it afterwards, for the removal as for the
  // update. The 88 is the number passed in, which the module can read while it updates.
  EXPECT_THAT(apply(),
              ElementsAre("remove barn", "event", "update", "after 88", "event", "island"));
  EXPECT_THAT(problems, IsEmpty());
}

TEST_F(AppLife, TheContainerBuildsMappedTypesAnewAndKeepsNamesApart) {
  Container& container = GameApp::Container();
  container.Register<IBell, NeutralBell>();
  // A mapped type is built anew at each Resolve, so two calls give different objects. With true as
  // the second argument, the mapping alone yields nothing.
  EXPECT_NE(container.Resolve<IBell>(), container.Resolve<IBell>());
  EXPECT_FALSE(container.Resolve<IBell>({}, true));

  const auto tower = MakeRef<NeutralBell>();
  container.RegisterInstance<IBell>(tower, "tower");
  container.RegisterInstance<IBell>(MakeRef<NeutralBell>());
  // Only the named instance is listed, neither the unnamed one nor the mapping.
  EXPECT_THAT(container.ResolveAll<IBell>(), ElementsAre(tower));
  EXPECT_THROW(container.UnRegisterInstance<IBell>(), std::logic_error);

  // A relation holds for the asking type it was registered with: GameApp gets a bell and State
  // gets none.
  container.RegisterRelation<GameApp, IBell, NeutralBell>();
  EXPECT_TRUE((container.ResolveRelation<GameApp, IBell>()));
  EXPECT_FALSE((container.ResolveRelation<State, IBell>()));
}

TEST_F(AppLife, ASingletonWhoseConstructorThrowsIsTriedAgain) {
  struct Fragile : RefCounted {
    Fragile() { Trace::Note("make"); }
  };
  Trace::Instance().failing = "make";
  EXPECT_THROW(Singleton<Fragile>::Instance(), std::runtime_error);
  Trace::Instance().failing.clear();
  // The failed attempt left no instance behind, so the first call here constructs one and the
  // second returns it. That makes two "make" notes in all.
  EXPECT_EQ(&Singleton<Fragile>::Instance(), &Singleton<Fragile>::Instance());
  EXPECT_THAT(Trace::Take(), ElementsAre("make", "make"));
}

}  // namespace
}  // namespace thornvale
