/*
 * Lets the player pick an item to wish for and sends it to the server as TryGet_C. onOpen adds the
 * tabs, SelectTab fills the list for one of them, Pick shows the chosen item and enables the
 * search button, and Search posts the request. The well's cooldown governs the panel: while it
 * runs, RefreshCooldown shows the countdown and Pick does nothing. The reply to a wish leads to
 * the wishing well's view.
 */
#include "orders/market/views/select_item_view.h"

#include "core/log.h"
#include "core/timer.h"
#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/toggle.h"
#include "net/net_manager.h"
#include "orders/market/market_data_module.h"
#include "orders/market/views/select_item_extension.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/market.h"
#include "services/guide/guide_service.h"
#include "tables/Item.h"
#include "tables/Market.h"
#include "tables/WareHouse.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kTogglePath[] = "Prefab/UI/SelectItemView/SelectItemToggle";
constexpr char kToggleAllPath[] = "Prefab/UI/SelectItemView/SelectAllItemToggle";
// Stands for the single tab built from the popup's argument. A negative tab is treated as this
// one, so the ids in WareHouse_toggle must not be negative.
constexpr int kAllTypes = -1;
constexpr double kDoubleClickInterval = 0.3;

class SelectItemToggle : public BaseItem {
 public:
  void Initialize(int itemType, Callback<> onChosen) {
    SetOnValueChange(Get<Toggle>(), {kNoOwner, [onChosen](bool isOn) {
                                       if (isOn) onChosen();
                                     }});
    // The tab for all types has no row in Item_type and keeps the look of its prefab.
    if (itemType <= 0) return;
    const auto row = Item_type::Get(itemType);
    LoadSprite(Find<Image>("defaultIcon"), row->Icon);
    // The chosen icon is named like the default one with 02 for 01: "bag_01" becomes "bag_02".
    LoadSprite(Find<Image>("choseIcon"), Replace(row->Icon, "01", "02"));
    SetTips(Find<Text>("nameTex"), row->Name);
  }
};

// The market may list an item in several rows.
void AppendMarketItems(int itemType, std::vector<Ref<Item_items>>& items) {
  for (const auto& offer : Market_Item::All()) {
    const auto item = Item_items::Get(offer->ItemId);
    if (!item || (itemType != kAllTypes && item->type != itemType)) continue;
    if (std::ranges::count(items, item) == 0) items.push_back(item);
  }
}

int WellTimer() { return Injected<IMarketDataModule>()->WellRefreshTimer; }

}  // namespace

void SelectItemExtension::Spawn(const std::vector<int>& itemTypes, Callback<void(int)>) {
  OpenView<SelectItemView>(itemTypes);
}

void SelectItemExtension::Destroy() { BaseUIView::CloseView("SelectItemView"); }

void SelectItemView::InitUI() { OnClick("searchBtn", {this, &SelectItemView::Search}); }

void SelectItemView::onOpen(const Payload& arg) {
  ClearItem();
  SelectItemId = 0;
  // Clearing the tab makes the next SelectTab rebuild the list, even for the tab that was selected
  // at the last opening.
  _selectItemType.reset();
  if (arg.Is<std::vector<int>>()) {
    _allShowTypes = arg.Get<std::vector<int>>();
    return AddTab(kAllTypes, true);
  }
  // AddTab selects the tab it turns on, so the argument is true for the first row and false for
  // those after it.
  for (const auto& tab : WareHouse_toggle::All()) AddTab(tab->id, !_selectItemType);
}

void SelectItemView::subscribeEvents(EventSystem&) {
  BindEvent(protos::TryGet_C::kId, {this, &SelectItemView::ShowWishingWell});
  BindEvent(protos::TryPayWellGrid_C::kId, {this, &SelectItemView::RefreshCooldown});
}

void SelectItemView::AddTab(int tabType, bool isOn) {
  const auto tab =
      AddItem<SelectItemToggle>(tabType < 0 ? kToggleAllPath : kTogglePath, Find("TabGroup"));
  tab->Initialize(tabType, {this, [this, tabType] { SelectTab(tabType); }});
  // Set silently so that the toggle's callback does not run SelectTab as well; the call below does
  // it once.
  tab->Get<Toggle>()->SetOnSilently(isOn);
  if (isOn) SelectTab(tabType);
}

void SelectItemView::SelectTab(int tabType) {
  // Stores the new tab and compares the old one in a single step. Choosing the same tab again
  // keeps the list and just resets the panel.
  if (std::exchange(_selectItemType, tabType) != tabType) {
    const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
    _shown = ItemsOfTab(tabType);
    // Items whose peoplev is above the player's level are left out: at level 10 an item with 11 is
    // hidden and one with 10 stays.
    std::erase_if(_shown, [level](const auto& item) { return item->peoplev > level; });
    Find<RecyclingList>("AllScroll")
        ->Show(static_cast<int>(_shown.size()), {this, &SelectItemView::FillCell});
  }
  RefreshCooldown();
}

std::vector<Ref<Item_items>> SelectItemView::ItemsOfTab(int tabType) const {
  std::vector<Ref<Item_items>> items;
  if (tabType < 0) {
    for (const int type : _allShowTypes) {
      std::ranges::copy(Injected<IItemService>()->GetItemsFromType(type),
                        std::back_inserter(items));
    }
    return items;
  }
  for (const std::string& part : Split(WareHouse_toggle::Get(tabType)->GoodsType, ',')) {
    // A part that is not a number is passed over, so "3,x,5" gives the items of types 3 and 5.
    if (const std::optional<int> type = TryParseInt(part)) AppendMarketItems(*type, items);
  }
  return items;
}

void SelectItemView::FillCell(Handle<Node> cell, int index) {
  const Ref<Item_items> item = _shown.at(index);
  LoadSprite(cell->FindDeep<Image>("icon"), item->icon);
  SetContent(cell->FindDeep<Text>("numText"),
             Format("x{0}", Game::DataItem()->getItemNumById(item->id)));
  // Captures the item rather than the index, since the list reuses cells and _shown is replaced
  // when the tab changes.
  SetOnClick(cell->Get<Button>(), {this, [this, item] { Pick(item); }});
}

void SelectItemView::Pick(const Ref<Item_items>& item) {
  if (Game::Guide()->HasGoingGuide() || Timer::IsTimerOpen(WellTimer())) return;
  SelectItemId = item->id;
  Find("wishingParent")->SetActive(false);
  Find("emptyDescText")->SetActive(false);
  Find("itemParent")->SetActive(true);
  Find("searchBtn")->SetActive(true);
  SetSearchable(true);
  SetTips(Find<Text>("itemnameText"), item->name);
  LoadSprite(Find<Image>("itemIcon"), item->icon);
}

void SelectItemView::Search() {
  // The interval runs from the last click that was sent, not from the last click: of clicks at
  // 10.0, 10.2 and 10.4 seconds, the first and third post a request.
  if (Clock::Time() - lastClickTime < kDoubleClickInterval) return Log::Debug("双击");
  lastClickTime = Clock::Time();
  Log::Debug("单击");
  protos::TryGet_C request;
  request.itemID = SelectItemId;
  NetManager::Post(request);
}

// A wish chosen from the well itself is answered in the well, which lies under this picker: the
// picker steps aside so that the well's new offers are seen and the back key reaches the well.
void SelectItemView::ShowWishingWell() {
  if (Game::UI()->IsOpened("WishingWellView")) return CloseView();
  OpenView("WishingWellView");
}

void SelectItemView::RefreshCooldown() {
  const bool coolsDown = Timer::IsTimerOpen(WellTimer());
  Find("itemParent")->SetActive(false);
  Find("wishingParent")->SetActive(coolsDown);
  Find("emptyDescText")->SetActive(!coolsDown);
  Find("searchBtn")->SetActive(!coolsDown);
  // SelectItemId keeps its value here, but the button stays disabled until Pick chooses an item
  // again.
  SetSearchable(false);
  if (coolsDown) TimerComponent::Spawn(Find("wishTimer"))->SwitchTimer(WellTimer());
}

// A button that cannot be used is drawn grey.
void SelectItemView::SetSearchable(bool searchable) {
  Find<Button>("searchBtn")->interactable = searchable;
}

}  // namespace thornvale
