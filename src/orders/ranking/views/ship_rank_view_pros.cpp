/*
 * Shows the prosperity leaderboard with its rows, the pinned copy of the player's row and the
 * reward track. Opening binds the events, builds one reward view for each slot and calls
 * UpdateView, which fills the player's header, restarts the list and redraws the rewards; ranking
 * and prosperity events lead back to the same method. The list asks for rows through FillRow,
 * while LateUpdate compares the player's index with the visible range each frame and moves or
 * hides the pinned row. Collecting a reward sends a request, and the reward popup opens when the
 * collected event comes back.
 */
#include "orders/ranking/views/ship_rank_view_pros.h"

#include "activities/enter_game/enter_game_popup.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "engine/widgets/recycling_list.h"
#include "orders/ranking/ship_rank_data_module.h"
#include "orders/ranking/ship_rank_imp.h"
#include "orders/ranking/ship_rank_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/AccountHeadIcon.h"
#include "tables/AssetsUtil.h"
#include "ui/binders/ranking_binders.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// One step of an 8-bit alpha channel: the background of other players' rows is all but invisible
// without being fully transparent.
constexpr float kOtherRowAlpha = 1.0f / 255;
constexpr char kSkinShop[] = "BuildingSkinMainView";

ProsperityData& Prosperity() { return *Game::Data().Get<ProsperityData>(); }

}  // namespace

void ShipRankItemPros::Awake() {
  ShipRankItem::Awake();
  TipControlExtension::TipTitleAndDesc(_scorePos, TipDirection::Left, "score_title",
                                       "score_describe", TipTrigger::Click, 0);
}

void ShipRankItemPros::SetData(const Ref<ShipRankModule>& row, bool isMine) {
  ShipRankItem::SetData(row, isMine);
  // The base fill has already run at this point; a null row leaves the background, head and level
  // as they were.
  if (!row) return;
  if (const auto background = GetNode()->Get<Image>())
    background->color = kWhite.WithAlpha(isMine ? 1 : kOtherRowAlpha);
  // Cells are reused while scrolling. Loads still running for the previous player are stopped
  // first, or a late sprite could land on the new player's row.
  _heads.StopAll();
  _heads.Start(LoadSprite(Find<Image>("RankItem/LevelAName/Bg/HeadImg"), row->GetHeadIconUrl()));
  _heads.Start(
      LoadSprite(Find<Image>("RankItem/LevelAName/Bg/HeadKWhite"), row->GetHeadFrameUrl()));
  // A place that nobody holds has no level to show, so its badge is hidden.
  Find("RankItem/LevelAName/LV")->SetActive(!row->IsEmptyPos());
  SetContent(Find<Text>("RankItem/LevelAName/LV/Text"), row->_level());
  SetContent(_scoreTxt, row->_totalSource());
}

void ShipRankEnScrollPros::Awake() {
  baseObject::Awake();
  scroller = Get<RecyclingList>();
  // The place given in the template is the pinned row's lower place. It is kept before SetUpPos
  // can move the row, so that SetDownPos can bring it back.
  if (MainRank) minY = MainRank->LocalPosition();
}

void ShipRankEnScrollPros::StartShow() {
  const Ref<ShipRankModule> own = _dataModule->MineRank();
  // Ranks count from 1 and list indices from 0, so rank 1 becomes index 0. With no own row the
  // index is -1, at which LateUpdate returns at once.
  _mineRankIndex = own ? own->_rank() - 1 : -1;
  MainRank->SetActive(bool(own));
  // The pinned row is a full copy filled from the same data as the one in the list, so it needs no
  // cell of the list to be loaded.
  if (own) MainRank->GetOrAdd<ShipRankItemPros>()->SetData(own, true);
  scroller->Show(static_cast<int>(_dataModule->AllRankInfoLst().size()),
                 {this, &ShipRankEnScrollPros::FillRow});
}

void ShipRankEnScrollPros::FillRow(Handle<Node> cell, int index) {
  cell->SetActive(true);
  cell->GetOrAdd<ShipRankItemPros>()->SetData(_dataModule->AllRankInfoLst().at(index),
                                              index == _mineRankIndex);
}

// The own row is pinned when its cell is at or beyond the edge of those in view.
void ShipRankEnScrollPros::LateUpdate() {
  const int i = _mineRankIndex;
  if (i == -1 || !_dataModule || !MainRank) return;
  // Judged on the whole list, the rows under the pinned row included.
  const int first = scroller->FirstIndexBeneathCover();
  const int last = scroller->LastIndex();
  // Both bounds are strict: with first 4 and last 10, index 7 hides the copy, while 4 and below go
  // on to the upper place and 10 and above to the lower one.
  if (i < last && i > first) return Hide();
  if (i < last) {
    // Index 0 can't be greater than first, so the strict test above would keep the leader pinned
    // even with the list at rest at its top. The scroll offset tells that case apart.
    const bool atTheTop =
        i == 0 && first == 0 && scroller->Scroll()->Offset().y <= scroller->Scroll()->StartInset();
    return atTheTop ? Hide() : SetUpPos();
  }
  if (i > last) return SetDownPos();
  // Here the index equals last. The final row of the list can't be below last either, so it is let
  // off: of 50 rows, index 49 hides the copy when last is 49, but index 30 with last 30 is pinned.
  const bool isLastRow = i == static_cast<int>(_dataModule->AllRankInfoLst().size()) - 1;
  isLastRow ? Hide() : SetDownPos();
}

void ShipRankEnScrollPros::SetUpPos() {
  if (_mineRankIndex != -1) MainRank->SetActive(true);
  // Top gives the height alone; x and z stay, so the row moves straight up.
  const Vec3 at = MainRank->Position();
  MainRank->SetPosition(Vec3(at.x, Top->Position().y, at.z));
  // There it stands over no row of the list.
  scroller->Scroll()->StartPast(MainRank);
}

void ShipRankEnScrollPros::Hide() {
  MainRank->SetActive(false);
  // The empty handle takes back the pinned row that SetUpPos gave to the scroll.
  scroller->Scroll()->StartPast({});
}

void ShipRankEnScrollPros::SetDownPos() {
  scroller->Scroll()->StartPast({});
  if (_mineRankIndex != -1) MainRank->SetActive(true);
  // This place is local, as read in Awake, whereas the upper one is set in world space from Top.
  MainRank->SetLocalPosition(Vec3(minY.x, minY.y, 0));
}

ShipRankViewProsRewardView::ShipRankViewProsRewardView(Handle<Node> slot)
    : _binder(MakeRef<ViewBinderShipRankViewProsReward>()) {
  _binder->SetRootView(slot);
  SetOnClick(_binder->btnIcon(), {this, &ShipRankViewProsRewardView::OnClickReward});
}

void ShipRankViewProsRewardView::UpdateView(Ref<ProsperityRankRewardInfo> info) {
  // The info is kept for OnClickReward, which needs it after this call. It is read at once below,
  // so it must not be null.
  _rewardInfo = std::move(info);
  const bool collected = _rewardInfo->IsCollect();
  const bool collectable = _rewardInfo->CanCollect();
  SetContent(_binder->txtTargetVal(), _rewardInfo->GetTargetVal());
  if (const auto glow = _binder->animEffect()) glow->SetEnabled(collectable);
  _binder->trEffect()->SetActive(collectable);
  _binder->trIcon()->SetActive(!collected);
  _binder->trIconCollect()->SetActive(collected);
  TipControlExtension::TipBox2(_binder->Root(), TipDirection::Up, "ui_levelup_Reward",
                               _rewardInfo->GetAssetsT());
}

void ShipRankViewProsRewardView::OnClickReward() {
  // Before the first UpdateView there is no info. The state is asked for again at the click rather
  // than taken from what was last drawn.
  if (_rewardInfo && _rewardInfo->CanCollect()) Prosperity().ReqGetRankReward(_rewardInfo);
}

void ShipRankViewPros::InitUI() {
  _binder = RegBinder<ViewBinderShipRankViewPros>(transform);
  SetOnClick(_binder->btnClose(), {this, [this] { CloseView(); }});
  SetOnClick(_binder->btnGo(), {this, &ShipRankViewPros::OnClickGo});
  _scroll = Find<ShipRankEnScrollPros>("RankScroll");
}

void ShipRankViewPros::onOpen(const Payload&) {
  BindEvent(LocalMessageType::GetRanking_C, {this, &ShipRankViewPros::OnRanking});
  BindEvent(LocalMessageType::EVENT_PROSPERITY_UPDATE, {this, &ShipRankViewPros::UpdateView});
  BindEvent(LocalMessageType::EVENT_PROSPERITY_COLLECT_RANK_REWARD,
            {this, &ShipRankViewPros::OnRankRewardCollected});
  // The order matters: UpdateReward gives milestone k to slot k, so the nodes must be listed from
  // first to last.
  RegRewardView({_binder->trReward_1(), _binder->trReward_2(), _binder->trReward_3(),
                 _binder->trReward_4(), _binder->trReward_5(), _binder->trReward_6()});
  UpdateView();
}

void ShipRankViewPros::RegRewardView(const std::vector<Handle<Node>>& slots) {
  for (const Handle<Node>& slot : slots)
    _rewardViews.push_back(MakeRef<ShipRankViewProsRewardView>(slot));
}

void ShipRankViewPros::UpdateView() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  SetContent(_binder->txtPlayerName(), self->Name);
  if (const auto icon = AccountHeadIcon_event::Get(self->Icon)) {
    StartRoutine(LoadSprite(_binder->imagePlayerHead(), icon->ImageUrl));
    StartRoutine(LoadSprite(_binder->imagePlayerHeadFrame(), self->GetHeadFrame()));
  }
  if (const auto own = Injected<IShipRankImpPros>()->MineRank())
    SetContent(_binder->txtRankNum(), own->_rank());
  // The button leads to the skin shop, so it is offered just when the UI table has an entry for
  // that view.
  _binder->btnGo()->GetNode()->SetActive(bool(AssetsUtil_Ui::Get(kSkinShop)));
  _scroll->StartShow();
  UpdateReward();
}

// The track has six slots; milestones beyond them are not drawn.
void ShipRankViewPros::UpdateReward() {
  const auto& rewards = Prosperity().GetRankRewards();
  for (size_t k = 0; k < rewards.size() && k < _rewardViews.size(); ++k)
    _rewardViews[k]->UpdateView(rewards[k]);
  _binder->sliderExp()->SetValueSilently(Prosperity().GetRankProgress());
  SetContent(_binder->txtNum(), Prosperity().GetProsperityNum());
}

void ShipRankViewPros::OnRanking(const EventObject& event) {
  if (event.m_eventData.GetOr<int>(0) == ShipRankDataModulePros::kRankingType) UpdateView();
}

void ShipRankViewPros::OnRankRewardCollected(const EventObject& event) {
  // The payload's type is tested before it is read, so an event that carries something else is
  // ignored.
  if (!event.m_eventData.Is<Ref<ProsperityRankRewardInfo>>()) return;
  const auto reward = event.Data<Ref<ProsperityRankRewardInfo>>();
  OpenView("RewardView", RewardModule(reward->GetAssets(), {kNoOwner, [] {}}, true));
}

void ShipRankViewPros::OnClickGo() {
  // A popup queue of the enter-game flow that is already showing is interrupted before this view
  // and the prosperity view close and the skin shop opens.
  if (const auto queue = GameApp::Resolve<IEnterGamePopupImpl>(); queue && queue->IsPopped())
    queue->Interrupt();
  CloseView();
  Game::UI()->CloseView("ProsperityView");
  OpenView(kSkinShop);
}

void ShipRankViewPros::onClose() {
  // Each opening appends a fresh set of reward views. Without this, a second opening would hold
  // 12, and UpdateReward would fill the first six, which are the old ones.
  _rewardViews.clear();
  BasePopup::onClose();
}

}  // namespace thornvale
