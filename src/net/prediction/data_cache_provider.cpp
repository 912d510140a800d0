/*
 * Holds two separate stores. For predictions, SetActionData asks the predictor and files the
 * effect, the undo and the encoded reply under request id and serial number; GetActionDataCheck
 * takes the entry out when the server's reply comes and cuts that reply down to corrections.
 * GetActionDataLock can stop new predictions while several wait, and GetActionData lifts the lock
 * and gathers the waiting ones into a batch. The other store, mDictData, keeps encoded replies by
 * island and message id, each with a version.
 */
#include "net/prediction/data_cache_provider.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "net/error_code.h"
#include "net/log_server.h"
#include "net/login_data_cache.h"
#include "net/messages/codec.h"
#include "net/update_data_manager.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/factory.h"

namespace thornvale {
namespace {

// Initialised at compile time, so it is ready even if SetPredictor runs from another file's static
// initialiser.
constinit RunLocal<Predictor> handedPredictor;

constexpr int kPredictedProtos[] = {501, 503, 505, 7503, 7903};
constexpr size_t kPredictionsBeforeLock = 3;

HeldAmounts Held() {
  return {[](int cid) { return GameApp::Resolve<IItemDataModule>()->getItemNumById(cid); },
          [](int type) { return GameApp::Resolve<ICurrencyDataModule>()->GetCurrencyNum(type); }};
}

void ReportToServer(const std::string& tag, const std::string& text) {
  LogServer::TrackAction(tag, text, LogType::Error);
}

// The serial number must not be zero, because it is half of the key under which the prediction is
// filed.
bool IsUsable(const protos::Common_request_C& request) {
  return request.instanceId != 0 && request.sn != 0 && request.data && request.data->info &&
         !request.data->info->empty();
}

// Totals are fixed first, then removals run, then updates, and the callback comes last, so it sees
// modules that are up to date. If an earlier step throws, the error is logged and the callback is
// not called.
void Apply(const Ref<protos::Common_response_S>& reply, const ReplyCallback& callback) {
  try {
    GameApp::Resolve<IItemDataModule>()->FixItemTotalData(reply->updates->item);
    GameApp::Resolve<ICurrencyDataModule>()->FixCurrencyTotalData(reply->updates->currency);
    UpdateDataManager& modules = UpdateDataManager::Instance();
    if (reply->removes) modules.NetRemove(reply->data->protoId, reply->removes);
    modules.NetUpdate(reply->data->protoId, reply->updates, false, reply);
    callback(reply->data->info.value_or(Bytes()));
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    ReportToServer("updateFarmData", fmt::format("update_data_error:{}", error.what()));
  }
}

}  // namespace

void DataCacheProvider::SetPredictor(Predictor given) { *handedPredictor = given; }

// Read once, when the provider is constructed. A predictor handed over later does not reach an
// existing provider. A null pointer becomes an empty callback, which SetActionData can test.
Callback<Prediction(int, int, Bytes&)> DataCacheProvider::Handed() {
  if (!*handedPredictor) return {};
  return *handedPredictor;
}

bool DataCacheProvider::IsPredicted(int protoId) {
  return std::ranges::count(kPredictedProtos, protoId) > 0;
}

Callback<> DataCacheProvider::SetActionData(int protoId, protos::Common_request_C& request,
                                            ReplyCallback callback) {
  if (!IsUsable(request)) return {};
  if (lockYn != 0) {
    ReportToServer("Cache", "cache_error:Action Lock");
    return {};
  }
  if (!predictor) return {};
  try {
    // The request's bytes are passed by reference, so the predictor may rewrite what is later
    // sent.
    const auto [reply, undo] = predictor(protoId, request.instanceId, *request.data->info);
    if (!reply) return {};
    if (reply->state != 0 && reply->state != 1) {
      ReportToServer("Cache", fmt::format("cache_error:{}{}", reply->state, reply->msgNo));
    }
    // The reply takes the request's serial number and is marked as a success whatever state the
    // predictor gave; an unusual state has only been reported above.
    reply->sn = request.sn;
    reply->state = ErrorCode::SUCCESS;
    if (!reply->updates) reply->updates = MakeRef<protos::Updates>();
    // One that broke off before it had a message is not applied, and so changes no amount.
    const AmountChanges effect = reply->data ? EffectOf(*reply->updates, Held()) : AmountChanges();
    // The effect is worked out before anything is applied, since it depends on the amounts held
    // now. A reply without data is filed too, with no effect, so that the server's answer still
    // finds its entry.
    _predictions[{protoId, request.sn}] = {effect, undo, protos::Serialize(*reply)};
    if (!reply->data) return {};
    return {kNoOwner, [reply, callback] { Apply(reply, callback); }};
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return {};
  }
}

bool DataCacheProvider::GetActionDataCheck(int protoId, int snId,
                                           protos::Common_response_S& reponse) {
  // Taking the entry out first means that the loop below collects only the other predictions, so
  // this one's change is not counted as still waiting.
  const auto prediction = _predictions.extract({protoId, snId});
  if (!prediction) return false;
  std::vector<AmountChanges> unanswered;
  for (const auto& [key, other] : _predictions) unanswered.push_back(other.applied);
  // A reply without updates gets an empty set, which lets the predicted amounts be taken back as
  // corrections.
  if (!reponse.updates) reponse.updates = MakeRef<protos::Updates>();
  ReduceToCorrections(*reponse.updates, prediction.mapped().applied, unanswered, Held());
  // Amounts are already settled above; the undo is for the rest of what a refused prediction
  // changed.
  if (reponse.state != ErrorCode::SUCCESS)
    Guarded("Undoing a prediction", prediction.mapped().undo);
  return true;
}

int DataCacheProvider::GetActionDataLock(int SetYN) {
  // Passing 0 only asks. The count includes predictions already batched, and a lock once set stays
  // when the count drops.
  if (SetYN >= 1 && _predictions.size() >= kPredictionsBeforeLock) lockYn = 1;
  return lockYn;
}

std::optional<Bytes> DataCacheProvider::GetActionData() {
  lockYn = 0;
  // Only predictions not yet batched count. With five waiting, two of them batched, three remain
  // and nothing is sent; one more makes four, and all four go. The lock is lifted either way.
  const size_t waiting =
      std::ranges::count_if(_predictions, [](const auto& entry) { return !entry.second.batched; });
  if (waiting <= kPredictionsBeforeLock) return std::nullopt;
  protos::CommonDataReqList_C batch;
  for (auto& [key, prediction] : _predictions) {
    // Marks the entry as batched and skips it if it already was. It stays in the map until its own
    // reply is checked.
    if (std::exchange(prediction.batched, true)) continue;
    const auto entry = batch.commonData.emplace_back(MakeRef<protos::CommonData>());
    entry->protoId = key.first;
    entry->info = prediction.info;
  }
  return protos::Serialize(batch);
}

std::string DataCacheProvider::SetCacheData(int cityId, int protoId, Bytes value, int uniqueId) {
  if (protoId == 0) return "protoId null";
  if (value.empty()) return "value null";
  // Replaces whatever was stored for this island and message, including its version.
  mDictData[{cityId, protoId}] = {uniqueId, std::move(value)};
  LoginDataCache::AddCacheDataTimes(cityId, protoId, uniqueId, 1);
  return "OK";
}

std::optional<Bytes> DataCacheProvider::GetCacheData(int cityId, int protoId, int uniqueId) {
  const auto entry = mDictData.find({cityId, protoId});
  if (entry == mDictData.end()) return std::nullopt;
  if (entry->second.uniqueId == uniqueId) return entry->second.data;
  // A version that does not match makes the entry stale, so it is dropped and later reads miss as
  // well.
  mDictData.erase(entry);
  return std::nullopt;
}

void DataCacheProvider::ForgetCacheData(int protoId) {
  std::erase_if(mDictData, [protoId](const auto& entry) { return entry.first.second == protoId; });
}

bool DataCacheProvider::SetBuildInfoObj(
    const std::string& BuildId, const std::vector<Ref<protos::FactoryBuildingGridData>>& Grid) {
  if (BuildId.empty() || Grid.empty()) return false;
  const auto entry =
      mDictData.find({LoginDataCache::kHomeIsland, protos::FactoryBuildingNewGetDates_C::kId});
  // With no stored factory data there is nothing to keep in step, which counts as success. False
  // means empty arguments or a building that the stored data does not list.
  if (entry == mDictData.end()) return true;
  const auto stored = protos::Parse<protos::FactoryBuildingNewGetDates_S>(entry->second.data);
  for (const auto& factory : stored->factoryBuildingInfos) {
    if (factory->building_sid != BuildId) continue;
    factory->gridData = Grid;
    // The store holds encoded bytes, so the changed message must be written back. Its version
    // stays the same.
    entry->second.data = protos::Serialize(*stored);
    return true;
  }
  return false;
}

}  // namespace thornvale
