/*
 * Tells whether an id belongs to the island with the special unveiling, how far its task has come,
 * and times the exit of a building. The context's answers come from fixed ids, the developer
 * switch and the task's current status, with nothing stored. The component plays its default clip
 * at the start; OnDispose then plays the exit clip and starts two independent waits, one for each
 * callback.
 */
#include "buildings/unveiling/building_dispose.h"

#include "core/container.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/anim/animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "instances/instance_data_module.h"
#include "tasks/main_task_module.h"

namespace thornvale {
namespace {

constexpr int kIsland = 201001;
constexpr int kRegion = 2012042;
constexpr int kTask = 4001081;
constexpr int kDialog = 30311001;
constexpr int kOldBuilding = 52022315;
constexpr int kNewBuilding = 52022316;

constexpr const char* kName = "BuildingDispose";
constexpr float kSecondsWithoutClip = 0.5f;
constexpr float kLeastDisplayLead = 0.1f;
constexpr int kTopOrder = 32767;

// Asked anew on every call, so the answers follow the task as it advances.
MainTaskStatus TaskStatus() { return Injected<IMainTaskModule>()->GetTaskStatus(kTask); }

}  // namespace

bool BuildingDisposeContext::IsShenlingdao() {
  return IsShenlingdao(Injected<IInstanceDataModule>()->InstanceId());
}
bool BuildingDisposeContext::IsShenlingdao(int instanceId) {
  return !IsGM::Get() && instanceId == kIsland;
}
bool BuildingDisposeContext::IsRegion(int regionId) { return !IsGM::Get() && regionId == kRegion; }
bool BuildingDisposeContext::IsTask(int taskId) { return !IsGM::Get() && taskId == kTask; }
bool BuildingDisposeContext::IsDialog(int dialogId) { return !IsGM::Get() && dialogId == kDialog; }
// Not the opposite of IsPending: a task that is neither Completed nor Wip makes both false. In
// developer mode this is true and IsPending false, and the task isn't looked up.
bool BuildingDisposeContext::IsComplete() {
  return IsGM::Get() || TaskStatus() == MainTaskStatus::Completed;
}
bool BuildingDisposeContext::IsPending() {
  return !IsGM::Get() && TaskStatus() == MainTaskStatus::Wip;
}
bool BuildingDisposeContext::IsBuilding0(int buildingId) {
  return !IsGM::Get() && buildingId == kOldBuilding;
}
bool BuildingDisposeContext::IsBuilding1(int buildingId) {
  return !IsGM::Get() && buildingId == kNewBuilding;
}

void BuildingDispose::Start() {
  PlayAni(defaultClipName);
  StartRoutine(MoveToGroundLayer());
}

// A frame late, so as to come after the world's own sorting.
Task<> BuildingDispose::MoveToGroundLayer() {
  co_await NextFrame();
  // Pictures change their layer, while particles keep theirs and change only their order. Inactive
  // children are included, so parts switched on later are already in place.
  for (const auto& picture : GetNode()->GetAllInChildren<SpriteRenderer>(Include::Inactive))
    picture->sortingLayer = "UI";
  for (const auto& particles : GetNode()->GetAllInChildren<Particles>(Include::Inactive))
    particles->sortingOrder = kTopOrder;
}

// The clip is played only if it has a length; the length is returned either way, which lets
// OnDispose notice a result of 0 and use a time of its own.
float BuildingDispose::PlayAni(const std::string& stateName) {
  const Handle<Animator> animator = Get<Animator>();
  if (!animator) return 0;
  Log::Debug("{0}.PlayAni() stateName={1}", kName, stateName);
  const float length = animator->ClipLength(stateName);
  if (length > 0) animator->Play(stateName, 0);
  return length;
}

void BuildingDispose::OnDispose(Callback<> display, Callback<> dispose) {
  _display = std::move(display);
  _dispose = std::move(dispose);
  _duration = PlayAni(disposeClipName);
  Log::Debug("{0}.OnDispose() _duration={1}, delay={2}", kName, _duration, delay);
  // Without a clip the exit still takes half a second, so both callbacks are reached. This must
  // come before the delay is fitted to the duration.
  if (_duration <= 0) _duration = kSecondsWithoutClip;
  // A delay that is unset or too late becomes 0.1 seconds less than the duration. For a clip of 2
  // seconds, 0 and 1.95 both become 1.9, while 1 stays; without a clip the latest is 0.4. The
  // result is written back to the field, so a later call starts from it.
  if (delay <= 0 || delay >= _duration - kLeastDisplayLead) delay = _duration - kLeastDisplayLead;
  StartRoutine(Display());
  StartRoutine(Dispose());
}

Task<> BuildingDispose::Display() {
  co_await Delay(delay);
  Log::Debug("{0}.Display() _duration={1}, delay={2}", kName, _duration, delay);
  // The member is emptied before the callback runs, so what it holds is released after the call
  // and can't be called twice.
  std::exchange(_display, nullptr)();
}

Task<> BuildingDispose::Dispose() {
  co_await Delay(_duration);
  Log::Debug("{0}.Dispose() _duration={1}, delay={2}", kName, _duration, delay);
  std::exchange(_dispose, nullptr)();
}

}  // namespace thornvale
