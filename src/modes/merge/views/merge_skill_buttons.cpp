/*
 * Lets the player use merge skill items through buttons of three kinds: a tap that enters a
 * choosing mode, a tap that acts directly, and a drag onto a cell. Their common base finds the
 * child nodes, shows how many items are held and can offer one for purchase; subclasses add their
 * input handling in AfterInit or the drag methods. The view at the end serves the choosing mode:
 * it follows taps on the map, shows a confirm button above a marked cell and hands the confirmed
 * cell to MergeClickSkillMng.
 */
#include "modes/merge/views/merge_skill_buttons.h"

#include "core/game_app.h"
#include "core/timer.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/views/merge_cursors.h"
#include "modes/merge/views/merge_game_main_view.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Merge.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr float kTapAgainSeconds = 5;
constexpr float kCursorDistance = 100;
const Vec3 kConfirmAbove{0, 200, 0};

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

// The skill's enum value is also its item id, so the count comes straight from the item module.
int Held(MergeGameSkillItemType skill) {
  return Game::DataItem()->getItemNumById(static_cast<int>(skill));
}

}  // namespace

// The skill type is set first because the count and the colour below depend on it, and AfterInit
// runs last because subclasses use the icon found here. Child nodes may be absent: their handles
// then stay empty and are tested before use.
void MergeGameBaseUseSkillItem::Init(int tp, Handle<Node> parent, Ref<MergeGameMainView> mainView) {
  skillType = static_cast<MergeGameSkillItemType>(tp);
  const Handle<Node> iconNode = GetNode()->FindDeep("icon");
  icon = iconNode ? iconNode->GetOrAdd<Image>() : Handle<Image>();
  ownedPanel = GetNode()->FindDeep("ownedPanel");
  expendPanel = GetNode()->FindDeep("expendPanel");
  ownedNumTxt = GetNode()->FindDeep<Text>("ownedNum");
  const Handle<Node> expend = GetNode()->FindDeep("expendNum");
  expendNumTxt = expend ? expend->GetOrAdd<Text>() : Handle<Text>();
  parentNode = std::move(parent);
  MainView = std::move(mainView);
  if (icon) LoadSprite(icon, tp);
  RefeshNum();
  RefeshPowerTxt();
  AfterInit();
}

void MergeGameBaseUseSkillItem::RefeshNum() {
  // This skill shows neither a count nor a cost, so both panels are hidden and the texts are left
  // alone.
  if (skillType == MergeGameSkillItemType::DeadHandle) {
    if (ownedPanel) ownedPanel->SetActive(false);
    if (expendPanel) expendPanel->SetActive(false);
    return;
  }
  if (ownedNumTxt) SetContent(ownedNumTxt, std::to_string(Held(skillType)));
  if (expendNumTxt) SetContent(expendNumTxt, "1");
}

void MergeGameBaseUseSkillItem::RefeshPowerTxt() {
  if (expendNumTxt) {
    // The cost turns red when no item is held.
    expendNumTxt->color = IsEnough() ? MergeGameConst::NormalTxtColor : MergeGameConst::RedTxtColor;
  }
}

// A use costs one item, so holding one is enough.
bool MergeGameBaseUseSkillItem::IsEnough() const { return Held(skillType) > 0; }

// Shows a tip for a single item whose callback pays for it. The callback captures the id by value
// and has no owner, so it does not depend on this button. Only with canSkip does the tip get a
// skip callback, which does nothing.
void MergeGameBaseUseSkillItem::OfferOne(bool canSkip) {
  const int id = static_cast<int>(skillType);
  Tip::CommonItemTip(
      {MakeRef<ItemData>(id, 1)},
      {kNoOwner, [id] { Injected<IItemService>()->PayItem(CurrencyType::Di, {{id, 1}}, {}); }},
      canSkip ? Callback<>{kNoOwner, [] {}} : Callback<>{}, canSkip);
}

void MergeGameBtnClickUseSkillItem::AfterInit() {
  if (!icon) return;
  SetOnClick(icon->GetNode()->GetOrAdd<Button>(),
             {this, &MergeGameBtnClickUseSkillItem::OnIconClick});
}

// Buying does not enter the mode: the player taps again once the item has come.
void MergeGameBtnClickUseSkillItem::OnIconClick() {
  if (GuideRuns()) return;
  if (IsEnough()) return ChooseSkill();
  OfferOne(false);
}

void MergeGameBtnClickUseSkillItem::ChooseSkill() {
  if (skillType == MergeGameSkillItemType::Clear) {
    Board()->ChooseClearSkill();
  } else if (skillType == MergeGameSkillItemType::ExChange) {
    Board()->ChooseExChangeSkill();
  }
}

void MergeGameClickUseSkillItem::AfterInit() {
  // The button starts hidden and ready for a tap; showing it is left to others.
  SetOnClick(GetNode()->GetOrAdd<Button>(), {this, &MergeGameClickUseSkillItem::DoHandle});
  GetNode()->SetActive(false);
  clickFlag = true;
}

void MergeGameClickUseSkillItem::DoHandle() {
  PlayNormalUIBtnSound();
  // Taking the flag and clearing it in one step lets a single tap through, and the timer gives it
  // back. After a tap at 0 seconds, one at 3 seconds only makes the sound, while one at 6 seconds
  // works again.
  if (!std::exchange(clickFlag, false)) return;
  Timer::OpenOneTimerWithSecond(kTapAgainSeconds,
                                {this, [this](const Payload&) { clickFlag = true; }});
  if (skillType == MergeGameSkillItemType::DeadHandle) Board()->UseDeadSkill();
}

void MergeGameDropUseSkillItem::OnBeginDrag(PointerEvent& event) {
  if (GuideRuns() || !icon) return;
  // With no item held the drag does not start: no copy is made, so OnDrag and OnEndDrag return
  // early.
  if (!IsEnough()) return OfferOne(true);
  if (MainView) MainView->DisplaySkillInfo(true, static_cast<int>(skillType));
  // The copy moves under the view's node while the hidden icon stays behind as the starting point
  // for the distance in OnDrag.
  tmpImgGo = Instantiate(icon->GetNode(), parentNode, Keep::World);
  tmpImgGo->SetLocalScale(Vec3(1));
  tmpImgGo->SetActive(true);
  icon->GetNode()->SetActive(false);
  cursorSkill = MergeCursorSkillItem::CreateOne(static_cast<int>(skillType));
  OnDrag(event);
}

void MergeGameDropUseSkillItem::OnDrag(PointerEvent& event) {
  if (GuideRuns() || !tmpImgGo || !cursorSkill) return;
  tmpImgGo->SetLocalPosition(
      Vec3(UIUtil::ScreenPos2CanvasPos(event.position, Game::UI()->GetCanvas()), 0));
  cursorSkill->SetTilePos(WorldUtil::Screen2WorldPos(event.position));
  tmpImgGo->SetActive(true);
  // The cursor appears once the copy is more than 100 parent units from the icon, which is 1 world
  // unit at a parent scale of 0.01. Unlike the next piece, the copy stays visible alongside the
  // cursor.
  cursorSkill->GetNode()->SetActive(
      glm::distance(tmpImgGo->Position(), icon->GetNode()->Position()) >
      kCursorDistance * parentNode->WorldScale().x);
}

// Restores the icon and removes the copy but leaves the cursor, which OnEndDrag still needs for
// its check of the tiles.
void MergeGameDropUseSkillItem::DropCopy() {
  if (icon) icon->GetNode()->SetActive(true);
  if (tmpImgGo) tmpImgGo->Destroy();
  tmpImgGo = nullptr;
}

void MergeGameDropUseSkillItem::OnEndDrag(PointerEvent& event) {
  if (GuideRuns() || !tmpImgGo) return;
  DropCopy();
  // This also closes the skill description opened at the start of the drag, since the main view
  // hides its info panel together with the formula.
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_HIDE_FORMULA, false);
  // The last item may have gone during the drag: then the copy and the cursor go, and nothing is
  // used.
  if (IsEnough() && cursorSkill && cursorSkill->SetTilesState()) {
    const Vec3i cell = WorldUtil::Screen2CellPos(event.position);
    // The pause event goes out only if the board accepted the skill, with true after an exchange
    // and false after a clear. A refused exchange fails the second test by its type, so nothing is
    // sent.
    if (skillType == MergeGameSkillItemType::ExChange && Board()->UseExchangeSkill(cell)) {
      Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_PAUSE, true);
    } else if (skillType == MergeGameSkillItemType::Clear && Board()->UseClearSkill(cell)) {
      Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_PAUSE, false);
    }
  }
  if (cursorSkill) cursorSkill->GetNode()->Destroy();
  cursorSkill = nullptr;
}

void MergeGameUseSkillView::InitUI() {
  for (const char* panel : {"SkillItem1", "SkillItem2"}) {
    const Handle<Node> iconNode = Find(panel)->FindDeep("icon");
    // Tapping the icon of the active skill leaves the choosing mode.
    SetOnClick(iconNode->GetOrAdd<Button>(), {this, &MergeGameUseSkillView::Cancel});
  }
  SetOnClick(Find("ClearBtn")->GetOrAdd<Button>(), {this, &MergeGameUseSkillView::ConfirmClear});
}

void MergeGameUseSkillView::onOpen(const Payload&) {
  const MergeGameSkillItemType skill = Board()->CurSkillType();
  const bool clear = skill == MergeGameSkillItemType::Clear;
  // Only one of the two panels is shown; a skill other than Clear uses the second.
  const char* shown = clear ? "SkillItem1" : "SkillItem2";
  Find("SkillItem1")->SetActive(clear);
  Find("SkillItem2")->SetActive(!clear);
  LoadSprite(Find(shown)->FindDeep<Image>("icon"), static_cast<int>(skill));
  SetContent(Find(shown)->FindDeep<Text>("ownedNum"),
             std::to_string(Game::DataItem()->getItemNumById(static_cast<int>(skill))));
  if (const auto price = Merge_ItemPrice::Get(static_cast<int>(skill))) {
    SetContent(Find<Text>("SkillTip"), Game::Localize(price->Name));
    SetContent(Find<Text>("SkillContent"), Game::Localize(price->Dec));
  }
  // The confirm button stays hidden until a marked cell is tapped, so ConfirmClear cannot run
  // before a cell has been stored.
  Find("ClearBtn")->SetActive(false);
  BindEvent(LocalMessageType::CC_MERGE_GAME_ON_TAP_MAP, {this, &MergeGameUseSkillView::OnTapMap});
}

// The data module has marked the cell by the time the view hears the tap.
void MergeGameUseSkillView::OnTapMap(const EventObject& event) {
  const Vec3i cell = event.m_eventData.GetOr<Vec3i>(Vec3i(0));
  const Handle<Node> confirm = Find("ClearBtn");
  // A tap on an unmarked cell takes the confirm button away, so an earlier choice cannot be
  // confirmed after the player has tapped elsewhere.
  if (!MergeClickSkillMng::Ins().CurIsCleatState(cell)) return confirm->SetActive(false);
  _curChooseClearPos = cell;
  confirm->SetActive(true);
  // Puts the button 200 units above the cell's point, so that it does not cover the chosen piece.
  confirm->SetLocalPosition(Vec3(WorldUtil::CellPos2ScreenPos(cell), 0) + kConfirmAbove);
}

void MergeGameUseSkillView::Cancel() {
  PlayNormalUIBtnSound();
  // The marks are cleared before the event goes out, so its listeners find no skill items left
  // from the cancelled choice.
  MergeClickSkillMng::Ins().ClearSkillItemLst();
  Game::Event().Dispatch(LocalMessageType::CC_MERGE_GAME_PAUSE, false);
}

void MergeGameUseSkillView::ConfirmClear() {
  PlayNormalUIBtnSound();
  // Passes on the cell stored by the last accepted tap.
  MergeClickSkillMng::Ins().SetClearChooseSkillItem(_curChooseClearPos,
                                                    SkillItemState::ClearChoose);
}

}  // namespace thornvale
