#include "battle/skills/comic_resources_load.h"

#include "core/event_system.h"
#include "engine/assets/template.h"
#include "engine/base/clock.h"
#include "tests/support/ui_test.h"
#include "ui/tween/value_tweens.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using ComicResourcesLoad = UiTest;

struct Ends : RefCounted {
  int count = 0;
  void Note() { ++count; }
};

std::vector<std::string> Shown(const Handle<Node>& comic) {
  std::vector<std::string> names;
  for (const Handle<Node>& child : comic->Children()) names.push_back(child->name);
  return names;
}

// Two children on the first page one after the other, then the second page alone; after its child
// the comic waits for a tap, which ends it.
TEST_F(ComicResourcesLoad, ChildrenFollowEachOtherPageByPageAndTheLastTapEndsIt) {
  const auto ends = MakeRef<Ends>();
  EventSystem::Instance().Listen(LocalMessageType::CC_Comic_PLAY_FINISH, {ends.get(), &Ends::Note});
  const Handle<Node> comic = Spawn("Base/prefab/Common/ComicHarvest",
                                   UIManager::Instance()->GetLayerNode(ViewLayer::Popup));
  Wait(0.1f);
  EXPECT_EQ(Shown(comic), std::vector<std::string>{"ComicHarvestField"});
  EXPECT_FLOAT_EQ(comic->Children()[0]->LocalPosition().x, -300);

  comic->Children()[0]->Get<SendFinishMessage>()->SendFinMessage();
  EXPECT_EQ(Shown(comic), (std::vector<std::string>{"ComicHarvestField", "ComicHarvestCart"}));
  EXPECT_FLOAT_EQ(comic->Children()[1]->LocalScale().x, 0.8f);

  // A tap finishes what moves, and the page, done, gives way to the next.
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Comic_TO_END);
  Wait(0.1f);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(Shown(comic), std::vector<std::string>{"ComicHarvestFeast"});
  EXPECT_EQ(ends->count, 0);

  comic->FindDeep("ComicHarvestFeast")->Get<SendFinishMessage>()->SendFinMessage();
  EXPECT_EQ(ends->count, 0);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Comic_TO_END);
  EXPECT_EQ(ends->count, 1);
}

}  // namespace
}  // namespace thornvale
