/*
 * Checks who keeps whom alive, and what happens to callbacks and coroutines whose owner goes away.
 * The tests write words into one shared trail, from destructors, callbacks and tasks alike, and
 * then compare the whole trail, so the order of events is tested along with the events. Time moves
 * only when Frames is called, which makes waits exact. Reference-counted owners are kept by the
 * work that needs them, tracked owners are not, and owners with spans can end part of their work
 * early.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/cell_pool.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/base/signal.h"
#include "engine/base/task.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Held per run: EndRun empties it, as the last test checks.
RunLocal<std::vector<std::string>> trail;

// The clock moves before the tasks run, so a wait that falls due in this frame resumes in it. Ten
// default frames make one second.
void Frames(int count, double seconds = 0.1) {
  for (int i = 0; i < count; ++i) {
    Clock::BeginFrame(seconds);
    RunDueTasks(TaskPhase::kUpdate);
    RunDueTasks(TaskPhase::kEndOfFrame);
  }
}

// The base decides the ownership, counted or tracked; the destructor leaves a mark that shows when
// the object really went.
template <class Base>
struct Worker : Base {
  ~Worker() override { trail->push_back("freed"); }
  void Note(int number) { trail->push_back(std::to_string(number)); }
  Task<int> NoteLater(int number) {
    co_await Delay(1);
    // Uses the object after the wait, so the object must outlive the delay or the routine must end
    // with it.
    Note(number);
    co_return number;
  }
};

// Callers drop the task this returns and it runs on regardless. A cancelled task reaches its
// waiter as an exception, which is written down here.
Task<> AwaitAndNote(Task<int> task) {
  try {
    trail->push_back("got " + std::to_string(co_await std::move(task)));
  } catch (const TaskCancelled&) {
    trail->push_back("cancelled");
  }
}

Task<> FailAfter(int frames) {
  // With 0 it throws without having waited at all; otherwise it throws while a later frame runs
  // its tasks.
  if (frames > 0) co_await WaitFrames(frames);
  throw std::runtime_error("broken");
}

// Has no end of its own, so only stopping it or ending the run finishes it.
Task<> Tick() {
  while (true) {
    trail->push_back("tick");
    co_await NextFrame();
  }
}

Task<> TickThroughSubtask() { co_await Tick(); }

// A lambda with captures must not become a callback without naming an owner or kNoOwner, or its
// captures could outlive what they refer to. This fails at compile time.
static_assert(![] {
  int local = 0;
  auto capturing = [&local] { ++local; };
  return std::is_convertible_v<decltype(capturing), Callback<>>;
}());

TEST(SmokeLifetime, AbsentAndDestroyedObjectsThrow) {
  auto object = std::make_unique<Worker<Tracked>>();
  const Handle handle(object.get());
  ASSERT_TRUE(handle);
  object.reset();

  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Note(1), NullReference);
  EXPECT_THROW(Ref<Worker<RefCounted>>()->Note(1), NullReference);
}

// Cells of every size, side by side, freed and handed out again, each keep their own bytes.
TEST(CellPool, CellsKeepToThemselvesAndObjectsStartACacheLine) {
  struct Cell {
    // Null once the cell is freed, which keeps it out of the checks and out of the last release.
    std::byte* memory;
    size_t size;
    bool object;
  };
  std::vector<Cell> cells;
  const auto allocate = [&](size_t size, bool object) {
    auto* memory =
        static_cast<std::byte*>(object ? AllocateObjectCell(size) : AllocateRecordCell(size));
    // Each cell is filled with its index modulo 251, so neighbours hold different bytes and a
    // write across a border shows up.
    std::memset(memory, static_cast<int>(cells.size() % 251), size);
    cells.push_back({memory, size, object});
  };
  const auto expectIntact = [&] {
    for (size_t i = 0; i < cells.size(); ++i) {
      const Cell& cell = cells[i];
      if (!cell.memory) continue;
      // Object cells start on 64 bytes, record cells on 16.
      EXPECT_EQ(reinterpret_cast<uintptr_t>(cell.memory) % (cell.object ? 64 : 16), 0u)
          << cell.size;
      for (size_t at = 0; at < cell.size; ++at) {
        ASSERT_EQ(std::to_integer<size_t>(cell.memory[at]), i % 251) << "cell " << i;
      }
    }
  };
  // Object sizes go 1, 38, 75 and so on below 5000; record sizes stay between 1 and 80.
  for (size_t size = 1; size < 5000; size += 37) {
    allocate(size, true);
    allocate(size % 80 + 1, false);
  }
  // Enough to fill several blocks of the pool.
  for (int i = 0; i < 1500; ++i) allocate(4000, true);
  expectIntact();

  for (size_t i = 0; i < cells.size(); i += 3) {
    Cell& cell = cells[i];
    (cell.object ? FreeObjectCell : FreeRecordCell)(std::exchange(cell.memory, nullptr), cell.size);
  }
  // The count is taken beforehand because allocate appends to the same vector. The new cells get
  // new indices and so new bytes, and the survivors must still hold their old ones.
  for (size_t i = 0, count = cells.size(); i < count; i += 3)
    allocate(cells[i].size, cells[i].object);
  expectIntact();

  for (Cell& cell : cells) {
    if (cell.memory) (cell.object ? FreeObjectCell : FreeRecordCell)(cell.memory, cell.size);
  }
}

TEST(Callback, KeepsACountedOwnerAndSkipsADestroyedOne) {
  auto counted = MakeRef<Worker<RefCounted>>();
  auto tracked = std::make_unique<Worker<Tracked>>();
  Signal<int> signal;
  signal.Add({counted.get(), &Worker<RefCounted>::Note});
  // The raw pointer is fine only because the callback is skipped once its tracked owner is
  // destroyed.
  signal.Add({tracked.get(), [worker = tracked.get()](int n) { worker->Note(-n); }});
  // The signal now holds the last reference, so this worker is freed by Clear at the end and not
  // here.
  counted = nullptr;

  signal.Invoke(1);
  tracked.reset();
  signal.Invoke(2);
  signal.Clear();

  EXPECT_THAT(*trail, ElementsAre("1", "-1", "freed", "2", "freed"));
}

TEST(Callback, MethodsCompareEqualAndAListenerMayRemoveItself) {
  const auto worker = MakeRef<Worker<RefCounted>>();
  Signal<int> signal;
  signal.Add({worker.get(), &Worker<RefCounted>::Note});
  // Built afresh, yet equal to the added callback, since owner and method are the same.
  signal.Remove({worker.get(), &Worker<RefCounted>::Note});
  signal.Add({kNoOwner, [&signal, word = std::string("once and only once")] {
                // Clears the signal from inside its own call and reads the captured word
                // afterwards, so Invoke must keep the running callback alive until it returns.
                signal.Clear();
                trail->push_back(word);
              }});

  signal.Invoke(1);
  signal.Invoke(2);

  EXPECT_THAT(*trail, ElementsAre("once and only once"));
}

// A counted object with spans, as a view is open from time to time.
struct SpannedBase : RefCounted, Lifespan {
  void Open() { BeginSpan(); }
  void StartClosing() { LeaveSpan(); }
  void Close() { EndSpan(); }
  void LetGo() { EndLife(); }
};
using Spanned = Worker<SpannedBase>;

// Traced by number: reply works for 1 and 2, as closing has begun but not ended, and is dropped
// for 3 and for 4, because a reopened view has a new span. The four other callbacks have no span
// to end with and run for 5. After LetGo nothing runs, so there is no 6.
TEST(Callback, LateWorkEndsWithTheSpanItWasMadeInAndAnyWorkWithTheLife) {
  const auto view = MakeRef<Spanned>();
  const Callback<void(int)> beforeOpening = {view.get(), &Spanned::Note};
  view->Open();
  const Callback<void(int)> listener = {view.get(), [view = view.get()](int n) { view->Note(n); }};
  const Callback<void(int)> reply = listener.EndingWithSpan();
  // Made from a callback older than the first span, so there is no span for it to end with, even
  // though the view is open now.
  const Callback<void(int)> unspanned = beforeOpening.EndingWithSpan();
  reply(1);
  view->StartClosing();
  const auto whileClosing = Callback<void(int)>{view.get(), &Spanned::Note}.EndingWithSpan();
  reply(2);
  view->Close();
  reply(3);
  whileClosing(3);
  view->Open();
  reply(4);
  for (const auto& callback : {beforeOpening, listener, unspanned, whileClosing}) callback(5);
  // The tie to a span does not count in the comparison.
  EXPECT_TRUE(reply == listener);
  view->LetGo();
  for (const auto& callback : {beforeOpening, listener, unspanned, whileClosing}) callback(6);

  EXPECT_THAT(*trail, ElementsAre("1", "2", "3", "5", "5", "5", "5"));
}

TEST(Task, AMemberRoutineOfALifespanOutlivesItsSpanButNotItsLife) {
  const auto view = MakeRef<Spanned>();
  view->Open();
  AwaitAndNote(view->NoteLater(1));
  // Closing ends the span only; the routine still finishes a second later. LetGo further down
  // cancels the second one.
  view->Close();
  Frames(10);
  view->Open();
  AwaitAndNote(view->NoteLater(2));
  view->LetGo();
  Frames(10);

  EXPECT_THAT(*trail, ElementsAre("1", "got 1", "cancelled"));
  EXPECT_EQ(UnfinishedTaskCount(), 0u);
}

TEST(Task, KeepsACountedOwnerUntilItEnds) {
  // The temporary reference is gone after this line, so the waiting routine alone keeps the
  // worker.
  AwaitAndNote(MakeRef<Worker<RefCounted>>()->NoteLater(7));
  Frames(9);
  EXPECT_THAT(*trail, ElementsAre());
  Frames(1);
  // The owner is released before the waiter resumes, hence freed comes ahead of the result.
  EXPECT_THAT(*trail, ElementsAre("7", "freed", "got 7"));
}

TEST(Task, EndsWithATrackedOwnerAndTellsItsWaiter) {
  auto worker = std::make_unique<Worker<Tracked>>();
  AwaitAndNote(worker->NoteLater(7));
  worker.reset();
  Frames(20);

  EXPECT_THAT(*trail, ElementsAre("freed", "cancelled"));
  EXPECT_EQ(UnfinishedTaskCount(), 0u);
}

TEST(Task, FailuresNobodyAwaitsAreLoggedOnce) {
  LogListeners().Add([](LogKind, std::string_view text) { trail->emplace_back(text); });
  Routines routines;
  FailAfter(0);
  FailAfter(1);
  routines.Start(FailAfter(1));
  // Four failures but three log lines: this task is kept, so its error waits for Get instead of
  // being logged.
  const Task<> awaited = FailAfter(1);
  Frames(2);

  EXPECT_THROW(awaited.Get(), std::runtime_error);
  EXPECT_THAT(*trail, ElementsAre(HasSubstr("broken"), HasSubstr("broken"), HasSubstr("broken")));
}

TEST(Task, StoppingARoutineStopsItsSubtask) {
  Routines routines;
  // Runs at once up to its first wait, which gives the first tick; the one frame gives the second.
  routines.Start(TickThroughSubtask());
  Frames(1);
  routines.StopAll();
  Frames(3);

  EXPECT_THAT(*trail, ElementsAre("tick", "tick"));
  EXPECT_EQ(UnfinishedTaskCount(), 0u);
}

TEST(Task, OnlyTheFirstResultOfASourceCounts) {
  CompletionSource<int> source;
  AwaitAndNote(source.task());
  source.Setter()(1);
  source.SetResult(2);
  // Awaiting after completion works too and still gives the first result.
  AwaitAndNote(source.task());

  EXPECT_THAT(*trail, ElementsAre("got 1", "got 1"));
}

TEST(Task, ScaledWaitsStandStillWhileRealOnesGoOn) {
  struct Waits {
    // Wraps a bare wait in a task, so that IsDone can be asked.
    static Task<> For(FrameWait wait) { co_await wait; }
  };
  // At scale 0 the five frames add 0.5 seconds of real time and none of scaled time.
  Clock::SetTimeScale(0);
  const Task<> scaled = Waits::For(Delay(0.5));
  const Task<> real = Waits::For(DelayReal(0.5));
  const Task<> both = Waits::For(WaitUntil([&] { return scaled.IsDone() && real.IsDone(); }));
  Frames(5);
  EXPECT_TRUE(real.IsDone());
  EXPECT_FALSE(scaled.IsDone() || both.IsDone());

  Clock::SetTimeScale(1);
  Frames(5);
  EXPECT_TRUE(both.IsDone());
}

TEST(RunLocal, EndingTheRunFreesStateAndWaitingTasks) {
  // Clears what earlier code left behind, so that the count below is a clean base.
  EndRun();
  const long before = RefCounted::LiveCount();
  trail->push_back("old");
  AwaitAndNote(MakeRef<Worker<RefCounted>>()->NoteLater(1));
  // The source is gone after this line, so nothing can complete this wait; only EndRun can free
  // it.
  AwaitAndNote(CompletionSource<int>().task());
  EndRun();

  EXPECT_EQ(RefCounted::LiveCount(), before);
  EXPECT_THAT(*trail, ElementsAre());
}

}  // namespace
}  // namespace engine
