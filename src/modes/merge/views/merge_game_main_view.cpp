/*
 * Runs the controls around the merge board: the next piece, the step count, the skill buttons, the
 * sliding reward list and the way back to the island. The state of the game lives in the data
 * module that Board() resolves, and the view reads it again when an event reports a change.
 * Dragging the next piece hides its icon, moves a copy and a board cursor with the finger, and at
 * the end asks the board to place the piece. Drag and view talk through local events: choosing a
 * piece opens the formula panel, ending the drag closes it.
 */
#include "modes/merge/views/merge_game_main_view.h"

#include "buildings/building_picture.h"
#include "core/client_state.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "launch/farm_state_param.h"
#include "modes/merge/merge_game_cfg.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/views/merge_cursors.h"
#include "modes/merge/views/merge_skill_buttons.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Merge.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

// The enum's value doubles as the item id, so it can go straight to the effect text and the tip.
constexpr int kDeadHandleSkill = static_cast<int>(MergeGameSkillItemType::DeadHandle);
constexpr float kSlideSeconds = 0.5f;
// How far the copy of the next piece goes before the cursor on the board takes its place.
constexpr float kCursorDistance = 1;

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

// Turns a screen point into a canvas position with z at 0, which OnDrag sets as the local position
// of the copy under parentNode.
Vec3 CanvasPoint(Vec2 screen) {
  return Vec3(UIUtil::ScreenPos2CanvasPos(screen, Game::UI()->GetCanvas()), 0);
}

}  // namespace

// The top bar hears of the balances' changes once the island is back, costs at once and gains as
// their drops land, so its record of what it last showed is left as it is: put at the balances, it
// would take a cost paid on the board twice.
void GoBackToIsland() {
  // Nothing here checks whether the player may leave; ReturnToFarm does that before it calls.
  const bool home = Injected<IInstanceDataModule>()->ExistMajorCity();
  GameApp::Instance()->activeState(
      home ? ClientState::STATE_BUILDFARM : ClientState::STATE_INSTANCE,
      FarmStateParam::Create(false, false));
}

void MergeGameNextItem::Init(Handle<Node> parent, Ref<MergeGameMainView> view) {
  parentNode = std::move(parent);
  mainview = std::move(view);
  icon = GetNode()->FindDeep<Image>("icon");
  if (icon) ReleaseBuildingInRectTran(icon->GetNode());
}

void MergeGameNextItem::SetNextItemId(Ref<Merge_Reward> row) {
  nextItem = std::move(row);
  RefreshIcon();
}

// Shows the icon again before looking at the piece, because OnBeginDrag hid it: after a successful
// placement, this call for the following piece is what brings it back. The sprite, offset and
// scale come from the piece's row.
void MergeGameNextItem::RefreshIcon() {
  if (!icon) return;
  icon->GetNode()->SetActive(true);
  if (!nextItem) return;
  LoadSprite(icon, nextItem->Icon, false);
  if (const auto offset = MergeGameUtils::ParseOffset(nextItem->IconOffset)) {
    icon->GetNode()->SetLocalPosition({offset->x, offset->y, 0});
  }
  icon->GetNode()->SetLocalScale(Vec3(nextItem->ScaleIcon));
  // The building of the previous piece must go first, or the new one would be loaded beside it
  // under the same icon.
  ReleaseBuildingInRectTran(icon->GetNode());
  LoadBuildingInRectTran(icon->GetNode(), nextItem->BuildingPrefabId, 1, -1);
}

void MergeGameNextItem::OnBeginDrag(PointerEvent& event) {
  const auto board = Board();
  // While a step request is waiting for its answer no drag may start, since the next piece may be
  // about to change.
  if (board->IsReqTryNext() || !icon || !nextItem) return;
  if (GameOverFlag) {
    return Tip::P1Icon(ItemUtil::GetEffectDesc(kDeadHandleSkill), kDeadHandleSkill, {},
                       Game::Localize("10029"), Game::Localize("MergeGame_GameOver_tip"));
  }
  // The copy hangs under the view's node, so it can move freely while the icon keeps its place as
  // the point from which the drag is measured. Its scale is reset to 1 because the icon carries
  // the row's own ScaleIcon.
  tmpImgGo = Instantiate(icon->GetNode(), parentNode, Keep::World);
  tmpImgGo->SetLocalScale(Vec3(1));
  tmpImgGo->SetActive(true);
  icon->GetNode()->SetActive(false);
  _cursorBuilding = MergeCursorBuilding::CreateOne(nextItem, ToFloat(nextItem->Scale));
  _cursorBuilding->GetNode()->SetActive(false);
  // The main view answers this event by opening the formula panel for the piece.
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_ON_CHOOSE_ITEM, nextItem);
  // Places the copy and the cursor under the finger at once, without waiting for the first move.
  OnDrag(event);
}

void MergeGameNextItem::OnDrag(PointerEvent& event) {
  if (Board()->IsReqTryNext() || !icon) return;
  // The game can end in the middle of a drag. The icon then comes back and the copy and cursor go,
  // so OnEndDrag has nothing left to place.
  if (GameOverFlag) {
    icon->GetNode()->SetActive(true);
    return DropCopy();
  }
  if (!tmpImgGo || !_cursorBuilding) return;
  tmpImgGo->SetLocalPosition(CanvasPoint(event.position));
  _cursorBuilding->SetTilePos(WorldUtil::Screen2WorldPos(event.position));
  // The copy must be moved before this line, as the distance runs from its new position to the
  // resting icon. The limit is 1 * 100 units of the parent, turned into world units by its scale:
  // at a scale of 0.01 the switch comes beyond 1 world unit. Nearer than that the copy shows,
  // farther out the cursor does, never both.
  const bool overBoard = glm::distance(tmpImgGo->Position(), icon->GetNode()->Position()) >
                         kCursorDistance * parentNode->WorldScale().x * 100;
  tmpImgGo->SetActive(!overBoard);
  _cursorBuilding->GetNode()->SetActive(overBoard);
}

// Clearing both handles makes a second call harmless and lets OnDrag and OnEndDrag see from them
// that no drag is under way.
void MergeGameNextItem::DropCopy() {
  if (tmpImgGo) tmpImgGo->Destroy();
  tmpImgGo = nullptr;
  if (_cursorBuilding) _cursorBuilding->GetNode()->Destroy();
  _cursorBuilding = nullptr;
}

// Removes the copy, closes the formula panel and tries the cell under the finger. The closing
// event's value is not read by the main view, which hides its panels whatever it holds.
void MergeGameNextItem::OnEndDrag(PointerEvent& event) {
  const auto board = Board();
  if (board->IsReqTryNext() || GameOverFlag || !tmpImgGo) return;
  DropCopy();
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_HIDE_FORMULA, false);
  if (board->RemainMove() < 1) {
    Tip::TL("MergeGame_NotEnoughMagic");
  } else {
    const bool placed = board->OnPlaceItem(WorldUtil::Screen2CellPos(event.position), nextItem);
    // A refused piece returns to its slot. After a success the icon stays hidden until RefreshIcon
    // runs for the next piece.
    if (!placed) icon->GetNode()->SetActive(true);
    // The guide hears of refused drops too, and can tell them apart by the value.
    Game::Event().Dispatch(LocalMessageType::CC_GuideDragEnd, placed);
  }
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_STOP_ADVANCE_MERGE_ANIM);
}

void MergeGameMainView::InitUI() {
  Find("Skip")->SetActive(false);
  Find("Reset")->SetActive(false);
  OnClick("reurnFarm", {this, &MergeGameMainView::ReturnToFarm});
  _mergeGameNextItem = Find("NextItem")->GetOrAdd<MergeGameNextItem>();
  _mergeGameNextItem->Init(transform, Ref<MergeGameMainView>(this));
  // Emptied first, so that a second run of InitUI would not list the buttons twice.
  skillitemList.clear();
  for (const auto& [name, skill] : {std::pair{"SkillItem1", MergeGameSkillItemType::Clear},
                                    std::pair{"SkillItem2", MergeGameSkillItemType::ExChange}}) {
    const auto button = Find(name)->GetOrAdd<MergeGameBtnClickUseSkillItem>();
    button->Init(static_cast<int>(skill), transform, Ref<MergeGameMainView>(this));
    skillitemList.push_back(button);
  }
  Find("IsAutoRunningMask")->SetActive(false);
  Find("IsAutoRunningNextItemMask")->SetActive(false);
  OnClick("ShowRewardBtn", {this, &MergeGameMainView::ToggleRewardList});
  OnClick("HintBtn", {this, &MergeGameMainView::OpenRules});
  _showRewardBtn = Find("ShowRewardBtn");
  _showRewardView = Find("RewardView");
  // The scale found here stands for the closed list and its mirror image in x for the open one;
  // ToggleRewardList reads the state back from it. The slide covers the full width of the reward
  // view.
  _showRewardOrg = _showRewardBtn->LocalScale();
  _showRewardEnd = {-_showRewardOrg.x, _showRewardOrg.y, _showRewardOrg.z};
  _animStep = _showRewardView->Size().x;
}

void MergeGameMainView::onOpen(const Payload&) {
  using enum LocalMessageType;
  DisplayFormulaPanel(false, nullptr);
  BindEvent(CC_MERGE_GAME_START_NEXT_ROUND, {this, &MergeGameMainView::RefreshNextItem});
  BindEvent(EVENT_UPDATE, {this, &MergeGameMainView::RefeshSkillItemNum}, Game::DataItem());
  BindEvent(ITEM_CHANGED, {this, &MergeGameMainView::RefeshSkillItemNum});
  BindEvent(CC_MERGE_GAME_REFESH_ITEM, {this, &MergeGameMainView::RefeshSkillItemNum});
  // An event without a piece yields a null row, and DisplayFormulaPanel then just hides the
  // panels.
  BindEvent(CC_MERGE_GAME_ON_CHOOSE_ITEM,
            {this, [this](const EventObject& event) {
               DisplayFormulaPanel(true, event.m_eventData.GetOr<Ref<Merge_Reward>>());
             }});
  BindEvent(CC_MERGE_GAME_HIDE_FORMULA, {this, [this] { DisplayFormulaPanel(false, nullptr); }});
  BindEvent(CC_MERGE_GAME_REFESH_POWER, {this, &MergeGameMainView::RefreshStep});
  BindEvent(RefreshMergeGameStep, {this, &MergeGameMainView::RefreshStep});
  BindEvent(CC_MERGE_GAME_OVER, {this, &MergeGameMainView::OnGameOver});
  BindEvent(CC_MERGEGAME_ISAUTO_RUNNING, {this, &MergeGameMainView::OnAutoRunning});
  BindEvent(RefreshMergeGameCurReward, {this, &MergeGameMainView::RefreshRewardList});
  // The events above report only later changes, so the readouts are filled once by hand on
  // opening.
  RefreshNextItem();
  RefreshStep();
  RefeshSkillItemNum();
  Find("panelBG")->SetActive(false);
  Game::Event().Dispatch(CC_Guide_OnMergeMainViewOpen);
  RefreshRewardList();
}

void MergeGameMainView::onClose() {
  BaseDialog::onClose();
  Find("RewardRoot")->DestroyChildren();
  // The entries are destroyed and the map is emptied together, so RefreshRewardList builds new
  // ones at the next opening and does not touch destroyed nodes.
  for (const auto& [currency, entry] : _mergeCurRewardDic) {
    if (entry) entry->Destroy();
  }
  _mergeCurRewardDic.clear();
}

void MergeGameMainView::RefreshNextItem() {
  const auto board = Board();
  // The board is asked for a new piece only when it has none, so reopening the view shows the
  // piece that was already waiting.
  if (!board->NextItem()) board->RefreshNextItem();
  _mergeGameNextItem->SetNextItemId(board->NextItem());
}

void MergeGameMainView::RefreshStep() {
  const auto board = Board();
  SetContent(Find<Text>("StepCountTxt"), Format("{0}/{1}", board->RemainMove(), board->MaxMove()));
}

void MergeGameMainView::RefeshSkillItemNum() {
  for (const auto& button : skillitemList) {
    if (button) button->RefeshNum();
  }
}

// The event works both ways: true blocks the next piece, while false, or an event without a value,
// frees it again. The flag stops the drag itself; the mask is the one that OnAutoRunning also
// switches.
void MergeGameMainView::OnGameOver(const EventObject& event) {
  const bool over = event.m_eventData.GetOr<bool>(false);
  _mergeGameNextItem->GameOverFlag = over;
  Find("IsAutoRunningNextItemMask")->SetActive(over);
}

void MergeGameMainView::OnAutoRunning(const EventObject& event) {
  const bool running = event.m_eventData.GetOr<bool>(false);
  Find("IsAutoRunningMask")->SetActive(running);
  Find("IsAutoRunningNextItemMask")->SetActive(running);
}

// Currencies that join the board later get their entries at the end; those that leave it stay
// hidden.
void MergeGameMainView::RefreshRewardList() {
  // Hides the old entries, then shows those the board still lists. With entries for currencies 3
  // and 5 and a board that now holds 5 and 8, 3 stays hidden, 5 gets its new amount and 8 gets a
  // new entry.
  for (const auto& [currency, entry] : _mergeCurRewardDic) {
    if (entry) entry->SetActive(false);
  }
  const Handle<Node> root = Find("ShowRewardRoot");
  for (const auto& [currency, amount] : Board()->AllRewardDic()) {
    // The lookup inserts an empty handle for an unknown currency, and the reference lets the new
    // node be stored in the map directly.
    Handle<Node>& entry = _mergeCurRewardDic[currency];
    if (!entry) {
      entry = Instantiate(Find("MergeCurRewardItem"), root);
      if (const auto row = Currency_currency::Get(currency)) {
        LoadSprite(entry->FindDeep<Image>("RewardIcon"), row->ImageUrl, false);
      }
    }
    SetContent(entry->FindDeep<Text>("RewardTxt"), std::to_string(amount));
    entry->SetActive(true);
  }
  // A board not yet worth anything shows no plate, rather than an empty one.
  Find("RewardPlate")->SetActive(!Board()->AllRewardDic().empty());
}

// The formula, skill and hint panels share one background, so the display methods call this first
// and then show at most one of them.
void MergeGameMainView::HidePanels() {
  Find("panelBG")->SetActive(false);
  Find("FormulaPanel")->SetActive(false);
  Find("InfoPanel")->SetActive(false);
  Find("HintPanel")->SetActive(false);
}

// The keys read backwards: a next piece beyond the level gives "maxmerge", an end of chain
// "levellimitmerge".
void MergeGameMainView::DisplayFormulaPanel(bool flag, const Ref<Merge_Reward>& cfgData) {
  HidePanels();
  if (!flag || !cfgData) return;
  Find("panelBG")->SetActive(true);
  std::string hint = "tip_mergegame_levellimitmerge";
  if (cfgData->NextID != 0) {
    const auto next = Merge_Reward::Get(cfgData->NextID);
    // With a next piece of BuidingLevel 5, a board at level 5 shows the formula, three icons of
    // this piece and one of the next, while a board at level 4 falls through to the hint. A NextID
    // without a row ends in the same hint.
    if (next && Board()->Level() >= next->BuidingLevel) {
      Find("FormulaPanel")->SetActive(true);
      for (const char* name : {"choose1", "choose2", "choose3"}) {
        LoadSprite(Find<Image>(name), cfgData->Icon, false);
      }
      LoadSprite(Find<Image>("choose4"), next->Icon, false);
      return;
    }
    hint = "tip_mergegame_maxmerge";
  }
  Find("HintPanel")->SetActive(true);
  SetContent(Find<Text>("HintContent"), Game::Localize(hint));
}

void MergeGameMainView::DisplaySkillInfo(bool flag, int skillId) {
  HidePanels();
  if (!flag) return;
  Find("panelBG")->SetActive(true);
  Find("InfoPanel")->SetActive(true);
  LoadSprite(Find<Image>("InfoIcon"), skillId);
  SetContent(Find<Text>("InfoContent"), ItemUtil::GetEffectDesc(skillId));
}

void MergeGameMainView::ToggleRewardList() {
  PlayNormalUIBtnSound();
  // Targets are worked out from the button's current position, so a tap during a slide would start
  // from a halfway point and leave the button out of place. The flag falls when the view's slide
  // completes.
  if (isAnim || Game::Guide()->HasGoingGuide()) return;
  isAnim = true;
  // At a scale of (1, 1, 1) the distance is 0 and the tap opens the list; mirrored to (-1, 1, 1)
  // it is 2 and the tap closes it. The tolerance absorbs float error.
  const bool open = glm::distance(_showRewardBtn->LocalScale(), _showRewardOrg) < 1e-5f;
  _showRewardBtn->SetLocalScale(open ? _showRewardEnd : _showRewardOrg);
  // The button moves relative to where it stands, the view to fixed ends. With a step of 300 and
  // the button at 500, opening takes the button to 200 and the view to -300; closing takes them
  // back to 500 and 0.
  const float x = _showRewardBtn->LocalPosition().x + (open ? -_animStep : _animStep);
  TweenLocalMoveX(_showRewardBtn, x, kSlideSeconds);
  TweenAnchoredMoveX(_showRewardView, open ? -_animStep : 0, kSlideSeconds)
      ->OnComplete({this, [this] { isAnim = false; }});
}

void MergeGameMainView::OpenRules() {
  if (Game::Guide()->HasGoingGuide()) return;
  PlayNormalUIBtnSound();
  OpenView("MergeGameRulesView");
}

// With no steps left only the end of the game leads home, unless the server refused to end it.
// Nor does the way home open while a step or the end waits for its answer: the answer to the last
// step offers more steps or ends the game, the end's opens its payout, and none belongs over the
// island.
void MergeGameMainView::ReturnToFarm() {
  const auto board = Board();
  if (Game::Guide()->HasGoingGuide() || Game::UI()->IsOpened("MergeGameEndView")) return;
  if (board->IsReqTryNext() || board->IsEndPending()) return;
  if (board->RemainMove() == 0 && !board->IsEndRefused()) return;
  GoBackToIsland();
}

}  // namespace thornvale
