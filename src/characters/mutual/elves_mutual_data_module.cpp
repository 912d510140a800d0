/*
 * Raises requests from elves over the player's factories, one at a time after a cool-down and up
 * to the limits of the player's level. BuildMutual maps a factory's sid to the id of the text
 * shown there. The server's count and the island can be ready in either order, so OnDates and
 * OnEnterFarmScene each set a flag, and the later one restores the saved requests and resumes the
 * cool-down. After that, each timer that runs out raises a request and starts the next one if the
 * limits allow.
 */
#include "characters/mutual/elves_mutual_data_module.h"

#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/random.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/elves.h"
#include "tables/Build.h"
#include "tables/ElvesMutual.h"
#include "tables/Unlock.h"
#include "util/string_extension.h"
#include "world/regions/unlock_const.h"

namespace thornvale {
namespace {

// Only x and y go into the key, as in "3_-2" for x 3 and y -2. GetLocalData splits it at the
// underscore and looks the building up with z 0.
std::string CellKey(Vec3i cell) { return std::to_string(cell.x) + "_" + std::to_string(cell.y); }

}  // namespace

void ElvesMutualDataModule::OnLoginCallBack() {
  const auto unlock = Unlock_Data::Get(static_cast<int>(UnlockConst::UnlockID::ElvesMutual));
  _limitLevel = unlock ? unlock->Level : 0;
  _factoryIds.clear();
  for (const auto& row : Build_buliding::All()) {
    // Several rows may name the same building, so each id is taken once.
    if (std::ranges::find(_factoryIds, row->bulidId) == _factoryIds.end())
      _factoryIds.push_back(row->bulidId);
  }
  _allTalkTxt = ElvesMutual_txt::All();
}

void ElvesMutualDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetElvesMutualDates_C::kId, {this, &ElvesMutualDataModule::OnDates});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, {this, &ElvesMutualDataModule::OnLevelUp});
  BindEvent(LocalMessageType::CC_RepaireFinishedBuilding,
            {this, &ElvesMutualDataModule::JudgeCreatMutual});
  BindEvent(LocalMessageType::CC_ENTER_FARMSCENE, {this, &ElvesMutualDataModule::OnEnterFarmScene});
  BindEvent(LocalMessageType::ZeroRefreshData, {this, [this] {
                                                  if (Level() >= _limitLevel) SetData();
                                                }});
}

void ElvesMutualDataModule::ClearAllData(bool) {
  BuildMutual.clear();
  _allFacBuildingData.clear();
  _curCount = 0;
  _datesArrived = _islandStands = false;
}

int ElvesMutualDataModule::Level() const {
  const Ref<UserData> user = Injected<IUserDataModule>()->GetSelfUser();
  return user ? user->Level : 0;
}

// A level without a row keeps the limits that were set before.
void ElvesMutualDataModule::SetData() {
  const int level = Level();
  if (level < _limitLevel) return;
  if (const auto row = ElvesMutual_data::Get(level)) {
    _maxCount = row->Max;
    _cd = row->CD;
    _maxFinishCount = row->Frequency;
  }
  // The first request at the level of the unlock, not one more at each entry while it stands.
  if (level == _limitLevel && BuildMutual.empty() && MayRaiseMore()) CreatMutualPop();
}

void ElvesMutualDataModule::OnLevelUp() {
  // The new limits must be in place before the check, which compares the counts with them and
  // starts the timer with the new cool-down.
  SetData();
  JudgeCreatMutual();
}

// The day's counts come with the login, before the island and the level's limits are there: the
// requests are restored onto their factories, and the cool-down of the last run goes on, once the
// island stands.
void ElvesMutualDataModule::OnEnterFarmScene() {
  // Runs for the first entry only; later visits to the scene must not restore the saved requests
  // over the current ones.
  UnBindEvent(LocalMessageType::CC_ENTER_FARMSCENE);
  _islandStands = true;
  // Restoring comes before SetData, which raises a first request when none stands and would then
  // save over the stored ones. The cool-down check comes last because it needs the limits that
  // SetData reads.
  if (_datesArrived) GetLocalData();
  if (Level() >= _limitLevel) SetData();
  if (_datesArrived) JudgeCreatMutualFirst();
}

void ElvesMutualDataModule::SetFactoryBuildingDatas() {
  _allFacBuildingData.clear();
  for (const auto& building : BuildingDataModule()->GetAllOnSceneBuildings()) {
    if (std::ranges::find(_factoryIds, building->cid) != _factoryIds.end())
      _allFacBuildingData.push_back(building);
  }
}

void ElvesMutualDataModule::RefreshRed(const std::string& sid) {
  RedManager::Instance().Refresh(RedConst::farm_elvesmutual, sid);
}

// The factories are looked up afresh: one may have been built or taken away since the last check.
void ElvesMutualDataModule::CreatMutualPop() {
  SetFactoryBuildingDatas();
  std::vector<std::string> free;
  for (const auto& building : _allFacBuildingData) {
    if (!BuildMutual.contains(building->sid)) free.push_back(building->sid);
  }
  if (free.empty()) return;
  const std::string sid = free.at(Random::Range(0, static_cast<int>(free.size())));
  if (sid.empty()) return;
  std::vector<int> texts;
  for (int i = 0; i < std::ssize(_allTalkTxt); ++i) {
    const int id = _allTalkTxt.at(i)->id;
    // A text already shown over one factory is not offered to another; when all are in use,
    // nothing is raised.
    if (std::ranges::none_of(BuildMutual, [id](const auto& entry) { return entry.second == id; }))
      texts.push_back(i);
  }
  if (texts.empty()) return;
  BuildMutual[sid] = _allTalkTxt.at(texts.at(Random::Range(0, static_cast<int>(texts.size()))))->id;
  RefreshRed(sid);
  SetLoadData();
  ++_curCount;
}

// Two limits apply: the requests standing now against _maxCount, and those raised or finished
// against _maxFinishCount. With limits 3 and 5, two standing and three finished make five raised,
// so no more may come.
bool ElvesMutualDataModule::MayRaiseMore() const {
  return Injected<IUserDataModule>()->GetSelfUser() && _curCount < _maxFinishCount &&
         _curFinishCount < _maxFinishCount && std::ssize(BuildMutual) < _maxCount &&
         Level() >= _limitLevel;
}

void ElvesMutualDataModule::JudgeCreatMutual() {
  if (!MayRaiseMore()) return;
  SetFactoryBuildingDatas();
  if (!_allFacBuildingData.empty()) RunCD(_cd);
}

void ElvesMutualDataModule::JudgeCreatMutualFirst() {
  SetFactoryBuildingDatas();
  // Leaving here also skips the save, so the stored requests are not replaced while no factory is
  // found.
  if (_allFacBuildingData.empty()) return;
  if (MayRaiseMore() && _cd > 0) {
    // Whole cool-downs that passed while away are dropped: with 600 seconds and 1500 gone, 300
    // remain of the current one. A result of 0, or a negative one from a clock set back, starts a
    // full cool-down. The check for _cd above also keeps the remainder from dividing by zero.
    const int64_t elapsed = (TimeUtil::GetNowTimeStamp() - _lastTime) % _cd;
    RunCD(elapsed >= 1 ? _cd - elapsed : _cd);
  }
  // Saved after RunCD, because the saved time is worked out from the running timer.
  SetLoadData();
}

void ElvesMutualDataModule::RunCD(int64_t cd) {
  // One timer runs at a time. Further checks during a cool-down neither restart nor shorten it.
  if (Timer::IsTimerOpen(_timerID)) return;
  _timerID = Timer::OpenOneTimerWithSecond(static_cast<float>(cd),
                                           {this, &ElvesMutualDataModule::OnCooledDown});
}

void ElvesMutualDataModule::OnCooledDown() {
  _timerID = 0;
  // The request is raised before the limits are checked again, so the next timer takes it into
  // account.
  CreatMutualPop();
  JudgeCreatMutual();
}

void ElvesMutualDataModule::OnDates(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetElvesMutualDates_S>();
  if (!reply) return;
  // Both counts start from the server's number of finished requests, and GetLocalData adds those
  // still standing to _curCount. With 2 finished and 3 restored, _curCount is 5 and
  // _curFinishCount stays 2.
  _curFinishCount = _curCount = reply->curCount;
  _datesArrived = true;
  if (!_islandStands) return;
  GetLocalData();
  JudgeCreatMutualFirst();
}

// The requests that stood when the game last closed stand again, once each, on the factories that
// are still there; they were counted on the day they were raised.
void ElvesMutualDataModule::GetLocalData() {
  BuildMutual.clear();
  if (!Game::Storage()->UserHas(StorageTag::ElvesMutual)) return;
  const auto saved = Game::Storage()->UserLoad<ElvesMutualLocalData>(StorageTag::ElvesMutual);
  for (const auto& [key, textId] : saved.BuildMutual) {
    const std::vector<std::string> cell = Split(key, '_');
    if (cell.size() != 2) continue;
    const auto x = TryParseInt(cell[0]);
    const auto y = TryParseInt(cell[1]);
    if (!x || !y) continue;
    const Ref<BuildingModel> model = BuildingUtils::GetBuildingModelByCellpos({*x, *y, 0});
    // A cell with no building now, or one whose building already has a request, is passed over and
    // not counted.
    if (!model || model->sid.empty() || BuildMutual.contains(model->sid)) continue;
    BuildMutual[model->sid] = textId;
    ++_curCount;
    RefreshRed(model->sid);
  }
  _lastTime = saved.LastTime;
}

void ElvesMutualDataModule::SetLoadData() {
  ElvesMutualLocalData saved;
  const int64_t now = TimeUtil::GetNowTimeStamp();
  // Stores when the current cool-down began, not when the save was made. With 200 of 600 seconds
  // left this is now less 400, so the next login finds 400 seconds gone and waits the other 200.
  saved.LastTime = Timer::IsTimerOpen(_timerID)
                       ? now + static_cast<int64_t>(Timer::GetRemainTimeToFloat(_timerID)) - _cd
                       : now;
  for (const auto& [sid, textId] : BuildMutual) {
    // Requests are stored by cell, and a building that can't be found any more drops out of the
    // save.
    if (const Ref<BuildingModel> model = BuildingUtils::GetBuildingModelBySid(sid))
      saved.BuildMutual[CellKey(model->cellPos)] = textId;
  }
  Game::Storage()->UserSave(StorageTag::ElvesMutual, saved);
}

void ElvesMutualDataModule::ReqTryCompletedMutual(const std::string& sid, Reward callBack) {
  if (!BuildMutual.contains(sid)) return;
  NetManager::Post(protos::TryCompletedMutual_C(),
                   {this, [this, callBack](const Ref<protos::TryCompletedMutual_S>& reply) {
                      _curFinishCount = reply->curCount;
                      // The server's count is set before this check, which depends on it. The save
                      // follows at the end so that it includes a timer started here.
                      JudgeCreatMutual();
                      if (callBack) callBack(reply->Assets);
                      SetLoadData();
                    }});
  // Taken out without waiting for the answer: the bubble goes at once, and a second call for the
  // same sid stops at the check at the top.
  BuildMutual.erase(sid);
  RefreshRed(sid);
}

}  // namespace thornvale
