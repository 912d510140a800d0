/*
 * Checks the object pools from both sides: SpawnGo and UnSpawnGo, which take and return nodes by
 * path, and pools made by hand with their own limits. An object is registered as used or unused,
 * and only unused, unlocked ones may be released. Handles turn false once their node is destroyed,
 * and the tests tell by this what a pool has let go.
 */
#include "services/pools/object_pool_extension.h"
#include "tests/support/services_test.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// While `refusing` is set, a copy of a node that carries it cannot be made.
struct Uncopiable : Component {
  // Copying a node constructs its components anew, so this makes the copy fail halfway.
  Uncopiable() {
    if (refusing) throw std::runtime_error("no copy of this one");
  }
  // Static, because the component in the copy is constructed out of the test's reach. It must be
  // false while the original gets its own.
  static inline bool refusing = false;
};

class Pools : public ServicesTest {
 protected:
  using Instance = DefaultInstanceGameObject;

  Pools() { Content::AddFile("Test/Tag.xml", "<Node/>"); }

  Injected<IObjectPoolService> pools;
};

TEST_F(Pools, AnObjectIsHandedOutToOneUserAtATimeEvenAfterASecondUnSpawn) {
  const Handle<Node> first = SpawnGo("Test/Tag");
  EXPECT_NE(SpawnGo("Test/Tag"), first);
  EXPECT_TRUE(UnSpawnGo(first));
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_THAT([&] { UnSpawnGo(first); }, Fails("object 'Tag' spawn count is less than 0."));
  EXPECT_THAT([] { UnSpawnGo(Node::Create()); }, Fails("Can not find target in object pool"));

  // The refused return must not have put the node in the pool twice: it is handed out once here,
  // and the next user gets another.
  EXPECT_EQ(SpawnGo("Test/Tag"), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_NE(SpawnGo("Test/Tag"), first);
}

TEST_F(Pools, AnUnusedObjectGoesAtTheFirstLookAfterItsTimeAndGivesItsTemplateBack) {
  const Handle<Node> tag = SpawnGo("Test/Tag");
  Play(10);
  UnSpawnGo(tag);
  // The unused node is still there after 220 seconds and gone by 240.
  Play(220);
  EXPECT_TRUE(tag);
  Play(20);
  EXPECT_FALSE(tag);
  // False means there was nothing left to unload: the pool had already given back its hold on the
  // template.
  EXPECT_FALSE(resources->UnloadAssets("Test/Tag"));
}

// Views and effects parked for the interval all expire at its look; destroying them at once
// stalled the frame that the look fell on.
TEST_F(Pools, WhatExpiresAtOneLookGoesOverTheNextFramesSaveWhatIsHandedOutMeanwhile) {
  const auto pool = pools->CreateObjectPool<Instance>(ObjectPoolGroup::UI, "Parked",
                                                      {.autoReleaseInterval = 10, .expireTime = 5});
  std::vector<Handle<Node>> parked;
  for (int i = 0; i < 12; ++i) {
    const auto object = Instance::Create("Test/Tag", "Tag");
    parked.push_back(object->Target());
    pool->Register(object, /*spawned=*/false);
  }
  const auto kept = [&] {
    return std::ranges::count_if(parked, [](const Handle<Node>& node) { return !!node; });
  };
  // All twelve expired after 5 seconds, but the pool looks only every 10, so none has gone yet.
  Play(9.5f);
  EXPECT_EQ(kept(), 12);
  // Steps frame by frame to stop right at the look. At least ten are still there then, so one
  // frame takes two at most.
  for (int frame = 0; frame < 20 && kept() == 12; ++frame) Play(kFrame);
  EXPECT_GE(kept(), 10);
  // Taken while the rest are still being released. This object had expired too, and being in use
  // must save it.
  const auto handedOut = pool->Spawn("Tag");
  ASSERT_TRUE(handedOut);
  Play(0.5f);
  EXPECT_EQ(kept(), 1);
  EXPECT_TRUE(handedOut->Target());
  pool->UnSpawn(handedOut);
  EXPECT_EQ(pool->Count(), 1);

  const auto late = Instance::Create("Test/Tag", "Tag");
  pool->Register(late, /*spawned=*/false);
  // It too expires after 5 seconds, but has to wait for the next look, which falls within the last
  // 1.5 seconds.
  Play(9);
  EXPECT_TRUE(late->Target());
  Play(1.5f);
  EXPECT_FALSE(late->Target());
}

TEST_F(Pools, OverItsCapacityAPoolReleasesTheOldestThatIsNeitherUsedNorLocked) {
  const auto pool = pools->CreateSingleSpawnObjectPool<Instance>(ObjectPoolGroup::UI, "", 0, 4);
  std::vector<Handle<Node>> nodes;
  for (int i = 0; i < 5; ++i) {
    const auto object = Instance::Create("Test/Tag", "Tag");
    nodes.push_back(object->Target());
    // The first object is in use and the second locked, so when the fifth exceeds the capacity of
    // 4, the third is the oldest that may go.
    object->SetLocked(i == 1);
    pool->Register(object, /*spawned=*/i == 0);
    Play(1);
  }
  EXPECT_THAT(nodes, testing::ElementsAre(testing::IsTrue(), testing::IsTrue(), testing::IsFalse(),
                                          testing::IsTrue(), testing::IsTrue()));
  pools->ReleaseAllUnused();
  // The lock holds here as well: the used and the locked one stay.
  EXPECT_EQ(pool->Count(), 2);
  EXPECT_THAT([&] { pools->CreateObjectPool<Instance>(ObjectPoolGroup::UI, "", {}); },
              Fails("Already exist object pool group is'UI name is ''."));
}

TEST_F(Pools, AnObjectDestroyedBehindThePoolsBackIsNeitherHandedOutNorKept) {
  const Handle<Node> used = SpawnGo("Test/Tag");
  const Handle<Node> parked = SpawnGo("Test/Tag");
  UnSpawnGo(parked);
  used->DestroyNow();
  parked->DestroyNow();
  // The parked node is dead, so the pool has to pass it over and make a new one.
  EXPECT_TRUE(SpawnGo("Test/Tag"));
  pools->Release();
  // Only the new node is counted; Release dropped the dead one that was still marked as used.
  EXPECT_EQ(pools->GetObjectPool<Instance>(ObjectPoolGroup::Common)->Count(), 1);
}

TEST_F(Pools, AWrapperOfALoadedTemplateReportsWhatFailsAndStillGivesTheLoadBack) {
  const Handle<Node> original = resources->LoadAsset("Test/Tag");
  original->Add<Uncopiable>();
  // Set only around Create, so that loading and preparing the original succeed and just the copy
  // fails.
  Uncopiable::refusing = true;
  const auto object = ResourceServiceInstanceGameObject::Create(original, "Tag");
  Uncopiable::refusing = false;
  EXPECT_FALSE(object->Target());
  EXPECT_EQ(object->Name(), "Tag");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no copy of this one")));

  object->OnSpawn();
  object->OnUnSpawn();
  // With no node to switch on or off, each of the two calls logs an error instead of failing.
  EXPECT_EQ(TakeErrors().size(), 2);
  object->Release(false);
  // Nothing is left to unload, so Release gave the load back although no copy was ever made.
  EXPECT_FALSE(resources->UnloadAssets("Test/Tag"));
}

}  // namespace
}  // namespace thornvale
