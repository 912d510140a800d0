/*
 * Shows what finishing an island pays in a bubble beside the tapped node, and opens a smaller
 * bubble for a blind box or card pack in that list. The static Open turns the node into params and
 * either rebuilds the popup already open or opens a new one. The popup hands the params to its
 * main component, which builds the reward list, places the arrow and runs the closing timer. A tap
 * on a cell makes new params for one of the two nested components. Each component looks up its
 * parts on first use and keeps its last params, which arrow placement reads again.
 */
#include "instances/entry/instance_finish_reward_tips.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/string_utils.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/widgets/layout.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "player/expend_discount_data.h"
#include "tables/ActivityBlindbox.h"
#include "tables/Instance.h"
#include "tables/PhotoCard.h"
#include "tables/TimeLimitDuplicate.h"
#include "ui/click_through.h"
#include "ui/common/asset_icons.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// Serves both as the key under which the view is opened and as the prefix of its log lines.
constexpr char kView[] = "InstanceFinishRewardTips";
constexpr float kUpGap = 30;
constexpr float kDownGap = 10;

// Delaying counts as running too; in any other state the duplicate's blind box is left out of the
// list.
bool DuplicateRuns(int instanceId) {
  const ActivityState state = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityState(
      ActivityType::Duplicate, instanceId);
  return state == ActivityState::Starting || state == ActivityState::Delaying;
}

// Adds at the end, so the order of the calls in RewardsOf is the order of the cells on screen.
void Append(std::vector<AssetsEntry>& list, const std::string& reward) {
  for (const AssetsEntry& entry : CoverToMultassetsT(reward)) list.push_back(entry);
}

// Copies the first cell until there are enough, and shows just as many.
std::vector<Handle<Node>> CellsFor(const Handle<Node>& row, size_t count) {
  std::vector<Handle<Node>> cells;
  // The first child is the template, so without one there is nothing to copy. Callers loop over
  // the cells returned and not over their data, so an empty answer simply shows nothing.
  if (!row || row->ChildCount() == 0) return cells;
  while (row->ChildCount() < static_cast<int>(count)) Instantiate(row->Child(0), row);
  // Surplus cells are hidden, not destroyed, and serve a longer list later. A row of 5 asked for 3
  // hides the last 2 and returns 3 handles.
  for (int index = 0; index < row->ChildCount(); ++index) {
    const bool shown = index < static_cast<int>(count);
    SelfSetActive(row->Child(index), shown);
    if (shown) cells.push_back(row->Child(index));
  }
  return cells;
}

// Where the node stands in the space of a rectangle.
float LocalX(const Handle<Node>& space, Vec3 canvasPosition) {
  // For example, a target at canvas x 500 and a space at 420 give 80, the arrow's shift from the
  // middle of its frame.
  return canvasPosition.x - PositionToCanvasPosition(space).x;
}

// An Up tip stands above its target, so it shows the down arrow on its lower edge; a Down tip does
// the reverse. With a frame 120 high the arrow sits at y -60 or 60. The frame's layout must be up
// to date, since its height decides this.
void PlaceBubbleArrow(TipDirection direction, Handle<Node> up, Handle<Node> down,
                      const Handle<Node>& frame, float x) {
  SelfSetActive(up, direction == TipDirection::Down);
  SelfSetActive(down, direction == TipDirection::Up);
  const float half = frame->Size().y / 2;
  if (direction == TipDirection::Up && down) return down->SetAnchoredPosition({x, -half});
  if (direction == TipDirection::Down && up) return up->SetAnchoredPosition({x, half});
  // Also reached when the direction is vertical but its arrow node is missing. That case passes
  // silently; only a sideways direction is logged.
  if (direction != TipDirection::Up && direction != TipDirection::Down)
    Log::Error("{0} cannot point a bubble sideways", kView);
}

// The shared interface passes the base type, while the layouts need the rewards of the derived
// one. Each caller tests the result for null before reading it.
Ref<InstanceFinishRewardTipsParams> TipsParamsOf(const Ref<RewardTipsParams>& params) {
  return RefCast<InstanceFinishRewardTipsParams>(params);
}

}  // namespace

// The base is built before the member, so it reads the entries while the argument is still whole,
// and the move comes after. An island, text or card pack gives the base an empty list.
InstanceFinishRewardTipsParams::InstanceFinishRewardTipsParams(TipDirection direction,
                                                               Vec3 position, Vec3 offset,
                                                               Rewards rewards, float duration)
    : RewardTipsParams(direction, position, offset,
                       std::holds_alternative<std::vector<AssetsEntry>>(rewards)
                           ? std::get<std::vector<AssetsEntry>>(rewards)
                           : std::vector<AssetsEntry>{},
                       duration),
      rewards(std::move(rewards)) {}

InstanceFinishRewardTipsParams::InstanceFinishRewardTipsParams(TipDirection direction,
                                                               Handle<engine::Node> node,
                                                               Vec3 offset, Rewards rewards,
                                                               float duration)
    : InstanceFinishRewardTipsParams(direction, Vec3(PositionToCanvasPosition(node), 0), offset,
                                     std::move(rewards), duration) {
  // Kept besides the position so that the card pack's arrow can ask the node where it stands now.
  Node = node;
}

void InstanceFinishRewardTipsExtension::Open(Handle<engine::Node> node, TipDirection direction,
                                             Vec3 offset,
                                             InstanceFinishRewardTipsParams::Rewards rewards,
                                             float duration) {
  // The offset is added here, so the params get a zero offset and it is not passed on twice.
  const Vec3 position = Vec3(PositionToCanvasPosition(node), 0) + offset;
  const auto params = MakeRef<InstanceFinishRewardTipsParams>(direction, position, Vec3(0),
                                                              std::move(rewards), duration);
  params->Node = node;
  // An open popup is reused, so tapping another chest moves the bubble instead of stacking a
  // second one.
  if (const auto open = FindOpenView<InstanceFinishRewardTips>()) {
    open->Rebuild(params);
    return;
  }
  // Converted to the base Ref because onOpen asks the payload for that type.
  OpenView(kView, Ref<RewardTipsParams>(params));
}

void InstanceFinishRewardTips::InitUI() {
  // Inactive nodes are searched too, since closing deactivates the component's node.
  _component = gameobject->GetInChildren<InstanceFinishRewardTipsComponent>(Include::Inactive);
}

// Runs again on an open popup through Rebuild, so everything it calls must bear being repeated.
void InstanceFinishRewardTips::onOpen(const Payload& arg) {
  const Ref<RewardTipsParams> params = arg.As<RewardTipsParams>();
  if (!params || !_component) {
    Log::Error("{0} was opened without its tips", kView);
    return CloseView();
  }
  _component->Open(*this, params);
}

void InstanceFinishRewardTips::OnCloseBtn(IRewardTipsComponent& component) {
  // The component has two bases, so its pointer is cast to the interface before the addresses are
  // compared. A nested bubble passed here would not match and would leave the popup open.
  if (_component && &component == static_cast<IRewardTipsComponent*>(_component.get())) CloseView();
}

void InstanceFinishRewardTipsComponent::FindParts(InstanceFinishRewardTips& rewardTips) {
  // The tips root marks the lookup as done, so later opens neither search again nor bind the close
  // button again.
  if (_tipsRoot) return;
  _closeBtn = rewardTips.Item("CloseImage");
  _tipsRoot = rewardTips.Item("TipsRoot");
  _itemRoot = rewardTips.Item("ItemRoot");
  _arrowRoot = rewardTips.Item("ArrowRoot");
  _upArrow = rewardTips.Item("UpArrow");
  _downArrow = rewardTips.Item("DownArrow");
  const Handle<Node> card = rewardTips.Item("CardTips");
  _cardTip = card ? card->Get<InstanceFinishCardTipsComponent>() : nullptr;
  const Handle<Node> item = rewardTips.Item("ItemTips2");
  _itemTip = item ? item->Get<InstanceFinishItemTipsComponent>() : nullptr;
  if (const auto button = _closeBtn ? GetOrAddComponent<Button>(_closeBtn) : nullptr)
    SetOnClick(button, {this, &InstanceFinishRewardTipsComponent::CloseOnto});
}

// The close area is clear and covers the list of islands, whose buttons show through it: a tap on
// one closes the bubble and goes on to it, so that another chest's bubble or a sail follows at
// once.
void InstanceFinishRewardTipsComponent::CloseOnto() {
  if (!goDic) return CloseByItself();
  CloseAndClickThrough(*goDic, Input::PointerPosition(), [this] { CloseByItself(); });
}

void InstanceFinishRewardTipsComponent::Open(InstanceFinishRewardTips& rewardTips,
                                             Ref<RewardTipsParams> params) {
  // Set before anything else, because closing and the nested bubbles reach the popup through it.
  goDic = Ref<InstanceFinishRewardTips>(&rewardTips);
  GetNode()->SetActive(true);
  FindParts(rewardTips);
  _params = TipsParamsOf(params);
  if (!_params) {
    Log::Error("{0} was given tips of another kind", kView);
    return;
  }
  // On a rebuild this drops the old countdown and starts one with the new duration.
  RestartTimer();
  // The pointer is null when the params hold another kind of reward, and the Ref inside may be
  // null as well, so both are tested.
  const auto* island = std::get_if<Ref<Instance_Data>>(&_params->rewards);
  if (!island || !*island) {
    Log::Error("{0} was given no island", kView);
  } else if (GameApp::Resolve<TimeLimitDuplicateDataModule>()->GetFinishRewardData(**island)) {
    // RewardsOf reads the reward row without a check, so it may only be called once the row is
    // known to exist.
    ShowList(RewardsOf(**island));
  }
  PlaceArrow();
}

std::vector<AssetsEntry> InstanceFinishRewardTipsComponent::RewardsOf(
    const Instance_Data& island) const {
  const auto reward = GameApp::Resolve<TimeLimitDuplicateDataModule>()->GetFinishRewardData(island);
  std::vector<AssetsEntry> list;
  // Pairs are "instance_box". From "301_7|302_9" with only duplicate 302 running, the list gets
  // box 9 with a count of 1. Pairs that don't split into two numbers are skipped without a log.
  for (const std::string& pair : Split(reward->BlindBoxID_Ext, '|')) {
    const std::vector<std::string> parts = Split(pair, '_');
    if (parts.size() != 2) continue;
    const auto instance = TryParseInt(parts[0]);
    const auto box = TryParseInt(parts[1]);
    if (instance && box && DuplicateRuns(*instance))
      list.push_back({AssetsType::BlindBox, *box, 1});
  }
  // The buff changes the basic reward only; the lucky oar and lottery extras below are added as
  // written in the table.
  const float buff =
      Game::Data().ExpendDiscount->GetCurActiveDiscounNum(ExpendDiscountType::LevelEntranceBuff);
  Append(list, UIUtil::ChangeRewardStrByBuffDiscounNum(reward->Reward, buff).text);
  const auto oar = GameApp::Resolve<ILuckyOarDataImpl>();
  // The extra needs all three: a reward in the row, an island that takes part, and an open
  // activity the player's level allows.
  if (!reward->Reward_Ext.empty() && oar->IsInstanceInclude(island.Id) &&
      oar->IsActivityOpenAndLevelEnough()) {
    Append(list, reward->Reward_Ext);
  }
  const auto lottery = GameApp::Resolve<ILotteryTicketDataImpl>();
  if (!reward->Reward_LotteryTicket.empty() && lottery->IsInstanceInclude(island.Id) &&
      lottery->IsActivityOpenAndLevelEnough()) {
    Append(list, reward->Reward_LotteryTicket);
  }
  return list;
}

void InstanceFinishRewardTipsComponent::ShowList(const std::vector<AssetsEntry>& entries) {
  const std::vector<Handle<Node>> cells = CellsFor(_itemRoot, entries.size());
  for (size_t index = 0; index < cells.size(); ++index) {
    const AssetsEntry entry = entries[index];
    const Handle<Node> cell = cells[index];
    LoadSprite(cell->Find<Image>("IconImage"), RankingIconUtility::LoadIconName(entry));
    SetIfThere(cell->GetInChildren<Text>(), StringUtils::FormatCurrency(entry.count, 1));
    // The entry and cell are captured by value, because the list is a temporary that is gone by
    // the time of a tap.
    SetOnClick(GetOrAddComponent<Button>(cell),
               {this, [this, entry, cell] { OnCellTap(entry, cell); }});
  }
  // Both bubbles belong to the previous cells. Closing them also matters for the next tap, since
  // their Open on an active node would only hide it.
  if (_cardTip) _cardTip->Close();
  if (_itemTip) _itemTip->Close();
  // The inner row goes first, as its new size feeds the layout of the root around it.
  RebuildLayout(_itemRoot);
  RebuildLayout(_tipsRoot);
}

// Only blind boxes and card packs react; a tap on another reward does nothing and leaves the timer
// running. Each branch closes the other bubble, so the two are not shown together.
void InstanceFinishRewardTipsComponent::OnCellTap(const AssetsEntry& entry, Handle<Node> cell) {
  const Vec3 half(cell->Size().x / 2, cell->Size().y / 2, 0);
  if (entry.type == AssetsType::BlindBox) {
    if (_cardTip) _cardTip->Close();
    // Gives the popup its full duration again, so that it doesn't vanish while the player reads
    // the nested bubble.
    RestartTimer();
    const auto box = ActivityBlindbox_Data::Get(entry.id);
    if (!box || box->ShowReward.empty()) return;
    // Duration 0 because the nested bubbles run no timer; they go away with the popup.
    const auto params = MakeRef<InstanceFinishRewardTipsParams>(
        TipDirection::Up, cell, half, InstanceFinishRewardTipsParams::Rewards(box->ShowReward),
        0.f);
    // Without this mark the item bubble would take neither of its branches for a text and show no
    // new contents.
    params->rewardType = AssetsType::BlindBox;
    PlaceArrow();
    if (_itemTip) {
      _itemTip->Open(*goDic, params);
      _itemTip->UpdateArrow();
    }
  } else if (entry.type == AssetsType::JouneryPhotos) {
    RestartTimer();
    JouneryPhotosShopView_TipData tip;
    tip.cardPack = PhotoCard_CardPack::Get(entry.id);
    tip.numTxt = std::to_string(entry.count);
    const auto params = MakeRef<InstanceFinishRewardTipsParams>(
        TipDirection::Up, cell, half, InstanceFinishRewardTipsParams::Rewards(tip), 0.f);
    if (_itemTip) _itemTip->Close();
    PlaceArrow();
    if (_cardTip) {
      _cardTip->Open(*goDic, params);
      _cardTip->UpdateArrow();
    }
  }
}

// The bubble stands on the far side of the arrow, 30 above a point or 10 below it.
void InstanceFinishRewardTipsComponent::PlaceArrow() {
  if (!_params || !_tipsRoot) return;
  const TipDirection direction = _params->Direction;
  SelfSetActive(_upArrow, direction == TipDirection::Down);
  SelfSetActive(_downArrow, direction == TipDirection::Up);
  // The box height is read below, so the layout has to reflect the current cells first.
  RebuildLayout(_tipsRoot);
  const Vec2 at(_params->Position);
  const float box = _tipsRoot->Size().y;
  // With the point at y 100, an arrow 20 high and a box 200 high, the arrow goes to 140 and the
  // box to 220. Pointing Down, they go to 80 and -20.
  if (direction == TipDirection::Up && _downArrow) {
    const float h = _downArrow->Size().y;
    _downArrow->SetAnchoredPosition({at.x, at.y + h / 2 + kUpGap});
    ScreenUtility::SetEdge(_tipsRoot, {at.x, at.y + h + box / 2});
  } else if (direction == TipDirection::Down && _upArrow) {
    const float h = _upArrow->Size().y;
    _upArrow->SetAnchoredPosition({at.x, at.y - h / 2 - kDownGap});
    ScreenUtility::SetEdge(_tipsRoot, {at.x, at.y - box / 2 - h});
  } else {
    Log::Error("{0} cannot stand beside a point", kView);
  }
}

void InstanceFinishRewardTipsComponent::RestartTimer() {
  // The id is zeroed as it is handed over, so the same timer is not closed twice.
  Timer::CloseOneTimer(std::exchange(_timerId, 0));
  // A duration of 0 or less starts no timer, and the tips stay until something else closes them.
  if (_params && _params->Duration > 0) {
    _timerId = Timer::OpenOneTimerWithSecond(
        _params->Duration, {this, &InstanceFinishRewardTipsComponent::CloseByItself});
  }
}

// The path for the timer and the close area: it hides the layout and then has the popup close
// itself. Close below stops at hiding the layout.
void InstanceFinishRewardTipsComponent::CloseByItself() {
  Timer::CloseOneTimer(std::exchange(_timerId, 0));
  GetNode()->SetActive(false);
  if (goDic) goDic->OnCloseBtn(*this);
}

void InstanceFinishRewardTipsComponent::Close() {
  Timer::CloseOneTimer(std::exchange(_timerId, 0));
  GetNode()->SetActive(false);
}

void InstanceFinishCardTipsComponent::FindParts(InstanceFinishRewardTips& rewardTips) {
  if (_tipsRoot) return;
  _tipsRoot = GetNode();
  _cardRoot = rewardTips.Item("CardRoot");
  _starRoot = rewardTips.Item("StarRoot");
  _cardImg = rewardTips.Item("CardIcon");
  _numTxt = rewardTips.Item("CardNum");
  _descTxt = rewardTips.Item("CardDesc");
  _arrowRoot = rewardTips.Item("CardArrow");
  _upArrow = _arrowRoot ? _arrowRoot->Find("TipUp") : nullptr;
  _downArrow = _arrowRoot ? _arrowRoot->Find("TipDown") : nullptr;
}

// A second tap on a card pack puts its bubble away.
void InstanceFinishCardTipsComponent::Open(InstanceFinishRewardTips& rewardTips,
                                           Ref<RewardTipsParams> params) {
  // Open is a toggle, so the node must be hidden before the first tap; ShowList sees to that.
  if (GetNode()->ActiveSelf()) return Close();
  GetNode()->SetActive(true);
  FindParts(rewardTips);
  _params = TipsParamsOf(params);
  const auto* tip =
      _params ? std::get_if<JouneryPhotosShopView_TipData>(&_params->rewards) : nullptr;
  if (!tip) return Log::Error("{0} was given no card pack", kView);
  if (const auto& pack = tip->cardPack) {
    // A pack with Star 3 in a row of 5 shows the first three children and hides the rest.
    for (int index = 0; _starRoot && index < _starRoot->ChildCount(); ++index)
      SelfSetActive(_starRoot->Child(index), index < pack->Star);
    if (_starRoot) RebuildLayout(_starRoot);
    // The sprite tag sets the star picture inline between the two localized texts.
    SetIfThere(_descTxt ? _descTxt->Get<Text>() : nullptr,
               Game::Localize(tip->ContentKey1()) + "<sprite name=" + tip->GetStarSpriteName() +
                   "> " + Game::Localize(tip->ContentKey2()));
    LoadSprite(_cardImg ? _cardImg->Get<Image>() : nullptr, pack->Icon);
    SetIfThere(_numTxt ? _numTxt->Get<Text>() : nullptr, tip->numTxt);
  }
  UpdateArrow();
}

void InstanceFinishCardTipsComponent::UpdateArrow() {
  if (!_params || !_cardRoot) return;
  // Asks the node afresh, because rebuilding the list's layout may have moved the cell since the
  // params were made. Without a node the stored position is used.
  const Vec3 at =
      _params->Node ? Vec3(PositionToCanvasPosition(_params->Node), 0) : _params->Position;
  // The arrow stands on the frame's edge, which the new description may have moved.
  RebuildLayout(_cardRoot);
  PlaceBubbleArrow(_params->Direction, _upArrow, _downArrow, _cardRoot, LocalX(_cardRoot, at));
}

void InstanceFinishItemTipsComponent::FindParts(InstanceFinishRewardTips& rewardTips) {
  if (_tipsRoot) return;
  _tipsRoot = GetNode();
  _itemRoot = rewardTips.Item("ItemRoot2");
  _arrowRoot = rewardTips.Item("ItemArrow");
  _upArrow = _arrowRoot ? _arrowRoot->Find("TipUp") : nullptr;
  _downArrow = _arrowRoot ? _arrowRoot->Find("TipDown") : nullptr;
}

void InstanceFinishItemTipsComponent::Open(InstanceFinishRewardTips& rewardTips,
                                           Ref<RewardTipsParams> params) {
  // Toggles as the card bubble does: on an active node it hides the bubble and leaves the new
  // params unread.
  if (GetNode()->ActiveSelf()) return Close();
  GetNode()->SetActive(true);
  FindParts(rewardTips);
  _params = TipsParamsOf(params);
  if (!_params) return Log::Error("{0} was given tips of another kind", kView);
  const auto* text = std::get_if<std::string>(&_params->rewards);
  // Text is read as a blind box only if the params are marked so; a list of entries needs no mark.
  if (_params->rewardType == AssetsType::BlindBox && text) {
    ShowBlindBox(*text);
  } else if (const auto* items = std::get_if<std::vector<AssetsEntry>>(&_params->rewards)) {
    ShowItems(*items);
  }
  UpdateArrow();
}

// Each part is "type_id_text"; the text is shown as it stands.
void InstanceFinishItemTipsComponent::ShowBlindBox(const std::string& contents) {
  // Collected before any cell is made, so the number of cells matches the readable parts.
  // "2_15_x3" gives type 2, id 15 and the text "x3"; the count of 1 only completes the entry for
  // its icon.
  std::vector<std::pair<AssetsEntry, std::string>> parts;
  for (const std::string& part : Split(contents, '|')) {
    const std::vector<std::string> pieces = Split(part, '_');
    // A text with an underscore of its own makes a fourth piece, so that part is logged and
    // skipped while the others still show.
    if (pieces.size() != 3) {
      Log::Error("{0} cannot read the blind box part '{1}'", kView, part);
      continue;
    }
    parts.push_back(
        {{static_cast<AssetsType>(ParseInt(pieces[0])), ParseInt(pieces[1]), 1}, pieces[2]});
  }
  const std::vector<Handle<Node>> cells = CellsFor(_itemRoot, parts.size());
  for (size_t index = 0; index < cells.size(); ++index) {
    // The icon may sit on a child named Image or on the cell itself.
    const Handle<Node> image = cells[index]->Find("Image");
    LoadSprite(image ? image->Get<Image>() : cells[index]->Get<Image>(),
               RankingIconUtility::LoadIconName(parts[index].first));
    SetIfThere(cells[index]->GetInChildren<Text>(), parts[index].second);
  }
  RebuildLayout(_itemRoot);
}

void InstanceFinishItemTipsComponent::ShowItems(const std::vector<AssetsEntry>& items) {
  const std::vector<Handle<Node>> cells = CellsFor(_itemRoot, items.size());
  for (size_t index = 0; index < cells.size(); ++index) {
    LoadSprite(cells[index]->Get<Image>(), RankingIconUtility::LoadIconName(items[index]));
    SetIfThere(cells[index]->GetInChildren<Text>(), std::to_string(items[index].count));
  }
  RebuildLayout(_itemRoot);
}

void InstanceFinishItemTipsComponent::UpdateArrow() {
  if (!_params || !_itemRoot) return;
  // The arrow stands on the frame's edge, so the height must be current before it is placed.
  RebuildLayout(_itemRoot);
  PlaceBubbleArrow(_params->Direction, _upArrow, _downArrow, _itemRoot,
                   LocalX(_itemRoot, _params->Position));
}

}  // namespace thornvale
