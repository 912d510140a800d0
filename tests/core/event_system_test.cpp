/*
 * Exercises the event bus and the payloads it carries. Reference-counted listeners subscribe to
 * one message id, with or without a sender, and record the integers they hear, while a plain
 * tracked object listens through a member callback. The tests dispatch numbered events and compare
 * the records, so a missing or extra number shows which subscription was wrongly served. The last
 * tests leave the bus aside and read values, objects and argument records back out of a Payload.
 */
#include "core/event_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/event_args.h"
#include "core/event_subscriber.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr auto kPing = LocalMessageType::EVENT_UPDATE_COIN;

struct IVoice {
  virtual ~IVoice() = default;
};
// With two bases, the IVoice part may lie at another address than the RefCounted part, so a sender
// has to be recognised through either type.
struct Speaker : RefCounted, IVoice {};

struct Listener : EventSubscriber {
  // The number is recorded before the hook runs, so an event still counts as heard when the hook
  // throws or unsubscribes. The payload must be an int.
  void handleEvent(const EventObject& event) override {
    heard.push_back(event.Data<int>());
    onEvent();
  }
  std::vector<int> heard;
  Callback<> onEvent;
};

struct SceneListener : Tracked {
  void Count() { ++*count; }
  int* count = nullptr;
};

class EventBus : public CoreTest {
 protected:
  EventSystem& bus = EventSystem::Instance();
  const Ref<Listener> first = MakeRef<Listener>();
  const Ref<Listener> second = MakeRef<Listener>();
};

// Event 3 has a sender of its own, a new Speaker, so it reaches neither the listener bound to the
// first speaker nor the one subscribed without a sender.
TEST_F(EventBus, ASubscriptionHearsOnlyItsOwnSender) {
  const auto speaker = MakeRef<Speaker>();
  bus.subscribeEvent(kPing, first.get(), Ref<IVoice>(speaker));
  bus.subscribeEvent(kPing, second.get());

  bus.Dispatch(kPing, 1, speaker.get());
  bus.Dispatch(kPing, 2);
  bus.Dispatch(kPing, 3, MakeRef<Speaker>());

  EXPECT_THAT(first->heard, ElementsAre(1));
  EXPECT_THAT(second->heard, ElementsAre(2));
}

TEST_F(EventBus, ARepeatIsRefusedAndUnsubscribingEndsEverySender) {
  bus.subscribeEvent(kPing, first.get());
  bus.subscribeEvent(kPing, first.get());
  // The same listener with another sender is a new subscription, not a repeat, so the list of
  // problems holds just the one refusal from the line before.
  bus.subscribeEvent(kPing, first.get(), second);
  bus.Dispatch(kPing, 1);
  bus.unsubscribeEvent(kPing, first);
  bus.Dispatch(kPing, 2);
  bus.Dispatch(kPing, 3, second);

  EXPECT_THAT(first->heard, ElementsAre(1));
  EXPECT_THAT(problems, ElementsAre(HasSubstr("eventId=-2147483638, Listener,")));
  EXPECT_TRUE(bus.hasEvent(kPing));
}

// During event 1 the first listener removes itself and the second and adds a third. The second
// still hears 1, and the third hears nothing until 2.
TEST_F(EventBus, ChangesDuringADispatchCountFromTheNext) {
  const auto late = MakeRef<Listener>();
  first->onEvent = {kNoOwner, [&] {
                      bus.UnsubscribeAll(first);
                      bus.UnsubscribeAll(second);
                      bus.subscribeEvent(kPing, late.get());
                    }};
  bus.subscribeEvent(kPing, first.get());
  bus.subscribeEvent(kPing, second.get());
  bus.Dispatch(kPing, 1);
  bus.Dispatch(kPing, 2);

  EXPECT_THAT(second->heard, ElementsAre(1));
  EXPECT_THAT(late->heard, ElementsAre(2));
}

TEST_F(EventBus, AHandlersErrorEndsTheDispatch) {
  bus.subscribeEvent(kPing, first.get());
  bus.subscribeEvent(kPing, second.get());
  first->onEvent = [] { throw std::runtime_error("broken"); };

  EXPECT_THROW(bus.Dispatch(kPing, 1), std::runtime_error);
  EXPECT_THAT(second->heard, IsEmpty());
}

TEST_F(EventBus, ADestroyedObserverIsSkippedAndItsAddressIsFreeForAnother) {
  int count = 0;
  std::optional<SceneListener> listener;
  for (int life = 1; life <= 2; ++life) {
    // The optional builds its second listener at the address of the destroyed first. If the bus
    // still held that address as subscribed, the second Listen would be refused as a repeat. Each
    // life adds one to the count, and the dispatch after the reset adds nothing.
    listener.emplace().count = &count;
    bus.Listen(kPing, {&*listener, &SceneListener::Count});
    bus.Dispatch(kPing);
    listener.reset();
    bus.Dispatch(kPing);
    EXPECT_EQ(count, life);
  }
  EXPECT_THAT(problems, IsEmpty());
}

TEST_F(EventBus, APayloadReadsBackAsWhatItIs) {
  EXPECT_EQ(Payload(7).Get<int64_t>(), 7);
  EXPECT_EQ(Payload(0.5).Get<float>(), 0.5f);
  EXPECT_EQ(Payload("wheat").Get<std::string>(), "wheat");
  // Numbers convert among themselves, but a bool does not pass for an int. An empty payload throws
  // when read as a string, yet reads as an empty Ref when an object is asked for.
  EXPECT_THROW(Payload(true).Get<int>(), std::invalid_argument);
  EXPECT_THROW(Payload().Get<std::string>(), std::invalid_argument);
  EXPECT_EQ(Payload("7").GetOr(3), 3);

  const auto speaker = MakeRef<Speaker>();
  const Payload object = Ref<IVoice>(speaker);
  EXPECT_EQ(object.As<Speaker>(), speaker);
  EXPECT_FALSE(object.As<Listener>());
  EXPECT_THROW(object.Get<Ref<Listener>>(), std::invalid_argument);
  EXPECT_FALSE(Payload().Get<Ref<Listener>>());

  auto owned = std::make_unique<SceneListener>();
  // The payload does not keep the object alive: once the owner lets go, it reads as an empty
  // handle and does not throw.
  const Payload handle = owned.get();
  EXPECT_TRUE(handle.As<SceneListener>());
  owned.reset();
  EXPECT_FALSE(handle.Get<Handle<SceneListener>>());
}

TEST_F(EventBus, ArgumentRecordsMatchOnlyTheirExactTypes) {
  const Payload args = EventArgs{"plot", 4};
  std::string name;
  int count = 0;
  EXPECT_TRUE(EventArgsExtend::GetValue(args, name, count));
  EXPECT_EQ(std::pair(name, count), std::pair(std::string("plot"), 4));

  // One output for a record of two values is a mismatch. The failed read also resets its output:
  // count held 4 from the read above and is 0 afterwards.
  EXPECT_FALSE(EventArgsExtend::TryGetValue(args, count));
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(EventArgsExtend::GetValue({}, count, name));
  EXPECT_FALSE(EventArgsExtend::GetValue(args, count, name));
  EXPECT_THAT(problems, ElementsAre("args not match 2"));
}

}  // namespace
}  // namespace thornvale
