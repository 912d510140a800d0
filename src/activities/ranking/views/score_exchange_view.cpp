/*
 * Trades items for ranking points, with one cell per offer. UpdateView loads the offers of an
 * activity, puts the payable ones first and hands them to ScoreExchangeItem cells, which are
 * reused from one refresh to the next. A cell checks its costs against what the player holds and
 * either sends the exchange or leads to where the lacking item is got. After a request its button
 * stays spent until the reply event runs UpdateView again, and SetData then rearms it.
 */
#include "activities/ranking/views/score_exchange_view.h"

#include <algorithm>

#include "activities/limit_time_activity.h"
#include "activities/ranking/champion_ranking.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/data_manager.h"
#include "engine/input/pointer_dispatcher.h"
#include "hud/drop_targets.h"
#include "navigation/skip.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "protos/ranking.h"
#include "tables/ActivityIntegral.h"
#include "tables/Champion.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kHudRankingTarget = -10;
constexpr int kDefaultPointsItem = 56000007;
constexpr char kPointsSprite[] = "RankingCenterView_glod";
constexpr float kTipSeconds = 5;

// An item the player has no record of counts as 0.
int Held(int itemId) {
  const auto item = Game::DataItem()->GetItemDataById(itemId);
  return item ? item->itemNum : 0;
}

// Each cost has to be covered: with 5 of 5 and 1 of 3 held the offer is not payable. An offer with
// no costs counts as payable.
bool Payable(const ActivityIntegral_Exchange& offer) {
  return std::ranges::all_of(CovertToMultAssets(offer.cost),
                             [](const AssetsEntry& cost) { return Held(cost.id) >= cost.count; });
}

// The activity's points item, when it has a picture of its own.
Ref<Item_items> PointsItem(ActivityType type) {
  // Null when the activity has no row, its item is unknown or the icon is empty. Callers then fall
  // back on their own: the cell's picture to kPointsSprite, the flying drop to kDefaultPointsItem.
  const auto row = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(type, 0);
  const auto item = row ? Item_items::Get(row->dressID) : nullptr;
  return item && !item->icon.empty() ? item : nullptr;
}

// Accepts the type as an enum, a number or numeric text. Any other payload, including text that is
// not a number, opens the activity that is running now.
ActivityType TypeOf(const Payload& arg) {
  if (arg.Is<ActivityType>()) return arg.GetOr<ActivityType>();
  if (arg.Is<int>()) return static_cast<ActivityType>(arg.GetOr<int>());
  if (arg.Is<std::string>()) {
    if (const auto number = TryParseInt(arg.GetOr<std::string>()))
      return static_cast<ActivityType>(*number);
  }
  return Injected<IRankingCenterModule>()->GetRunningActivityType();
}

}  // namespace

void ScoreExchangeView::InitUI() {
  _capImg = Find<Image>("CapImage");
  _titleTxt = Find<Text>("TitleText2");
  _timerTxt = Find("TimerText");
  _itemRoot = Find("Content");
  SetOnClick(Find<Button>("CloseButton"), {this, [this] { CloseView(); }});
  SetOnClick(Find<Button>("RankingImage"), {this, &ScoreExchangeView::OnRankingCenter});
}

void ScoreExchangeView::onOpen(const Payload& arg) {
  // The handler reads _activityType when the reply comes, so it redraws the activity shown at that
  // moment, not the one the view was opened with.
  BindEvent(protos::ExchangeBattleChampionship_C::kId,
            {this, [this] { UpdateView(_activityType); }});
  BindEvent(LocalMessageType::RefreshRankingCenterUI,
            {this, [this] {
               // The day's activity may have changed while the view was open: it moves on to
               // today's if that is running, and closes otherwise.
               const ActivityType today = _rankingImpl->GetTodayActivityType();
               if (Injected<ILimitTimeActivityImp>()->GetActivityState(today, 0) ==
                   ActivityState::Starting)
                 return UpdateView(today);
               CloseView();
             }});
  UpdateView(TypeOf(arg));
}

void ScoreExchangeView::UpdateView(ActivityType activityType) {
  _activityType = activityType;
  const int type = static_cast<int>(activityType);
  _exchangeModels = _rankingImpl->QueryActivityIntegral_Exchanges(type);
  if (const auto row = _rankingImpl->QueryChampion_Data(type)) {
    if (_titleTxt) _titleTxt->SetText(Game::Localize(row->Title));
    // Without activity info the title is still set, but the cup picture stays as it was and the
    // error is logged.
    if (Injected<ILimitTimeActivityImp>()->GetActivityInfo(activityType, 0)) {
      LoadSprite(_capImg, row->CupBG);
    } else {
      Log::Error(fmt::format("ScoreExchangeView.UpdateView() activityType={}! ", type));
    }
  }
  const int timer = Injected<ILimitTimeActivityImp>()->ActivityTimeID(activityType, 0);
  // A timer id of 0 or less is not bound, and the countdown text is left alone.
  if (_timerTxt && timer > 0) TimerComponent::Spawn(_timerTxt)->SwitchTimer(timer);
  _orderModels = _exchangeModels;
  // Stable, so offers keep their table order within both groups: with only the second and fourth
  // of four payable, the order becomes 2, 4, 1, 3.
  std::ranges::stable_partition(_orderModels, [](const auto& offer) { return Payable(*offer); });
  // Cells are cloned from the first child, so Content needs at least one from the start. They are
  // not destroyed: with 5 cells and 3 offers the last 2 are hidden and wait for a longer list.
  while (_itemRoot->ChildCount() < static_cast<int>(_orderModels.size()))
    Instantiate(_itemRoot->Child(0), _itemRoot);
  for (int i = 0; i < _itemRoot->ChildCount(); ++i) {
    const Handle<Node> cell = _itemRoot->Child(i);
    cell->SetActive(i < static_cast<int>(_orderModels.size()));
    if (i < static_cast<int>(_orderModels.size()))
      cell->GetOrAdd<ScoreExchangeItem>()->SetData(*this, _orderModels[i]);
  }
}

// The number that flies has the score buff applied, while the cell's label shows the offer's plain
// RankScore. This is only the animation; the request itself carries just the offer's ID.
void ScoreExchangeView::DropScore(int itemId, int score, Handle<Node> node) {
  const int points =
      Game::Data().ExpendDiscount->GetDiscountAfter(ExpendDiscountType::RankScoreBuff, score);
  DropSetting drop(ChampionRanking::ToList({itemId, points}));
  const Vec3 from = node->Position();
  drop.From({from.x, from.y}, PosType::Screen);
  const Vec3 target = ActivityStripDropTarget(kHudRankingTarget);
  drop.flyEndPos = {target.x, target.y};
  DropHelper::Drop(drop, {});
}

void ScoreExchangeView::OnRankingCenter() {
  // Copied first, so that nothing is read from the view once it has been closed.
  const ActivityType type = _activityType;
  CloseView();
  OpenView("RankingActivityView", type);
}

// A price's tooltip is the shared reward tooltip, which would otherwise stay for its seconds.
void ScoreExchangeView::onClose() {
  RewardTips::Close();
  CloseView("WorkNodeView_ArrowGuide2");
  BasePopup::onClose();
}

void ScoreExchangeItem::Bind() {
  // SetData runs on every refresh of a reused cell; the guard keeps the lookups and the two fixed
  // click handlers to the first time.
  if (_bound) return;
  _bound = true;
  _itemRoot = Find("ItemRoot");
  _scoreGo = Find("ScoreBg/ScoreImage");
  _scoreImg = Find<Image>("ScoreBg/ScoreImage");
  _scoreNum = Find<Text>("ScoreBg/ScoreImage/ScoreNum");
  _exchangeBtn = Find<Button>("ExchangeButton");
  _exchangeTxt = Find<Text>("ExchangeButton/ExchangeText");
  SetOnClick(_scoreGo->GetOrAdd<Button>(), {this, &ScoreExchangeItem::OnScoreImage});
  SetOnClick(_exchangeBtn, {this, &ScoreExchangeItem::OnExchangeBtn});
}

void ScoreExchangeItem::SetData(IScoreExchangeView& exchangeView,
                                Ref<ActivityIntegral_Exchange> exchangeData) {
  Bind();
  _exchangeView = &exchangeView;
  _exchangeData = std::move(exchangeData);
  // Cleared before the costs are drawn, because ShowCost sets the shortage and the button's
  // caption below reads it. A reused cell would otherwise carry over the last offer's shortage.
  // Setting _exchange allows the next trade.
  _shortageId = 0;
  _exchange = true;
  _shortage = false;
  const auto costs = CovertToMultAssets(_exchangeData->cost);
  while (_itemRoot->ChildCount() < static_cast<int>(costs.size()))
    Instantiate(_itemRoot->Child(0), _itemRoot);
  for (int i = 0; i < _itemRoot->ChildCount(); ++i) {
    const Handle<Node> slot = _itemRoot->Child(i);
    slot->SetActive(i < static_cast<int>(costs.size()));
    if (i < static_cast<int>(costs.size())) ShowCost(slot, costs[i]);
  }
  const auto item = PointsItem(exchangeView.activityType());
  LoadSprite(_scoreImg, item ? item->icon : kPointsSprite);
  if (_scoreNum) _scoreNum->SetText(std::to_string(_exchangeData->RankScore));
  if (_exchangeTxt)
    _exchangeTxt->SetText(Game::Localize(_shortage ? "btn_go" : "Activity_redeem7"));
}

// A cost that the player lacks leads to where it is got; one that is covered explains itself.
void ScoreExchangeItem::ShowCost(Handle<Node> slot, const AssetsEntry& cost) {
  LoadSprite(slot->Find<Image>("ItemIcon"), ChampionRanking::GetIcon(cost));
  const int held = Held(cost.id);
  const bool lacking = held < cost.count;
  if (const auto text = slot->GetInChildren<Text>(Include::Inactive)) {
    text->SetText(lacking ? fmt::format("<color=red>{}</color>/{}", held, cost.count)
                          : fmt::format("{}/{}", held, cost.count));
  }
  // The first lacking cost wins: holding 5 of 5, 1 of 3 and 0 of 2, the button leads to the second
  // item.
  if (lacking && !_shortage) {
    _shortage = true;
    _shortageId = cost.id;
  }
  // The tooltip gets the offer's entire cost text, not just this slot's entry.
  const std::string whole = _exchangeData->cost;
  SetOnClick(slot->GetOrAdd<Button>(),
             {this, [slot, cost, whole] {
                // Counted again at the tap, since the held amount may have changed after the slot
                // was drawn.
                if (Held(cost.id) < cost.count) {
                  BaseUIView::CloseView(ScoreExchangeView::kKey);
                  Skip::Helper()->SkipWithItemId(cost.id, true, true, false);
                  return;
                }
                RewardTips::Open<RewardTipsParams>(slot, TipDirection::Left,
                                                   {-slot->Size().x / 2, 0, 0}, whole, kTipSeconds);
              }});
}

// One exchange a refresh: the points fly at once, and the reply rebuilds the cells. The reply may
// come within a double click, and the button then stands for the next trade: the second click,
// meant for this one, trades nothing.
void ScoreExchangeItem::OnExchangeBtn() {
  // Goes by the shortage found at the last refresh, the same one that chose the button's caption.
  if (_shortage) {
    BaseUIView::CloseView(ScoreExchangeView::kKey);
    Skip::Helper()->SkipWithItemId(_shortageId, true, true, false);
    return;
  }
  if (!_exchange) return;
  const auto item = PointsItem(_exchangeView->activityType());
  // Only SetData sets this back, so further clicks do nothing until the cells are refreshed.
  _exchange = false;
  PointerDispatcher::Current().NoteRepurposed(_exchangeBtn->GetNode());
  _exchangeView->DropScore(item ? item->id : kDefaultPointsItem, _exchangeData->RankScore,
                           _scoreGo);
  Injected<IRankingCenterModule>()->RequestScoreExchange(_exchangeData->ID);
}

void ScoreExchangeItem::OnScoreImage() {
  RewardTips::Open<RewardTips2Params>(_scoreGo, TipDirection::Left, {0, _scoreGo->Size().y / 2, 0},
                                      std::string("score_describe"), kTipSeconds);
}

}  // namespace thornvale
