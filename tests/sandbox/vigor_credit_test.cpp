#include <gtest/gtest.h>

#include "protos/currency.h"
#include "protos/item.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kTea = 1701;    // Gives 5 vigor.
constexpr int kWheat = 1001;  // Gives none.

protos::AddOrRmItem_C TakeItem(int cid, int num) {
  protos::AddOrRmItem_C request;
  request.isAdd = false;
  const auto item = request.item.emplace_back(engine::MakeRef<protos::Item>());
  item->cid = cid;
  item->num = num;
  return request;
}

protos::AddOrRmItem_C GiveBack(int cid) {
  protos::AddOrRmItem_C request = TakeItem(cid, 1);
  request.isAdd = true;
  return request;
}

protos::CurrencyChanged_C AskVigor(int num) {
  protos::CurrencyChanged_C request;
  request.isPay = false;
  const auto entry = request.content.emplace_back(engine::MakeRef<protos::Currency>());
  entry->type = kEnergy;
  entry->num = num;
  return request;
}

struct Feeding {
  const char* what;
  int item;
  int eaten;               // Below 0: one eaten and handed back.
  std::vector<int> asked;  // In turn; each is granted or not.
  std::vector<bool> granted;
};

// An elf's meal is two requests, the food and then its vigor: the second is granted only against
// the first.
TEST(VigorCreditSandbox, GrantsOnlyTheVigorThatTheFoodGivenUpIsWorth) {
  const Feeding cases[] = {
      {"nothing eaten", kTea, 0, {5}, {false}},
      {"one tea", kTea, 1, {5, 5}, {true, false}},
      {"more than a tea", kTea, 1, {6, 5}, {false, true}},
      {"two teas", kTea, 2, {5, 5, 1}, {true, true, false}},
      {"wheat", kWheat, 1, {1}, {false}},
      {"a tea handed back", kTea, -1, {5}, {false}},
  };
  for (const Feeding& feeding : cases) {
    SCOPED_TRACE(feeding.what);
    WiredSandbox wired;
    auto& [server, client] = wired;
    client.LogIn();
    server.Arrange(client.uid, [&](Player& player) { Grant(player, Items(feeding.item, 2)); });
    if (feeding.eaten != 0) ASSERT_EQ(client.Ask(TakeItem(feeding.item, 1))->state, 0);
    if (feeding.eaten > 1)
      ASSERT_EQ(client.Ask(TakeItem(feeding.item, feeding.eaten - 1))->state, 0);
    // A negative count eats one and hands it back, as when the vigor was refused.
    if (feeding.eaten < 0) ASSERT_EQ(client.Ask(GiveBack(feeding.item))->state, 0);
    int expected = 0;
    server.Inspect(client.uid, [&](Player& player) { expected = Balance(player, kEnergy); });
    for (size_t i = 0; i < feeding.asked.size(); ++i) {
      const auto answer = client.Ask(AskVigor(feeding.asked[i]));
      ASSERT_EQ(answer->state, 0);
      const auto reply = ReplyOf<protos::CurrencyChanged_S>(answer);
      EXPECT_EQ(reply->isSuccessful, feeding.granted[i]) << "ask " << i;
      if (feeding.granted[i]) expected += feeding.asked[i];
    }
    server.Inspect(client.uid,
                   [&](Player& player) { EXPECT_EQ(Balance(player, kEnergy), expected); });
  }
}

}  // namespace
}  // namespace sandbox
