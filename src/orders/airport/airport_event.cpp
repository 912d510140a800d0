/*
 * Flies the balloon out to another island and back, as a chain of timelines, animator clips and
 * coroutines. Going out, `FlyToOtherIsland` locks the screen, `Depart` plays the timeline and
 * `Arrive` enters the visit. Coming home, `FlyMainIslandFromOther` starts `ComeBack`, which ends
 * in `Land`. The flag `s_isFlyToIsland` links the two halves, being static and so independent of
 * the airport object. Each half takes the screen lock once and gives it back at its end.
 */
#include "orders/airport/airport_event.h"

#include "buildings/building_data_module.h"
#include "characters/farm_elf_ai_controller.h"
#include "core/client_state.h"
#include "core/constants/c_const_enums.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/anim/animator.h"
#include "engine/base/run_local.h"
#include "engine/render/sprite_renderer.h"
#include "guide/timeline_manager.h"
#include "launch/farm_state_param.h"
#include "player/utility.h"
#include "services/input/gesture_service.h"
#include "social/other_build_farm_state_param.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kByBalloon = 2;
constexpr char kMovieView[] = "MovieView";
constexpr char kDeparture[] = "Prefab/Timeline/Balloon";
constexpr char kReturn[] = "Prefab/Timeline/Balloon2";
constexpr char kOnTheMap[] = "Building";
constexpr char kAboveTheMap[] = "UI";
// Where the two story elves stand beside the airport once they are home.
constexpr float kFirstElfLeft = 2;
constexpr float kSecondElfLeft = 1.5f;

// The last answer known from the home island, kept for `StandsAtHome` to return during a visit.
bool& SeenAtHome() {
  static constinit engine::RunLocal<bool> seen;
  return *seen;
}

void LockAll() { Injected<IGestureService>()->LockScreen(LockType::All); }
void UnlockAll() { Injected<IGestureService>()->UnlockScreen(LockType::All); }

// The state of a visit that the balloon took off for.
OtherBuildFarmStateParam VisitByBalloon(int npcId, int64_t userId) {
  // An npc id of 0 means a real player. So (7, 0) gives `OtherUserUid` 7 with `IsNpc` set, while
  // (0, 5001) gives 5001 without it.
  return {.IsNpc = npcId != 0,
          .NpcId = npcId,
          .OtherUserUid = npcId != 0 ? npcId : userId,
          .NpcType = kByBalloon,
          .FromMyMap = false};
}

}  // namespace

bool& AirportEvent::s_isFlyToIsland() {
  static constinit engine::RunLocal<bool> flying;
  return *flying;
}

bool AirportEvent::StandsAtHome() {
  if (Utility::IsOtherCityScene()) return SeenAtHome();
  constexpr int kAirport = static_cast<int>(CConst::BuildingIds::AIRPORT);
  // Assigns and returns in one go, so each question asked at home also renews the remembered
  // answer.
  return SeenAtHome() = Injected<IBuildingDataModule>()->IsHaveBuilding(kAirport, false);
}

void AirportEvent::Init() {
  if (!Utility::IsOtherCityScene()) SeenAtHome() = true;
  // `Init` may run again on a live airport; without this guard the events would be bound twice and
  // the renderers listed twice. The steps after it reset the look and are repeated each time.
  if (!_init) {
    _init = true;
    BindEvent(LocalMessageType::CC_ON_GOTO_ISLAND, {this, &AirportEvent::OnGotoIsland});
    BindEvent(LocalMessageType::CC_ON_ISLAND_GOHOME,
              {this, [this](const EventObject&) { FlyMainIslandFromOther(); }});
    if (const Handle<Node> drawn = Find("BuildF")) {
      for (const auto& renderer : drawn->GetAllInChildren<engine::SpriteRenderer>())
        _allSpriteRenderer.push_back(renderer);
    }
  }
  ChangedSortName(kOnTheMap);
  _animator = GetNode()->GetInChildren<engine::Animator>(Include::Inactive);
  if (!_animator) _animator = GetNode()->Add<engine::Animator>();
  DisplayRoles(false);
}

void AirportEvent::Dispose() {
  UnAllBindEvent();
  // Stopped along with the events, and `_init` is cleared below so that a later `Init` binds and
  // collects afresh.
  _routines.StopAll();
  _allSpriteRenderer.clear();
  _init = false;
}

void AirportEvent::ChangedSortName(const std::string& layerName) {
  for (const auto& renderer : _allSpriteRenderer) {
    if (renderer) renderer->sortingLayer = layerName;
  }
}

void AirportEvent::DisplayRoles(bool flag) {
  const Handle<Node> roles = Find("BuildF/Role");
  if (roles && roles->ActiveSelf() != flag) roles->SetActive(flag);
}

Vec3 AirportEvent::Where() const { return GetNode()->Position(); }

void AirportEvent::OnGotoIsland(const EventObject& event) {
  // A payload of another type is ignored, as reading it as the pair would be wrong.
  if (!event.m_eventData.Is<std::pair<int, int64_t>>()) return;
  const auto [npcId, userId] = event.Data<std::pair<int, int64_t>>();
  FlyToOtherIsland(npcId, userId);
}

void AirportEvent::FlyToOtherIsland(int npcId, int64_t userId) {
  LockAll();
  // Set at takeoff, so that the next return to the home island finds a flight due.
  s_isFlyToIsland() = true;
  OpenView(kMovieView);
  FarmElfAIController::Instance().HideAllAi();
  Depart(npcId, userId);
}

void AirportEvent::Depart(int npcId, int64_t userId) {
  try {
    TimelineManager::CreateTimeLine(
        kDeparture, 0,
        {this, [this, npcId, userId] { _routines.Start(Arrive(npcId, userId, true)); }}, false,
        Where());
  } catch (const std::exception& error) {
    Log::Error(error.what());
    // Without the timeline its end callback can't be relied on, so the trip goes on directly and
    // skips the wait for the clip.
    _routines.Start(Arrive(npcId, userId, false));
  }
}

Task<> AirportEvent::Arrive(int npcId, int64_t userId, bool wait) {
  DisplayRoles(true);
  _animator->Play(Fly_Ani, 0);
  ChangedSortName(kAboveTheMap);
  if (wait) co_await Delay(_animator->ClipLength(Fly_Ani));
  // Unlocked before the visit is entered, pairing the lock taken in `FlyToOtherIsland`.
  UnlockAll();
  const OtherBuildFarmStateParam visit = VisitByBalloon(npcId, userId);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_SKIPOTHERFARM, visit);
  EnterVisit(visit);
}

bool AirportEvent::FlyMainIslandFromOther() {
  if (!s_isFlyToIsland()) return false;
  OpenView(kMovieView);
  FarmElfAIController::Instance().HideAllAi();
  // Cleared before the coroutine starts, so a second call returns false and doesn't begin another
  // return flight.
  s_isFlyToIsland() = false;
  LockAll();
  _routines.Start(ComeBack());
  return true;
}

Task<> AirportEvent::ComeBack() {
  DisplayRoles(true);
  _animator->Play(ComeBack_Ani, 0);
  co_await Delay(_animator->ClipLength(ComeBack_Ani));
  ChangedSortName(kOnTheMap);
  DisplayRoles(false);
  try {
    TimelineManager::CreateTimeLine(kReturn, 0, {this, &AirportEvent::Land}, false, Where());
  } catch (const std::exception&) {
    Log::Error("Prefab/Timeline/Balloon2 error");
    // Landing directly still closes the movie view and releases the lock when the timeline fails.
    Land();
  }
}

void AirportEvent::Land() {
  EventSystem::Instance().Dispatch(LocalMessageType::HideOrShowHudView, true);
  Game::UI()->CloseView(kMovieView);
  UnlockAll();
  const Vec3 at = Where();
  // With the airport at x = 10, the elves appear at x = 8 and x = 8.5.
  FarmElfAIController::Instance().ShowAllAiWithComeFromIsland(at - Vec3(kFirstElfLeft, 0, 0),
                                                              at - Vec3(kSecondElfLeft, 0, 0));
}

}  // namespace thornvale
