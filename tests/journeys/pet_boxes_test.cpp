/*
 * Checks the dog's queue of boxes: how boxes are earned over time, kept in storage, taken out when
 * opened and placed on the map. The queue is stored under boxId0 to boxId2, with petBoxTimer as
 * its clock, and starGetBox reads these back, so a test that needs a certain past saves the keys
 * before that call. Placing a box takes two steps: OnEnter asks the server for it, and
 * ReplaceBuilding shows it once the dog is there.
 */
#include <gmock/gmock.h>

#include "characters/dog/pet_box_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "world/world.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPetBox = 870201;

class PetBoxJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
  }

  static Ref<PetBoxDataModule> Boxes() { return GameApp::Resolve<PetBoxDataModule>(); }
  static Ref<IStorageService> Storage() { return GameApp::Resolve<IStorageService>(); }
  // GetServerSeconds counts in milliseconds despite its name, while petBoxTimer is kept in
  // seconds.
  static int64_t NowSeconds() { return TimeUtil::GetServerSeconds() / 1000; }
};

TEST_F(PetBoxJourney, AFirstStartEarnsABoxAfterASecondAndKeepsItAtOnce) {
  Boxes()->starGetBox();
  EXPECT_THAT(Boxes()->getBoxIdList(), IsEmpty());
  player.Wait(1.5);
  EXPECT_THAT(Boxes()->getBoxIdList(), ElementsAre(kPetBox));
  EXPECT_TRUE(Boxes()->CanDigUp());
  EXPECT_EQ(Storage()->UserLoad<int>("boxId0"), kPetBox) << "kept without waiting for a shutdown";
  // The timer holds the moment the count began, not the moment it ends: just after the first box
  // it reads about now.
  EXPECT_NEAR(Storage()->UserLoad<int64_t>("petBoxTimer"), NowSeconds(), 2)
      << "and so is the clock of the next box";
  player.Wait(3);
  EXPECT_EQ(Boxes()->getBoxIdList().size(), 1u) << "the next comes eight hours later";
}

TEST_F(PetBoxJourney, TheQueueComesBackFromTheRecordAndAFullOneStopsTheClock) {
  // Zero marks an empty slot and boxId0 is not set, so only the 7 comes back, at the front. An
  // hour on the clock is short of the eight needed for another.
  Storage()->UserSave("boxId1", 0);
  Storage()->UserSave("boxId2", 7);
  Storage()->UserSave<int64_t>("petBoxTimer", NowSeconds() - 3600);
  Boxes()->starGetBox();
  EXPECT_THAT(Boxes()->getBoxIdList(), ElementsAre(7));

  for (const char* key : {"boxId0", "boxId1", "boxId2"}) Storage()->UserSave(key, 5);
  Storage()->UserSave<int64_t>("petBoxTimer", 0);
  // The second start reads the record afresh instead of adding to the queue. A clock at zero is
  // long overdue, yet three boxes leave no room for a fourth.
  Boxes()->starGetBox();
  player.Wait(2);
  EXPECT_THAT(Boxes()->getBoxIdList(), ElementsAre(5, 5, 5));
}

TEST_F(PetBoxJourney, AClockBeyondThirtyTwoBitsIsReadWhole) {
  // Cut to a signed 32-bit number, this would be -1,294,967,296, a time long past, and a box would
  // be earned at once.
  Storage()->UserSave<int64_t>("petBoxTimer", int64_t{3'000'000'000});
  Boxes()->starGetBox();
  player.Wait(2);
  EXPECT_THAT(Boxes()->getBoxIdList(), IsEmpty()) << "its box is not due for years";
}

TEST_F(PetBoxJourney, AnOpenedBoxLeavesTheQueueOnceAndTheRecordAtOnce) {
  for (const char* key : {"boxId0", "boxId1"}) Storage()->UserSave(key, kPetBox);
  Storage()->UserSave<int64_t>("petBoxTimer", NowSeconds());
  Boxes()->starGetBox();
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Unlock_Building, 12345);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Unlock_Building);
  EXPECT_EQ(Boxes()->getBoxIdList().size(), 2u) << "another building's opening changes nothing";
  // Both queued boxes share this id, and one event takes out just one of them.
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Unlock_Building, kPetBox);
  EXPECT_THAT(Boxes()->getBoxIdList(), ElementsAre(kPetBox));
  EXPECT_EQ(Storage()->UserLoad<int>("boxId0"), kPetBox);
  EXPECT_FALSE(Storage()->UserHas("boxId1"));
  player.Restart();
  Boxes()->starGetBox();
  EXPECT_THAT(Boxes()->getBoxIdList(), ElementsAre(kPetBox));
}

TEST_F(PetBoxJourney, TheServerPutsTheBoxWhereTheDogDigsAndItShowsWhenTheDogArrives) {
  bool told = false;
  struct Listener : RefCounted {};
  const Ref<Listener> listener = MakeRef<Listener>();
  EventSystem::Instance().Listen(LocalMessageType::CC_PetGoToBox,
                                 {listener.get(), [&told](const EventObject&) { told = true; }});
  const Vec2i cell = island::kFreeCell;
  Boxes()->OnEnter(Format("{0}_{1}_{2}_0", cell.x, cell.y, kPetBox));
  player.WaitUntil("the dog is told to go", [&told] { return told; });
  // The cell still counts as free: the server's answer alone puts nothing on the map.
  EXPECT_TRUE(World::Current()->CheckPos(cell.x, cell.y, true)) << "not before the dog is there";
  Boxes()->ReplaceBuilding();
  EXPECT_EQ(Boxes()->AppearBoxId(), kPetBox);
  EXPECT_EQ(Storage()->UserLoad<int>("appearBoxId"), kPetBox);
  EXPECT_FALSE(Boxes()->CanDigUp());
  EXPECT_EQ(World::Current()->GetTileId(World::Layer::Building, Vec3i(cell.x, cell.y, 0)), kPetBox);
  const int onServer = server.Look([&cell](sandbox::Player& farmer) {
    for (const sandbox::Building& building : sandbox::Buildings(farmer))
      if (building->x == cell.x && building->y == cell.y) return building->cid;
    return 0;
  });
  EXPECT_EQ(onServer, kPetBox);
  player.Shot("a pet box dug up");

  told = false;
  // The first box now stands on this cell, so the same request is refused and the dog is not sent.
  server.ExpectRefusal(sandbox::kBadRequest);
  Boxes()->OnEnter(Format("{0}_{1}_{2}_0", cell.x, cell.y, kPetBox));
  player.WaitUntilQuiet();
  EXPECT_FALSE(told) << "a taken cell gets no second box";
}

}  // namespace
}  // namespace thornvale
