/*
 * Carries out what the cells and widgets ask of the pasture: feeding, collecting and the tips. A
 * change to a field takes one of two paths from LocalEndToSeverUpdateFieldState: with a guide
 * running, ActInGuide alters guideFakeData and redraws; otherwise the request goes through the
 * data module, and ApplyReply writes the answer to that module and to the cell. Collections that
 * the cells make by themselves gather in collectList and are reported together by
 * CollectGoodsToServer.
 */
#include <algorithm>

#include "core/game_app.h"
#include "core/log.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/pasture/feed_cow_view_data.h"
#include "farm/pasture/pasture_actions.h"
#include "farm/pasture/views/farm_cow_cow_item_script.h"
#include "farm/pasture/views/farm_cow_feed_state_tips_script.h"
#include "farm/pasture/views/farm_cow_food_item_script.h"
#include "farm/pasture/views/feed_cow_view.h"
#include "farm/pasture/views/feed_cow_view_goods_tips_script.h"
#include "net/send_msg_to_server.h"
#include "player/history_data_module.h"
#include "protos/flower.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Farm.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// A player's first feedings are over in a second.
constexpr int kQuickFeedings = 3;
constexpr int64_t kQuickFeedingMilliseconds = 1000;
constexpr int kFeedingTask = static_cast<int>(CConst::TaskDailyType::Feedingtask);
constexpr float kFeedTipSeconds = 1.5f;

void AnnounceToGuide(int index, CowBehaver behaver) {
  using enum LocalMessageType;
  // The two events count differently: collecting from field 3 sends 3, while feeding field 3 sends
  // 2.
  if (behaver == CowBehaver::Get) Game::Event().Dispatch(CC_GUIDE_FEED_COW_VIEW_CollectMilk, index);
  if (behaver == CowBehaver::GuideJoinIn)
    Game::Event().Dispatch(CC_GUIDE_FEED_COW_VIEW_DRAG_FERTILIZER_RUNNING, index - 1);
}

}  // namespace

void FeedCowView::LocalEndToSeverUpdateFieldState(int index, CowBehaver behaver) {
  if (Game::Guide()->HasGoingGuide()) return ActInGuide(index, behaver);
  const auto answered = [=, this](const Ref<protos::FlowerBuildingNewUpdateData_S>& reply) {
    AnnounceToGuide(index, behaver);
    if (behaver == CowBehaver::Get)
      SendMsgToServer::SendTimeLimitTryFinish(kFeedingTask, farmdata->ProductGoodId, 1);
    ApplyReply(*reply);
  };
  GameApp::Resolve<IFeedCowDataModule>()->SeverUpdateFieldState(viewdata->sid, index, behaver,
                                                                {this, answered});
}

void FeedCowView::ActInGuide(int index, CowBehaver behaver) {
  const bool collects = behaver == CowBehaver::Get;
  // Other behaviours have no effect in a guide. Collecting puts the field back to UnlockState,
  // ready for food, and GuideJoinIn moves it to FeedState.
  if (!collects && behaver != CowBehaver::GuideJoinIn) return;
  SetGuideFakeData(index, collects ? CowState::UnlockState : CowState::FeedState);
  ShowSlots(guideFakeData);
  AnnounceToGuide(index, behaver);
  if (!collects) return;
  const Vec2 origin = CellOf(index)->ProductPosition();
  const int product = farmdata->ProductGoodId;
  DropHelper::Drop(DropSetting(product, 1).From(origin));
  DropHelper::Drop(DropSetting(CurrencyType::Ex, Item_items::Get(product)->exp).From(origin));
}

void FeedCowView::ApplyReply(const protos::FlowerBuildingNewUpdateData_S& reply) {
  protos::FlowerBuildingGridData& grid = *reply.gridInfo;
  // Done before UpdateState, so that the data module gets the shorter time; grid refers to the
  // reply's own record. With a history of 0, 1 or 2 the end is the start plus 1000 ms, and from 3
  // on it is left as sent.
  if (GameApp::Resolve<IHistoryDataModule>()->GetNumber(HistoryType::Feed) < kQuickFeedings)
    grid.end_date = grid.start_date + kQuickFeedingMilliseconds;
  const auto pastures = GameApp::Resolve<IFeedCowDataModule>();
  pastures->UpdateState(reply.buildingSid, reply.gridInfo);
  // The data module is up to date even if the dialog has closed; only the drops and the cell are
  // given up.
  if (!IsOpen()) return Log::Warning("LocalOnStateUpdateSuccess：!UIManager.Instance.IsOpened");

  const Cell cell = CellOf(grid.grid_index);
  if (!cell) return;
  DropPastureAssets(reply.assets, cell->ProductPosition());
  cell->SetData(pastures->GetField(reply.buildingSid, grid.grid_index), Ref<FeedCowView>(this),
                false);
}

void FeedCowView::SetGuideFakeData(int index, CowState state) {
  if (!guideFakeData.empty()) guideFakeData.at(index - 1)->SetState(state);
}

// The tip stands above the animals of the back row, and below those of the front row.
void FeedCowView::FeedState(Cell cell) {
  // Cell 4 shows the difference: it counts as front row for Farm_FengNiaoDanWu and as back row for
  // the others.
  const int backRow = viewdata->cid == CConst::BuildingIds::Farm_FengNiaoDanWu ? 3 : 4;
  const bool below = cell->Index() > backRow;
  const Handle<Node> anchor = cell->GetNode()->Parent();
  const Handle<Node> tip = feedtipscript->GetNode();
  const float height = tip->Size().y;
  // Say the anchor is at y 30 with height 90 and the tip is 60 high. In front the tip goes to 30 -
  // 150 = -120; at the back it goes to 30 + 40 = 70, which a canvas 180 high then limits to (180 -
  // 60) / 2 = 60.
  const float y = anchor->LocalPosition().y + (below ? -anchor->Size().y * 5 / 3 : height * 2 / 3);
  tip->SetLocalPosition(
      {anchor->LocalPosition().x, std::min(y, (UIUtil::GetCanvasSize().y - height) / 2), 0});
  feedtipscript->SetDir(below ? FeedTipDirType::TopType : FeedTipDirType::BottomType);
  feedtipscript->SetData(cell, farmdata);

  // The old wait is stopped first, or it would hide the new tip before its 1.5 seconds are up.
  StopCoroutine(CoroutineManagerType::FEEDCOWVIEW_FEEDTIPS_WAITETIME);
  StartCoroutine(CoroutineManagerType::FEEDCOWVIEW_FEEDTIPS_WAITETIME, HideFeedTipLater());
}

Task<> FeedCowView::HideFeedTipLater() {
  co_await Delay(kFeedTipSeconds);
  if (!Game::Guide()->HasGoingGuide()) HidenFeedTip();
}

void FeedCowView::GoNextSpeedUp() {
  if (Game::Guide()->HasGoingGuide()) return;
  const auto feeding = std::ranges::find(cowitemScriptList, CowState::FeedState,
                                         [](const Cell& cell) { return cell->GetState(); });
  if (feeding != cowitemScriptList.end()) FeedState(*feeding);
}

void FeedCowView::HidenFeedTip() { feedtipscript->Hide(); }

void FeedCowView::ShowFoodTips() {
  HidenFeedTip();
  GoodsTips->Show(*farmdata);
}

void FeedCowView::HidenFoodsTips() { GoodsTips->GetNode()->SetActive(false); }

void FeedCowView::FeedFinsh() { fooditemscript->OnDrageFinish(); }

void FeedCowView::clearCowItemsEnterTime() {
  for (const Cell& cell : cowitemScriptList) cell->ClearEnterTimes();
}

void FeedCowView::OnCollectUp() {
  isCollectDown = false;
  if (!Game::Guide()->HasGoingGuide()) CollectGoodsToServer();
}

void FeedCowView::CollectGoodsToServer() {
  // Each entry is one animal, so three entries with a ProductGoodNum of 2 are logged as 6 goods
  // but count as 3 towards the tasks.
  const int count = static_cast<int>(collectList.size());
  if (count == 0 || !farmdata) return;
  PlayUISound("1021");
  Game::Sdk()->AnalyticsTriggerGetItems(
      "FeedCowView_CollectGoodsToServer",
      {{farmdata->ProductGoodId, count * farmdata->ProductGoodNum}});
  collectList.clear();
  SendMsgToServer::SendDartyTaskLogResult_C(kFeedingTask, count);
  SendMsgToServer::SendTimeLimitTryFinish(kFeedingTask, farmdata->ProductGoodId, count);
}

}  // namespace thornvale
