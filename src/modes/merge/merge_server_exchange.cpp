// The merge game on the server: the running game, a new one, each turn with the whole board, the
// one purchase of steps a game, the end, and the timer of the next merge power.
#include <algorithm>

#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "config/common_cfg.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "modes/merge/merge_game_cfg.h"
#include "modes/merge/merge_game_data_module_impl.h"
#include "modes/merge/merge_game_guider.h"
#include "modes/merge/merge_game_map_persistence.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/currency.h"
#include "protos/merge.h"
#include "sdk/ads/common_watch_ad_data.h"
#include "services/input/gesture_service.h"
#include "services/sound/sound_service_extension.h"
#include "ui/common/tip.h"
#include "ui/screen_mask_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Stored for the user: set once the server confirms a purchase of steps, and reset when the game
// is cleared.
constexpr char kBuyStepKey[] = "MergeGameBuyStep";
constexpr char kNextItemKey[] = "MergeGameNextItemID";
constexpr char kEntranceView[] = "MergeGameEntranceView";
constexpr char kEndView[] = "MergeGameEndView";
// The mask and the delayed scene change share this time, so the scene changes as the mask's time
// ends.
constexpr float kSwitchSeconds = 1;
constexpr float kFullBoardGrace = 0.2f;
// Used on entering a scene; a later power reply replaces it with the server's own seconds.
constexpr float kPowerSeconds = 120;
constexpr int kPowerTimerLevel = 15;
constexpr int kPaidWithDiamonds = 2;
constexpr int kPaidWithAd = 1;

}  // namespace

void MergeGameDataModuleImpl::subscribeEvents(EventSystem& eventSystem) {
  SystemDataModule::subscribeEvents(eventSystem);
  using enum LocalMessageType;
  BindEvent(AlreadyEnterScene, {this, &MergeGameDataModuleImpl::OnAlreadyEnterScene});
  BindEvent(CC_MERGE_GAME_PAUSE, {this, &MergeGameDataModuleImpl::OnPause});
  BindEvent(CC_MERGE_GAME_ON_TAP_MAP, {this, &MergeGameDataModuleImpl::OnTapMap});
  // Replies are also delivered as events under the id of their request. The handlers bound here
  // apply the results, which is why most requests below are posted without a success callback.
  BindEvent(protos::GetRunningMergeGame_C::kId, {this, &MergeGameDataModuleImpl::OnRunningGame});
  BindEvent(protos::TryCreateMergeGame_C::kId, {this, &MergeGameDataModuleImpl::OnNewGame});
  BindEvent(protos::TryFinishedMergeGame_C::kId, {this, &MergeGameDataModuleImpl::OnTurnReply});
  BindEvent(protos::TrySendAddCount_C::kId, {this, &MergeGameDataModuleImpl::OnStepsBought});
  BindEvent(protos::TryClearAll_C::kId, {this, &MergeGameDataModuleImpl::OnCleared});
  BindEvent(protos::Refresh_C::kId, {this, [this](const EventObject& event) {
                                       OnRefreshPower(event.Data<NetResponsePackage>());
                                     }});
}

void MergeGameDataModuleImpl::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  // The timer and the held board go along with the flags. A flag left set would make the next
  // session wait for a reply that belongs to this one.
  ClosePowerTimer();
  MergeGameMapPersistence::ClearLocal();
  _isReqTryNext = false;
  _turnPending = false;
  _skillPending = MergeGameSkillItemType::None;
  _mergesInFlight = 0;
  _switchPending = false;
  _endRefused = false;
  _endPending = false;
  _level = _maxMove = _remainMove = 0;
}

bool MergeGameDataModuleImpl::IsExistMapData() const {
  return MergeGameMapPersistence::IsHaveData();
}

int MergeGameDataModuleImpl::StepsOfLevel(int level) {
  const std::vector<std::string> steps = Split(CommonCfg::Instance().Get("MergeGameStep"), '_');
  // An empty list has to leave here, because the upper bound of the clamp below would be -1.
  if (steps.empty()) return 0;
  // With "10_20_30", level 1 takes 10 and level 5 takes 30; level 0 is raised to the first entry.
  // Text that is no number gives 0.
  const int index = std::clamp(level - 1, 0, static_cast<int>(steps.size()) - 1);
  return TryParseInt(steps[index]).value_or(0);
}

// The callbacks only report that the request ended. The board itself is stored by OnRunningGame(),
// so a completion that reads it relies on that handler having run.
void MergeGameDataModuleImpl::TryGetRunningMergeGame(Callback<> completion, Callback<> failure) {
  NetManager::Post(protos::GetRunningMergeGame_C(),
                   {kNoOwner,
                    [completion](const Ref<protos::GetRunningMergeGame_S>&) {
                      if (completion) completion();
                    }},
                   {kNoOwner, [failure](int) {
                      if (failure) failure();
                    }});
}

void MergeGameDataModuleImpl::OnRunningGame(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetRunningMergeGame_S>();
  // Having no running game is an ordinary answer here, so the flag is false and an empty reply
  // does not throw.
  if (reply) OnGetRunningMergeGameCallBack(reply->mergeGameBean, false);
}

// A level beyond the entries of "MergeGameStep" takes the last entry.
void MergeGameDataModuleImpl::OnGetRunningMergeGameCallBack(const Ref<protos::MergeGameBean>& bean,
                                                            bool exception) {
  // The building's level sets the steps first, so they are also right when no game is running.
  _level = MergeBuildingLevel();
  _maxMove = StepsOfLevel(_level);
  // With exception set, as for a new game, a missing game or board throws. Without it, a missing
  // game returns quietly, and a game without a board still updates level and steps.
  if (!bean || (exception && !bean->mapData)) {
    if (exception) throw std::runtime_error("Response is null.");
    return;
  }
  // A game keeps the level it was created with, which can differ from the building's by now.
  _level = bean->level;
  _maxMove = StepsOfLevel(_level);
  // Steps and size change only together with a stored board, so they describe the same game.
  if (const auto map = MergeGameMapPersistence::SaveToLocal(*bean)) {
    _remainMove = map->RemainMove;
    _mapX = map->Xlength;
    _mapY = map->Ylength;
  }
}

// True means only that the request went out; the game begins when OnNewGame() gets the reply.
// Without power nothing is posted.
bool MergeGameDataModuleImpl::TryCreateNewGame() {
  if (Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Power) == 0) return false;
  NetManager::Post(protos::TryCreateMergeGame_C());
  return true;
}

void MergeGameDataModuleImpl::OnNewGame(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryCreateMergeGame_S>();
  if (!reply) return;
  // A refusal belongs to the game before, so a new game starts without it.
  _endRefused = false;
  OnGetRunningMergeGameCallBack(reply->mergeGameBean, true);
  // In the merge scene, or on the way to it, the board is laid out directly; a second switch would
  // lock, mask and change the scene again.
  if (ClientState::IsCurrent(ClientState::STATE_MergeGame) || _switchPending) return StartNewGame();
  SwitchToMergeScene();
}

void MergeGameDataModuleImpl::SwitchToMergeScene() {
  // Set before the delay begins, so that a reply arriving within that second finds the switch
  // under way.
  _switchPending = true;
  Injected<IGestureService>()->LockScreen(LockType::All);
  Game::UI()->CloseView(kEntranceView);
  OpenView<ScreenMaskView>(ScreenMaskParam{.IsOpen = false, .Time = kSwitchSeconds});
  DelayedCall(kSwitchSeconds, {this, [this] {
                                 // Cleared before the state changes, so code that runs on entering
                                 // the scene no longer sees a pending switch.
                                 _switchPending = false;
                                 GameApp::Instance()->activeState(ClientState::STATE_MergeGame);
                               }});
}

void MergeGameDataModuleImpl::TryFinishedMergeGame() {
  // Marks the turn as in flight; OnTurnReply() clears it on success and OnTurnRefused() on
  // failure.
  _isReqTryNext = true;
  PlayUISound("1048");
  protos::TryFinishedMergeGame_C request;
  // The whole board is sent rather than the last move, read from the models as they stand at this
  // moment.
  request.mapGridDates = MergeGameMapPersistence::LocalGridsToProto();
  request.over = true;
  NetManager::Post(request, {}, {this, [this](int) { OnTurnRefused(); }});
}

// A refused turn must not leave the next item stuck for the rest of the visit, nor the board
// holding a drop that the server never took: the server's board is laid out again.
void MergeGameDataModuleImpl::OnTurnRefused() {
  _isReqTryNext = false;
  TryGetRunningMergeGame(
      {this, [this] {
         // The player may have left or the game may have ended before this answer came, and then
         // there is no board to lay out again.
         if (_itemModelArr.empty() || !IsExistMapData()) return;
         StartNewGame();
         RefreshCurReward();
         Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_START_NEXT_ROUND);
         Game::Event().Dispatch(LocalMessageType::RefreshMergeGameStep, _remainMove);
       }});
}

void MergeGameDataModuleImpl::OnTurnReply(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryFinishedMergeGame_S>();
  if (!reply) return;
  OnTryFinishedMergeGameCallBack(reply->remainMove);
  // Cleared last, so the turn still counts as in flight while its result is applied.
  _isReqTryNext = false;
}

void MergeGameDataModuleImpl::OnTryFinishedMergeGameCallBack(int remainMove) {
  _remainMove = remainMove;
  // Without steps the next round does not start here: it waits for a purchase, or the game ends.
  if (remainMove < 1) {
    CheckMergeGameBuyStep();
  } else {
    AfterTurn();
    // A check still waiting from the turn before is dropped, so only the newest turn's check runs.
    if (mergeMoveTween) mergeMoveTween->Kill();
    // The check for a full board waits for the merge movement and a short margin, because merges
    // can still free cells until then.
    mergeMoveTween = DelayedCall(MergeGameConst::Setting().MergeMoveTime + kFullBoardGrace,
                                 {this, [this] {
                                    mergeMoveTween = nullptr;
                                    // Tested when the delay ends, not when it starts: the board
                                    // may have been emptied in between. A board that still has no
                                    // move ends the game.
                                    if (!_itemModelArr.empty() && IsCanNotMove()) {
                                      TryClearAllReq(MergeGameMapPersistence::LocalGridsToProto());
                                    }
                                  }});
  }
  // Sent in both cases, so the display also shows the count when it reaches 0.
  Game::Event().Dispatch(LocalMessageType::RefreshMergeGameStep, _remainMove);
}

// Shared by an accepted turn with steps left and by a purchase of steps, so both go on in the same
// way.
void MergeGameDataModuleImpl::AfterTurn() {
  MergeGameGuider::Instance().NextStep();
  StartMoveTime();
  StartNextRound(false);
}

void MergeGameDataModuleImpl::CheckRemainMove() {
  if (_remainMove < 1) CheckMergeGameBuyStep();
}

// One purchase of steps a game: the second time they run out, the game ends.
void MergeGameDataModuleImpl::CheckMergeGameBuyStep() {
  // The offer was already used in this game, so the board is sent in and no dialog opens.
  if (Game::Storage()->UserLoad<bool>(kBuyStepKey, false)) {
    return TryClearAllReq(MergeGameMapPersistence::LocalGridsToProto());
  }
  // It captures nothing from the module, so the dialog can hold it without an owner. The type
  // tells the server which way of paying was chosen.
  const auto buy = [](int type) {
    protos::TrySendAddCount_C request;
    request.type = type;
    NetManager::Post(request);
  };
  const CommonCfg& common = CommonCfg::Instance();
  Tip::CommonWatchADTip(CommonWatchADData(
      Game::Localize("tip_mergegame_buysteps"),
      Game::Localize("tip_mergegame_buystepscontent", common.Get("MERGE_GAME_Plus_Steps")),
      common.Get("MERGE_GAME_Plus_Diamonds"), "MergeGame",
      {kNoOwner, [buy] { buy(kPaidWithDiamonds); }}, {kNoOwner, [buy] { buy(kPaidWithAd); }},
      {this, [this] { TryClearAllReq(MergeGameMapPersistence::LocalGridsToProto()); }}));
}

void MergeGameDataModuleImpl::OnStepsBought(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TrySendAddCount_S>();
  if (reply) OnTrySendAddCount(reply->remainMove);
}

void MergeGameDataModuleImpl::OnTrySendAddCount(int remainMove) {
  // Saved only on the server's reply, so a refused purchase does not use up the one offer.
  Game::Storage()->UserSave(kBuyStepKey, true);
  AfterTurn();
  _remainMove = remainMove;
  Game::Event().Dispatch(LocalMessageType::RefreshMergeGameStep, _remainMove);
}

// With no steps left the way home is closed, so a refused end must not keep the player here.
void MergeGameDataModuleImpl::TryClearAllReq(std::vector<Ref<protos::MapGridData>> mapGridDates) {
  protos::TryClearAll_C request;
  request.mapGridDates = std::move(mapGridDates);
  // The end stays pending until OnTryClearAll() or the failure callback; the callback also records
  // the refusal, which lasts until a clear succeeds or a new game starts.
  _endPending = true;
  NetManager::Post(request, {}, {this, [this](int) {
                                   _endPending = false;
                                   _endRefused = true;
                                 }});
}

void MergeGameDataModuleImpl::OnCleared(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryClearAll_S>();
  if (reply) OnTryClearAll(reply->remainMove);
}

void MergeGameDataModuleImpl::OnTryClearAll(int remainMove) {
  _endRefused = false;
  _endPending = false;
  // The next game gets its own offer of steps.
  Game::Storage()->UserSave(kBuyStepKey, false);
  // Opened before ClearLocal(), so the finished game's board is still held at the time of this
  // call.
  OpenView(kEndView);
  MergeGameMapPersistence::ClearLocal();
  // The stored next item belongs to the finished game and must not carry over into the next one.
  Game::Storage()->UserDelete(kNextItemKey);
  _curSkillType = MergeGameSkillItemType::None;
  _remainMove = remainMove;
  Game::Event().Dispatch(LocalMessageType::RefreshMergeGameStep, _remainMove);
}

bool MergeGameDataModuleImpl::IsOpen() const {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  // The level has to be above the limit: 15 is still closed and 16 is the first that is open.
  // Without a user the answer is false.
  return self && self->Level > kPowerTimerLevel;
}

void MergeGameDataModuleImpl::OnAlreadyEnterScene() {
  if (IsOpen()) OpenPowerTimer(kPowerSeconds);
}

// A timer left open would run out while power still recharges and mark the game ready.
void MergeGameDataModuleImpl::OpenPowerTimer(float seconds) {
  ClosePowerTimer();
  // It has no callback: the timer serves by being open or not, and nothing happens here when it
  // runs out.
  _autoIncrementTimer = Timer::OpenOneTimerWithSecond(seconds, {});
}

void MergeGameDataModuleImpl::ClosePowerTimer() {
  if (_autoIncrementTimer != 0 && Timer::IsTimerOpen(_autoIncrementTimer)) {
    Timer::CloseOneTimer(_autoIncrementTimer);
  }
  // Reset even when the timer has already run out by itself, so an old id is never checked again.
  _autoIncrementTimer = 0;
}

void MergeGameDataModuleImpl::OnRefreshPower(const NetResponsePackage& reply) {
  // An error closes the timer whatever currency was asked for, since the type is read only from a
  // good reply.
  if (reply.HasError()) return ClosePowerTimer();
  const auto power = reply.GetData<protos::Refresh_S>();
  if (!power) throw std::runtime_error("Response type is not 'Refresh_S'");
  if (power->currencyType != static_cast<int>(CurrencyType::Power)) return;
  // A successful reply means that a point is still recharging: with nextSecond at 90, a new timer
  // of 90 seconds replaces the old one. Otherwise no countdown is left.
  if (power->successful) {
    OpenPowerTimer(static_cast<float>(power->nextSecond));
  } else {
    ClosePowerTimer();
  }
}

}  // namespace thornvale
