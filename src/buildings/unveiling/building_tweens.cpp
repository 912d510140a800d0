/*
 * Drives a one-time sequence on the island through short timers. Enabling the component either
 * goes straight to the default tweens, if the unveiling is already complete, or freezes the wave
 * clip and puts up a mask while buildings, clouds and dialogs are collected in lists. Disposing
 * the first key building only swaps in its successor, while disposing another key building cues
 * the camera and leads to Play(). Play() reads those lists to time its steps, so whatever is to
 * take part must be registered before it runs. The dialogs come last, once the longest step is
 * over.
 */
#include "buildings/unveiling/building_tweens.h"

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_utils.h"
#include "buildings/unveiling/building_camera.h"
#include "buildings/unveiling/building_dispose.h"
#include "buildings/unveiling/building_motion.h"
#include "buildings/unveiling/building_tween.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "protos/task_records.h"
#include "services/resources/resources_service.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "world/regions/farm_unlock_helper.h"

namespace thornvale {
namespace {

constexpr const char* kName = "BuildingTweens";
constexpr const char* clipName = "shenlingdao";
constexpr float kLeastCloudSeconds = 0.3f;

RunLocal<Handle<BuildingTweens>> live;

// Keeps the order of first arrival, so handing in the same cloud or task again doesn't play it
// twice.
template <class T>
void AddOnce(std::vector<T>& list, const T& entry) {
  if (std::ranges::count(list, entry) == 0) list.push_back(entry);
}

Handle<BuildingMotion> MotionOf(Handle<BuildingEvent> building) {
  return building->GetNode()->GetOrAdd<BuildingMotion>();
}

// Inactive children are searched too, because SetBuilding() switches the part's node off and
// SetBuildings() must still recognise it afterwards.
Handle<BuildingDispose> DisposePartOf(Handle<BuildingEvent> building) {
  return building->GetNode()->GetInChildren<BuildingDispose>(Include::Inactive);
}

}  // namespace

Handle<BuildingTweens> BuildingTweens::current() { return *live; }

void BuildingTweens::Awake() {
  *live = Handle<BuildingTweens>(this);
  camera = Get<BuildingCamera>();
  animat = Get<Animator>();
  if (animat) animat->onComplete.Add({this, &BuildingTweens::OnWaveComplete});
  tweens = GetNode()->GetAllInChildren<BuildingTween>(Include::Inactive);
  Log::Debug("{0}.Awake() tweens.Count={1}", kName, tweens.size());
}

void BuildingTweens::OnEnable() {
  _isComplete = BuildingDisposeContext::IsComplete();
  _isPending = BuildingDisposeContext::IsPending();
  // The event only serves to set _isPending, so there is nothing to listen for once that is
  // already true.
  if (!_isPending) BindEvent(LocalMessageType::AddAndUpdateTask);
  if (_isComplete) {
    OnWaveComplete();
  } else {
    if (camera) camera->SetRange(false);
    // Speed 0 holds the clip still until PlayWave() starts it again at speed 1.
    StartWave(0);
    _mask = Injected<IResourcesService>()->SpawnAsset(
        "prefab/ui/shenlingdao_mask", UIManager::Instance()->GetLayerNode(ViewLayer::Tags));
    if (_mask) _mask->SetAsFirstSibling();
  }
  Log::Debug("{0}.OnEnable() _isComplete={1}, _isPending={2}", kName, _isComplete, _isPending);
}

void BuildingTweens::OnDisable() {
  events.clear();
  clouds.clear();
  tasks.clear();
  _building0 = _building1 = nullptr;
  _isComplete = _isPending = false;
  if (_mask) _mask->Destroy();
  UnAllBindEvent();
}

void BuildingTweens::handleEvent(const EventObject& event) {
  const auto task = event.m_eventData.As<protos::Task>();
  if (!task || !BuildingDisposeContext::IsTask(task->taskId)) return;
  _isPending = true;
  Log::Debug("{0}.handleEvent() taskId={1}, _isPending={2}", kName, task->taskId, _isPending);
}

void BuildingTweens::SetBuilding(Handle<BuildingEvent> building) {
  const Handle<BuildingDispose> part = DisposePartOf(building);
  // The new building counts only while the old one is going, so OnDispose() must have set
  // _building0 first; otherwise it stays visible and nothing is kept.
  if (!part || !_building0) return;
  _building1 = part;
  part->GetNode()->SetActive(false);
  delay = part->delay;
}

void BuildingTweens::SetBuildings() {
  if (_isComplete) return;
  SetBuildings(BuildingDataModule()->GetBuildingInRect(std::vector<Vec3i>{{41, 132, 0},
                                                                          {41, 131, 0},
                                                                          {41, 130, 0},
                                                                          {40, 130, 0},
                                                                          {39, 132, 0},
                                                                          {37, 123, 0},
                                                                          {35, 123, 0}}));
}

void BuildingTweens::SetBuildings(const BuildingList& records) {
  if (BuildingDisposeContext::IsComplete()) _isComplete = true;
  if (_isComplete) return;
  for (const auto& record : records) {
    const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(record->sid);
    if (!building || std::ranges::count(events, building) > 0) continue;
    // The part is tested for null first: with no swap under way both members are null, and a
    // building without a part would otherwise match them and be left out. The pair being swapped
    // is skipped because SwitchBuilding() handles it.
    if (const auto part = DisposePartOf(building);
        part && (part == _building0 || part == _building1))
      continue;
    // Puts the motion back to its start now, so that PlayBuilding() can run it from there later.
    MotionOf(building)->ResetToBeginning();
    events.push_back(building);
  }
}

bool BuildingTweens::OnDispose(Handle<BuildingEvent> building, Callback<> done) {
  const Handle<BuildingDispose> part = DisposePartOf(building);
  if (!part || !BuildingDisposeContext::IsBuilding(building->Cid)) return false;
  if (BuildingDisposeContext::IsBuilding0(building->Cid)) {
    _building0 = part;
    part->OnDispose({this, &BuildingTweens::SwitchBuilding}, std::move(done));
  } else {
    // Play() is handed over as a callback for the part to call, whereas the camera's delays start
    // counting at once.
    part->OnDispose({this, [this] { Play(); }}, std::move(done));
    CueCamera();
  }
  return true;
}

void BuildingTweens::SwitchBuilding() {
  if (_building1) _building1->GetNode()->SetActive(true);
  _building0 = _building1 = nullptr;
}

void BuildingTweens::RemoveBuilding(Handle<BuildingEvent> building) {
  if (std::erase(events, building) > 0)
    Log::Debug("{0}.RemoveBuilding() events.Count={1}", kName, events.size());
}

void BuildingTweens::SetDialog(Ref<IMainTask> task) { AddOnce(tasks, task); }

void BuildingTweens::SetClouds(const std::vector<Handle<ILockAnim>>& locks) {
  Log::Debug("{0}.SetClouds() locks.Count={1}", kName, locks.size());
  for (const auto& lock : locks) AddOnce(clouds, lock);
}

void BuildingTweens::Play(float delay, Callback<> action, std::string_view name) {
  Log::Debug("{0}.Play() delay={1}, method={2}", kName, delay, name);
  // A delay of zero or less runs the action before returning, so steps without a delay happen in
  // the order in which they are written.
  if (delay <= 0) return action();
  Timer::OpenOneTimerWithSecond(delay, {kNoOwner, [action] { action(); }});
}

void BuildingTweens::CueCamera() {
  if (!camera) return;
  Play(effectDelay.CameraMove, {camera.get(), &BuildingCamera::Move}, "Move");
  Play(effectDelay.CameraScale, {camera.get(), &BuildingCamera::Scale}, "Scale");
}

void BuildingTweens::Restart() {
  CueCamera();
  // Waits 0.5 seconds unless SetBuilding() has copied another delay from the new building's part.
  Play(delay, {this, [this] { Play(); }}, "Play");
}

void BuildingTweens::Play() {
  _isPending = false;
  // Taken before any step starts, since GetBuildingTime() also sets the delays that PlayBuilding()
  // relies on. With ends at 2, 1.2 and 1.5 seconds, PlayComplete() comes at 2.
  const float total = std::max({GetWaveTime(), GetCloudTime(), GetBuildingTime()});
  SelfSetActive(_mask, false);
  if (camera) {
    Play(effectDelay.CameraScale2, {camera.get(), &BuildingCamera::Scale2}, "Scale2");
    Play(effectDelay.CameraShake, {camera.get(), &BuildingCamera::Shake}, "Shake");
  }
  Play(effectDelay.UnlockWave, {this, &BuildingTweens::PlayWave}, "PlayWave");
  Play(effectDelay.UnlockCloud, {this, &BuildingTweens::PlayCloud}, "PlayCloud");
  Play(effectDelay.UnlockBuilding, {this, &BuildingTweens::PlayBuilding}, "PlayBuilding");
  Play(total, {this, &BuildingTweens::PlayComplete}, "PlayComplete");
}

float BuildingTweens::GetWaveTime() const {
  return (animat ? animat->ClipLength(clipName) : 0) + effectDelay.UnlockWave;
}

float BuildingTweens::GetCloudTime() const {
  // With no clouds, or only very short ones, the step still counts as 0.3 seconds; clouds of 0.2
  // and 1.2 seconds give 1.2.
  float longest = kLeastCloudSeconds;
  for (const auto& cloud : clouds) longest = std::max(longest, cloud ? cloud->GetAnimTimes() : 0);
  return longest + effectDelay.UnlockCloud;
}

float BuildingTweens::GetBuildingTime() {
  // Handles that have gone null are dropped first, so they take no slot in the stagger and
  // events.back() below can be used.
  std::erase_if(events, [](const auto& building) { return !building; });
  float start = 0;
  for (const auto& building : events)
    MotionOf(building)->delay = std::exchange(start, start + buildingInterval);
  const float time =
      (events.empty() ? 0 : MotionOf(events.back())->duration) + start + effectDelay.UnlockBuilding;
  Log::Debug("{0}.GetBuildingTime() time={1}", kName, time);
  return time;
}

void BuildingTweens::StartWave(float speed) {
  if (!animat) return;
  // StopWave() leaves the animator disabled, so it has to be enabled before it can play again.
  animat->SetEnabled(true);
  animat->speed = speed;
  animat->Play(clipName, 0);
}

void BuildingTweens::StopWave() {
  if (animat) animat->SetEnabled(false);
}

// Reached when the clip ends, and directly from OnEnable() when the unveiling was complete
// beforehand.
void BuildingTweens::OnWaveComplete() {
  StopWave();
  PlayDefault();
}

void BuildingTweens::PlayDefault() {
  for (const auto& tween : tweens) Log::Guard([&] { tween->PlayDefault(); });
}

void BuildingTweens::StopDefault() {
  for (const auto& tween : tweens) tween->StopDefault();
}

void BuildingTweens::PlayCloud() { FarmUnlockHelper::PlayUnlockAnim(clouds, false, 0); }

void BuildingTweens::PlayBuilding() {
  for (const auto& building : events) {
    // This may run some time after GetBuildingTime() cleared the list, and a building can have
    // gone in between.
    if (!building) continue;
    building->GetNode()->SetActive(true);
    MotionOf(building)->PlayMotion();
  }
}

void BuildingTweens::PlayComplete() {
  // Undoes the SetRange(false) made in OnEnable().
  if (camera) camera->SetRange(true);
  PlayDislog();
}

void BuildingTweens::PlayDislog() {
  Log::Debug("{0}.PlayDislog() tasks.Count={1}", kName, tasks.size());
  // The list is emptied before the first dialog opens, so a task added meanwhile goes into the new
  // list and doesn't disturb this loop.
  for (const auto& task : std::exchange(tasks, {}))
    Injected<IMainTaskModule>()->PlayDialog(task, task->MainTaskData()->FrontDialog);
}

}  // namespace thornvale
