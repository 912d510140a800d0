/*
 * Fills a popup with granted currencies and items, and sends them flying as drops when its button
 * is clicked. onOpen splits the totals by kind into two maps, from which showCurrency and
 * showItems lay out the cells, reusing those already in place before cloning a template. The click
 * handler reads the same maps for the drops, so they must stay filled until it has done so.
 * onClose then empties them and runs the opener's callback.
 */
#include "modes/explore/views/explore_receive_reward_view.h"

#include "modes/explore/views/explore_receive_reward_view_ex.h"
#include "services/guide/guide_service.h"
#include "tables/Currency.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Shown in an item's tip where its table row has no name or no description.
constexpr char kUnfilled[] = "策划填表";

// The view is opened again with other finds: cells left from a longer list stay hidden.
void HideCellsFrom(const Handle<Node>& parent, int first) {
  // With five children and first = 3, children 3 and 4 are hidden; when first equals the child
  // count nothing happens.
  for (int i = first; i < parent->ChildCount(); ++i) parent->Child(i)->SetActive(false);
}

}  // namespace

void ExploreReceiveRewardView::InitUI() {
  _btn = Find<Button>("Btn");
  _currecyParent = Find("reward");
  _itemParent = Find("itemGrid");
  _itemItemplate = Find("NewItem");
  _currItemplate = Find("Rewardnum");
  dictCurrecy.clear();
  dictItem.clear();
}

void ExploreReceiveRewardView::onOpen(const Payload& arg) {
  if (!arg.Is<ExploreReceiveRewardArg>()) return;
  const auto shown = arg.Get<ExploreReceiveRewardArg>();
  SetOnClick(_btn, {this, &ExploreReceiveRewardView::OnCloseBtnClicked});
  // The totals hold a kind at most once, so neither assignment can overwrite an earlier one. A
  // kind that was not granted leaves its map empty, as InitUI or the last onClose left it.
  for (const auto& [kind, amounts] : shown.totals) {
    if (kind == AssetsType::Item) dictItem = amounts;
    if (kind == AssetsType::Currency) dictCurrecy = amounts;
  }
  showCurrency();
  showItems();
  _callBack = shown.callBack;
}

// Gives the cell for idx. `count` is the number of children before the fill began: with count 3,
// idx 2 returns the child that is already there, while idx 3 clones `item` under the parent and
// names it `name` plus "3". Reused cells come back as they were left, so the caller must activate
// them and refill them.
Handle<Node> ExploreReceiveRewardView::getChild(const Handle<Node>& parent,
                                                const Handle<Node>& item, int count, int idx,
                                                const std::string& name) {
  if (idx < count) return parent->Child(idx);
  const Handle<Node> cell = Instantiate(item, parent);
  cell->SetLocalScale(1);
  cell->name = name + std::to_string(idx);
  return cell;
}

// Child 0 of the row is its caption.
void ExploreReceiveRewardView::showCurrency() {
  const int count = _currecyParent->ChildCount();
  // Starts past the caption: two currencies take children 1 and 2, and hiding then begins at 3.
  int index = 1;
  for (const auto& [id, amount] : dictCurrecy) {
    const Handle<Node> cell = getChild(_currecyParent, _currItemplate, count, index++, "CurItem");
    cell->SetActive(true);
    // An id without a table row still gets its cell and amount; just the icon is not loaded.
    if (const auto row = Currency_currency::Get(id))
      LoadSprite(cell->Find<Image>("Icon"), row->ImageUrl);
    cell->Get<Text>()->SetText(std::to_string(amount));
  }
  HideCellsFrom(_currecyParent, index);
}

void ExploreReceiveRewardView::showItems() {
  // The whole section goes when there are no items, not just its cells.
  SelfSetActive(Find("Items"), !dictItem.empty());
  const int count = _itemParent->ChildCount();
  int index = 0;
  for (const auto& [id, amount] : dictItem) {
    const Handle<Node> cell = getChild(_itemParent, _itemItemplate, count, index++, "NewItem");
    cell->SetActive(true);
    if (const auto row = Item_items::Get(id)) {
      const auto icon = cell->Find<Image>("Icon");
      LoadSprite(icon, row->icon);
      // The handler keeps its own handles to the row and the icon, since a tap comes long after
      // this loop has ended.
      SetOnClick(cell->Find<Button>("Icon"),
                 {this, [row, icon] {
                    if (row->name.empty()) row->name = kUnfilled;
                    if (row->describe.empty()) row->describe = kUnfilled;
                    Tip::SkipFunTip(Game::Localize(row->name), Game::Localize(row->describe),
                                    icon->GetNode()->Position() + Vec3{0, 1.5f, 0},
                                    SkipFunArrowDirType::BottomType);
                  }});
    }
    const Handle<Node> num = cell->Find("num");
    // A single item shows no number, two show "X2". The node is switched both ways because a
    // reused cell may have had the other state.
    num->SetActive(amount > 1);
    if (amount > 1) num->Get<Text>()->SetText("X" + std::to_string(amount));
  }
  HideCellsFrom(_itemParent, index);
}

// Currencies fly before items, from where the popup stands.
void ExploreReceiveRewardView::OnCloseBtnClicked() {
  const Vec3 from = transform->Position();
  for (const auto& [id, amount] : dictCurrecy) {
    // The cast selects the currency form of DropSetting; the item loop below passes its id as a
    // plain int.
    DropSetting drop(static_cast<CurrencyType>(id), amount, true);
    DropHelper::Drop(drop.From({from.x, from.y}));
  }
  for (const auto& [id, amount] : dictItem) {
    DropSetting drop(id, amount, true);
    DropHelper::Drop(drop.From({from.x, from.y}));
  }
  // Comes after both loops, because onClose clears the maps they read.
  CloseView();
  Game::Guide()->Next();
}

void ExploreReceiveRewardView::onClose() {
  BasePopup::onClose();
  if (_btn) _btn->onClick.Clear();
  dictCurrecy.clear();
  dictItem.clear();
  // The member is emptied before the call, so the callback runs once per opening, and one that
  // opens this view again does not have its new callback wiped. An empty callback, as event
  // rewards pass, is skipped.
  if (const Callback<> callBack = std::exchange(_callBack, {})) callBack();
}

}  // namespace thornvale
