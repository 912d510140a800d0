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

// A start that was refused or went unanswered may have begun a run all the same.
Task<bool> MineDataModuleImpl::StartRun(int layer) {
  protos::createNewMine_C request;
  request.layer = layer;
  const auto reply = co_await NetManager::Ask(request);
  if (!reply) {
    co_await TakeTheServersRun();
    co_return IsRunning();
  }
  const auto storage = MineProtobufHelper::Protobuf2Storage(reply->mineData);
  InitWithStorage(storage);
  co_return storage.has_value();
}

Task<bool> MineDataModuleImpl::SaveRun() {
  protos::saveProgress_C request;
  request.mineGridDates = MineProtobufHelper::Client2Protobuf(_allMineGridDates);
  const int marked = MarkedDigs();
  const auto reply = co_await NetManager::Ask(request);
  if (!reply) {
    co_await TakeTheServersRun();
    co_return false;
  }
  if (!reply->successful) co_return false;
  _savedDigs = marked;
  co_return true;
}

// A grid that the server refused is refused at every later save and end, and the player could
// never leave; an answer that was lost may have moved the run on, to its next layer or its end.
// So after a refusal or a loss the client takes the run as the server has it: the digs that it
// had not saved were not charged either.
Task<> MineDataModuleImpl::TakeTheServersRun() {
  const auto reply = co_await NetManager::Ask(protos::getCurRunningMine_C());
  const auto storage = reply ? MineProtobufHelper::Protobuf2Storage(reply->mineData) : std::nullopt;
  if (!storage) co_return;
  DropGrid();
  InitWithStorage(storage);
  _layerTaken.Invoke();
}

// The old layer's cells are shut down before the new layer is loaded.
bool MineDataModuleImpl::ReplaceLayer(const Ref<protos::MineData>& mineData) {
  const auto storage = MineProtobufHelper::Protobuf2Storage(mineData);
  if (!storage) return false;
  DropGrid();
  InitWithStorage(storage);
  return true;
}

Task<bool> MineDataModuleImpl::GoDown() {
  protos::enterNextMine_C request;
  request.mineGridDates = MineProtobufHelper::Client2Protobuf(_allMineGridDates);
  const auto reply = co_await NetManager::Ask(request);
  if (!reply) {
    co_await TakeTheServersRun();
    co_return false;
  }
  co_return ReplaceLayer(reply->mineData);
}

Task<bool> MineDataModuleImpl::ResetLayer() {
  const auto reply = co_await NetManager::Ask(protos::resetCurMine_C());
  if (!reply) {
    co_await TakeTheServersRun();
    co_return false;
  }
  co_return ReplaceLayer(reply->mineData);
}

Task<bool> MineDataModuleImpl::EndRun() {
  protos::endProgress_C request;
  request.mineGridDates = MineProtobufHelper::Client2Protobuf(_allMineGridDates);
  const auto reply = co_await NetManager::Ask(request);
  if (!reply) {
    co_await TakeTheServersRun();
    co_return !IsRunning();
  }
  if (!reply->successful) co_return false;
  DropGrid();
  co_return true;
}

}  // namespace thornvale
