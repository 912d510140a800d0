// The hero list's level bar, its experience books and its skill bar.
#include "battle/skill_vo.h"
#include "core/coroutine_manager.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_cells.h"
#include "heroes/views/role_list_view.h"
#include "navigation/skip.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_type.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "tables/Item.h"
#include "ui/inner_panel.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kFeedingView[] = "RoleListView_AddExpView";
constexpr double kTipSeconds = 2;

// An id with no entry counts as 0, so a cell can show 0 for a book that RefreshProp has just
// erased from the list.
int CountOf(const std::vector<Ref<ItemData>>& items, int id) {
  const auto found = std::ranges::find(items, id, &ItemData::id);
  return found == items.end() ? 0 : (*found)->itemNum;
}

}  // namespace

// Pairs the child of propNodeParent at each index with the id in propItems at the same index, so
// the layout must hold a child for each id, in that order. Cells start with a count of 0;
// RefreshProp puts in the real counts.
void RoleListView::InitLevelup() {
  maxLevel = HeroLevelPreview::ReadMaxLevel();
  _expSlider = Find<Slider>("expSlider");
  OnClick("upLevButton", {this, &RoleListView::upLevButtonHandler});
  OnClick("goButton", {this, &RoleListView::GoToExperience});
  OnClick("feedButton", {this, &RoleListView::OpenFeeding});
  // Without this, a second run would append the cells again, and propItemScripts would no longer
  // match propItems index by index.
  propItemScripts.clear();
  const Handle<Node> items = Find("propNodeParent");
  for (size_t index = 0; index < propItems.size(); ++index) {
    const Handle<Node> icon = ViewTools::FindByPath(items->Child(static_cast<int>(index)), "Icon");
    const auto cell = icon->GetOrAdd<RoleListView_AddExpView_PropItem>();
    cell->SetData(Item_items::Get(propItems[index]), 0, Ref<BaseUIView>(this));
    propItemScripts.push_back(cell);
  }
}

// The binding made here is undone in OnCloseLevelup, so the two must stay paired. A hero must
// already be chosen, because SetLevelData reads _selectCardData without a test.
void RoleListView::OnOpenLevelup() {
  SelfSetActive(Find("uitx-jueseshengji"), false);
  BindEvent(LocalMessageType::CC_ConsumePropAddExp, this);
  OnLevelup(true);
  SetLevelData();
}

void RoleListView::OnLevelup(bool isOn) {
  SelfSetActive(Find("levelupRoot"), isOn);
  UpdatePropertyText();
}

void RoleListView::OnCloseLevelup() {
  SelfSetActive(Find("uitx-jueseshengji"), false);
  UnBindEvent(LocalMessageType::CC_ConsumePropAddExp);
}

// The panel names the hero chosen now, not the one chosen when the list opened.
void RoleListView::SetLevelData() {
  Find<Text>("nameText")->SetText(Game::Localize(_selectCardData->localpropertydata->CardName));
  // The preview has to be read first, since RefreshData draws from _preview and not from the hero.
  ReadPreview();
  RefreshData();
  RefreshProp();
}

// Starts the preview over from the hero's own data. _originLevel is copied along with it, so that
// the level tests elsewhere agree with what the bar shows.
void RoleListView::ReadPreview() {
  _preview.Read(*_selectCardData);
  _originLevel = _preview.Level();
}

void RoleListView::RefreshData() {
  _preview.Show(_expSlider, Find<Text>("expText"), Find<Text>("lv_allText"), Find<Text>("lvText"),
                maxLevel, "");
}

// Three states come out of this. With no next level, just the top-level text shows. With a next
// level and no books, noneParent and goButton show. With books, upLevButton and goButton show.
void RoleListView::RefreshProp() {
  proplist = Injected<IItemDataModule>()->getItemListByType(ItemType::HeroPro);
  // Entries with a count of 0 go first, so that proplist.empty() below really means there is
  // nothing to feed.
  std::erase_if(proplist, [](const Ref<ItemData>& item) { return item->itemNum < 1; });
  const bool hasNext = nextLevelData != nullptr;
  SelfSetActive(Find("propNodeParent"), hasNext);
  SelfSetActive(Find("LevelMaxTipText"), !hasNext);
  SelfSetActive(Find("noneParent"), proplist.empty() && hasNext);
  SelfSetActive(Find("upLevButton"), !proplist.empty() && hasNext);
  SelfSetActive(Find("goButton"), hasNext);
  for (size_t index = 0; index < propItemScripts.size(); ++index) {
    propItemScripts[index]->SetData(CountOf(proplist, propItems[index]));
  }
  // The exchange clears the flag, so one request gives one arrow. While _levelup is false the
  // exchange does not run, and the request waits for a later refresh.
  if (_levelup && std::exchange(_arrowGuide, false)) {
    const int place = ItemConst::GetExpBookIndex(_expBookId);
    // The place is folded into a negative index: place 0 gives -100 and place 2 gives -102. A
    // negative place is treated as 0.
    StartRoutine(ArrowGuide(-100 - std::max(place, 0)));
  }
}

Task<> RoleListView::ArrowGuide(int index) {
  co_await NextFrame();
  ArrowHelper::Handle_To_UI_Only("RoleListView", index, ArrowSetting::DelayedTimeSetting(4));
}

// Raises the preview alone and keeps _originLevel in step with it. The added experience lasts
// until ReadPreview takes the hero's data again.
void RoleListView::RefreshUIExp(int addexp) {
  _preview.Add(addexp);
  _originLevel = _preview.Level();
  PlayLevelUp();
  RefreshData();
}

void RoleListView::PlayLevelUp() {
  StartRoutine(HeroFeeding::PlayLevelUp(Find("uitx-jueseshengji")));
}

void RoleListView::HandleEventLevelup(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_ConsumePropAddExp)) {
    // Here itemNum is the number to spend, which ConsumeProps takes as its count. An event without
    // an item is dropped.
    if (const auto item = event.m_eventData.GetOr<Ref<ItemData>>(nullptr))
      ConsumeProps(item->id, item->itemNum);
    return;
  }
  if (!event.Is(LocalMessageType::RoleUpgrade)) return;
  const int sid = event.m_eventData.GetOr<int>(0);
  // An upgrade of a hero other than the selected one changes nothing here.
  if (sid != _selectSid) return;
  if (const auto hero = Injected<ICharacterDataModule>()->GetCharacterData<PlayerData>(sid)) {
    _selectCardData = hero;
    nextLevelData = getNextCardData();
    // The old level must be saved before ReadPreview overwrites _originLevel. Going from level 10
    // to 14 leaves uplastlev at 10 and _originLevel at 14, which is how upLevButtonHandler's
    // callback sees the rise.
    uplastlev = _originLevel;
    ReadPreview();
  }
}

// Three items worth 500 each make 1500. An item that gives no experience, or a count of 0, stops
// here and no request is made.
void RoleListView::ConsumeProps(int itemId, int count) {
  consumePropGetExp = HeroFeeding::ExperienceOf(itemId) * count;
  if (consumePropGetExp == 0) return;
  HeroFeeding::Feed(_selectSid, {{itemId, count}}, {this, &RoleListView::AfterFeeding});
}

// The server's numbers take the place of the preview.
void RoleListView::AfterFeeding() {
  // The answer arrives through a callback, and by then there may be no selected hero to redraw.
  if (!_selectCardData) return;
  // The hero is looked up again by its id; if the module has none, the one already held stays.
  if (const auto hero = Injected<ICharacterDataModule>()->GetCharacterData<PlayerData>(_selectSid))
    _selectCardData = hero;
  ReadPreview();
  RefreshData();
  RefreshProp();
  SetPropertyData();
}

// The level tested is the previewed one. The books are picked from proplist as RefreshProp last
// left it, against the experience the hero needs to reach maxLevel.
void RoleListView::upLevButtonHandler() {
  if (_originLevel >= maxLevel) return;
  const auto books = HeroFeeding::BooksToTheTop(
      proplist, HeroFeeding::GetSumExpFromHero(*_selectCardData, maxLevel));
  consumePropGetExp = 0;
  // Two books worth 100 and one worth 500 add up to 700.
  for (const auto& [id, count] : books) consumePropGetExp += HeroFeeding::ExperienceOf(id) * count;
  // AfterFeeding has to run first, because it renews _originLevel, which the next test compares
  // with the level before.
  HeroFeeding::Feed(_selectSid, books, {this, [this] {
                                          AfterFeeding();
                                          if (uplastlev < _originLevel) PlayLevelUp();
                                        }});
  // This stands outside the callback, so the guide's step does not depend on the feeding's answer.
  Injected<IGuideService>()->Next();
}

void RoleListView::GoToExperience() {
  CloseView();
  // The first book's id decides where to go, whichever book the player is short of.
  Skip::Helper()->SkipWithItemId(ItemConst::ExpBookIds[0], true, true, false);
}

// The feeding popup works on the hero chosen here.
void RoleListView::OpenFeeding() { OpenView(kFeedingView, Ref<BaseUIView>(this)); }

// The children's order fixes which skill or item each cell shows, and their number limits how many
// can be shown.
void RoleListView::InitSkillbar() {
  skillTips = Find("SkillTips")->GetOrAdd<RoleListView_SkillTips>();
  SelfSetActive(skillTips->GetNode(), false);
  skillItemArr.clear();
  for (const Handle<Node>& cell : Find("skillItems")->Children()) {
    skillItemArr.push_back(cell->GetOrAdd<RoleListView_SkillItem>());
  }
}

void RoleListView::OnOpenSkillbar() { skillTips->HideNow(); }

// While a tip is showing, Escape closes just the tip; the next press reaches the popup itself.
void RoleListView::OnEscape() {
  if (!IsShown(skillTips->GetNode())) return BasePopup::OnEscape();
  // A wait left running would go on to hide a tip opened after this one.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS);
  skillTips->HideNow();
}

// A farm worker's cells show the items its work yields, and other heroes' cells show skills. Needs
// a selected hero.
void RoleListView::SetSkillData(bool hasAnim) {
  skillTips->HideNow();
  const auto& hero = _selectCardData;
  const Ref<BaseUIView> host(this);
  if (hero->RoleBigType() == CConst::RoleBigType::FarmRole) {
    const auto row = Character_PropertyData::Get(hero->CiD);
    // With no row for this hero, the cells keep what they showed before.
    if (!row) return;
    const auto items = ConvertToAssetList(row->Guarant);
    // The loop runs over the cells, not the items, so that leftover cells are emptied. With four
    // cells and two items, the last two are set to null without a lock frame; items beyond the
    // last cell are not shown.
    for (size_t index = 0; index < skillItemArr.size(); ++index) {
      if (index < items.size()) {
        skillItemArr[index]->setData(host, hero, {items[index].id, items[index].value}, hasAnim);
      } else {
        skillItemArr[index]->SetNull(false);
      }
    }
    return;
  }
  for (size_t index = 0; index < skillItemArr.size(); ++index) {
    // The size test must come first, as it guards the index after it. A skill without a
    // localUnitSkillResult is treated like a missing one, and its cell shows the lock frame.
    const bool has = index < hero->skillvoList.size() &&
                     hero->skillvoList[index]->localUnitSkillResult != nullptr;
    if (has) {
      skillItemArr[index]->setData(host, hero, hero->skillvoList[index], hasAnim);
    } else {
      skillItemArr[index]->SetNull(true);
    }
  }
}

void RoleListView::ShowSkillTips(const Ref<SkillVO>& skill, Vec3 position) {
  // The tip is filled before ShowTipAt makes it visible, so the previous text does not show.
  skillTips->SetData(skill);
  ShowTipAt(position);
}

void RoleListView::ShowItemTips(std::pair<int, int> item, Vec3 position) {
  skillTips->SetData(item);
  ShowTipAt(position);
}

// Another tip within the two seconds starts the wait again.
void RoleListView::ShowTipAt(Vec3 position) {
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS);
  SelfSetActive(skillTips->GetNode(), true);
  skillTips->GetNode()->SetPosition(position);
  CoroutineManager::CreateCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS,
                                    HideTipsSoon());
}

Task<> RoleListView::HideTipsSoon() {
  co_await Delay(kTipSeconds);
  // The tip may be gone by the time the wait ends, hence the test.
  if (skillTips) SelfSetActive(skillTips->GetNode(), false);
}

}  // namespace thornvale
