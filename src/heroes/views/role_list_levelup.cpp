// The hero list's level bar, its experience items and its skill bar.
#include "battle/skill_vo.h"
#include "core/coroutine_manager.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "guide/guide_service.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_cells.h"
#include "heroes/views/role_list_view.h"
#include "navigation/skip.h"
#include "player/item_const.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_func_param.h"
#include "player/item_service.h"
#include "player/item_type.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "tables/Item.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kLevelUpSound[] = "1062";
constexpr double kTipSeconds = 2;

int AddHeroExp(int itemId) {
  const auto param = Injected<IItemService>()->GetFuncParam<HeroPropParam>(itemId);
  return param ? param->AddHeroExp : 0;
}

int CountOf(const std::vector<Ref<ItemData>>& items, int id) {
  const auto found = std::ranges::find(items, id, &ItemData::id);
  return found == items.end() ? 0 : (*found)->itemNum;
}

}  // namespace

void RoleListView::InitLevelup() {
  maxLevel = ReadMaxLevel();
  _expSlider = Find<Slider>("expSlider");
  OnClick("upLevButton", {this, &RoleListView::upLevButtonHandler});
  OnClick("goButton", {this, &RoleListView::GoToExperience});
  propItemScripts.clear();
  const Handle<Node> items = Find("propNodeParent");
  for (size_t index = 0; index < ItemConst::ExpBookIds.size(); ++index) {
    const Handle<Node> icon = ViewTools::FindByPath(items->Child(static_cast<int>(index)), "Icon");
    const auto cell = icon->GetOrAdd<RoleListView_AddExpView_PropItem>();
    cell->SetData(Item_items::Get(ItemConst::ExpBookIds[index]), 0, Ref<BaseUIView>(this));
    propItemScripts.push_back(cell);
  }
}

void RoleListView::OnOpenLevelup() {
  SelfSetActive(Find("uitx-jueseshengji"), false);
  BindEvent(LocalMessageType::CC_ConsumePropAddExp);
  Find<Text>("nameText")->SetText(Game::Localize(_selectCardData->localpropertydata->CardName));
  SetLevelData();
}

void RoleListView::SetLevelData() {
  ReadHeroExperience();
  RefreshData();
  RefreshProp();
}

void RoleListView::ReadHeroExperience() {
  _originExp = static_cast<float>(_selectCardData->Exp());
  _originLevel = _selectCardData->Level();
}

void RoleListView::RefreshData() {
  curleveupdata = Character_LevelUp::Get(_originLevel);
  const Handle<Text> text = Find<Text>("expText");
  if (curleveupdata && curleveupdata->ExpToNextLevel != 0) {
    _expSlider->SetValueSilently(_originExp / static_cast<float>(curleveupdata->ExpToNextLevel));
    text->SetText(Format("{0}/{1}", static_cast<int>(_originExp), curleveupdata->ExpToNextLevel));
  } else {
    _expSlider->SetValueSilently(1);
    text->SetText("");
  }
  Find<Text>("lv_allText")->SetText(Format("Lv.{0}/{1}", _originLevel, maxLevel));
  Find<Text>("lvText")->SetText(std::to_string(_originLevel));
}

void RoleListView::RefreshProp() {
  proplist = Injected<IItemDataModule>()->getItemListByType(ItemType::HeroPro);
  std::erase_if(proplist, [](const Ref<ItemData>& item) { return item->itemNum < 1; });
  const bool hasNext = nextLevelData != nullptr;
  SelfSetActive(Find("propNodeParent"), hasNext);
  SelfSetActive(Find("LevelMaxTipText"), !hasNext);
  SelfSetActive(Find("noneParent"), proplist.empty() && hasNext);
  SelfSetActive(Find("upLevButton"), !proplist.empty() && hasNext);
  SelfSetActive(Find("goButton"), hasNext);
  for (size_t index = 0; index < propItemScripts.size(); ++index) {
    propItemScripts[index]->SetData(CountOf(proplist, ItemConst::ExpBookIds[index]));
  }
  if (_levelup && std::exchange(_arrowGuide, false)) {
    const int place = ItemConst::GetExpBookIndex(_expBookId);
    StartRoutine(ArrowGuide(-100 - std::max(place, 0)));
  }
}

Task<> RoleListView::ArrowGuide(int index) {
  co_await NextFrame();
  ArrowHelper::Handle_To_UI_Only("RoleListView", index, ArrowSetting::DelayedTimeSetting(4));
}

void RoleListView::RefreshUIExp(int addexp) {
  _originExp += static_cast<float>(addexp);
  while (curleveupdata && _originExp >= static_cast<float>(curleveupdata->ExpToNextLevel) &&
         curleveupdata->ExpToNextLevel > 0) {
    _originExp -= static_cast<float>(curleveupdata->ExpToNextLevel);
    _originLevel += 1;
    curleveupdata = Character_LevelUp::Get(_originLevel);
  }
  PlayLevelUp();
  RefreshData();
}

void RoleListView::PlayLevelUp() {
  SelfSetActive(Find("uitx-jueseshengji"), true);
  PlayUISound(kLevelUpSound);
}

void RoleListView::HandleEventLevelup(const EventObject& event) {
  if (event.Is(LocalMessageType::CC_ConsumePropAddExp)) {
    if (const auto item = event.m_eventData.GetOr<Ref<ItemData>>(nullptr))
      ConsumeProps(item->id, item->itemNum);
    return;
  }
  if (!event.Is(LocalMessageType::RoleUpgrade)) return;
  const int sid = event.m_eventData.GetOr<int>(0);
  if (const auto hero = Injected<ICharacterDataModule>()->GetCharacterData<PlayerData>(sid)) {
    if (sid != _selectSid) return;
    _selectCardData = hero;
    nextLevelData = getNextCardData();
    uplastlev = _originLevel;
    ReadHeroExperience();
  }
}

void RoleListView::ConsumeProps(int itemId, int count) {
  consumePropGetExp = 0;
  const int experience = AddHeroExp(itemId);
  if (experience == 0) return;
  consumePropGetExp = experience * count;
  const int sid = _selectSid;
  const int gained = consumePropGetExp;
  Injected<IItemDataModule>()->RemoveItem(
      itemId, count,
      {this, [this, sid, gained](bool removed) {
         if (!removed) return;
         Injected<ICharacterDataModule>()->AddExp(
             sid, gained,
             {this, [this] {
                if (!_selectCardData) return;
                if (const auto hero =
                        Injected<ICharacterDataModule>()->GetCharacterData<PlayerData>(_selectSid))
                  _selectCardData = hero;
                ReadHeroExperience();
                RefreshData();
                RefreshProp();
                SetPropertyData();
              }});
       }});
}

void RoleListView::upLevButtonHandler() {
  if (_originLevel >= maxLevel) return;
  consumePropGetExp = 0;
  const int need = GetSumExpFromHero(*_selectCardData, maxLevel);
  std::vector<std::pair<int, int>> offered;
  for (const auto& item : proplist) offered.emplace_back(AddHeroExp(item->id), item->itemNum);
  ItemCounts spend;
  const auto spent = ItemsToTheTop(offered, need);
  for (size_t index = 0; index < spent.size(); ++index) {
    const auto& [experience, count] = spent[index];
    if (count <= 0) continue;
    spend[proplist[index]->id] = count;
    consumePropGetExp += experience * count;
  }
  if (spend.empty()) return;
  const int sid = _selectSid;
  const int gained = consumePropGetExp;
  Injected<IItemDataModule>()->RemoveItems(spend, {this, [this, sid, gained](bool removed) {
                                                     if (!removed) return;
                                                     Injected<ICharacterDataModule>()->AddExp(
                                                         sid, gained,
                                                         {this, [this] {
                                                            if (!_selectCardData) return;
                                                            ReadHeroExperience();
                                                            RefreshData();
                                                            RefreshProp();
                                                            SetPropertyData();
                                                            if (uplastlev < _originLevel)
                                                              PlayLevelUp();
                                                          }});
                                                   }});
  Injected<IGuideService>()->Next();
}

void RoleListView::GoToExperience() {
  CloseView();
  Skip::Helper()->SkipWithItemId(ItemConst::ExpBookIds[0], true, true, false);
}

void RoleListView::InitSkillbar() {
  skillTips = Find("SkillTips")->GetOrAdd<RoleListView_SkillTips>();
  SelfSetActive(skillTips->GetNode(), false);
  skillItemArr.clear();
  for (const Handle<Node>& cell : Find("skillItems")->Children()) {
    skillItemArr.push_back(cell->GetOrAdd<RoleListView_SkillItem>());
  }
}

void RoleListView::SetSkillData(bool hasAnim) {
  skillTips->HideNow();
  const auto& hero = _selectCardData;
  const Ref<BaseUIView> host(this);
  if (hero->RoleBigType() == CConst::RoleBigType::FarmRole) {
    const auto row = Character_PropertyData::Get(hero->CiD);
    if (!row) return;
    const auto items = ConvertToAssetList(row->Guarant);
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
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS);
  SelfSetActive(skillTips->GetNode(), true);
  skillTips->SetData(skill);
  skillTips->GetNode()->SetPosition(position);
  CoroutineManager::CreateCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS,
                                    HideTipsSoon());
}

void RoleListView::ShowItemTips(std::pair<int, int> item, Vec3 position) {
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS);
  SelfSetActive(skillTips->GetNode(), true);
  skillTips->SetData(item);
  skillTips->GetNode()->SetPosition(position);
  CoroutineManager::CreateCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS,
                                    HideTipsSoon());
}

Task<> RoleListView::HideTipsSoon() {
  co_await Delay(kTipSeconds);
  if (skillTips) SelfSetActive(skillTips->GetNode(), false);
}

}  // namespace thornvale
