/*
 * Runs the popup in which books raise one hero, with a preview that moves ahead of the hero's
 * data. The hero comes from the list view passed to onOpen. A book cell calls RefreshUIExp for
 * each book used and then dispatches CC_ConsumePropAddExp, on which handleEvent sends the request;
 * the level button works out the books itself and sends them at once. Both ways lead to
 * AfterFeeding, which reads the hero again and so replaces the preview with the stored values.
 */
#include "heroes/views/role_list_add_exp_view.h"

#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_cells.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_type.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kShopMallItems = 1;

}  // namespace

void RoleListView_AddExpView::InitUI() {
  maxLevel = HeroLevelPreview::ReadMaxLevel();
  OnClick("upLevButton", {this, &RoleListView_AddExpView::upLevButtonHandler});
  OnClick("skipButton", {this, &RoleListView_AddExpView::Skip});
  _cells.clear();
  for (const Handle<Node>& cell : Find("propNodeParent")->Children()) {
    // The cell's script sits on its icon, which is why RefreshProp shows and hides the icon's
    // parent.
    _cells.push_back(
        ViewTools::FindByPath(cell, "Icon")->GetOrAdd<RoleListView_AddExpView_PropItem>());
  }
}

void RoleListView_AddExpView::onOpen(const Payload& arg) {
  SelfSetActive(Find("uitx-jueseshengji"), false);
  // The cells name their host when they dispatch this event, and it is bound with this view to
  // match. RoleUpgrade is bound without one, so handleEvent compares the hero's id instead.
  BindEvent(LocalMessageType::CC_ConsumePropAddExp, this);
  BindEvent(LocalMessageType::RoleUpgrade);
  _list = arg.GetOr<Ref<BaseUIView>>(nullptr);
  const auto* heroes = dynamic_cast<IRoleListView*>(_list.get());
  _hero = heroes ? heroes->selectCardData() : nullptr;
  // An argument that is no hero list, or a list with nothing chosen, closes the popup before
  // anything dereferences _hero.
  if (!_hero) return CloseView();
  Find<Text>("nameText")->SetText(Game::Localize(_hero->localpropertydata->CardName));
  LoadSprite(Find<Image>("RoleIcon"), _hero->SquareIcon);
  ReadHero();
  RefreshData();
  RefreshProp();
}

void RoleListView_AddExpView::onClose() {
  BasePopup::onClose();
  SelfSetActive(Find("uitx-jueseshengji"), false);
  _list = nullptr;
}

void RoleListView_AddExpView::ReadHero() { _preview.Read(*_hero); }

void RoleListView_AddExpView::RefreshData() {
  _preview.Show(Find<Slider>("expSlider"), Find<Text>("expText"), Find<Text>("lv_allText"),
                Find<Text>("lvText"), maxLevel, Game::Localize("tip_feedcowview_hightLev"));
}

// The books fill the cells in the order the warehouse holds them; cells left over are hidden.
void RoleListView_AddExpView::RefreshProp() {
  proplist = Injected<IItemDataModule>()->getItemListByType(ItemType::HeroPro);
  // Empty stacks are dropped first, so that a cell's index is also its book's index in proplist,
  // and an empty proplist means there is nothing to feed.
  std::erase_if(proplist, [](const Ref<ItemData>& item) { return item->itemNum < 1; });
  for (size_t index = 0; index < _cells.size(); ++index) {
    const bool shown = index < proplist.size();
    SelfSetActive(_cells[index]->GetNode()->Parent(), shown);
    if (shown) {
      _cells[index]->SetData(proplist[index]->localItemData, proplist[index]->itemNum,
                             Ref<BaseUIView>(this));
    }
  }
  SelfSetActive(Find("noneParent"), proplist.empty());
  SelfSetActive(Find("upLevButton"), !proplist.empty());
}

// Each level gained plays the effect; none, nothing.
void RoleListView_AddExpView::RefreshUIExp(int addexp) {
  // Only the preview moves here. The request waits for the cell's event, so a long press shows
  // each book as it goes but sends them together.
  if (const int levels = _preview.Add(addexp); levels > 0)
    StartRoutine(HeroFeeding::PlayLevelUp(Find("uitx-jueseshengji"), levels));
  RefreshData();
}

void RoleListView_AddExpView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  if (event.Is(LocalMessageType::CC_ConsumePropAddExp)) {
    const auto item = event.m_eventData.GetOr<Ref<ItemData>>(nullptr);
    // The cell has already added this experience to the preview, so only the request is left to
    // make.
    if (item && HeroFeeding::ExperienceOf(item->id) > 0)
      HeroFeeding::Feed(_hero->ID, {{item->id, item->itemNum}},
                        {this, &RoleListView_AddExpView::AfterFeeding});
    return;
  }
  if (!event.Is(LocalMessageType::RoleUpgrade) || !_hero) return;
  if (event.m_eventData.GetOr<int>(0) != _hero->ID) return;
  // The data module may hold a newer object for the same hero; if it has none, the present one is
  // kept.
  if (const auto hero = Injected<ICharacterDataModule>()->GetCharacterData<PlayerData>(_hero->ID))
    _hero = hero;
  uplastlev = _preview.Level();
  ReadHero();
}

void RoleListView_AddExpView::AfterFeeding() {
  ReadHero();
  RefreshData();
  RefreshProp();
  // The list shows the same hero, so it redraws too. The cast gives null, and nothing is called,
  // once onClose has let the list go.
  if (auto* properties = dynamic_cast<IRoleProperty*>(_list.get())) properties->SetPropertyData();
}

void RoleListView_AddExpView::upLevButtonHandler() {
  if (_preview.Level() >= maxLevel) return;
  const auto books =
      HeroFeeding::BooksToTheTop(proplist, HeroFeeding::GetSumExpFromHero(*_hero, maxLevel));
  // Taken before the request, because a RoleUpgrade event may move the preview before the reply.
  // From level 4 to 7 the effect plays three times.
  const int before = _preview.Level();
  HeroFeeding::Feed(_hero->ID, books,
                    {this, [this, before] {
                       AfterFeeding();
                       if (const int levels = _preview.Level() - before; levels > 0)
                         StartRoutine(HeroFeeding::PlayLevelUp(Find("uitx-jueseshengji"), levels));
                     }});
}

void RoleListView_AddExpView::Skip() {
  // The list closes along with this popup, so that neither stays open when the shop appears.
  Game::UI()->CloseView("RoleListView");
  CloseView();
  OpenView("ShopMallView", kShopMallItems);
}

}  // namespace thornvale
