/*
 * Shows the achievements as a list of cells and announces a claimable one in a toast that slides
 * in and out. A click on a cell runs its claim callback, which leads through the view to the
 * module's Upgrade, and the rewards fly once that returns true. Changes come back by two ways: the
 * module's observable list rebuilds all cells, and the update event then refreshes the changed
 * cells and the star total. Cells are found by achievement id, so the rebuild has to come before
 * the refresh.
 */
#include "account/achievements/views/achievement_views.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Achievement.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_cells.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char AchievementGridPath[] = "Prefab/UI/Account/Achievement/AchievementGrid";
// The least fill of a cell's bar, so that an achievement with no progress still shows a little of
// it; the toast shows the plain fraction.
constexpr float kLeastBar = 0.08f;
constexpr size_t kRewardsPerLevel = 2;
constexpr Vec2 ROOT_OFFSET{0, -200};
constexpr char STAR_ANI_NAME[] = "AchievementStar";
constexpr float kSlideSeconds = 1;
constexpr float kStaySeconds = 2;

std::string Raw(std::string_view key) { return Game::LocalizationService()->GetRawString(key); }

// Items first, then currencies, as the reward slots show them.
std::vector<AssetsEntry> SlotOrder(const IAchievementData& achievement) {
  // Both maps are ordered by key, so within each kind the rewards follow their ids and not the
  // order in the table.
  std::vector<AssetsEntry> rewards;
  for (const auto& [id, count] : achievement.RewardItem())
    rewards.push_back(AssetsEntry::OfItem(id, count));
  for (const auto& [currency, count] : achievement.RewardCurrency())
    rewards.push_back(AssetsEntry::OfCurrency(currency, count));
  return rewards;
}

}  // namespace

// The count shown stops at the need: 12 of 10 reads 10/10. A shown value equal to the need
// therefore means that the goal is reached.
AchievementProgress AchievementProgress::Of(const IAchievementData& achievement) {
  const int need = achievement.CurNeedCompletedCount();
  return {std::min(achievement.CurCompletedCount(), need), need};
}

void AchievementGrid::OnInit(const Ref<IAchievementData>& achievementData, ClaimAction callBack) {
  Find<Text>("CompletedStatusDescribe")->SetText(Raw("10034"));
  // Set before any click can come, since OnBtnClicked ignores clicks while it is false.
  _isReceiveMessage = true;
  Find<Text>("Title")->SetText(Raw(achievementData->Data->Title));
  UpdateData(achievementData);
  BaseItem::OnClick("LevelUp", {this, [this] { OnBtnClicked(); }});
  _callBack = std::move(callBack);
}

void AchievementGrid::UpdateData(const Ref<IAchievementData>& achievement) {
  const auto progress = AchievementProgress::Of(*achievement);
  Find<Text>("Describe")->SetText(Game::Localize(achievement->Data->Describe, progress.need));
  Find<Slider>("Slider")->SetValueSilently(std::max(progress.Fraction(), kLeastBar));
  Find<Text>("ProgressText")->SetText(Format("{0}/{1}", progress.shown, progress.need));
  const bool last = achievement->IsMaxLevel();
  Find("Reward")->SetActive(!last);
  Find("LevelUp")->SetActive(!last);
  Find("CompletedStatus")->SetActive(last);
  // At the last level there is no next reward, and UpdateReward would throw on the empty list.
  if (!last) {
    const bool ready = progress.shown >= progress.need;
    Find<Button>("LevelUp")->interactable = ready;
    SetGray(Find<Button>("LevelUp"), !ready);
    RedUtil::SetRedNum(Find("LevelUp"), ready ? 1 : 0, 0, -5, 1, true);
    UpdateReward(*achievement);
  }
  Find<Text>("starNumTxt")->SetText("x" + std::to_string(achievement->CurLevel()));
  Find("StarRoot")->SetActive(progress.shown < progress.need);
  LoadSprite(Find<Image>("AchievementIcon"), achievement->Data->ImageUrl);
  // Kept for the click handler, which claims whatever achievement the cell showed last.
  _achievement = achievement;
}

void AchievementGrid::UpdateReward(const IAchievementData& achievement) {
  const std::vector<AssetsEntry> rewards = SlotOrder(achievement);
  // The slots are filled by position, so a level must name exactly two different rewards, items
  // and currencies together.
  if (rewards.size() != kRewardsPerLevel) throw std::logic_error("reward count not equal 2");
  const auto slots = Find("Reward")->Children();
  for (size_t k = 0; k < rewards.size(); ++k) {
    const AssetsEntry& reward = rewards[k];
    const Handle<Node> slot = slots.at(k);
    // A reward that can't be shown hides its slot, but the slot still counts, so the next reward
    // keeps its own place.
    slot->SetActive(IsShowable(reward));
    if (!slot->ActiveSelf()) continue;
    LoadSprite(slot->FindDeep<Image>("RewardIcon"), reward.type, reward.id);
    slot->FindDeep<Text>("Num")->SetText(Format("+{0}", reward.count));
  }
}

void AchievementGrid::UpdateStarCount(int curLevel) {
  const auto stars = Find("StarRoot")->Children();
  if (std::ssize(stars) < curLevel) throw std::out_of_range(Format("CurLevel > {0}", stars.size()));
  for (int i = 1; i <= std::ssize(stars); ++i) {
    const Handle<Node> star = stars[i - 1];
    if (const auto animator = star->Get<Animator>()) animator->SetEnabled(false);
    star->FindDeep("StarOpen")->SetActive(curLevel >= i);
    star->FindDeep("StarClose")->SetActive(curLevel < i);
  }
}

// Clearing the callback makes IsLive false, so a click that still gets through ends at once.
void AchievementGrid::Dispose() {
  BaseItem::OnClick("LevelUp", {});
  _callBack = {};
}

// The rewards fly from their slots once the server has granted them.
Task<> AchievementGrid::OnBtnClicked() {
  if (!_callBack.IsLive() || !_isReceiveMessage) co_return;
  // The achievement, its rewards and the slots' positions are taken before the wait. The server's
  // update can raise the level in the meantime, and SlotOrder would then give the next level's
  // rewards instead of those just claimed.
  const Ref<IAchievementData> achievement = _achievement;
  const std::vector<AssetsEntry> rewards = SlotOrder(*achievement);
  std::vector<Vec3> origins;
  for (const Handle<Node>& slot : Find("Reward")->Children()) origins.push_back(slot->Position());
  // Blocks further clicks on the cell until the reply is in, so one level isn't asked for twice.
  _isReceiveMessage = false;
  const bool claimed = co_await _callBack(achievement->Id());
  _isReceiveMessage = true;
  // The red mark is refreshed after a refusal as well as after a success.
  RedManager::Instance().Refresh(RedConst::main_ui_AccountInfoView_Achievement);
  if (!claimed) co_return;
  for (size_t k = 0; k < rewards.size() && k < origins.size(); ++k) {
    const AssetsEntry& reward = rewards[k];
    DropHelper::Drop(
        DropSetting(reward.type, reward.id, reward.count).From(Vec2(origins[k]), PosType::World),
        {});
  }
}

void AchievementCells::Build(BaseUIView& owner, Handle<Node> content, const AchievementList& list,
                             ClaimAction claim) {
  // The old cells are released first; otherwise they would stay in the content beside the new
  // ones, with their map entries overwritten.
  Dispose(owner);
  for (const auto& achievement : list) {
    const auto cell = owner.AddItem<AchievementGrid>(AchievementGridPath, content);
    cell->OnInit(achievement, claim);
    cell->GetNode()->SetActive(true);
    _grids[achievement->Id()] = cell;
  }
}

void AchievementCells::Update(const AchievementList& changed) {
  for (const auto& achievement : changed) {
    const auto cell = _grids.find(achievement->Id());
    // Each changed achievement must have a cell already. The module's sort notifies the view,
    // which builds the cells, before the event that leads here is broadcast.
    if (cell == _grids.end() || !cell->second)
      throw std::logic_error(Format("you grid is error. {0}", achievement->Id()));
    cell->second->UpdateData(achievement);
  }
}

void AchievementCells::Dispose(BaseUIView& owner) {
  // Each cell drops its click handler and callback before its node goes back to the owner; the map
  // is emptied last, as the loop still reads it.
  for (const auto& [id, cell] : _grids) {
    if (!cell) continue;
    cell->Dispose();
    owner.ReleaseItem(cell->GetNode());
  }
  _grids.clear();
}

void AchievementView::InitUI() {
  Find<Text>("Title")->SetText(Raw("10035"));
  Find<Text>("TotalText")->SetText(Raw("10036"));
}

void AchievementView::onOpen(const Payload&) {
  const auto& dates = Injected<AchievementModule>()->AchievementDates();
  dates.onChanged.Add({this, &AchievementView::OnAchievementChanged});
  // Builds the cells from the list as it stands, so the view has content without waiting for the
  // next change.
  OnAchievementChanged(dates.Get());
  UpdateTotalNum();
  BindEvent(LocalMessageType::EVENT_UPDATE_ACHIEVEMENT,
            {this, [this](const EventObject& event) {
               _cells.Update(event.Data<AchievementList>());
               UpdateTotalNum();
             }});
}

void AchievementView::onClose() {
  BaseToast::onClose();
  _cells.Dispose(*this);
  // Takes this view's handler off the module's list, which lives on after the view closes and
  // would otherwise still call it.
  Injected<AchievementModule>()->AchievementDates().onChanged.RemoveAll(Owner(this));
  ClearItem();
}

void AchievementView::UpdateTotalNum() {
  const auto module = Injected<AchievementModule>();
  Find<Text>("TotalNum")
      ->SetText(Format("{0}/{1}", module->CurCompletedStarNum(), module->CurSumStarNum()));
}

void AchievementView::OnAchievementChanged(const AchievementList& list) {
  _cells.Build(*this, Find<ScrollView>("GridRoot")->content, list,
               {this, &AchievementView::OnBtnClicked});
}

// The result goes back to the waiting cell, which lets rewards fly only on true.
Task<bool> AchievementView::OnBtnClicked(int id) {
  PlayNormalUIBtnSound();
  co_return co_await Injected<AchievementModule>()->Upgrade(id);
}

void AchievementTipView::InitUI() {
  // The resting place is read once, before any slide moves the root. From a rest at (0, 100) the
  // target is (0, -100).
  _initLocalPos = Vec2(Find("Root")->LocalPosition());
  _targetLocalPos = _initLocalPos + ROOT_OFFSET;
}

void AchievementTipView::onOpen(const Payload& arg) {
  if (!arg.Is<Ref<IAchievementData>>())
    throw std::invalid_argument("AchievementTipView wants an achievement");
  const auto achievement = arg.Get<Ref<IAchievementData>>();
  const auto progress = AchievementProgress::Of(*achievement);
  Find<Text>("Title")->SetText(Raw(achievement->Data->Title));
  Find<Text>("Describe")->SetText(Game::Localize(achievement->Data->Describe, progress.need));
  Find<Slider>("Slider")->SetValueSilently(progress.Fraction());
  Find<Text>("ProgressText")->SetText(Format("{0}/{1}", progress.shown, progress.need));
  LoadSprite(Find<Image>("AchievementIcon"), achievement->Data->ImageUrl);
  UpdateStarCount(achievement->CurLevel());
  Move();
}

void AchievementTipView::onClose() {
  BaseToast::onClose();
  // A toast closed early still has its slide running, whose last step would call CloseView again.
  if (_seq) _seq->Kill();
  _seq = nullptr;
  Find("Root")->SetLocalPosition(Vec3(_initLocalPos, 0));
}

void AchievementTipView::UpdateStarCount(int curLevel) {
  // The toast shows the star that a claim would bring: with 2 levels claimed it reads x3.
  Find<Text>("starNumTxt")->SetText("x" + std::to_string(curLevel + 1));
  if (const auto animator = Find<Animator>("StarIcon")) {
    animator->SetEnabled(true);
    animator->Play(STAR_ANI_NAME, 0);
  }
}

void AchievementTipView::Move() {
  const Handle<Node> root = Find("Root");
  // Starts from rest even if an earlier slide left the root elsewhere. The whole run takes 4
  // seconds: 1 to slide out, 2 to stay and 1 to return, after which the view closes itself.
  root->SetLocalPosition(Vec3(_initLocalPos, 0));
  _seq = TweenSequence()
             ->Append(TweenLocalMove(root, Vec3(_targetLocalPos, 0), kSlideSeconds))
             ->AppendInterval(kStaySeconds)
             ->Append(TweenLocalMove(root, Vec3(_initLocalPos, 0), kSlideSeconds))
             ->AppendCallback({this, [this] { CloseView(); }});
}

}  // namespace thornvale
