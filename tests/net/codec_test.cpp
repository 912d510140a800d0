/*
 * Pins the protobuf wire format of the message codec byte by byte, then the table of routes.
 * Serialize and Parse are run against literal bytes or against each other, covering defaults,
 * absent fields, packed lists, unknown fields, malformed input, nesting and cloning. In the
 * literals a key byte is the field number times 8 plus the wire type.
 */
#include "net/messages/codec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/messages/proto_map.h"
#include "net/net_utils.h"
#include "net/reply_dispatch.h"
#include "protos/achievement.h"
#include "protos/ads.h"
#include "protos/envelope.h"
#include "protos/instance.h"
#include "protos/login.h"
#include "protos/login_data.h"

namespace protos {
namespace {

using engine::MakeRef;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Codec, LeavesOutDefaultsAndAlwaysWritesRequiredFields) {
  // protoId still has its default, 11, so nothing is written, and parsing nothing gives the 11
  // back.
  EXPECT_THAT(Serialize(Ping()), IsEmpty());
  EXPECT_EQ(Parse<Ping>({})->protoId, 11);
  // Fields 2 and 3 are required and go out even as zero.
  EXPECT_THAT(Serialize(Upgrade_C()), ElementsAre(0x10, 0, 0x18, 0));
  EXPECT_THAT(Serialize(GetAdGiftInfo_C()), ElementsAre(0x08, 0));

  // What counts is the field's own default: 0 differs from 11 and must be written, or the reader
  // would restore 11.
  Ping withoutId;
  withoutId.protoId = 0;
  EXPECT_THAT(Serialize(withoutId), ElementsAre(0x08, 0));
}

TEST(Codec, KeepsAbsentAndEmptyApart) {
  Common_response_S sent;
  sent.data = MakeRef<CommonData>();
  sent.data->info = Bytes();
  sent.updates = MakeRef<Updates>();

  const auto received = Parse<Common_response_S>(Serialize(sent));
  EXPECT_TRUE(received->updates);
  EXPECT_FALSE(received->removes);
  // Present but empty bytes are a message of defaults, hence the 12; absent bytes throw.
  EXPECT_EQ(thornvale::NetUtils::Encode<Pong>(received->data->info)->protoId, 12);
  EXPECT_THROW(thornvale::NetUtils::Encode<Pong>(Parse<CommonData>({})->info), CodecError);
}

TEST(Codec, NeverPacksListsButReadsPackedOnes) {
  // 0x4a is field 9 as one block of 3 bytes. It goes out as three entries under 0x48, the zero
  // included.
  const auto request = Parse<Common_request_C>(Bytes{0x4a, 3, 7, 0, 9});
  EXPECT_THAT(Serialize(*request), ElementsAre(0x48, 7, 0x48, 0, 0x48, 9));
}

TEST(Codec, WritesBackWhatTheClassDoesNotDeclare) {
  // Field 1 is not this message's id; field 2 is, but here comes as text.
  const Bytes bytes{0x08, 5, 0x12, 1, 'x', 0x7d, 1, 2, 3, 4};
  const auto reply = Parse<EnterInstance_S>(bytes);
  EXPECT_EQ(reply->protoId, 4004);
  // The unknown fields survive the clone too, in their order.
  EXPECT_EQ(Serialize(*reply->Clone()), bytes);
}

TEST(Codec, RefusesMalformedBytes) {
  // Lengths are held against the enclosing record: field 4 claims 3 bytes where its parent has
  // none left, though the buffer goes on.
  const std::pair<const char*, Bytes> kCases[] = {
      {"key without a value", {0x08}},
      {"cut number", {0x08, 0x80}},
      {"endless number", Bytes(64, 0x88)},
      {"field number zero", {0x00, 0x00}},
      {"text of four gigabytes", {0x3a, 0xff, 0xff, 0xff, 0xff, 0x0f, 'a'}},
      {"record longer than its parent", {0x1a, 2, 0x22, 3, 0x08, 1, 0x08, 1}},
      {"endlessly nested groups", Bytes(100'000, 0x1b)},
  };
  for (const auto& [name, bytes] : kCases) {
    EXPECT_THROW(Parse<Common_response_S>(bytes), CodecError) << name;
  }
}

TEST(Codec, RefusesEndlessNesting) {
  constexpr uint8_t kChildrenList = 11 << 3 | 2;
  Bytes bytes;
  // Wraps from the inside out, 3 bytes a level. The length always takes two bytes, low seven bits
  // first: 300 becomes 0xac, 2. The largest, 2997, fits.
  for (int depth = 0; depth < 1000; ++depth) {
    const size_t size = bytes.size();
    bytes.insert(bytes.begin(), {kChildrenList, uint8_t(size | 0x80), uint8_t(size >> 7)});
  }
  // The text is checked so that another parse error can't pass for the depth limit.
  EXPECT_THAT([&] { Parse<MainMenuBean>(bytes); },
              testing::ThrowsMessage<CodecError>(HasSubstr("nested too deeply")));

  MainMenuBean parent;
  parent.childrenList = {&parent};
  EXPECT_THROW(Serialize(parent), CodecError);
  // Breaks the loop before the local parent is destroyed.
  parent.childrenList.clear();
}

TEST(Codec, ACloneSharesNoRecord) {
  Updates updates;
  updates.tile = {MakeRef<Tile>()};
  updates.tile[0]->infos = {MakeRef<TileInfo>()};
  updates.Order = MakeRef<Order>();

  const auto copy = updates.Clone();
  // Changes the innermost record, which a shallow copy would share.
  copy->tile[0]->infos[0]->cid = 5;
  EXPECT_EQ(updates.tile[0]->infos[0]->cid, 0);
  EXPECT_NE(copy->Order, updates.Order);
  EXPECT_FALSE(copy->unlockTile);
}

TEST(Routes, GivePathAndBudgetById) {
  using thornvale::ProtoMap;
  static_assert(std::is_same_v<LoginByToken_C::Reply, Login_S>);
  EXPECT_EQ(ProtoMap::Get(GetAdGiftInfo_C::kId)->url, "api/advertisement/GetAdGiftInfo");
  EXPECT_EQ(ProtoMap::NeedResend(-9), 10);
  EXPECT_EQ(ProtoMap::NeedResend(Login_C::kId), 9999);
  EXPECT_EQ(ProtoMap::Get(GetRoleInfo_C::kId), nullptr);
  // An id without a route gets no resends, and Get gives null for one.
  EXPECT_EQ(ProtoMap::NeedResend(1'000'000), 0);
}

TEST(Routes, AReplyIsAnnouncedUnderItsRequest) {
  const std::pair<int, int> replyAndRequest[] = {
      {LoginReqData_S::kId, 6911}, {-4, -3}, {-14, -13}, {2501, 2501}, {0, 1}};
  // -4, -14 and 0 lead to the id one above, while 2501 is its own request.
  for (const auto& [reply, request] : replyAndRequest) {
    EXPECT_EQ(thornvale::ProtocolIdS2C(reply), request) << reply;
  }
}

}  // namespace
}  // namespace protos
