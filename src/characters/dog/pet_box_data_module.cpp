/*
 * Earns boxes on a timer and carries each from the saved queue to the map and on to the reveal.
 * OnTimer draws a kind by weight and queues it; OnEnter posts the placing request, OnPlaced keeps
 * the answer in info, and ReplaceBuilding puts it into the world. The kind stays queued while its
 * box stands, and handleEvent drops it when the unlock event names it. starGetBox must run first,
 * since it loads the saved state and binds that event.
 */
#include "characters/dog/pet_box_data_module.h"

#include <numeric>

#include "characters/dog/views/new_parner_view.h"
#include "core/event_system.h"
#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/random.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "tables/CharacterStatic.h"
#include "tables/Ground.h"
#include "tables/PetBox.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kPetType = 1;

constexpr const char* kAppearKey = "appearBoxId";
constexpr const char* kClockKey = "petBoxTimer";

std::string QueueKey(size_t index) { return "boxId" + std::to_string(index); }

Ref<IStorageService> Storage() { return Injected<IStorageService>(); }

// Dividing by 1000 takes the server value as milliseconds, to match kTimer, which counts seconds.
int64_t NowSeconds() { return TimeUtil::GetServerSeconds() / 1000; }

}  // namespace

void PetBoxDataModule::starGetBox() {
  const Ref<IStorageService> storage = Storage();
  BoxIdList.clear();
  for (size_t i = 0; i < kMostWaiting; ++i) {
    // Zero stands for an empty slot, so gaps close up: slots 4, 0, 9 load as the queue 4, 9.
    if (const int cid = storage->UserLoad<int>(QueueKey(i), 0); cid != 0) BoxIdList.push_back(cid);
  }
  appearBoxId = storage->UserLoad<int>(kAppearKey, 0);
  const int64_t clock = storage->UserLoad<int64_t>(kClockKey, 0);
  if (!_started) BindEvent(LocalMessageType::CC_Unlock_Building);
  _started = true;
  // A clock saved at 100000 and read at 118800 leaves 100000 + 28800 - 118800 = 10000 seconds.
  // After a longer absence the timer fires within a second, and for one box only, however long the
  // player was away.
  const int64_t wait = clock + kTimer - NowSeconds();
  OpenTimer(wait < 2 ? 1 : wait);
}

void PetBoxDataModule::OpenTimer(int64_t seconds) {
  if (timerOnlyId != 0) Timer::CloseOneTimer(timerOnlyId);
  timerOnlyId = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                              {this, [this](const Payload&) { OnTimer(); }});
}

void PetBoxDataModule::OnTimer() {
  timerOnlyId = 0;
  if (BoxIdList.size() >= kMostWaiting) return;
  const std::vector<Ref<PetBox_Sheet1>>& rows = PetBox_Sheet1::All();
  const float sum = std::accumulate(rows.begin(), rows.end(), 0.f,
                                    [](float s, const auto& row) { return s + row->Weight; });
  if (const Ref<PetBox_Sheet1> row = WeightedRow(rows, engine::Random::Range(0.f, sum))) {
    BoxIdList.push_back(row->BoxID);
    SaveQueue();
  }
  // The clock is kept as it runs, so a box earned before a crash is not earned again or lost.
  Storage()->UserSave<int64_t>(kClockKey, NowSeconds());
  OpenTimer(kTimer);
}

// Walks the rows from the back, adding up weights until the sum passes the draw. With weights 50,
// 30 and 20, a draw of 10 gives the third row, 35 the second, and 70 runs out of the loop to the
// first. The empty check comes first because size() - 1 would wrap round.
Ref<PetBox_Sheet1> PetBoxDataModule::WeightedRow(const std::vector<Ref<PetBox_Sheet1>>& rows,
                                                 float drawn) {
  if (rows.empty()) return nullptr;
  if (drawn <= 0) return rows.front();
  float passed = 0;
  for (size_t k = rows.size() - 1; k >= 1; --k) {
    if (passed <= drawn && drawn < passed + rows[k]->Weight) return rows[k];
    passed += rows[k]->Weight;
  }
  return rows.front();
}

void PetBoxDataModule::OnEnter(const std::string& allGround) {
  protos::ReplaceOrnamentBuilding_C request;
  request.strStream = allGround;
  NetManager::Post(request, {this, &PetBoxDataModule::OnPlaced});
}

void PetBoxDataModule::OnPlaced(const Ref<protos::ReplaceOrnamentBuilding_S>& reply) {
  if (!reply || reply->buildingInfos.empty()) return;
  // Kept before the event goes out, as a listener may call ReplaceBuilding at once, and that reads
  // info.
  info = reply->buildingInfos.front();
  EventSystem::Instance().Dispatch(LocalMessageType::CC_PetGoToBox);
}

void PetBoxDataModule::ReplaceBuilding() {
  if (!info) throw std::runtime_error("Grid error.");
  const Handle<World> world = World::Current();
  if (!world) return;
  const Vec3i cell{info->x, info->y, 0};
  world->OnRecoveryBuilding(cell, info->cid > 0);
  if (info->cid < 1) return;
  const Ref<Ground_tile> row = Ground_tile::Get(info->cid);
  if (!row) throw std::runtime_error(Format("Data is null . cid:{0}", info->cid));
  world->SetBuildingTile(info->sid, row, cell, info->isTurn > 0);
  world->UpdateCacheData(info->sid, row, cell, info->isTurn > 0);
  appearBoxId = info->cid;
  SaveAppearing();
}

void PetBoxDataModule::handleEvent(const EventObject& event) {
  if (!event.Is(LocalMessageType::CC_Unlock_Building) || !event.m_eventData.Is<int>()) return;
  const auto opened = std::ranges::find(BoxIdList, event.Data<int>());
  if (opened == BoxIdList.end()) return;
  // Copied out before erase invalidates the iterator. Only the first match goes, so a second box
  // of the same kind stays queued.
  const int box = *opened;
  BoxIdList.erase(opened);
  appearBoxId = 0;
  SaveAppearing();
  SaveQueue();
  ShowNewPartner(box);
}

// The opened box is one of as many as may wait, and the player picks which to open.
void PetBoxDataModule::ShowNewPartner(int box) {
  const auto& rows = CharacterStatic_Data::All();
  const auto pet =
      std::ranges::find_if(rows, [](const auto& row) { return row->Type == kPetType; });
  if (pet == rows.end()) return;
  OpenView("NewParnerView", NewParnerArgs{(*pet)->ID, std::vector<int>(kMostWaiting, box)});
}

void PetBoxDataModule::SaveQueue() {
  const Ref<IStorageService> storage = Storage();
  // Unused slots are deleted, not skipped: when 4, 7, 9 shrinks to 4, 9, a stale third slot would
  // load the 9 twice.
  for (size_t i = 0; i < kMostWaiting; ++i) {
    if (i < BoxIdList.size())
      storage->UserSave(QueueKey(i), BoxIdList[i]);
    else
      storage->UserDelete(QueueKey(i));
  }
}

void PetBoxDataModule::SaveAppearing() { Storage()->UserSave(kAppearKey, appearBoxId); }

void PetBoxDataModule::ShutDown() {
  // Without this check, a module that never loaded would save its empty queue and so delete the
  // player's slots.
  if (!_started) return;
  if (timerOnlyId != 0) Timer::CloseOneTimer(timerOnlyId);
  timerOnlyId = 0;
  Storage()->UserSave<int64_t>(kClockKey, NowSeconds());
  SaveQueue();
}

void PetBoxDataModule::ClearAllData(bool isShutDown) {
  if (isShutDown) return;
  if (timerOnlyId != 0) Timer::CloseOneTimer(timerOnlyId);
  timerOnlyId = 0;
  _started = false;
  BoxIdList.clear();
  appearBoxId = 0;
  info = nullptr;
}

}  // namespace thornvale
