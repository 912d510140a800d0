#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "protos/activity_records.h"
#include "protos/battle_pass.h"
#include "protos/duplicate.h"
#include "protos/fishing.h"
#include "protos/login_data.h"
#include "protos/photo.h"
#include "protos/scraps_paper.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/server.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kBatch = 9900;
constexpr int kDuplicateIsland = 301001;
constexpr int kPassGroup = 302001;
constexpr int kNet = 43021604;

struct StartCase {
  std::string what;
  int type;
  std::function<void(Player&, protos::ActivityInfo&)> arrange;
  // Whether the answer takes the run for begun.
  std::function<bool(WireClient&)> ask;
};

void OnTheDuplicateIsland(Player&, protos::ActivityInfo& run) {
  run.instanceId = kDuplicateIsland;
  run.giftGroupId = kDuplicateIsland;
}

bool AlbumIsOpen(WireClient& client) {
  protos::GetPhotoAlbumCardData_C ask;
  ask.aid = kBatch;
  const auto response = client.Ask(ask);
  if (response->state != 0) return false;
  const auto data = ReplyOf<protos::GetPhotoAlbumCardData_S>(response)->photoData;
  return std::ranges::any_of(
      data->photoGroups, [](const auto& group) { return group->aid == kBatch && group->isOpen; });
}

bool DuplicateTasksShown(WireClient& client) {
  protos::GetDuplicateAward_C ask;
  ask.activityType = kDuplicateIsland;
  return client.Ask(ask)->state == 0;
}

bool DuplicateIslandEntered(WireClient& client) {
  protos::SwitchInstanceReqData_C ask;
  ask.instanceId = kDuplicateIsland;
  return client.Ask(ask)->state == 0;
}

bool NetCast(WireClient& client) {
  protos::FishNet_C net;
  net.groupId = 10;
  return client.Ask(net)->state == 0;
}

bool ScrapsListed(WireClient& client) {
  const auto response = client.Ask(protos::TryGetScrapsPaperData_C{});
  return response->state == 0 &&
         !ReplyOf<protos::TryGetScrapsPaperData_S>(response)->dataList.empty();
}

bool PassListed(WireClient& client) {
  const auto response = client.Ask(protos::TryGetActivityBpData_C{});
  return response->state == 0 &&
         !ReplyOf<protos::TryGetActivityBpData_S>(response)->activityBpDataList.empty();
}

// The client counts the time to a start in whole seconds, so it takes a run for begun, and asks
// for it, up to a second before its start; every feature answers for the run from then.
TEST(ActivityStartsSandbox, ARunHasBegunForEachFeatureWithinTheSecondBeforeItsStart) {
  const StartCase cases[] = {
      {"album", 37, [](Player&, protos::ActivityInfo& run) { run.giftGroupId = 1; }, AlbumIsOpen},
      {"duplicate tasks", 2, OnTheDuplicateIsland, DuplicateTasksShown},
      {"duplicate island", 2, OnTheDuplicateIsland, DuplicateIslandEntered},
      {"fishing", 47, [](Player& player, protos::ActivityInfo&) { Grant(player, Items(kNet, 1)); },
       NetCast},
      {"scraps", 2, OnTheDuplicateIsland, ScrapsListed},
      {"scraps pass", 46, [](Player&, protos::ActivityInfo& run) { run.giftGroupId = kPassGroup; },
       PassListed},
  };
  for (const StartCase& each : cases) {
    // A second and a half ahead, it lies ahead for the client too; the server's clock moves on
    // by a millisecond a request.
    for (const int64_t aheadMs : {500, 1500}) {
      WiredSandbox wired;
      auto& [server, client] = wired;
      client.LogIn();
      server.Arrange(client.uid, [&](Player& player) {
        const auto run = thornvale::RunAlone(player, each.type, kBatch);
        run->startTime = player.Now() + aheadMs;
        each.arrange(player, *run);
      });
      EXPECT_EQ(each.ask(client), aheadMs < 1000) << each.what << ", " << aheadMs << " ms ahead";
    }
  }
}

}  // namespace
}  // namespace sandbox
