/*
 * Plants a plot, reaps it and sends the very same planting request again, to check that the
 * repeated answer describes the plot's present state and not the one first told.
 */
#include <gtest/gtest.h>

#include "protos/farm.h"
#include "sandbox/rules/building_records.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kPlot = 43050004;
constexpr int kWheat = 1001;

// A planting told again after the plot was reaped tells of the plot as it is now: empty.
TEST(CropSandbox, AResendsReplyShowsItsPlotsAsTheyAreNow) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  const std::string sid = wired.Look(
      [](Player& player) { return std::string(BuildingsOfKind(player, kPlot).at(0)->sid); });
  protos::Plant_Plant_C plant;
  const auto crop = plant.plants.emplace_back(MakeRef<protos::PlantCrop>());
  crop->sid = sid;
  crop->CropCid = kWheat;
  // The planting time is sent in seconds, while kNow is in milliseconds.
  crop->st = WiredSandbox::kNow / 1000;
  // The request is wrapped once and kept, so that both sends carry the same message and the second
  // counts as a resend.
  const HttpRequest planting = client.Wrap(plant.kId, plant);
  ASSERT_EQ(client.Send(planting)->updates->plantcrop.size(), 1u);
  protos::Plant_Reap_C reap;
  reap.sids = {sid};
  ASSERT_EQ(client.Ask(reap)->state, 0);

  const auto again = client.Send(planting);
  // The reaped plot moves from the updates to the removes, which tells the client to drop its
  // crop.
  EXPECT_TRUE(again->updates->plantcrop.empty());
  EXPECT_EQ(again->removes->plantcrop, std::vector{sid});
}

}  // namespace
}  // namespace sandbox
