/*
 * Plays the timelines of the elves' boat on demand from a small panel. Opening the panel spawns
 * three inactive boats at one spot, each with its own timeline loaded by Setup. A button goes
 * through hidenall, which hides the boats, then activates one and restarts it. The boats live
 * outside the panel's node, so closing has to destroy them.
 */
#include "characters/pier/views/all_timeline_test.h"

#include "characters/pier/elves_boat.h"
#include "characters/pier/elves_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "services/resources/resources_service.h"
#include "ui/view_kit.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kFirstSlot = 0;
constexpr float kGlideSeconds = 0.5f;

// The camera's z is dropped so that the boat lands at depth 0; without a camera the spot is the
// origin.
Vec3 LookedAt() {
  const Handle<Camera> camera = Camera::Main();
  const Vec3 at = camera ? camera->GetNode()->Position() : Vec3(0);
  return {at.x, at.y, 0};
}

}  // namespace

void ElvesFishTimeLineTest::Setup(const std::string& timelinePath) {
  const Handle<Node> node = Injected<IResourcesService>()->SpawnAsset(timelinePath, GetNode());
  // Inactive children are searched too, because MakeTimeline has already switched the boat off
  // when it calls Setup.
  _timeline = node ? node->GetInChildren<engine::Timeline>(Include::Inactive) : nullptr;
}

void ElvesFishTimeLineTest::onStart() {
  if (!_timeline) return;
  const std::string clip = BindBoatTimeline(_timeline, GetNode());
  // hidenall calls this on every showing, so the rewind makes a second press start over instead of
  // resuming.
  _timeline->SetTime(0);
  _timeline->Play();
  const Handle<Skeleton> skeleton = GetNode()->FindDeep<Skeleton>("ElvesBeggingShip");
  if (skeleton && !clip.empty()) skeleton->SetAnimation(0, clip, true);
}

float ElvesFishTimeLineTest::Duration() const {
  return _timeline ? static_cast<float>(_timeline->Duration()) : 0;
}

void AllTimelineTest::InitUI() {
  OnClick("timeline0", {this, [this] {
                          hidenall(0);
                          // The wait is the arrival's own length: a timeline of 4 seconds hands
                          // over to the waiting one after 4 seconds. Without a timeline the delay
                          // is 0.
                          DelayedCall(timeline0 ? timeline0->Duration() : 0,
                                      {this, [this] { hidenall(1); }});
                        }});
  OnClick("timeline1", {this, [this] { hidenall(1); }});
  OnClick("timeline2", {this, [this] { hidenall(2); }});
}

// By the pier, where the first elf's boat comes in, or else where the camera looks; the camera
// glides there.
void AllTimelineTest::onOpen(const Payload&) {
  const auto& paths = ElvesController::Instance().pathpointDic;
  const auto path = paths.find(kFirstSlot);
  const Vec3 at = path != paths.end() && !path->second.empty() ? path->second.front() : LookedAt();
  CameraController::Instance()->SmoothMove(at, kGlideSeconds);
  timeline0 = MakeTimeline(0, at);
  timeline1 = MakeTimeline(1, at);
  timeline2 = MakeTimeline(2, at);
}

Handle<ElvesFishTimeLineTest> AllTimelineTest::MakeTimeline(int index, Vec3 at) {
  const Handle<Node> pier = ElvesController::Instance().beggingBuilding;
  const Handle<World> world = World::Current();
  const Handle<Node> boat = Injected<IResourcesService>()->SpawnAsset(
      ElvesController::kShipTemplate, pier    ? pier
                                      : world ? world->GetNode()
                                              : Handle<Node>());
  boat->name = "TimelineTest" + std::to_string(index);
  boat->SetPosition(at);
  boat->SetActive(false);
  const Handle<ElvesFishTimeLineTest> test = boat->GetOrAdd<ElvesFishTimeLineTest>();
  // The asset name ends in slot and index, so index 2 for the first slot gives "0_2" after the
  // prefix.
  test->Setup(std::string(ElvesBoat111::kTimelines) + std::to_string(kFirstSlot) + "_" +
              std::to_string(index));
  return test;
}

// The argument indexes the array directly and must be 0, 1 or 2.
void AllTimelineTest::hidenall(int showtimeline) {
  const Handle<ElvesFishTimeLineTest> all[] = {timeline0, timeline1, timeline2};
  for (const auto& test : all) {
    if (test) test->GetNode()->SetActive(false);
  }
  const Handle<ElvesFishTimeLineTest>& shown = all[showtimeline];
  if (!shown) return;
  shown->GetNode()->SetActive(true);
  shown->onStart();
}

void AllTimelineTest::onClose() {
  for (const auto& test : {timeline0, timeline1, timeline2}) {
    // The boats hang under the pier or the world, so they would stay in the scene after the panel
    // closed.
    if (test) test->GetNode()->Destroy();
  }
  BaseToast::onClose();
}

}  // namespace thornvale
