/*
 * Popups that present an explore event and pass the player's answer back to it. Each takes an
 * ExploreEventViewArg in onOpen and fills its texts from the event's row. The dialogs built on
 * ExploreEventDialog run the base onOpen first, then set _isReceive, which decides whether the
 * main button answers or only shows the fail tip. The fight dialog has a different base and flow:
 * it hides itself, waits for the fight, and reports both whether it was won and whether it took
 * place.
 */
#include "modes/explore/views/explore_event_dialogs.h"

#include <stdexcept>

#include "battle/combat/report.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "modes/explore/explore_world_manager.h"
#include "player/item_data_module.h"
#include "tables/Explore.h"
#include "tables/Item.h"
#include "ui/common/rewards/reward_cells.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

// The game's text "10006" names another button; these dialogs' own says go on.
constexpr char kGoOnKey[] = "explore_event_go_on";
constexpr char kClaimKey[] = "explore_event_claim";

void Label(const Handle<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void ExploreEventDialog::InitUI() {
  _title = Find<Text>("TitleText");
  _describe = Find<Text>("DescribeText");
  _btnText = Find<Text>("BtnText");
  // Inactive cells are collected too, because ShowRewards switches cells on and off and needs the
  // hidden ones as well.
  _rewardCells = gameobject->GetAllInChildren<CommonRewardGridView>(Include::Inactive);
}

void ExploreEventDialog::onOpen(const Payload& arg) {
  if (!arg.Is<ExploreEventViewArg>()) throw std::invalid_argument("arg");
  _arg = arg.Get<ExploreEventViewArg>();
  Label(_title, Game::Localize(_arg.row->EventName));
  Label(_describe, Game::Localize(_arg.row->Des));
  if (!_arg.row->BtnText.empty()) Label(_btnText, Game::Localize(_arg.row->BtnText));
  // The flag is read when the button is clicked, not here, so a derived onOpen can still set it
  // after this base part has run.
  OnClick("Btn", {this, [this] { AnswerIfMet(); }});
  OnClick("Close", {this, [this] { Answer(false); }});
}

void ExploreEventDialog::Answer(bool yes) {
  // The argument is moved out first because closing clears _arg in onClose. The callbacks then run
  // from the local copy, and a second click finds an empty argument with nobody left to answer.
  const ExploreEventViewArg arg = std::exchange(_arg, {});
  CloseView();
  if (arg.answer) arg.answer(yes);
  if (arg.seen) arg.seen();
}

// A dialog with a condition answers only once it is met, else says why not.
void ExploreEventDialog::AnswerIfMet() {
  if (_isReceive) return Answer(true);
  Tip::T(Game::Localize(_arg.row->FailTip));
}

void ExploreEventDialog::ShowRewards() {
  const std::map<int, int> rewards = Explore_EventEx::GetReward(*_arg.row);
  // The count is checked before any cell is touched. With three cells, four different items throw,
  // while two items fill the first two cells and hide the third.
  if (rewards.size() > _rewardCells.size())
    throw std::invalid_argument(Format("reward length is  more then 3. id:{0}", _arg.row->Id));
  // The map is ordered by key, so the cells show their items by ascending item id.
  auto entry = rewards.begin();
  for (const auto& cell : _rewardCells) {
    // An emptied cell would leave its bare frame in the row.
    SelfSetActive(cell->GetNode(), entry != rewards.end());
    if (entry == rewards.end()) {
      cell->SetData(AssetsType::Item, 0, 0);
    } else {
      cell->SetData(AssetsType::Item, entry->first, entry->second);
      ++entry;
    }
  }
}

void ExploreEventDialog::onClose() {
  BasePopup::onClose();
  for (const auto& cell : _rewardCells) cell->SetData(AssetsType::Item, 0, 0);
  _arg = {};
  // The flag falls back to false, so a view opened again counts as unmet until its own onOpen
  // decides.
  _isReceive = false;
}

void ExploreAdsEventView::InitUI() {
  ExploreEventDialog::InitUI();
  Label(_btnText, Game::Localize("10001"));
  Label(Find<Text>("BtnUseItemText"), Game::Localize("10002"));
  Label(Find<Text>("TipText"), Game::Localize("10003"));
}

void ExploreAdsEventView::onOpen(const Payload& arg) {
  ExploreEventDialog::onOpen(arg);
  // There is no condition to meet here, so the main button and the use-item button both answer
  // yes.
  _isReceive = true;
  ShowRewards();
  OnClick("BtnUseItem", {this, [this] { Answer(true); }});
}

// A row without a label of its own keeps this one.
void ExploreRewardEventView::InitUI() {
  ExploreEventDialog::InitUI();
  Label(_btnText, Game::Localize(kClaimKey));
}

void ExploreRewardEventView::onOpen(const Payload& arg) {
  ExploreEventDialog::onOpen(arg);
  // A plain reward has no condition, so its main button can answer straight away.
  _isReceive = true;
  ShowRewards();
}

ExploreInteractiveEventView::Need ExploreInteractiveEventView::GetItem(const Explore_Event& row) {
  // The need is written as item id and amount joined by an underscore. "12_3" with 5 in stock
  // gives item 12, current 5 and needed 3, while "12" alone splits into one part and throws.
  const std::vector<std::string> parts = engine::Split(row.InteractiveItem, '_');
  if (parts.size() != 2)
    throw std::invalid_argument(Format("interactive item is error id:{0}", row.Id));
  const auto id = engine::TryParseInt(parts[0]);
  if (!id) throw std::invalid_argument(Format("item id error: id:{0}", row.Id));
  const auto needed = engine::TryParseInt(parts[1]);
  if (!needed) throw std::invalid_argument(Format("item count error. id:{0}", row.Id));
  const auto item = Item_items::Get(*id);
  if (!item) throw std::invalid_argument(Format("your item is null.id:{0}", *id));
  // The player's own stock: with none counted, no such event could ever be met.
  return {item, Game::DataItem()->getItemNumById(*id), *needed};
}

void ExploreInteractiveEventView::InitUI() {
  ExploreEventDialog::InitUI();
  Label(Find<Text>("TipText"), Game::Localize("10005"));
  Label(_btnText, Game::Localize(kGoOnKey));
}

void ExploreInteractiveEventView::onOpen(const Payload& arg) {
  ExploreEventDialog::onOpen(arg);
  const Need need = GetItem(*Arg().row);
  LoadSprite(Find<Image>("Icon"), need.item->icon);
  Label(Find<Text>("Count"), Format("{0}/{1}", need.current, need.needed));
  // Having exactly the needed amount is enough: 3/3 answers yes and 2/3 shows the fail tip. The
  // stock is read once at opening, so a change while the dialog stands open does not alter the
  // flag.
  _isReceive = need.current >= need.needed;
}

void ExplorePlotEventView::onOpen(const Payload& arg) {
  ExploreEventDialog::onOpen(arg);
  // The count and its maximum are only shown here. They do not hold the answer back.
  _isReceive = true;
  Label(Find<Text>("PlotTargetDes"),
        Game::Localize(Arg().row->TargetDes, Arg().count, Arg().row->RareMaxCount));
}

void RequirementEventView::InitUI() {
  ExploreEventDialog::InitUI();
  Label(Find<Text>("TipText"), Game::Localize("10005"));
  Label(_btnText, Game::Localize(kGoOnKey));
}

void RequirementEventView::onOpen(const Payload& arg) {
  ExploreEventDialog::onOpen(arg);
  const Explore_Event& row = *Arg().row;
  // Reaching the required count exactly is enough, and the same flag picks the colour of the text
  // below, so colour and button agree.
  _isReceive = Arg().count >= row.RequirementCount;
  const Handle<Text> target = Find<Text>("RequirementDes");
  Label(target, Game::Localize(row.TargetDes, Arg().count, row.RequirementCount));
  target->color = _isReceive ? CanReceiveColor : UnReceiveColor;
}

void ExploreRareEventView::InitUI() {
  ExploreEventDialog::InitUI();
  // This replaces the title handle the base has just looked up, so the base onOpen writes the
  // event name here and this class's onOpen then overwrites it.
  _title = Find<Text>("Title");
  Label(Find<Text>("Describe"), Game::Localize("10007"));
  Label(_btnText, Game::Localize("10008"));
}

void ExploreRareEventView::onOpen(const Payload& arg) {
  ExploreEventDialog::onOpen(arg);
  const Explore_Event& row = *Arg().row;
  Label(_title, Game::Localize(row.ImageName));
  const Handle<Node> point = Find("Point");
  // The find on show counts itself on top of the earlier ones. With a count of 2 and a maximum of
  // 5, indices 0 to 2 are lit and the main button stays disabled; at a count of 4 all five are lit
  // and it is enabled.
  const int lit = Arg().count + 1;
  for (int index = 0; index < row.RareMaxCount; ++index) {
    const Handle<Node> progress = Instantiate(point, Find("ProgressRoot"));
    progress->Find("Light")->SetActive(index < lit);
    // A copy takes over the active state of its template, so it is switched on explicitly.
    progress->SetActive(true);
    _progresses.push_back(progress);
  }
  const Handle<Node> cell = Find("Template");
  for (const auto& [id, count] : Explore_EventEx::GetReward(row)) {
    const Handle<Node> reward = Instantiate(cell, Find("RewardRoot"));
    reward->Get<CommonRewardGridView>()->SetData(AssetsType::Item, id, count);
    reward->SetActive(true);
    _rewards.push_back(reward);
  }
  Find<Button>("Btn")->interactable = lit >= row.RareMaxCount;
  // Seen is all a rare find asks; both buttons say so.
  _isReceive = true;
  OnClick("Close", {this, [this] { Answer(true); }});
}

void ExploreRareEventView::onClose() {
  ExploreEventDialog::onClose();
  // The copies belong to one opening. Left in place, they would stand beside those the next
  // opening makes.
  for (const auto& node : _progresses) node->Destroy();
  for (const auto& node : _rewards) node->Destroy();
  _progresses.clear();
  _rewards.clear();
}

void ExploreFightingEventView::InitUI() {
  _title = Find<Text>("TitleText");
  _describeText = Find<Text>("DescribeText");
  _btnText = Find<Text>("BtnText");
}

void ExploreFightingEventView::onOpen(const Payload& arg) {
  if (!arg.Is<ExploreEventViewArg>()) throw std::invalid_argument("arg");
  _arg = arg.Get<ExploreEventViewArg>();
  _exploreWorldManager = ExploreWorldManager::Instance();
  Label(_title, Game::Localize(_arg.row->EventName));
  Label(_describeText, Game::Localize(_arg.row->Des));
  Label(_btnText,
        _arg.row->BtnText.empty() ? Game::Localize("10004") : Game::Localize(_arg.row->BtnText));
  _isReceive = true;
  OnClick("Btn", {this, [this] { OnBtnClicked(); }});
  OnClick("Close", {this, [this] { OnCloseBtnClicked(); }});
}

void ExploreFightingEventView::OnCloseBtnClicked() {
  const ExploreEventViewArg arg = std::exchange(_arg, {});
  // Closing answers that the fight was not won and did not take place.
  if (arg.fightAnswer) arg.fightAnswer(false, false);
  CloseView();
}

// A fight that cannot start shows the dialog again and answers as declined.
Task<> ExploreFightingEventView::OnBtnClicked() {
  if (!_isReceive) co_return Tip::T(Game::Localize(_arg.row->FailTip));
  // Without a world manager, or while another fight is on, only a tip appears. The dialog keeps
  // its argument and stays open for another try.
  if (!_exploreWorldManager || _exploreWorldManager->IsFighting())
    co_return Tip::T(Game::Localize("tip_explore_inbattle"));
  // The fight plays on the expedition's road, which the dialog's veil would darken.
  gameobject->SetActive(false);
  Game::UI()->DestroyUIMask(getName());
  // This stays null when the fight throws, and that null is what later marks the fight as not
  // having taken place.
  Ref<Report> report;
  try {
    report = co_await _exploreWorldManager->EnterFighting(_arg.row->Fighting, 0, nullptr, true);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
  // The dialog's node may be gone after the wait, so it is checked before it is shown again.
  if (gameobject) gameobject->SetActive(true);
  const ExploreEventViewArg arg = std::exchange(_arg, {});
  // A won fight answers (true, true), a lost one (false, true), and one that never started (false,
  // false).
  if (arg.fightAnswer) arg.fightAnswer(report && report->AtkIsWin(), static_cast<bool>(report));
  CloseView();
}

void ExploreFightingEventView::onClose() {
  BaseToast::onClose();
  _arg = {};
  _exploreWorldManager = nullptr;
  _isReceive = false;
}

}  // namespace thornvale
