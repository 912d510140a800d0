/*
 * Feeds updates and removals straight to a tile module of the fixture's own and reads back what
 * each cell then holds. Small helpers build the lists, and Update and Remove wrap them the way a
 * reply carries them. Since every test has a new module, a cell has a record only if that test fed
 * it. The last test also looks at the running World, because there the module's work ends in the
 * drawn map.
 */
#include "core/constants/c_const_enums.h"
#include "core/event_subscriber.h"
#include "protos/building.h"
#include "protos/envelope.h"
#include "protos/map_records.h"
#include "tables/Ground.h"
#include "tests/support/journey.h"
#include "world/tile_data_module.h"
#include "world/world.h"

namespace thornvale {
namespace {

struct Layered {
  int layer;
  int cid;
  int64_t sid = 0;
};

// The infos get no coordinates here, so the x of 3 that the first test reads from a stored layer
// has to come from the tile itself.
Ref<protos::Tile> Tile(int x, int y, std::vector<Layered> layers) {
  const auto tile = MakeRef<protos::Tile>();
  tile->x = x;
  tile->y = y;
  for (const Layered& layered : layers) {
    const auto info = tile->infos.emplace_back(MakeRef<protos::TileInfo>());
    info->layer = layered.layer;
    info->cid = layered.cid;
    info->sid = layered.sid;
  }
  return tile;
}

Ref<protos::TilePK> Key(int x, int y, std::vector<int> layers) {
  const auto key = MakeRef<protos::TilePK>();
  key->x = x;
  key->y = y;
  key->layer = std::move(layers);
  return key;
}

// The module of a run with the real tables, fed as replies would feed it.
class TileDataJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    // Past the beginner guide, which keeps the ground on the device while it runs.
    player.EnterIsland();
    tiles->SetUp();
  }

  void Update(std::vector<Ref<protos::Tile>> list) {
    protos::Updates updates;
    updates.tile = std::move(list);
    tiles->ToUpdateData(0, updates, false, MakeRef<protos::Common_response_S>());
  }
  void Remove(std::vector<Ref<protos::TilePK>> keys) {
    protos::Removes removes;
    removes.tile = std::move(keys);
    tiles->ToRemoveData(0, removes);
  }
  // Ask only about a cell that has a record: a cell that was never fed gives an empty reference,
  // which is dereferenced here unchecked.
  std::vector<int> Layers(int x, int y) const {
    std::vector<int> layers;
    for (const auto& [layer, entry] : tiles->GetData({x, y, 0})->tileInfos) layers.push_back(layer);
    return layers;
  }

  Ref<TileDataModuleImpl> tiles = MakeRef<TileDataModuleImpl>();
};

TEST_F(TileDataJourney, AnUpdateChangesTheLayersItNamesAndKeepsTheOthers) {
  Update({Tile(3, 4, {{0, 1002}, {200, 3001}})});
  // Layer 0 goes from 1002 to 1003 and gains a sid, layer 14000 is new, and layer 200 is not
  // named, so it must still hold 3001.
  Update({Tile(3, 4, {{0, 1003, 9}, {14000, 860001}})});

  EXPECT_EQ(Layers(3, 4), (std::vector<int>{0, 200, 14000}));
  const auto& infos = tiles->GetData({3, 4, 0})->tileInfos;
  EXPECT_EQ(infos.at(0).cid, 1003);
  EXPECT_EQ(infos.at(0).sid, 9);
  EXPECT_EQ(infos.at(200).cid, 3001);
  EXPECT_EQ(infos.at(14000).x, 3);
  EXPECT_FALSE(tiles->GetData({4, 3, 0}));
}

TEST_F(TileDataJourney, RemovingEveryLayerLeavesAnEmptyRecord) {
  Update({Tile(3, 4, {{0, 1002}, {3, 1003}})});
  // Nothing was ever stored at (8, 8), and removing from it must not create a record: the count
  // below stays at 1, for (3, 4) alone.
  Remove({Key(3, 4, {0, 3}), Key(8, 8, {0})});

  ASSERT_TRUE(tiles->GetData({3, 4, 0}));
  EXPECT_TRUE(tiles->GetData({3, 4, 0})->tileInfos.empty());
  EXPECT_FALSE(tiles->GetData({8, 8, 0}));
  EXPECT_EQ(tiles->ToDataCacheProvider().size(), 1);
}

TEST_F(TileDataJourney, ARectangleIsReplacedByTheListGiven) {
  Update({Tile(1, 1, {{0, 1002}}), Tile(2, 2, {{0, 1002}}), Tile(5, 5, {{0, 1002}})});
  // The larger bound comes before the smaller: 2, 1, 2, 1 covers 1 to 2 on both axes, ends
  // included. The new tile at (9, 9) is stored although it lies outside.
  tiles->RemoveRectAndUpdate({Tile(9, 9, {{0, 1003}})}, 2, 1, 2, 1);
  EXPECT_FALSE(tiles->GetData({1, 1, 0}));
  EXPECT_FALSE(tiles->GetData({2, 2, 0}));
  EXPECT_TRUE(tiles->GetData({5, 5, 0}));
  EXPECT_TRUE(tiles->GetData({9, 9, 0}));

  // With 4 before 6, the reverse of the order above, (5, 5) stays, so the order of the bounds
  // matters. The list is stored all the same.
  tiles->RemoveRectAndUpdate({Tile(7, 7, {{0, 1003}})}, 4, 6, 9, 0);
  EXPECT_TRUE(tiles->GetData({5, 5, 0}));
  EXPECT_TRUE(tiles->GetData({7, 7, 0}));
}

TEST_F(TileDataJourney, TheGuidesOwnTilesComeWhateverTheServerSays) {
  // Counts the removal events that name this module as their sender. It is bound before the
  // removal, which must raise exactly one.
  struct Removals : EventSubscriber {
    explicit Removals(Sender module) { BindEvent(LocalMessageType::EVENT_REMOVE, module); }
    void handleEvent(const EventObject&) override { ++count; }
    int count = 0;
  };
  const auto removals = MakeRef<Removals>(tiles.get());
  tiles->LocalUpdateData({Tile(6, 6, {{0, 1002}})}, false);
  tiles->LocalRemoveData({Key(6, 6, {0})});
  EXPECT_TRUE(tiles->GetData({6, 6, 0})->tileInfos.empty());
  EXPECT_EQ(removals->count, 1);
}

TEST_F(TileDataJourney, TagsAreMatchedAsWholePartsAndListedOnce) {
  const auto& byEnum = tiles->GetGroundTiles(CConst::BuildingTag::BoxLock);
  const auto& byNumber = tiles->GetGroundTiles(12);
  const auto& byText = tiles->GetGroundTiles(std::string("12"));
  // Addresses are compared, not contents: the enum value, the number and the text of one tag must
  // all lead to the same kept list.
  EXPECT_EQ(&byEnum, &byNumber);
  EXPECT_EQ(&byNumber, &byText);

  const auto& trees = tiles->GetGroundTiles(4);
  ASSERT_FALSE(trees.empty());
  for (const auto& row : trees) EXPECT_NE(row->BuildingTag.find('4'), std::string::npos);
  const auto& apples = tiles->GetGroundTiles(11);
  EXPECT_EQ(apples.size(), 1);
  EXPECT_TRUE(tiles->GetGroundTiles(99).empty());
}

// A reply that opens a big region redraws its tiles over the next frames, unless it shows another
// island.
TEST_F(TileDataJourney, ABigRegionThatOpensRedrawsTheTilesOfTheReply) {
  player.EnterIsland();
  World& map = *World::Current();
  const auto reply = [](int protoId, int x) {
    const auto response = MakeRef<protos::Common_response_S>();
    response->data = MakeRef<protos::CommonData>();
    response->data->protoId = protoId;
    response->updates = MakeRef<protos::Updates>();
    response->updates->bigRegionUnlock = MakeRef<protos::BigRegionUnlock>();
    response->updates->bigRegionUnlock->cids = {1};
    response->updates->building = {MakeRef<protos::Building>()};
    response->updates->tile = {Tile(x, 120, {{0, 1002}})};
    return response;
  };
  // Both replies open the same region and differ in number and x, so each outcome can be read on
  // its own cell: 7004 leaves x 10 undrawn at -1, 217 draws 1002 at x 11.
  for (const auto& [protoId, x] : {std::pair(7004, 10), std::pair(217, 11)}) {
    const auto response = reply(protoId, x);
    tiles->ToUpdateData(protoId, *response->updates, false, response);
  }
  player.Wait(1);
  EXPECT_EQ(map.GetTileId(World::Layer::GroundSand, Vec3i(10, 120, 0)), -1);
  EXPECT_EQ(map.GetTileId(World::Layer::GroundSand, Vec3i(11, 120, 0)), 1002);
}

}  // namespace
}  // namespace thornvale
