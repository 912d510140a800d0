// The requests of a mine run. The server keeps the run; the client sends the whole grid.
#include <stdexcept>

#include "core/local_message_type.h"
#include "engine/base/format.h"
#include "modes/mine/mine_data_module_impl.h"
#include "modes/mine/mine_protobuf_helper.h"
#include "net/net_manager.h"
#include "protos/mine.h"

namespace thornvale {
namespace {

// Awaits `work` as a task of its own, which goes on to its end if the caller stops waiting: what
// the server has done on its way is taken in even when the view that asked for it has closed.
Task<bool> ToTheEnd(Task<bool> work) { co_return co_await work; }

}  // namespace

void MineDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::CC_LoginSuccessful, {this, [this] { GetCunningMineInternal(); }});
}

Task<> MineDataModuleImpl::GetCunningMineInternal() {
  const auto reply = co_await NetManager::Ask(protos::getCurRunningMine_C());
  if (reply && reply->mineData)
    InitWithStorage(MineProtobufHelper::Protobuf2Storage(reply->mineData));
}

void MineDataModuleImpl::RequireRunning(const char* error) const {
  if (!IsRunning()) throw std::runtime_error(error);
}

Task<bool> MineDataModuleImpl::CreateNewMine(int layer) {
  if (layer < 1) throw std::invalid_argument(Format("number is {0}.", layer));
  if (IsRunning()) throw std::runtime_error("cur status is running.");
  return ToTheEnd(StartRun(layer));
}

Task<bool> MineDataModuleImpl::TrySaveProgress() {
  RequireRunning("Status is none.but you try save progress.");
  return ToTheEnd(SaveRun());
}

Task<bool> MineDataModuleImpl::TryEnterNextLayer() {
  RequireRunning("Status is none.but you try enter next.");
  return ToTheEnd(GoDown());
}

Task<bool> MineDataModuleImpl::TryResetCurLayer() {
  RequireRunning("Status is none.but you try reset layer.");
  return ToTheEnd(ResetLayer());
}

Task<bool> MineDataModuleImpl::TryEndProgress() {
  RequireRunning("Status is none.but you try end progress.");
  return ToTheEnd(EndRun());
}

Task<bool> MineDataModuleImpl::StartRun(int layer) {
  protos::createNewMine_C request;
  request.layer = layer;
  const auto reply = co_await NetManager::Ask(request);
  const auto storage = reply ? MineProtobufHelper::Protobuf2Storage(reply->mineData) : std::nullopt;
  InitWithStorage(storage);
  co_return storage.has_value();
}

Task<bool> MineDataModuleImpl::SaveRun() {
  protos::saveProgress_C request;
  request.mineGridDates = MineProtobufHelper::Client2Protobuf(_allMineGridDates);
  const int marked = MarkedDigs();
  const auto reply = co_await NetManager::Ask(request);
  if (!reply || !reply->successful) {
    co_await FollowAnEndedRun();
    co_return false;
  }
  _savedDigs = marked;
  co_return true;
}

// A refused request may be the sign that the run ended on the server, by an end whose answer was
// lost: the grid goes too, or every later save and end is refused and the player cannot leave.
Task<> MineDataModuleImpl::FollowAnEndedRun() {
  const auto reply = co_await NetManager::Ask(protos::getCurRunningMine_C());
  const auto storage = reply ? MineProtobufHelper::Protobuf2Storage(reply->mineData) : std::nullopt;
  if (!storage || storage->mineGridDatas) co_return;
  DropGrid();
  InitWithStorage(storage);
}

// The old layer's cells are shut down before the new layer is loaded.
Task<bool> MineDataModuleImpl::ReplaceLayer(std::optional<MineStorage> storage) {
  if (!storage) co_return false;
  DropGrid();
  InitWithStorage(storage);
  co_return true;
}

Task<bool> MineDataModuleImpl::GoDown() {
  protos::enterNextMine_C request;
  request.mineGridDates = MineProtobufHelper::Client2Protobuf(_allMineGridDates);
  const auto reply = co_await NetManager::Ask(request);
  co_return co_await ReplaceLayer(reply ? MineProtobufHelper::Protobuf2Storage(reply->mineData)
                                        : std::nullopt);
}

Task<bool> MineDataModuleImpl::ResetLayer() {
  const auto reply = co_await NetManager::Ask(protos::resetCurMine_C());
  co_return co_await ReplaceLayer(reply ? MineProtobufHelper::Protobuf2Storage(reply->mineData)
                                        : std::nullopt);
}

Task<bool> MineDataModuleImpl::EndRun() {
  protos::endProgress_C request;
  request.mineGridDates = MineProtobufHelper::Client2Protobuf(_allMineGridDates);
  const auto reply = co_await NetManager::Ask(request);
  if (!reply || !reply->successful) {
    co_await FollowAnEndedRun();
    co_return !IsRunning();
  }
  DropGrid();
  co_return true;
}

}  // namespace thornvale
