/*
 * Shows the treasures on offer in a scrolling bar, the pieces of the chosen one, and a button that
 * leads towards a missing piece. A tap on a bar cell hands its treasure to Select, and setIcon
 * then redraws the pieces. The item module's marks for new pieces start the unlock animation and
 * are cleared two frames later, so they must be read before that. setIcon also leaves in
 * lastunlockItem the piece that the go button looks up.
 */
#include "activities/treasure_gift/views/treasure_gift_view.h"

#include <algorithm>

#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/widgets/recycling_list.h"
#include "player/item_data_module.h"
#include "services/activities/activity_states.h"
#include "services/red/red_dots.h"
#include "tables/Item.h"
#include "tables/TreasureGift.h"
#include "ui/built_views.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/tools.h"

namespace thornvale {
namespace {

constexpr char kInstanceEntry[] = "InstanceEntryView";
constexpr char kTreasureRed[] = "Main.treasure.buildings";
// Shared by the pieces and the view: the whole treasure's animation starts when the pieces' own
// unlocking has had its time.
constexpr float kUnlockSeconds = 0.717f;
constexpr int kTreasuresAfterLast = 2;

}  // namespace

// Offers the active treasures and up to two rows after the last active one. With five rows and
// only the second active, the first enters as the fallback, the second as active, then next is 2
// and end is 4, which adds the third and fourth. With none active, only the first row is offered.
std::vector<Ref<TreasureGift_Base>> TreasureGiftView::GetAvaliable() {
  const auto& rows = TreasureGift_Base::All();
  _avaliableList.clear();
  size_t next = 0;
  size_t end = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (_module->TreasureIsActive(rows[i]->Id)) {
      _avaliableList.push_back(rows[i]);
      next = i + 1;
      end = i + 1 + kTreasuresAfterLast;
    }
    // The first row gets in even when inactive, so the list is empty only if the table is.
    if (_avaliableList.empty()) _avaliableList.push_back(rows[i]);
  }
  for (size_t i = next; i < end && i < rows.size(); ++i) _avaliableList.push_back(rows[i]);
  return _avaliableList;
}

// The pieces keep the table's order, which decides the slot each one takes under Gift.
std::vector<int> TreasureGiftView::TreasureContainItems(int treasureId) const {
  std::vector<int> pieces;
  for (const auto& row : TreasureGift_Group::All()) {
    if (row->treasureid == treasureId) pieces.push_back(row->itemid);
  }
  return pieces;
}

void TreasureGiftView::onOpen(const Payload&) {
  _menuBar = Find("MenuBar")->GetOrAdd<TreasureGiftEnScroll>();
  _closeBtn = Find<Button>("CloseBtn");
  _gotoBtn = Find<Button>("Button");
  _gift = Find("Gift");
  _tween = Find<Animator>("Tween");
  _titleName = Find<Text>("TitleName");
  SetOnClick(_closeBtn, {this, &TreasureGiftView::OnCloseHandle});
  SetOnClick(_gotoBtn, {this, &TreasureGiftView::OnGotoHandle});
  // The way to the islands shows once the game has their entry.
  ShowIfBuilt(_gotoBtn->GetNode(), kInstanceEntry);
  _menuBar->SetData(Ref<TreasureGiftView>(this), GetAvaliable());
  _menuBar->StartShow();
  const auto offered = GetAvaliable();
  _currentTreasure = offered.empty() ? nullptr : offered.front();
  setIcon();
}

void TreasureGiftView::Select(Ref<TreasureGift_Base> treasure) {
  _currentTreasure = std::move(treasure);
  setIcon();
}

// The last piece not held is where the go button leads.
void TreasureGiftView::setIcon() {
  // Stays 0 when no piece is missing.
  lastunlockItem = 0;
  if (!_currentTreasure) return;
  SetTips(_titleName, _currentTreasure->name);
  const std::vector<int> pieces = TreasureContainItems(_currentTreasure->Id);
  std::optional<int> firstNew;
  for (size_t i = 0; i < pieces.size() && static_cast<int>(i) < _gift->ChildCount(); ++i) {
    const auto slot = _gift->Child(static_cast<int>(i))->GetOrAdd<TreasureGiftItem>();
    // SetData must stay on the left of the &&: it draws the slot, and with the operands swapped
    // the pieces after the first new one would not be drawn.
    if (slot->SetData(pieces[i], Ref<TreasureGiftView>(this)) && !firstNew) firstNew = pieces[i];
    if (_module->getItemNumById(pieces[i]) < 1) lastunlockItem = pieces[i];
  }
  StartRoutine(ClearNewMarks(pieces));
  PlayTween(firstNew.has_value(), _module->TreasureIsActive(_currentTreasure->Id));
}

// The marks go after the pieces have shown their unlocking once.
Task<> TreasureGiftView::ClearNewMarks(std::vector<int> itemIds) {
  // itemIds is the coroutine's own copy, since the caller's list is gone before these frames have
  // passed.
  co_await NextFrame();
  co_await NextFrame();
  _module->ClearNewTreasure(itemIds);
}

// With nothing new, the treasure rests in its finished or empty pose. A new piece of a treasure
// that is not yet active also leaves it empty; only a new piece of an active one plays the
// joining, after the pieces have unlocked.
void TreasureGiftView::PlayTween(bool hasNew, bool active) {
  if (!_tween) return;
  if (!hasNew) {
    _tween->Play(active ? "End" : "Empty");
  } else if (active) {
    RegTimerOneWithSecond(kUnlockSeconds,
                          {this, [this](const Payload&) { _tween->Play("hecheng"); }});
  } else {
    _tween->Play("Empty");
  }
}

// To the island where the missing piece is found, or to the running instance's.
void TreasureGiftView::OnGotoHandle() {
  if (!IsViewBuilt(kInstanceEntry)) return;
  const auto group = TreasureGift_Group::Get(lastunlockItem);
  // Only a row whose instanceid is 0 opens the entry with 0. Any other row, or none, goes by the
  // instance the activity states report, and an id below 1 opens the entry without an argument.
  if (group && group->instanceid == 0) {
    OpenView(kInstanceEntry, 0);
    return;
  }
  const int instance = Injected<IActivityStates>()->GetInstanceId();
  if (instance < 1) {
    OpenView(kInstanceEntry);
  } else {
    OpenView(kInstanceEntry, instance);
  }
}

void TreasureGiftView::OnCloseHandle() {
  // Both buttons lose their listeners first, so another tap while the view closes does nothing.
  _closeBtn->onClick.Clear();
  _gotoBtn->onClick.Clear();
  Injected<IRedDots>()->Refresh(kTreasureRed);
  CloseView(kKey);
}

void TreasureGiftEnScroll::SetData(Ref<TreasureGiftView> view,
                                   std::vector<Ref<TreasureGift_Base>> avaliableList) {
  _view = std::move(view);
  _avaliableList = std::move(avaliableList);
  // Later calls replace the data but keep the list that is already set up.
  if (_list) return;
  _list = GetNode()->Get<RecyclingList>();
  _list->lengthOf = [](int) { return kCellLength; };
}

// The number of cells is taken here, so SetData has to come first.
void TreasureGiftEnScroll::StartShow() {
  if (_list) {
    _list->Show(static_cast<int>(_avaliableList.size()), {this, &TreasureGiftEnScroll::FillCell});
  }
  _isStart = true;
}

void TreasureGiftEnScroll::FillCell(Handle<Node> cell, int index) {
  // The list reuses its cells, so the component may already be there with another treasure's data;
  // SetData sets all of it again.
  cell->GetOrAdd<TreasureGiftCell>()->SetData(_avaliableList.at(index), _view);
}

void TreasureGiftCell::SetData(Ref<TreasureGift_Base> data, Ref<TreasureGiftView> view) {
  _data = std::move(data);
  _view = std::move(view);
  LoadSprite(Find<Image>("icon"), _data->icon);
  const auto pieces = _view->TreasureContainItems(_data->Id);
  SelfSetActive(Find("redNode"), std::ranges::any_of(pieces, [this](int id) {
                  return _module->HasNewTreasure(id);
                }));
  ShowSelected(_view->CurrentTreasure() == _data);
  SetOnClick(Find<Button>("clickHandle"), {this, &TreasureGiftCell::onClickHandle});
}

void TreasureGiftCell::ShowSelected(bool selected) {
  if (const auto fx = Find("fx")) {
    // The children are switched, not fx itself.
    for (int i = 0; i < fx->ChildCount(); ++i) fx->Child(i)->SetActive(selected);
  }
}

// The red mark is hidden by hand because Select redraws the pieces but not the bar.
void TreasureGiftCell::onClickHandle() {
  SelfSetActive(Find("redNode"), false);
  ShowSelected(true);
  _view->Select(_data);
}

// Returns whether the piece is new, which the view uses to choose its own animation. The id must
// have an item row, as its icon and texts are read without a check.
bool TreasureGiftItem::SetData(int itemId, Ref<TreasureGiftView> view) {
  _view = std::move(view);
  _itemConfig = Item_items::Get(itemId);
  const auto icon = Find<Image>("icon");
  LoadSprite(icon, _itemConfig->icon);
  if (const auto animator = GetNode()->Get<Animator>()) animator->SetEnabled(false);
  const bool isNew = _module->HasNewTreasure(itemId);
  // Tested before the count: a new piece is already held, but starts with its lock showing so that
  // PlayUnlock can take it away.
  if (isNew) {
    SelfSetActive(Find("lock"), true);
    Tools::SpriteMakeGray(icon, true);
    _isUnlock = true;
    StartRoutine(PlayUnlock());
  } else if (_module->getItemNumById(itemId) < 1) {
    Tools::SpriteMakeGray(icon);
    SelfSetActive(Find("lock"), true);
    _isUnlock = false;
  } else {
    SelfSetActive(Find("lock"), false);
    Tools::SpriteMakeGray(icon, true);
    _isUnlock = true;
  }
  TipControlExtension::TipTitleAndDesc(Find("icon"), TipDirection::Right, _itemConfig->name,
                                       _itemConfig->effect, TipTrigger::Click);
  return isNew;
}

// A slot without an animator still loses its lock after the same wait.
Task<> TreasureGiftItem::PlayUnlock() {
  const auto animator = GetNode()->Get<Animator>();
  if (animator) animator->SetEnabled(true);
  co_await Delay(kUnlockSeconds);
  if (animator) animator->SetEnabled(false);
  SelfSetActive(Find("lock"), false);
}

void TreasureRewardPopUp::onOpen(const Payload& arg) {
  // Without an int in the payload the id is 0.
  _itemid = arg.GetOr<int>(0);
  const auto item = Item_items::Get(_itemid);
  if (!item) return;
  SetOnClick(Find<Button>("confirmBtn"), {this, [this] {
                                            Find<Button>("confirmBtn")->onClick.Clear();
                                            CloseView();
                                          }});
  SetTips(Find<Text>("nameText"), item->name);
  SetTips(Find<Text>("descText"), item->effect);
  LoadSprite(Find<Image>("buildingIcon"), item->icon);
}

}  // namespace thornvale
