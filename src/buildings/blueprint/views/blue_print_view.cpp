/*
 * Shows the blueprints group by group and lets the player make a building from one. InitUI takes
 * the templates out of the way, builds the tabs and fills the first group. Filling a list selects
 * its first row, and each selection passes through OnCellSelect, which redraws the buttons, the
 * building and the costs from the config row, the player's items and the synced record. Create and
 * Collect send a request and select the same row again on the reply, so that the view follows the
 * new state.
 */
#include "buildings/blueprint/views/blue_print_view.h"

#include "buildings/blueprint/blue_print_net_helper.h"
#include "config/blue_print_cfg.h"
#include "core/coroutine_manager.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "player/item_data_module.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kIconAtlas[] = "Atlas/BuildingIcon%BuildingIcon.";
constexpr int kCountOnlyAbove = 999;

int Held(int itemId) { return Game::DataItem()->getItemNumById(itemId); }

std::string IconOf(int itemId) {
  const auto item = Item_items::Get(itemId);
  return item ? item->icon : std::string();
}

struct Expend {
  int id = 0;
  int count = 0;
};

// "id_count|id_count"; entries with a zero are left out.
std::vector<Expend> ParseExpends(const std::string& text) {
  // "1001_5|1002_0|7" gives one entry, id 1001 with count 5: the second has a zero count and the
  // third has no second part. Parts that are not numbers count as zero and drop out the same way.
  std::vector<Expend> expends;
  for (const auto& entry : Split(text, '|')) {
    const auto parts = Split(entry, '_');
    if (parts.size() < 2) continue;
    const Expend expend{TryParseInt(parts[0]).value_or(0), TryParseInt(parts[1]).value_or(0)};
    if (expend.id != 0 && expend.count != 0) expends.push_back(expend);
  }
  return expends;
}

// A max of 999 still shows as "5/999"; from 1000 on only the "5" is shown.
std::string OwnedText(int held, int max) {
  return max > kCountOnlyAbove ? Format("{0}", held) : Format("{0}/{1}", held, max);
}

}  // namespace

std::string BuildingIconPath(const std::string& icon) {
  // Rows of the store carry the whole path already.
  if (icon.empty() || icon.find('/') != std::string::npos) return icon;
  // An icon named "barn" becomes "Atlas/BuildingIcon%BuildingIcon.barn".
  return kIconAtlas + icon;
}

void BluePrintView::InitUI() {
  cfgDatas = &BluePrintCfg::Instance().GetAll();
  FindNodes();
  // Must come before MakeTabs: a template still sitting in a list would be destroyed with that
  // list's children when it is rebuilt.
  HideTemplates();
  // Needed before FillList, because the first row is selected while the list fills, and SetButtons
  // then looks up its record.
  serverDatas = &Injected<IBluePrintDataModule>()->GetAllDatas();
  MakeTabs();
  if (defaultTab != -1) FillList(defaultTab);
  OnClick("Create", {this, &BluePrintView::OnCreateClick});
  OnClick("Collect", {this, &BluePrintView::OnCollectClick});
  OnClick("Creating", {this, [] { PlayNormalUIBtnSound(); }});
}

void BluePrintView::onOpen(const Payload&) {
  serverDatas = &Injected<IBluePrintDataModule>()->GetAllDatas();
  // The list's items went back to the pool at the last closing.
  if (ListItem().empty() && curSelectTab != -1) return RefillList(curSelectTab);
  // The list is still there, but item counts and making times may have moved on while the view was
  // closed, so the selected row is drawn again.
  if (currentSelectData) OnCellSelect(currentSelectData);
}

void BluePrintView::FindNodes() {
  tabParent = GetDict("btnList");
  expendParent = GetDict("expendList");
  createBtn = GetDict("Create");
  collectBtn = GetDict("Collect");
  creatingBtn = GetDict("Creating");
  creatingProgress = GetDict("CreatingProgress");
  tabTemplate = GetDict("tabTemplate");
  scrollTemplate = GetDict("scrollTemplate");
  expendItemTemplate = GetDict("expendItemTemplate");
  scrollView = Find<ScrollView>("ScrollView");
}

void BluePrintView::HideTemplates() {
  for (const auto& templ : {tabTemplate, scrollTemplate, expendItemTemplate}) {
    templ->SetParent(gameobject, Keep::Local);
    templ->SetActive(false);
  }
}

void BluePrintView::MakeTabs() {
  tabParent->DestroyChildren();
  defaultTab = -1;
  for (const auto& [group, rows] : *cfgDatas) {
    const Handle<Node> tab = Instantiate(tabTemplate, tabParent);
    tab->SetActive(true);
    tab->SetLocalScale(1);
    // A tab shows what its first blueprint makes, so that the tabs tell apart.
    if (!rows.empty()) {
      LoadSprite(ViewTools::FindByPath(tab, "Icon")->Get<Image>(),
                 BuildingIconPath(IconOf(rows.front()->Id)));
    }
    // The first group in config order becomes the default. With no groups it stays -1, and InitUI
    // then fills no list.
    if (defaultTab == -1) defaultTab = group;
    SetOnClick(tab->Get<Button>(), {this, [this, group] { OnTabClick(group); }});
  }
}

// Makes one item for each row of the group, and the first selects itself from within its Init. An
// unknown group returns before curSelectTab changes.
void BluePrintView::FillList(int group) {
  const auto found = cfgDatas->find(group);
  if (found == cfgDatas->end()) return;
  bool first = true;
  for (const auto& row : found->second) {
    const Handle<Node> copy = Instantiate(scrollTemplate);
    const auto item = AddItem<BluePrintItemView>(copy, scrollView->content);
    item->Init(row, first);
    copy->SetActive(true);
    first = false;
  }
  curSelectTab = group;
}

void BluePrintView::OnTabClick(int group) {
  // A click on the open tab is ignored, which keeps the current selection instead of jumping back
  // to the first row.
  if (group != curSelectTab) RefillList(group);
}

void BluePrintView::RefillList(int group) {
  scrollView->content->DestroyChildren();
  ClearItem();
  FillList(group);
}

void BluePrintView::OnCellSelect(const Ref<Blueprint_buliding>& row) {
  currentSelectData = row;
  SetButtons(*row);
  ShowBuilding(*row);
  ShowExpends(*row);
}

void BluePrintView::ShowBuilding(const Blueprint_buliding& row) {
  const auto item = Item_items::Get(row.itemid);
  if (!item) return;
  LoadSprite(Find<Image>("buildImage"), BuildingIconPath(item->icon));
  SetTips(Find<Text>("Name"), item->name);
  SetContent(Find<Text>("ownedNum"), OwnedText(Held(row.itemid), item->max));
}

// Rebuilds the cost list from nothing on each selection. The numbers read held first, then needed,
// as in "3 / 5".
void BluePrintView::ShowExpends(const Blueprint_buliding& row) {
  expendParent->DestroyChildren();
  for (const Expend& expend : ParseExpends(row.itemExpends)) {
    const Handle<Node> copy = Instantiate(expendItemTemplate, expendParent);
    copy->SetActive(true);
    copy->SetLocalScale(1);
    // Costs use the item's icon as it stands, without the building atlas prefix.
    LoadSprite(ViewTools::FindByPath(copy, "itemIcon")->Get<Image>(), IconOf(expend.id));
    if (const auto item = Item_items::Get(expend.id))
      SetTips(ViewTools::FindByPath(copy, "name")->Get<Text>(), item->name);
    SetContent(ViewTools::FindByPath(copy, "needNum")->Get<Text>(),
               Format("{0} / {1}", Held(expend.id), expend.count));
  }
}

// Null means that the player has no record for this blueprint, which SetButtons takes as nothing
// being made.
Ref<BluePrintData> BluePrintView::RecordOf(const Blueprint_buliding& row) const {
  const auto found = serverDatas->find(row.Id);
  return found == serverDatas->end() ? nullptr : found->second;
}

// Hides all four nodes, then shows what fits one of three states: no record offers Create, a
// record whose time has passed offers Collect, and a younger one shows the countdown.
void BluePrintView::SetButtons(const Blueprint_buliding& row) {
  for (const auto& button : {createBtn, collectBtn, creatingProgress, creatingBtn})
    SetActive(button, false);
  if (const auto record = RecordOf(row)) {
    // With createTime 1000 and time 60, the clock at 1061 gives 1 and offers Collect. At 1060 it
    // gives 0 and still goes to the countdown, which finds nothing left, skips its loop and shows
    // Collect itself.
    if (TimeUtil::GetNowTimeStamp() - (record->createTime + row.time) > 0) {
      SetActive(collectBtn, true);
      return;
    }
    SetActive(creatingBtn, true);
    SetActive(creatingProgress, true);
    // Each selection of a row in the making starts a countdown, so the earlier one is stopped
    // first; two at once would both write the same text and bar.
    StopCoroutine(CoroutineManagerType::BluePrintCreating);
    StartCoroutine(CoroutineManagerType::BluePrintCreating, CountDown());
    return;
  }
  SetActive(createBtn, true);
  // The blueprint is itself an item, with the row's Id as its item id, and at least one must be
  // held to start.
  createBtn->Get<Button>()->interactable = Held(row.Id) >= 1;
}

Task<> BluePrintView::CountDown() {
  const auto row = currentSelectData;
  const auto record = row ? RecordOf(*row) : nullptr;
  if (!record) co_return;
  // SetButtons starts this only when the end is not yet past, so the difference is zero or
  // negative and abs turns it into the seconds left: 1040 - 1060 gives 20.
  int left = std::abs(TimeUtil::GetNowTimeStamp() - (record->createTime + row->time));
  const auto text = GetDict("CreatingTimes")->GetOrAdd<Text>();
  const auto bar = creatingProgress->GetOrAdd<Slider>();
  bar->SetRange(0, static_cast<float>(row->time));
  while (left >= 1) {
    SetContent(text, std::to_string(left));
    --left;
    // The bar is set after the decrement and so runs one second ahead of the text: at "20" it
    // stands at 19, and at "1" it is already empty.
    bar->SetValue(static_cast<float>(left));
    co_await Delay(1);
  }
  SetActive(createBtn, false);
  SetActive(collectBtn, true);
  SetActive(creatingProgress, false);
  SetActive(creatingBtn, false);
}

void BluePrintView::OnCreateClick() {
  PlayNormalUIBtnSound();
  BluePrintNetHelper::Create(currentSelectData->Id, {this, &BluePrintView::SelectAgain});
}

void BluePrintView::OnCollectClick() {
  PlayNormalUIBtnSound();
  BluePrintNetHelper::Collect(currentSelectData->Id, {this, &BluePrintView::SelectAgain});
}

void BluePrintView::SelectAgain() { OnCellSelect(currentSelectData); }

// Hides a node by scaling it to zero and leaves its active flag alone. Showing sets the scale to
// 1, whatever it was before.
void BluePrintView::SetActive(const Handle<Node>& node, bool shown) {
  node->SetLocalScale(shown ? 1 : 0);
}

void BluePrintItemView::Init(const Ref<Blueprint_buliding>& row, bool select) {
  parent = GetParent<BluePrintView>();
  SetOnClick(GetNode()->Get<Button>(), {this, &BluePrintItemView::OnSelect});
  LoadSprite(Find<Image>("Icon"), BuildingIconPath(IconOf(row->Id)));
  cfg = row;
  // Comes last because the selection uses both parent and cfg.
  if (select) parent->OnCellSelect(cfg);
}

void BluePrintItemView::OnSelect() {
  PlayNormalUIBtnSound();
  parent->OnCellSelect(cfg);
}

}  // namespace thornvale
