// Step gifts: a chain of free and bought steps of `GongGeGiftBag_Data` for each activity type (the
// rows' `Type`), each taken up to its `RestrictionsNum` times before the chain moves on to its
// `NextID`. A new run of the activity starts the chain afresh.
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/parse.h"
#include "protos/gong_ge.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/step_gifts.h"
#include "tables/ActivityBlindbox.h"
#include "tables/GongGeGiftBag.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

using thornvale::GongGeGiftBag_Data;

Ref<GongGeGiftBag_Data> FirstOf(Player& player, int type) {
  for (const auto& row : player.Rows<GongGeGiftBag_Data>()) {
    if (row->Type == type) return row;
  }
  return nullptr;
}

// The player's place in the running chain of that type; null while it does not run.
StepProgress* ProgressOf(Player& player, int type) {
  const auto activity = RunningActivity(player, type);
  if (!activity || !FirstOf(player, type)) return nullptr;
  StepProgress& progress = player.Part<StepGifts>().byType[type];
  if (progress.batch != activity->icon) progress = StepProgress{.batch = activity->icon};
  return &progress;
}

Ref<GongGeGiftBag_Data> Current(Player& player, int type, const StepProgress& progress) {
  return progress.current == 0 ? FirstOf(player, type)
                               : player.FindRow<GongGeGiftBag_Data>(progress.current);
}

bool IsFree(Player& player, const GongGeGiftBag_Data& step) {
  return step.purchase_id == 0 || !player.FindRow<thornvale::ShopMall_Purchase>(step.purchase_id);
}

// Counts the step taken once more; a step used up hands over to the next, if the chain has one.
int Take(Player& player, StepProgress& progress, const GongGeGiftBag_Data& step) {
  const int taken = ++progress.taken;
  const auto next = player.FindRow<GongGeGiftBag_Data>(step.NextID);
  if (taken >= step.RestrictionsNum && next) {
    progress.current = next->ID;
    progress.taken = 0;
  } else {
    progress.current = step.ID;
  }
  return taken;
}

void Progress(Player& player, const protos::TryGetGongGeData_C& request,
              protos::TryGetGongGeData_S& reply) {
  reply.activityType = request.activityType;
  StepProgress* progress = ProgressOf(player, request.activityType);
  Require(progress != nullptr, kBadRequest, "the step gift does not run");
  const auto step = Current(player, request.activityType, *progress);
  reply.lastGetCsvId = step->ID;
  reply.lastGetIndex = step->PaiXu;
  reply.lastGetNum = progress->taken;
}

// A step with a blind box gives one of the box's rewards besides its own, each as likely.
std::optional<Assets> DrawFromBox(Player& player, const GongGeGiftBag_Data& step) {
  if (step.BlindBoxID.empty()) return std::nullopt;
  const auto box =
      player.FindRow<thornvale::ActivityBlindbox_Data>(engine::ParseInt(step.BlindBoxID));
  const Assets pool = box ? ParseAssets(box->Reward) : Assets{};
  if (pool.empty()) return std::nullopt;
  const Assets drawn = {pool.at(player.Roll(0, static_cast<int>(pool.size()) - 1))};
  Grant(player, drawn);
  return drawn;
}

void TakeFree(Player& player, const protos::TryGetGongGeFreeData_C& request,
              protos::TryGetGongGeFreeData_S& reply) {
  StepProgress* progress = ProgressOf(player, request.activityType);
  Require(progress != nullptr, kBadRequest, "the step gift does not run");
  const auto step = Current(player, request.activityType, *progress);
  Require(step->PaiXu == request.giftId, kBadRequest, "not the step to take");
  Require(IsFree(player, *step), kBadRequest, "the step is bought, not taken");
  Require(progress->taken < step->RestrictionsNum, kBadRequest, "the step is used up");
  reply.getNum = Take(player, *progress, *step);
  const Assets contents = ParseAssets(step->itemContent);
  Grant(player, contents);
  reply.activityType = request.activityType;
  reply.giftId = step->PaiXu;
  reply.csvId = step->ID;
  reply.assets = ToMessages(contents);
  if (const auto drawn = DrawFromBox(player, *step)) reply.blindBoxAssets = ToMessages(*drawn);
}

// The step that a purchase row buys, in the chain of whichever type holds it.
Ref<GongGeGiftBag_Data> StepBoughtBy(Player& player, int purchaseId) {
  for (const auto& row : player.Rows<GongGeGiftBag_Data>()) {
    if (row->purchase_id == purchaseId) return row;
  }
  return nullptr;
}

void RefuseWhatIsNotOffered(Player& player, OfferAsked& asked) {
  const auto bought = StepBoughtBy(player, asked.purchaseId);
  if (!bought) return;
  StepProgress* progress = ProgressOf(player, bought->Type);
  Require(progress != nullptr, kBadRequest, "the step gift does not run");
  const auto step = Current(player, bought->Type, *progress);
  Require(step->purchase_id == asked.purchaseId, kBadRequest, "not the step to buy");
  Require(progress->taken < step->RestrictionsNum, kBadRequest, "the step is used up");
}

void DrawBox(Player& player, const GongGeGiftBag_Data& step, OfferResult& result) {
  const auto drawn = DrawFromBox(player, step);
  if (!drawn) return;
  auto draw = MakeRef<protos::BlindBoxAssets>();
  draw->blindBoxId = engine::ParseInt(step.BlindBoxID);
  draw->assets = ToMessages(*drawn);
  result.draws.push_back(draw);
}

void RecordBought(Player& player, OrderPaid& paid) {
  const auto bought = StepBoughtBy(player, paid.purchaseId);
  if (!bought) return;
  StepProgress* progress = ProgressOf(player, bought->Type);
  if (!progress) return;
  const auto step = Current(player, bought->Type, *progress);
  const int taken = Take(player, *progress, *step);
  DrawBox(player, *step, paid.result);
  paid.result.json = nlohmann::json{
      {"giftId", step->PaiXu},
      {"csvId", step->ID},
      {"activityType", step->Type},
      {"getNum", taken}}.dump();
}

const Feature kStepGifts("step_gifts", [](Registry& registry) {
  registry.On(RefuseWhatIsNotOffered);
  registry.On(RecordBought);
  registry.Route(Progress);
  registry.Route(TakeFree);
});

}  // namespace
}  // namespace sandbox
