/*
 * Assembles a predicted reply in the envelope of a response. Pay, Gain and the Change calls
 * collect the differences in it, Fail marks it as refused, and Finish adds the message and hands
 * the envelope out with the callback that undoes the prediction.
 */
#include "farm/predicted_reply.h"

#include "core/game.h"
#include "net/messages/codec.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

constexpr int kBrokenRule = 201;

bool Is(const protos::Assets& asset, AssetsType type) {
  return asset.AssetsType == static_cast<int>(type);
}

}  // namespace

PredictedReply::PredictedReply() : _envelope(MakeRef<protos::Common_response_S>()) {
  _envelope->updates = MakeRef<protos::Updates>();
}

// Made on first use, so a reply without removals leaves the field null.
protos::Removes& PredictedReply::removes() {
  if (!_envelope->removes) _envelope->removes = MakeRef<protos::Removes>();
  return *_envelope->removes;
}

void PredictedReply::ChangeCurrency(int type, int num) {
  const auto change = updates().currency.emplace_back(MakeRef<protos::Currency>());
  change->type = type;
  change->num = num;
}

void PredictedReply::ChangeItem(int cid, int num) { updates().item.push_back(MakeItem(cid, num)); }

void PredictedReply::Pay(const AssetList& payAssets) {
  for (const auto& asset : payAssets) {
    if (!Is(*asset, AssetsType::Currency)) continue;
    if (Game::DataCurrency()->GetCurrencyNum(asset->AssetsCid) < asset->AssetsNum)
      return Fail("NOT_ENOUGH_DIAMOND");
    // Assets that are not currency have been passed over above. A cost of 30 is recorded as -30,
    // whereas Gain records it as 30.
    ChangeCurrency(asset->AssetsCid, -asset->AssetsNum);
  }
}

void PredictedReply::Gain(const AssetList& getAssets) {
  for (const auto& asset : getAssets) {
    if (Is(*asset, AssetsType::Currency)) ChangeCurrency(asset->AssetsCid, asset->AssetsNum);
    if (Is(*asset, AssetsType::Item)) ChangeItem(asset->AssetsCid, asset->AssetsNum);
  }
}

void PredictedReply::Fail(std::string reason) {
  _envelope->state = kBrokenRule;
  _envelope->msgNo = std::move(reason);
}

Prediction PredictedReply::Finish(int requestId, const protos::Message& message, Callback<> undo) {
  _envelope->data = MakeRef<protos::CommonData>();
  // The reply's id is the one after the request's: request 1200 is answered as 1201.
  _envelope->data->protoId = requestId + 1;
  _envelope->data->info = protos::Serialize(message);
  return {_envelope, std::move(undo)};
}

}  // namespace thornvale
