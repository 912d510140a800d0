/*
 * Checks how views open, stack, close, lock, get reused and are finally let go. Tests open Probe
 * views through the fixture's Open, whose payload may carry an action that runs inside onOpen. A
 * Probe writes the calls it receives into steps, and many tests compare that record after moving
 * time on with Wait or Frames, dispatching an event or tapping the screen. A closed view is kept
 * for a while before its nodes and then the view itself are released, which is why some tests wait
 * for minutes.
 */
#include "core/class_registry.h"
#include "core/event_system.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/assets/content.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "services/pools/object_pool_service.h"
#include "tests/support/fake_guide.h"
#include "tests/support/ui_test.h"
#include "ui/effects/popup_blur_background.h"
#include "ui/screen_mask_view.h"
#include "ui/tween/value_tweens.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_pool.h"

namespace thornvale {
namespace {

using Steps = std::vector<std::string>;
constexpr auto kCoins = LocalMessageType::EVENT_UPDATE_COIN;
constexpr const char* kCellPath = "Test/Cell";

// A list cell with a single label, which shows the number that FillList is given for it.
struct Cell : BaseItem {
  void SetData(int number) { SetContent(Find<Text>("Number"), number); }
};

// Records what it is told, and does what the test has asked of it.
struct Probe : BasePopup {
  using BasePopup::RegTimerOneWithSecond;
  using BasePopup::StartRoutine;

  void InitUI() override { steps.push_back("init"); }
  void onOpen(const Payload& arg) override {
    steps.push_back("open");
    // Runs the test's action in the middle of opening. When the payload holds none, an empty
    // callback is called instead.
    arg.GetOr<Callback<void(Probe&)>>()(*this);
  }
  void OnShow(const Payload&) override { steps.push_back("show"); }
  // Lets a test dispatch the coin event to find out whether a view still listens.
  void subscribeEvents(EventSystem& events) override { events.subscribeEvent(kCoins, this); }
  void handleEvent(const EventObject&) override { steps.push_back("event"); }
  void OnOpenAnimationOver() override { steps.push_back("opened"); }
  // The closing lasts as long as this returns: with zero the view is closed by the time CloseView
  // returns, with 0.5 it stays open for half a second more.
  float PlayOverAnimator() override { return closingSeconds; }
  void onClose() override {
    steps.push_back("close");
    // The field is emptied before Kill(true) runs the tween's completion callback, so a later
    // closing does not finish the same tween again.
    if (const Ref<Tween> tween = std::exchange(finishedAtClosing, nullptr)) tween->Kill(true);
    // Thrown before the base class has its turn, so a failing probe skips BasePopup::onClose
    // altogether.
    if (failsToClose) throw std::runtime_error("no");
    BasePopup::onClose();
  }
  // Has no end of its own; it goes on until the routine is stopped from outside.
  Task<> Tick() {
    for (;;) {
      co_await Delay(1);
      steps.push_back("tick");
    }
  }

  Steps steps;
  Ref<Tween> finishedAtClosing;
  float closingSeconds = 0;
  bool failsToClose = false;
};
// Views are registered and opened by the short name of their type, so a test that needs several at
// once needs distinct types, even with nothing to add to Probe.
struct Barn : Probe {};
struct Shop : Probe {};
struct Mill : Probe {};
struct Kiln : Probe {};
// Catches no tap beside it by itself.
struct Notice : BaseDialog {
  void InitUI() override {}
  void onOpen(const Payload&) override {}
};
// The template has no "absent" label, so InitUI fails while the view is being opened.
struct Broken : Probe {
  void InitUI() override { Find<Text>("absent")->SetText(""); }
};

class UiServiceTest : public UiTest {
 protected:
  UiServiceTest() {
    ClassRegistry::Instance().Add<Barn>();
    ClassRegistry::Instance().Add<Shop>();
    ClassRegistry::Instance().Add<Mill>();
    ClassRegistry::Instance().Add<Kiln>();
    ClassRegistry::Instance().Add<Notice>();
    ClassRegistry::Instance().Add<Broken>();
    // One template serves all the views, since Open falls back to this path. Sell starts out
    // disabled, so that the guide test can tell a button that was off beforehand from one that the
    // guide has locked.
    Content::AddFile("Test/View.xml", R"(
        <Node anchor="stretch">
          <With.UIDataBinder allButtons="true"/>
          <Panel><Close/><Label name="time" text="-"/><Row name="Cells"/>
            <Button name="Buy" text="Buy"/><Button name="Sell" text="Sell" interactable="false"/>
          </Panel>
        </Node>)");
    Content::AddFile("Test/Cell.xml", R"(<Card><Label name="Number"/></Card>)");
  }

  // The type's short name must be one that the constructor registered. A view that is still kept,
  // open or closed, comes back as the same object.
  template <class View>
  Ref<View> Open(ViewModuleParam param = {.layer = ViewLayer::Popup}, Payload arg = {}) {
    if (param.path.empty()) param.path = "Test/View";
    return RefCast<View>(ui->OpenInternal(ShortTypeName(typeid(View)), param, arg));
  }
  static Payload Doing(Callback<void(Probe&)> action) { return action; }
  // A hidden HUD is moved away from its place, so its position tells whether it shows.
  bool IsHudShowing() const { return ui->HudNode()->LocalPosition() == Vec3(0); }

  const Ref<IUIService> ui = UIManager::Instance();
};

TEST_F(UiServiceTest, BackClosesTheNewestDialogFirstAndTheHudReturnsAfterTheLast) {
  const ViewModuleParam dialog{.layer = ViewLayer::Dialog, .maskType = MaskType::OnlyBlack};
  const auto barn = Open<Barn>(dialog);
  const auto shop = Open<Shop>(dialog);
  // A backdrop bears the name of its view. The children are Barn's backdrop, Barn, Shop's backdrop
  // and Shop, so index 2 is a backdrop.
  EXPECT_EQ(ui->DialogNode()->Child(2)->name, "Shop") << "its backdrop lies directly behind it";

  EXPECT_TRUE(ui->CloseLastView());
  EXPECT_TRUE(barn->IsOpen() && !shop->IsOpen() && !IsHudShowing());
  EXPECT_TRUE(ui->CloseLastView());
  EXPECT_TRUE(!barn->IsOpen() && IsHudShowing());
  EXPECT_FALSE(ui->HasDialogAndPopUp());
  EXPECT_FALSE(ui->CloseLastView());
}

TEST_F(UiServiceTest, BackStillWorksAfterViewsCloseOutOfTurn) {
  const auto barn = Open<Barn>();
  const auto shop = Open<Shop>();
  barn->CloseView();
  // Barn is already closed, so going back must not stumble over it and must reach Shop.
  EXPECT_TRUE(ui->CloseLastView());
  EXPECT_FALSE(shop->IsOpen());

  // Closed while its opening tween still plays.
  barn->gameobject->Add<tweens::TweenAlpha>()->triggerType = TweentriggerType::_onOpen;
  // Drops the record of the first opening, so that the comparison below covers the second one
  // alone.
  barn->steps.clear();
  Open<Barn>()->CloseView();
  Wait(2);
  // No "init", because the nodes are reused, and no "opened", because the view closed before its
  // tween ended.
  EXPECT_EQ(barn->steps, (Steps{"open", "show", "close"}));
  EXPECT_FALSE(ui->CloseLastView());
}

TEST_F(UiServiceTest, AViewThatClosesItselfWhileOpeningHearsNothingAfterwards) {
  const auto barn = Open<Barn>({}, Doing([](Probe& view) { view.CloseView(); }));
  Game::Event().Dispatch(kCoins);
  // Closing from inside onOpen leaves out "show", and the coin event finds no listener any more.
  EXPECT_EQ(barn->steps, (Steps{"init", "open", "close"}));
  EXPECT_FALSE(ui->CloseLastView());
}

// What pauses while a view is open, as the task strip does, would otherwise wait for ever.
TEST_F(UiServiceTest, AViewClosedWhileItsOpeningTweenPlaysIsNeverAnnouncedAsOpen) {
  struct Witness : RefCounted {
    Steps heard;
  };
  const auto witness = MakeRef<Witness>();
  for (const auto [id, what] : {std::pair(LocalMessageType::EVENT_OPEN_VIEW, "opened"),
                                std::pair(LocalMessageType::EVENT_CLOSE_VIEW, "closed")}) {
    Witness* heard = witness.get();
    // The event carries the name of the view, and events about other views are passed over.
    EventSystem::Instance().Listen(id, {heard, [heard, what](const EventObject& event) {
                                          if (event.m_eventData.GetOr<std::string>() == "Kiln")
                                            heard->heard.push_back(what);
                                        }});
  }
  const auto kiln = Open<Kiln>();
  kiln->CloseView();
  // Added after the first round, so that only the second opening has a tween to be cut short.
  kiln->gameobject->Add<tweens::TweenAlpha>()->triggerType = TweentriggerType::_onOpen;
  kiln->closingSeconds = 0.2f;
  Open<Kiln>();
  Wait(0.5f);
  kiln->CloseView();
  Wait(2);
  // The first round gives "opened" and "closed"; the second is closed during its tween and gives
  // "closed" alone.
  EXPECT_EQ(witness->heard, (Steps{"opened", "closed", "closed"}));
  EXPECT_FALSE(ui->CloseLastView());
}

TEST_F(UiServiceTest, AnExclusiveViewClosesTheOtherAfterItsAnimationWithAllThatItStarted) {
  const ViewModuleParam exclusive{.layer = ViewLayer::Popup, .mutexType = MutexType::MUTEX_ONE};
  const auto barn = Open<Barn>(exclusive);
  barn->closingSeconds = 0.5f;
  const int timer = barn->RegTimerOneWithSecond(barn->Find("time"), 100, {});
  barn->StartRoutine(barn->Tick());
  // Opening a view that is already open returns the same object and adds no steps, as the record
  // at the end shows.
  EXPECT_EQ(Open<Barn>(exclusive), barn);

  Open<Shop>(exclusive);
  // Barn takes 0.5 seconds to close, so at 0.4 it is still open and its timer still runs.
  Wait(0.4f);
  EXPECT_TRUE(barn->IsOpen() && Timer::IsTimerOpen(timer));
  Wait(2);
  EXPECT_FALSE(barn->IsOpen() || Timer::IsTimerOpen(timer));
  Game::Event().Dispatch(kCoins);
  // There is no "tick": the first was due after a full second, and the routine ended with the
  // closing at half a second. There is no "event" either, as the subscription went too.
  EXPECT_EQ(barn->steps, (Steps{"init", "open", "show", "close"}));
}

// A host puts a page into its own panel; put away and then freed, it would take the page's nodes.
TEST_F(UiServiceTest, APageClosesWithTheViewThatHostsIt) {
  const auto barn = Open<Barn>();
  const auto shop = Open<Shop>();
  // Makes Shop a page inside Barn, although the two were opened as separate views.
  shop->gameobject->SetParent(barn->gameobject->Find("Panel"), Keep::Local);
  barn->CloseView();
  EXPECT_FALSE(shop->IsOpen());
  EXPECT_FALSE(shop->gameobject->IsWithin(barn->gameobject));
  Wait(310);
  EXPECT_FALSE(ui->CloseLastView());
}

// Late work that a view asks for with a callback of its own: it notes "late" when it comes.
struct LateWork {
  const char* name;
  void (*start)(Probe& view);
};

void NoteLate(Probe& view) { view.steps.push_back("late"); }

// Each entry starts work that falls due within the two seconds the test waits, and names the view
// as the owner of the callback. That ownership is what ties the work to the view's closing.
const LateWork kLateWork[] = {
    {"a timer",
     [](Probe& view) { Timer::OpenOneTimerWithSecond(1, {&view, [&view] { NoteLate(view); }}); }},
    {"a tween",
     [](Probe& view) {
       TweenScale(view.Find("Panel"), 2, 1)->OnComplete({&view, [&view] { NoteLate(view); }});
     }},
    {"a delayed call in a sequence",
     [](Probe& view) {
       TweenSequence()->AppendInterval(1)->AppendCallback({&view, [&view] { NoteLate(view); }});
     }},
    {"a tween of a value",
     [](Probe& view) {
       TweenValue(0.f, 1.f, 1, {&view, [&view](float value) {
                                  // The callback is given the values along the way as well, so
                                  // only the final one is noted.
                                  if (value == 1) NoteLate(view);
                                }});
     }},
};

// Each comes while the view that asked is open; one that falls due after the view has closed is
// not taken on, even once the view is open again.
TEST_F(UiServiceTest, LateWorkOfAViewIsNotTakenOnOnceItHasClosed) {
  for (const LateWork& work : kLateWork) {
    SCOPED_TRACE(work.name);
    const auto asking = Doing({kNoOwner, work.start});
    const auto barn = Open<Barn>({.layer = ViewLayer::Popup}, asking);
    // The same view object returns in each round, so the record of the round before must go first.
    barn->steps.clear();
    Wait(2);
    EXPECT_EQ(std::ranges::count(barn->steps, "late"), 1);

    barn->CloseView();
    // This opening asks for the work and closes before it is due. The next opening asks for
    // nothing, so a second "late" could come only from here.
    Open<Barn>({.layer = ViewLayer::Popup}, asking);
    barn->CloseView();
    Open<Barn>();
    Wait(2);
    EXPECT_TRUE(barn->IsOpen());
    EXPECT_EQ(std::ranges::count(barn->steps, "late"), 1);
    barn->CloseView();
  }
}

// What a view finishes as it closes, and what it asks for then, still comes.
TEST_F(UiServiceTest, WorkThatAViewFinishesOrAsksForAsItClosesStillComes) {
  const auto barn = Open<Barn>({.layer = ViewLayer::Popup},
                               Doing({kNoOwner, [](Probe& view) {
                                        view.finishedAtClosing =
                                            TweenSequence()->AppendInterval(5)->OnComplete(
                                                {&view, [&view] { NoteLate(view); }});
                                      }}));
  barn->closingSeconds = 0.5f;
  barn->CloseView();
  // Asked for while the closing animation still plays, and due at one second, when the view has
  // been closed for half a second.
  DelayedCall(1, {barn.get(), [barn = barn.get()] { NoteLate(*barn); }});
  Wait(2);
  EXPECT_FALSE(barn->IsOpen());
  // One comes from the tween that onClose finishes early, which by itself would take five seconds,
  // longer than the wait. The other comes from the delayed call.
  EXPECT_EQ(std::ranges::count(barn->steps, "late"), 2);
}

// A listener is no late work: it still hears a closed view's model, but not once the view is let
// go.
TEST_F(UiServiceTest, NoCallbackOfAViewRunsOnceItIsLetGo) {
  Signal<> changed;
  const auto barn = Open<Barn>({.layer = ViewLayer::Popup},
                               Doing({kNoOwner, [&changed](Probe& view) {
                                        changed.Add({&view, [&view] { NoteLate(view); }});
                                      }}));
  barn->CloseView();
  // The view is closed but still kept, so this call is heard and gives the single "late" that is
  // counted at the end.
  changed.Invoke();
  Wait(310);
  // The test's own reference keeps the object alive after the service has dropped it, so its steps
  // can still be read.
  EXPECT_NE(ui->GetVmByName("Barn"), barn);
  changed.Invoke();
  EXPECT_EQ(std::ranges::count(barn->steps, "late"), 1);
}

// Follows a closed view through three stages. After 30 seconds it returns with the same nodes.
// After 280 its nodes are gone, but the object is reused and InitUI runs a second time. After 310
// the service no longer knows it.
TEST_F(UiServiceTest, AViewIsReusedThenGivenNewNodesThenReleased) {
  Ref<Barn> barn = Open<Barn>();
  const Handle<Node> first = barn->gameobject;
  barn->CloseView();
  Wait(30);
  EXPECT_EQ(Open<Barn>(), barn);
  EXPECT_EQ(barn->gameobject, first);
  barn->CloseView();

  Wait(280);
  EXPECT_FALSE(first);
  EXPECT_EQ(Open<Barn>(), barn);
  EXPECT_EQ(std::ranges::count(barn->steps, "init"), 2);
  // Held any longer, this reference would keep the view alive and spoil the counts below.
  barn = nullptr;

  const auto cycle = [&] {
    Open<Barn>()->FillList<Cell>(ui->GetOpenedView("Barn"), kCellPath, std::vector{1, 2});
    ui->CloseView("Barn");
    Wait(310);
    EXPECT_FALSE(ui->GetVmByName("Barn"));
    return RefCounted::LiveCount();
  };
  // The first cycle gives the number of live objects to compare with; if the second gave a higher
  // one, something would have outlived its view.
  const long live = cycle();
  EXPECT_EQ(cycle(), live);
}

TEST_F(UiServiceTest, FailuresOfAViewAreReportedAndDoNotStrandIt) {
  // An unknown name throws to the caller, whereas a missing template is only reported in errors
  // and leaves the view closed.
  EXPECT_THROW(OpenView("NoSuchView"), std::runtime_error);
  EXPECT_FALSE(Open<Shop>({.path = "Test/Missing"})->IsOpen());
  EXPECT_FALSE(std::exchange(errors, {}).empty());

  // A failing InitUI costs one error, but the view still opens.
  EXPECT_TRUE(Open<Broken>()->IsOpen());
  EXPECT_EQ(std::exchange(errors, {}).size(), 1);

  const auto barn = Open<Barn>();
  const Handle<Node> cell = barn->AddItem(kCellPath, barn->Find("Cells"));
  barn->failsToClose = true;
  barn->CloseView();
  // The closing threw halfway, yet the view must be deaf to events: "close" stays the last step,
  // and both the view and its added cell are inactive.
  Game::Event().Dispatch(kCoins);
  EXPECT_EQ(std::exchange(errors, {}).size(), 1);
  EXPECT_EQ(barn->steps.back(), "close");
  EXPECT_FALSE(barn->gameobject->ActiveSelf() || cell->ActiveSelf());
}

TEST_F(UiServiceTest, APopupClosesByItsButtonAndByATapBesideItButNotOnIt) {
  const auto barn = Open<Barn>();
  Tap({10, 10});
  EXPECT_TRUE(barn->IsOpen())
      << "a tap beside it at once is the second click of the one that opened it";
  Wait(0.5f);
  Tap(barn->Find("time"));
  EXPECT_TRUE(barn->IsOpen());
  Tap({10, 10});
  EXPECT_FALSE(barn->IsOpen());

  // The close button answers at once, without the wait that a tap beside the view needs after
  // opening.
  Tap(Open<Barn>()->Find("closeBtn"));
  EXPECT_FALSE(barn->IsOpen());
}

TEST_F(UiServiceTest, AnAutoClosingViewGoesAtATapBesideItUnlessItObjects) {
  const auto notice = Open<Notice>({.layer = ViewLayer::Dialog});
  bool mayClose = false;
  ui->InjectAutoCloseView(notice, {kNoOwner, [&] { return mayClose; }});
  // The second call brings no answer of its own and must not replace the first.
  ui->InjectAutoCloseView(notice, {});
  // Allowed for now, so that only the short time since opening can be what keeps the view open.
  // Further down the time has passed and the objection alone must hold it.
  mayClose = true;
  Tap({10, 10});
  EXPECT_TRUE(notice->IsOpen())
      << "a tap beside it at once is the second click of the one that opened it";
  mayClose = false;
  Wait(0.5f);
  Tap({10, 10});
  EXPECT_TRUE(notice->IsOpen()) << "the first answer to whether it may close is kept";

  mayClose = true;
  Tap(notice->Find("Buy"));
  EXPECT_TRUE(notice->IsOpen());
  Tap({10, 10});
  EXPECT_FALSE(notice->IsOpen());
  // The view is gone by now; one more tap must find nothing left to close.
  Tap({10, 10});
}

TEST_F(UiServiceTest, AGuideLocksNewViewsUntilItIsOver) {
  const auto guide = FakeGuide::Install();
  const auto barn = Open<Barn>();
  Tap({10, 10});
  Tap(barn->Find("closeBtn"));
  EXPECT_TRUE(barn->IsOpen());
  // The event alone unlocks nothing while HasGoingGuide still answers true.
  Game::Event().Dispatch(LocalMessageType::EVENT_GUIDE_GROUP_OVER);
  EXPECT_FALSE(barn->Find<Button>("Buy")->interactable);

  guide->isRunning = false;
  Game::Event().Dispatch(LocalMessageType::EVENT_GUIDE_GROUP_OVER);
  EXPECT_TRUE(barn->Find<Button>("Buy")->interactable);
  // Unlocking restores the earlier state rather than enabling everything, so Sell stays off as in
  // the template.
  EXPECT_FALSE(barn->Find<Button>("Sell")->interactable);

  guide->isRunning = true;
  const auto shop = Open<Shop>();
  shop->CloseView();
  // Closing a view gives its buttons back even though the guide is still running; otherwise a
  // reused view would come back locked.
  EXPECT_TRUE(shop->Find<Button>("Buy")->interactable);
}

TEST_F(UiServiceTest, ListsReuseTheirCellsAndKeepTheirOrder) {
  const auto barn = Open<Barn>();
  const Handle<Node> row = barn->Find("Cells");
  const auto before = barn->FillList<Cell>(row, kCellPath, std::vector{1, 2, 3});
  const auto after = barn->FillList<Cell>(row, kCellPath, std::vector{7, 8});
  // Lets the row lay out its cells before their rectangles are compared.
  Frames();

  ASSERT_EQ(row->ChildCount(), 2);
  // The second filling takes over the cells of the first, and the third cell, no longer needed,
  // leaves the row.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[0]->GetParent<Barn>(), barn);
  EXPECT_EQ(row->Child(1)->Find<Text>("Number")->GetText(), "8");
  EXPECT_LT(row->Child(0)->WorldRect().max().x, row->Child(1)->WorldRect().x);

  // A cell's own children go back with it.
  const Handle<Node> inner = after[0]->AddItem(kCellPath, after[0]->GetNode());
  barn->CloseView();
  EXPECT_EQ(row->ChildCount(), 0);
  EXPECT_FALSE(inner->IsWithin(after[0]->GetNode()));
}

TEST_F(UiServiceTest, ThePoolForgetsACellThatIsDestroyedWithItsParent) {
  const auto barn = Open<Barn>();
  const auto pool =
      Injected<IObjectPoolService>()->GetObjectPool<UIInstanceGameObject>(ObjectPoolGroup::UI);
  barn->AddItem(kCellPath, barn->Find("Cells"));
  // The cell goes along with its parent, without being handed back. The pool must drop its entry
  // for it, and closing the view afterwards must still work.
  barn->Find("Cells")->Destroy();
  Frames();
  EXPECT_EQ(pool->Count(), 1);
  barn->CloseView();
}

TEST_F(UiServiceTest, WidgetsAreFoundByBinderPathAndId) {
  const auto barn = Open<Barn>();
  ViewBinder binder;
  binder.SetRootView(barn->gameobject);
  EXPECT_EQ(binder.GetView<Text>("Buy/Text")->GetText(), "Buy");
  // Without a widget type a missing path gives an empty handle; with one it throws.
  EXPECT_FALSE(binder.GetView("Buy/Absent"));
  EXPECT_THROW(binder.GetView<Text>("Buy/Absent"), NullReference);

  const Handle<UIDataBinder> registry = barn->gameobject->Get<UIDataBinder>();
  // Id -1 already belongs to the close button, and binding Buy to it does not take it away. Id 5
  // is free and goes to Buy first.
  for (const int id : {-1, 5})
    UIDataBinder::DynamicBindProxy(id, barn->gameobject, barn->Find("Buy"));
  UIDataBinder::DynamicBindProxy(5, barn->gameobject, barn->Find("Sell"));
  // Id 5 has passed to Sell by now, so unbinding Buy from it must leave Sell in place.
  UIDataBinder::DynamicUnBindProxy(5, barn->gameobject, barn->Find("Buy"));
  EXPECT_EQ(registry->FindByID(-1), barn->Find("closeBtn"));
  EXPECT_EQ(registry->FindByID(5), barn->Find("Sell"));
}

TEST_F(UiServiceTest, ABackdropShowsTheIslandBlurredOnceAndGoesWithItsView) {
  const Handle<Node> world =
      SpawnXml(R"(<Camera main="true" background="#3a9ad9" pos="0 0 -10"/>)");
  // The backdrop has the view's name and lies in front of it in the child order, directly behind
  // it on screen.
  const auto backdropOf = [&](const std::string& key) { return ui->PopupNode()->Find(key); };
  const auto showsSnapshot = [&](const std::string& key) {
    const Handle<RawImage> sheet = backdropOf(key)->Get<RawImage>();
    return sheet->Enabled() && sheet->texture;
  };
  const auto barn = Open<Barn>({.layer = ViewLayer::Popup, .maskType = MaskType::Blend});
  const auto shop = Open<Shop>({.layer = ViewLayer::Popup, .maskType = MaskType::Blend});
  EXPECT_EQ(backdropOf("Shop")->SiblingIndex() + 1, shop->gameobject->SiblingIndex());
  EXPECT_TRUE(showsSnapshot("Barn"));
  EXPECT_FALSE(showsSnapshot("Shop")) << "one snapshot is enough under two views";
  shop->CloseView();
  barn->CloseView();
  EXPECT_EQ(ui->PopupNode()->ChildCount(), 0);

  const ViewModuleParam blurred{.layer = ViewLayer::Popup, .maskType = MaskType::OnlyBlur};
  const auto mill = Open<Mill>(blurred);
  Wait(1);
  EXPECT_TRUE(backdropOf("Mill")->Get<PopupBlurBackground>() && showsSnapshot("Mill"));
  mill->CloseView();

  // Without the camera there is no world to take a picture of, so the view opened next has to do
  // without a snapshot.
  world->DestroyNow();
  Open<Mill>(blurred);
  EXPECT_FALSE(showsSnapshot("Mill"));
  EXPECT_GT(backdropOf("Mill")->Find<RawImage>("[Mask]")->color.a, 0.7f) << "a dark veil instead";
}

// The layers that follow the world sort by canvases of their own; the rest of the interface, and
// so every veil, still draws over them.
TEST_F(UiServiceTest, TheWorldsBubblesLieUnderTheVeilOfAViewOnEveryLayer) {
  std::vector<Handle<Node>> bubbles;
  for (const ViewLayer layer : {ViewLayer::Tags, ViewLayer::GuidePend, ViewLayer::Pend}) {
    // Places the bubbles at -840, -720 and -600; being 80 wide, they do not overlap.
    const float x = -840 + 120 * static_cast<float>(bubbles.size());
    bubbles.push_back(
        SpawnXml(fmt::format(R"(<Image size="80 80" pos="{} 400"/>)", x), ui->GetLayerNode(layer)));
  }
  const auto brightness = [&](Handle<Node> bubble) {
    const Bitmap screen = runtime.Picture();
    const Vec2 centre = ScreenRect(bubble).center();
    // The picture counts its rows from the opposite end to the screen, so y is turned round.
    const Pixel pixel = screen.At(RoundToInt(centre.x), screen.height - RoundToInt(centre.y));
    // The mean of the three channels, scaled to run from 0 to 1.
    return (pixel.r + pixel.g + pixel.b) / (3 * 255.0f);
  };
  // Makes sure that the bubbles are bright without a veil, or the dark readings below would prove
  // nothing.
  for (const Handle<Node>& bubble : bubbles) ASSERT_GT(brightness(bubble), 0.95f);

  for (const ViewLayer layer :
       {ViewLayer::Hud, ViewLayer::HudMiddle, ViewLayer::HudCurrency, ViewLayer::Dialog,
        ViewLayer::Popup, ViewLayer::Toast, ViewLayer::Panel, ViewLayer::Blocker}) {
    const auto barn = Open<Barn>({.layer = layer, .maskType = MaskType::OnlyBlack});
    Wait(1);
    for (const Handle<Node>& bubble : bubbles) {
      EXPECT_LT(brightness(bubble), 0.25f)
          << bubble->Parent()->name << " over the veil of a view on " << EnumName(layer);
    }
    barn->CloseView();
    Frames();
  }
}

TEST_F(UiServiceTest, TheCanvasAndTheFadeOutliveASceneButDialogsDoNot) {
  Content::AddFile("Scenes/One.xml", "<Node/>");
  Content::AddFile("Scenes/Two.xml", "<Node/>");
  Scenes::LoadNow("One");
  const auto barn = Open<Barn>({.layer = ViewLayer::Dialog});
  // With IsOpen false the mask goes from clear to opaque: its alpha is 0 here and 1 once the half
  // second has passed.
  const auto fade = OpenView<ScreenMaskView>(ScreenMaskParam{.IsOpen = false, .Time = 0.5f});
  EXPECT_EQ(fade->Find<Image>("Mask")->color.a, 0);
  Wait(0.6f);
  Scenes::LoadNow("Two");
  Frames();

  EXPECT_EQ(fade->Find<Image>("Mask")->color.a, 1);
  EXPECT_TRUE(fade->IsOpen() && !barn->IsOpen() && IsHudShowing());
  // The fade is still open, yet it does not count as an open view.
  EXPECT_FALSE(ui->HaveViewOpen());
}

TEST_F(UiServiceTest, TheCanvasFollowsTheScreensShapeAndItsNotch) {
  Screen::SetSize(1600, 1200);
  EXPECT_EQ(ui->CurScreenAutoType(), ScreenAutoType::ScreenAutoWidth);
  // The width is what stays fixed here: 1440 units for 1200 pixels is 1.2 units a pixel, which
  // makes 1600 pixels 1920 units wide.
  EXPECT_NEAR(ui->PopupNode()->Size().y, 1440, 0.1);
  Screen::SetSize(2000, 900);
  EXPECT_EQ(ui->CurScreenAutoType(), ScreenAutoType::ScreenAutoHeight);

  ui->CalibrationCanvas({.width = 100});
  // A notch of 100 pixels on a screen 2000 wide moves the left anchor to 100 / 2000 = 0.05.
  EXPECT_FLOAT_EQ(ui->HudNode()->AnchorMin().x, 0.05f);

  const Handle<Node> coin = Node::CreateRect("Coin", ui->HudNode());
  ui->DisplayHud(true);
  const Vec3 shown = coin->Position();
  ui->DisplayHud(false);
  // Hiding moves the HUD and the coin with it; HudMovePosTranslate must turn the moved position
  // back into the one it has when shown.
  EXPECT_LT(glm::distance(ui->HudMovePosTranslate(coin->Position()), shown), 0.01f);
}

}  // namespace
}  // namespace thornvale
