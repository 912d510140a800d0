/*
 * Drives the merge board through its data module: a bean shaped like the server's is fed in, the
 * board is entered, and pieces are dropped, tapped, swapped or swept. Results are read from the
 * models, mostly by cell through At, after a wait for merges and skills to play out. Taps, hovers
 * and recharge replies arrive as dispatched events. Other tests cover the helpers around the
 * board, such as the weighted draw, the saved map and the guide. A test that enters a board leaves
 * it before it ends or enters another.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "modes/merge/merge_game_advance_merge.h"
#include "modes/merge/merge_game_cfg.h"
#include "modes/merge/merge_game_data_module_impl.h"
#include "modes/merge/merge_game_guider.h"
#include "modes/merge/merge_game_item_model.h"
#include "modes/merge/merge_game_map_persistence.h"
#include "modes/merge/merge_game_red_tip.h"
#include "modes/merge/views/merge_cursors.h"
#include "modes/merge/views/merge_game_item.h"
#include "modes/merge/views/merge_skill_buttons.h"
#include "net/net_response_package.h"
#include "player/item_data_module.h"
#include "protos/currency.h"
#include "protos/merge.h"
#include "tables/Merge.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

using testing::ElementsAre;

// The first four form one chain, three of a kind making the next, with the bouquet as its end.
// kShellTest is a piece that does not match them.
constexpr int kAcorn = 4308101;
constexpr int kSprout = 4308102;
constexpr int kTulip = 4308103;
constexpr int kBouquet = 4308104;
constexpr int kPower = 12;
constexpr int kShellTest = 4308201;
// Cells run from 13 to 18 both ways, as the upper ends are exclusive.
const MergeBoardRange kBoard{13, 19, 13, 19};

// The cells are x, y and piece id in board coordinates, so a 6 by 6 map is filled from 13 to 18
// and not from 0.
Ref<protos::MergeGameBean> Bean(int level, int steps, std::vector<std::array<int, 3>> cells) {
  const auto bean = MakeRef<protos::MergeGameBean>();
  bean->level = level;
  bean->remainMove = steps;
  bean->mapData = MakeRef<protos::MapData>();
  bean->mapData->xLength = bean->mapData->yLength = 6;
  for (const auto& [x, y, cid] : cells) {
    const auto grid = MakeRef<protos::MapGridData>();
    grid->x = x;
    grid->y = y;
    grid->cid = cid;
    bean->mapData->mapGridDates.push_back(grid);
  }
  return bean;
}

class MergeRules : public UiTest {
 protected:
  void SetUp() override {
    StartDataModules();
    board = RefCast<MergeGameDataModuleImpl>(GameApp::Resolve<IMergeGameDataModule>());
  }
  // A board of that level holding those pieces, entered as the scene does.
  void Enter(int level, std::vector<std::array<int, 3>> cells) {
    board->OnGetRunningMergeGameCallBack(Bean(level, 20, std::move(cells)), false);
    board->EnterScreen(kBoard);
  }
  // A cell emptied by a merge still has a model, whose id then reads -1.
  int At(int x, int y) const { return board->TryGetModel({x, y, 0})->GetCfgId(); }
  // Gives back whether the piece was placed, not whether it merged: a piece without partners also
  // gives true, a taken cell false. The wait lets a merge and the ones it sets off finish before
  // the board is read.
  bool Drop(int x, int y, int cid) {
    const bool placed = board->TryPlaceAndMerge({x, y, 0}, Merge_Reward::Get(cid));
    Wait(2);
    return placed;
  }

  Ref<MergeGameDataModuleImpl> board;
};

TEST_F(MergeRules, ThreeOrMoreJoinedBySidesMergeOntoTheDroppedCellAndChainThere) {
  // In the L, 14,14 touches the dropped piece only through 14,13, so a group is followed from
  // neighbour to neighbour. Five acorns still give a single sprout. In the chain, three acorns
  // become a sprout at 13,13, which joins those at 13,14 and 13,15 into a tulip. In the corner
  // case, 12,12 lies outside the board and is not counted, which leaves 2.
  const struct {
    const char* shape;
    std::vector<std::array<int, 3>> cells;
    int onDropped;
    size_t left;
  } cases[] = {
      {"an L", {{14, 13, kAcorn}, {14, 14, kAcorn}}, kSprout, 1},
      {"a pair", {{14, 13, kAcorn}, {18, 18, kAcorn}}, kAcorn, 3},
      {"corners only", {{14, 14, kAcorn}, {12, 12, kAcorn}}, kAcorn, 2},
      {"five",
       {{14, 13, kAcorn}, {15, 13, kAcorn}, {13, 14, kAcorn}, {13, 15, kAcorn}},
       kSprout,
       1},
      {"a chain",
       {{14, 13, kAcorn}, {15, 13, kAcorn}, {13, 14, kSprout}, {13, 15, kSprout}},
       kTulip,
       1},
  };
  for (const auto& each : cases) {
    Enter(1, each.cells);
    EXPECT_TRUE(Drop(13, 13, kAcorn)) << each.shape;
    EXPECT_EQ(At(13, 13), each.onDropped) << each.shape;
    EXPECT_EQ(board->GetModels().size(), each.left) << each.shape;
    board->LeaveScreen();
  }
}

TEST_F(MergeRules, APieceMergesOnlyIntoWhatTheLevelAllowsAndTheLastOfAChainNever) {
  // Each drop completes a row of three. The tulips stay because level 1 does not allow the
  // bouquet, and the bouquets have nothing to become, so all 6 pieces remain. The acorn is refused
  // as 13,13 is taken, and 12,13 is off the board, which does not count as free.
  Enter(1, {{14, 13, kTulip}, {15, 13, kTulip}, {14, 14, kBouquet}, {15, 14, kBouquet}});
  EXPECT_TRUE(Drop(13, 13, kTulip));
  EXPECT_EQ(At(13, 13), kTulip);
  EXPECT_TRUE(Drop(13, 14, kBouquet));
  EXPECT_EQ(board->GetModels().size(), 6u);
  EXPECT_FALSE(Drop(13, 13, kAcorn));
  EXPECT_FALSE(board->CheckNotHasItem({12, 13, 0}));
  EXPECT_FALSE(board->HasBuilding({19, 13, 0}));
  board->LeaveScreen();
}

TEST_F(MergeRules, AServerBoardThatWasReportedBeforeItsMergeLandedSettlesOnEntry) {
  // The three acorns side by side merge at 13,13 without any drop, and the distant sprout is left
  // alone.
  Enter(1, {{13, 13, kAcorn}, {14, 13, kAcorn}, {15, 13, kAcorn}, {18, 18, kSprout}});
  EXPECT_EQ(At(13, 13), kSprout);
  EXPECT_EQ(At(14, 13), -1);
  EXPECT_EQ(board->GetModels().size(), 2u);
  // The board's worth counts the first currency of each piece: two sprouts of 8 coins.
  EXPECT_EQ(board->AllRewardDic().at(1), 16);
  // Emptied cells are left out of the list to save.
  EXPECT_THAT(MergeGameMapPersistence::Model2ItemData(board->GetModels()),
              ElementsAre(MapItemData{13, 13, kSprout}, MapItemData{18, 18, kSprout}));
  board->LeaveScreen();
}

TEST_F(MergeRules, TheDrawTakesTheFirstRowBelowTheRunningSumAndNeverARowOfNoWeight) {
  // With weights 2 and 3 the sums are 2 and 5: r = 1 is below 2 and picks row 0, r = 2 is not and
  // picks row 1. With 1, 0, 1 the sums are 1, 1 and 2, so r = 1 passes over the weightless row to
  // row 2.
  const struct {
    std::vector<int> weights;
    std::vector<int> picked;  // For r = 0, 1, 2...
  } cases[] = {
      {{2, 3}, {0, 0, 1, 1, 1}},
      {{0, 3}, {1, 1, 1}},
      {{1, 0, 1}, {0, 2}},
  };
  for (const auto& each : cases) {
    for (int r = 0; r < static_cast<int>(each.picked.size()); ++r) {
      EXPECT_EQ(MergeGameCfg::PickByWeight(each.weights, r), each.picked[r]) << r;
    }
  }
  // Before any game the level is 0, below every piece.
  EXPECT_FALSE(MergeGameCfg::Instance().RandomGet());
}

TEST_F(MergeRules, TheStepsOfALevelBeyondTheListAreThoseOfItsLastEntry) {
  EXPECT_EQ(MergeGameDataModuleImpl::StepsOfLevel(1), 20);
  EXPECT_EQ(MergeGameDataModuleImpl::StepsOfLevel(2), 25);
  EXPECT_EQ(MergeGameDataModuleImpl::StepsOfLevel(9), 25);
  // Level 0 reads the first entry, so the lookup is held at both ends of the list.
  EXPECT_EQ(MergeGameDataModuleImpl::StepsOfLevel(0), 20);
}

TEST_F(MergeRules, TheServersBoardIsKeptWithItsStepsAndABeanWithoutOneKeepsTheLast) {
  const auto bean = Bean(1, 7, {{13, 13, kAcorn}});
  // Map data alone carries no step count, so the conversion leaves 0; saving the whole bean fills
  // in its 7.
  EXPECT_EQ(MergeGameMapPersistence::ServerToLocalFormat(bean->mapData)->RemainMove, 0);
  EXPECT_EQ(MergeGameMapPersistence::SaveToLocal(*bean)->RemainMove, 7);
  protos::MergeGameBean empty;
  empty.remainMove = 3;
  // A bean without a map saves nothing, so its 3 steps must not replace the 7.
  EXPECT_FALSE(MergeGameMapPersistence::SaveToLocal(empty));
  ASSERT_TRUE(MergeGameMapPersistence::IsHaveData());
  EXPECT_EQ(MergeGameMapPersistence::LoadFromLocal()->RemainMove, 7);
  MergeGameMapPersistence::ClearLocal();
  EXPECT_FALSE(board->IsExistMapData());
}

TEST_F(MergeRules, TheGuideTakesItsItemsInTurnAndACellOnlyAsTwoNumbers) {
  MergeGameGuider& guider = MergeGameGuider::Instance();
  std::vector<int> items;
  // Steps through the guide until it runs out, at which point its index is -1.
  while (guider.IsGuide()) {
    items.push_back(guider.GetGuideItem());
    guider.NextStep();
  }
  EXPECT_THAT(items, ElementsAre(kAcorn, kAcorn, 4308201));
  EXPECT_EQ(guider.GetGuideIndex(), -1);
  EXPECT_EQ(MergeGameGuider::ParsePlace("3|4"), Vec3i(3, 4, 0));
  EXPECT_FALSE(MergeGameGuider::ParsePlace("3|4|5"));
  EXPECT_FALSE(MergeGameGuider::ParsePlace("3"));
}

TEST_F(MergeRules, ASecondRechargeReplyReplacesTheFirstTimerSoTheDotWaitsForTheLast) {
  const Handle<Node> building = Node::Create("MergeBuilding");
  const auto tip = building->Add<MergeGameRedTip>();
  Frames(2);
  protos::Refresh_S recharging;
  recharging.currencyType = kPower;
  recharging.successful = true;
  recharging.nextSecond = 100;
  // The reply's body is a Refresh_S, but it is dispatched under the id of the request, Refresh_C.
  Game::Event().Dispatch(protos::Refresh_C::kId, NetResponsePackage::Of(recharging));
  recharging.nextSecond = 300;
  Game::Event().Dispatch(protos::Refresh_C::kId, NetResponsePackage::Of(recharging));
  // Had the first timer of 100 lived on, it would have fired within these 150. The second is due
  // at 300, inside the 350 waited in all.
  Wait(150);
  EXPECT_FALSE(tip->IsShow);
  Wait(200);
  EXPECT_TRUE(tip->IsShow);
  EXPECT_EQ(MergeGameRedTip::Ins(), tip);
}

TEST_F(MergeRules, ChoosingASkillTwiceLeavesItAndTheOtherWaitsUntilThen) {
  Enter(1, {{13, 13, kAcorn}, {15, 15, kSprout}});
  board->ChooseClearSkill();
  EXPECT_EQ(board->CurSkillType(), MergeGameSkillItemType::Clear);
  EXPECT_EQ(MergeClickSkillMng::Ins().Markers().size(), 2u);
  board->ChooseExChangeSkill();
  EXPECT_EQ(board->CurSkillType(), MergeGameSkillItemType::Clear);
  board->ChooseClearSkill();
  EXPECT_EQ(board->CurSkillType(), MergeGameSkillItemType::None);
  MergeClickSkillMng::Ins().ClearSkillItemLst();
  // A tapped cell is chosen first; tapped again, its piece is swept away.
  board->ChooseClearSkill();
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ON_TAP_MAP, Vec3i(15, 15, 0));
  EXPECT_TRUE(MergeClickSkillMng::Ins().CurIsCleatState({15, 15, 0}));
  EXPECT_EQ(At(15, 15), kSprout);
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ON_TAP_MAP, Vec3i(15, 15, 0));
  Wait(2);
  EXPECT_EQ(At(15, 15), -1);
  EXPECT_EQ(board->CurSkillType(), MergeGameSkillItemType::None);
  // The cell is already empty, so the skill finds nothing to use itself on.
  EXPECT_FALSE(board->UseClearSkill({15, 15, 0}));
  board->LeaveScreen();
}

// The sweep of half the board keeps the skills busy until its last piece is gone, also when some
// pieces, shown nowhere, go at once.
TEST_F(MergeRules, ASweepOfHalfTheBoardKeepsTheSkillsBusyUntilItsLastClearEnds) {
  // The checkerboard leaves no two equal pieces side by side, so entry merges none of the 36.
  std::vector<std::array<int, 3>> cells;
  for (int x = 13; x < 19; ++x) {
    for (int y = 13; y < 19; ++y) cells.push_back({x, y, (x + y) % 2 ? kAcorn : kShellTest});
  }
  Enter(1, cells);
  // Takes away the views of the 18 pieces in the right half while their models stay on the board.
  for (int x = 16; x < 19; ++x) {
    for (int y = 13; y < 19; ++y) board->TryGetItemObj({x, y, 0})->GetNode()->Destroy();
  }
  Frames(1);
  board->UseDeadSkill();
  board->ChooseClearSkill();
  EXPECT_EQ(board->CurSkillType(), MergeGameSkillItemType::None) << "the sweep still plays";
  Wait(2);
  board->ChooseClearSkill();
  EXPECT_EQ(board->CurSkillType(), MergeGameSkillItemType::Clear);
  board->ChooseClearSkill();
  board->LeaveScreen();
}

// A skill dragged from its button while the last of its items goes elsewhere is put back at the
// drag's end: its copy and its cursor go, the button shows again, and nothing is used.
TEST_F(MergeRules, ADragWhoseItemsRanOutPutsItsCopyAndCursorAway) {
  // One number serves both as the skill's kind and as the item id under which its stock is
  // counted.
  constexpr int kClear = static_cast<int>(MergeGameSkillItemType::Clear);
  Enter(1, {{15, 15, kAcorn}});
  const Handle<Camera> camera = Node::Create("Main Camera")->Add<Camera>();
  camera->isMain = true;
  const Handle<Node> button = Node::Create("SkillItem", Game::UI()->GetCanvas()->GetNode());
  Node::Create("icon", button)->Add<Image>();
  const auto skill = button->Add<MergeGameDropUseSkillItem>();
  skill->Init(kClear, button, nullptr);
  Game::DataItem()->setItemNumById(kClear, 1);
  PointerEvent drag;
  drag.position = {960, 540};
  skill->OnBeginDrag(drag);
  ASSERT_TRUE(MergeCursorSkillItem::simGo);
  EXPECT_FALSE(button->Find("icon")->ActiveSelf()) << "the copy is in the finger";
  Game::DataItem()->setItemNumById(kClear, 0);
  skill->OnEndDrag(drag);
  Frames(1);
  EXPECT_FALSE(MergeCursorSkillItem::simGo);
  EXPECT_TRUE(button->Find("icon")->ActiveSelf());
  EXPECT_EQ(button->ChildCount(), 1) << "no copy is left";
  EXPECT_EQ(At(15, 15), kAcorn);
  button->Destroy();
  camera->GetNode()->Destroy();
  board->LeaveScreen();
}

TEST_F(MergeRules, ASwapOfAnyTwoPiecesMergesWhereTheyLandAndAnUnchosenPieceIsNotSwapped) {
  Enter(1, {{15, 16, kAcorn},
            {16, 15, kAcorn},
            {18, 18, kAcorn},
            {16, 16, kSprout},
            {17, 17, kShellTest}});
  board->ChooseExChangeSkill();
  // The two taps on 16,16 choose it and let it go, 18,18 becomes the first of the pair, the empty
  // 15,13 is passed over, and 17,17 completes the swap.
  for (const Vec3i cell :
       {Vec3i(16, 16, 0), Vec3i(16, 16, 0), Vec3i(18, 18, 0), Vec3i(15, 13, 0), Vec3i(17, 17, 0)}) {
    Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ON_TAP_MAP, cell);
  }
  Wait(3);
  // The sprout, chosen and then unchosen, stayed; the acorn and the shell traded places.
  EXPECT_EQ(At(16, 16), kSprout);
  EXPECT_EQ(At(18, 18), kShellTest);
  EXPECT_EQ(At(17, 17), kAcorn);
  EXPECT_EQ(board->CurSkillType(), MergeGameSkillItemType::None);

  board->ChooseExChangeSkill();
  for (const Vec3i cell : {Vec3i(17, 17, 0), Vec3i(16, 16, 0)}) {
    Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ON_TAP_MAP, cell);
  }
  Wait(3);
  // The acorn landed between the pair and merged there; the sprout took its place.
  EXPECT_EQ(At(16, 16), kSprout);
  // A sprout at 16,16 would look the same without a swap; the emptied 15,16 shows that the acorns
  // merged there.
  EXPECT_EQ(At(15, 16), -1);
  EXPECT_EQ(At(17, 17), kSprout);
  board->LeaveScreen();
}

TEST_F(MergeRules, APieceHeldOverACellThatWouldMergeMakesItsPartnersLeanUntilItMoves) {
  Enter(1,
        {{13, 13, kAcorn}, {14, 13, kAcorn}, {18, 18, kAcorn}, {17, 18, kTulip}, {18, 17, kTulip}});
  // The event carries the piece's row and then a world position, so the cell is converted first.
  const auto hover = [](int x, int y, int cid) {
    Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ADVANCE_MERGE,
                           std::vector<Payload>{Payload(Merge_Reward::Get(cid)),
                                                Payload(WorldUtil::CellPos2WorldPos({x, y, 0}))});
  };
  // A leaning piece is told by its first sprite being partly transparent; the break counts a view
  // once however many sprites it has.
  const auto leaning = [this] {
    int count = 0;
    for (const auto& view : board->GetCurItemModel()) {
      for (const auto& sprite : view->GetNode()->GetAllInChildren<SpriteRenderer>()) {
        count += sprite->color.a < 1;
        break;
      }
    }
    return count;
  };
  // 14,13 touches the hovered cell and 13,13 is reached through it, so both lean.
  hover(15, 13, kAcorn);
  EXPECT_EQ(leaning(), 2);
  hover(18, 16, kAcorn);  // One equal neighbour is not enough.
  EXPECT_EQ(leaning(), 0);
  hover(18, 18, kAcorn);  // Nor is a cell that holds a piece.
  EXPECT_EQ(leaning(), 0);
  hover(17, 17, kTulip);  // The bouquet needs the sandbox's second level.
  EXPECT_EQ(leaning(), 0);
  // Sets the pair leaning again so that the stop event has something to undo.
  hover(15, 13, kAcorn);
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_STOP_ADVANCE_MERGE_ANIM);
  EXPECT_EQ(leaning(), 0);
  board->LeaveScreen();
}

}  // namespace
}  // namespace thornvale
