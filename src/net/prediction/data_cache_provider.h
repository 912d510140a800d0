#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "net/net_callbacks.h"
#include "net/prediction/corrections.h"
#include "net/prediction/farm_prediction.h"

namespace thornvale {

// Keeps what the client knows ahead of the server or without asking it again: the predicted
// replies to farm actions, and stored replies for each island.
class DataCacheProvider : public RefCounted, public Singleton<DataCacheProvider> {
 public:
  // The farm hands over from its register.cpp how the replies are predicted; without it nothing is.
  static void SetPredictor(Predictor given);

  // Works out the predicted replies.
  Callback<Prediction(int, int, Bytes&)> predictor = Handed();

  // Whether the id is one of PredictedProtos: planting, speeding up, reaping, a factory's slot and
  // a pasture's field.
  static bool IsPredicted(int protoId);

  // Predicts the reply and keeps it, perhaps changing the message in `request`. Calling the result
  // applies the prediction and answers `callback`; it is empty when nothing could be predicted.
  Callback<> SetActionData(int protoId, protos::Common_request_C& request, ReplyCallback callback);
  // Reduces the items and currencies of the server's reply to what the prediction got wrong, and
  // undoes a prediction that was refused. False when there was no prediction.
  bool GetActionDataCheck(int protoId, int snId, protos::Common_response_S& reponse);
  void ForgetPredictions() { _predictions.clear(); }

  // While this is not 0, predicted requests are not posted. Asking with 1 or more locks them if
  // three or more await their replies.
  int GetActionDataLock(int SetYN);
  void SetActionDataLock(int YN) { lockYn = YN; }
  // The unanswered predictions that no earlier batch holds, as one encoded CommonDataReqList_C;
  // nothing while there are three or fewer. Unlocks predictions.
  std::optional<Bytes> GetActionData();

  // `uniqueId` is a version that the reader must present. Gives "OK", or why nothing was stored.
  std::string SetCacheData(int cityId, int protoId, Bytes value, int uniqueId = 0);
  // A reader with another version gets nothing, and the stored reply is dropped.
  std::optional<Bytes> GetCacheData(int cityId, int protoId, int uniqueId = 0);
  // Drops the reply stored under `protoId` for every island.
  void ForgetCacheData(int protoId);
  // Writes nothing. Views that once saved their data for inspection still call it.
  static void FileSaveAs([[maybe_unused]] const std::string& FileContent,
                         [[maybe_unused]] const std::string& filePath) {}
  // Replaces one factory's slots in the home island's stored factory data.
  bool SetBuildInfoObj(const std::string& BuildId,
                       const std::vector<Ref<protos::FactoryBuildingGridData>>& Grid);

 private:
  static Callback<Prediction(int, int, Bytes&)> Handed();

  struct PiActionModule {
    AmountChanges applied;
    Callback<> undo;
    Bytes info;  // The encoded reply.
    bool batched = false;
  };
  struct PiData {
    int uniqueId = 0;
    Bytes data;
  };

  // By request id and serial number.
  std::map<std::pair<int, int>, PiActionModule> _predictions;
  int lockYn = 0;
  // By island and message id.
  std::map<std::pair<int, int>, PiData> mDictData;
};

}  // namespace thornvale
