/*
 * Draws the player's hero list and the chosen hero's details, and redraws both as heroes, items
 * and activities change. UpdatePlayerData filters and sorts the heroes, rebuilds the cells and
 * hands one hero to SelectRole, which stores it with its next-level preview and refreshes the
 * right side from those two. _selectCardData and _selectSid are the state that the rest reads;
 * clearing _selectCardData is how callers force a full redraw of the same hero. onOpen resets that
 * state before it loads the list, and handleEvent sends each message to the narrowest refresh that
 * covers it, then passes most of them on to the level-up panel.
 */
#include "heroes/views/role_list_view.h"

#include <algorithm>
#include <cmath>

#include "activities/limit_time_activity.h"
#include "battle/skill_vo.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/card_slots/views/building_card_slot_view.h"
#include "buildings/red/red_util.h"
#include "core/coroutine_manager.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "heroes/hero_card.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "heroes/player_data.h"
#include "heroes/role_list_view_param.h"
#include "heroes/views/role_list_cells.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/item_const.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_func_param.h"
#include "player/item_service.h"
#include "protos/activity.h"
#include "services/activities/activity_type.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "tables/Item.h"
#include "tasks/main_task_module.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kCellPath[] = "Prefab/UI/RoleList/LeftRoleItem";
constexpr char kMusic[] = "106";
constexpr char kIslandMusic[] = "101";
constexpr char kMax[] = "MAX";
// Must not exceed the length of the three text-name arrays in ShowFarmProperties, which are
// indexed up to this count.
constexpr int kFarmEntries = 3;
const Color kIdleColor{1, 0.92156863f, 0.015686275f, 1};

// A cost of any type other than item or currency counts as not affordable, so one such cost is
// enough to keep the star-up tip off.
bool IsEnough(const AssetsEntry& cost) {
  switch (cost.type) {
    case AssetsType::Item:
      return Injected<IItemDataModule>()->IsEnough(cost.id, cost.count);
    case AssetsType::Currency:
      return Injected<ICurrencyDataModule>()->IsEnough(cost.id, cost.count);
    default:
      return false;
  }
}

// Every star cost is an item or a currency that the player has enough of. A hero at its last star,
// or one with no stars to earn, has no costs and so no star-up to offer, as on the HUD's button.
bool IsShowRed(const PlayerData& hero) {
  return !hero.itemdataList.empty() && std::ranges::all_of(hero.itemdataList, IsEnough);
}

// A card without a static row counts as occupation 0, as it does for quality below, so the sort
// still has a value to compare.
int Occupation(const PlayerData& hero) {
  const auto card = CharacterStatic_Data::Get(hero.CardID);
  return card ? card->OccupationType : 0;
}

int Quality(const PlayerData& hero) {
  const auto card = CharacterStatic_Data::Get(hero.CardID);
  return card ? card->QualityLevel : 0;
}

// Splits the heroes in two for the whole view: farm workers show work yields in percent and may
// show the jump button, while the others show power, health and attack.
bool IsFarmRole(const PlayerData& hero) { return IsFarmWorkerCard(hero.CardID); }

std::string Percent(int value) { return std::to_string(value) + "%"; }

}  // namespace

void RoleListView::RoleRedNumRefresh(const Ref<PlayerData>& hero, Handle<Node> parent,
                                     float xOffset, float yOffset) {
  // The call is made with 0 as well as 1, so a hero that can no longer pay for its star has its
  // tip updated too.
  RedUtil::SetArrowRedTip(std::move(parent), IsShowRed(*hero) ? 1 : 0, xOffset, yOffset, 0.8f);
}

void RoleListView::InitUI() {
  DispatchEvent(LocalMessageType::CC_GUIDE_ARROW_CLOSE);
  OnClick("BackButton", {this, &RoleListView::Back});
  OnClick("ShopBtn", {this, &RoleListView::OpenShop});
  OnClick("skipButton", {this, &RoleListView::SkipToBuilding});
  InitLevelup();
  InitSkillbar();
}

void RoleListView::onOpen(const Payload& arg) {
  Log::Debug("卡顿删除   5015  1");
  NetManager::Post(protos::GetAllActivity_C());
  BindEvent(LocalMessageType::RoleUpgrade);
  BindEvent(LocalMessageType::RoleSelect);
  BindEvent(LocalMessageType::Skip);
  BindEvent(LocalMessageType::GetAllActivity_C_Refresh);
  BindEvent(LocalMessageType::RefreshActivityStart);
  // Books bought in the hero shop over the list, or won while it stands open, count at once: the
  // reading panel showed the old count until the list was opened again.
  BindEvent(LocalMessageType::ITEM_CHANGED);
  // Without this, reopening on the hero shown last time would hit the early return in SelectRole
  // and leave its details as they were.
  _selectCardData = nullptr;
  nextLevelData = nullptr;
  OnOpenSkillbar();
  // With no card asked for, ID 0 matches no listed hero unless one really has that ID, so
  // UpdatePlayerData falls back to the first in the list.
  _selectSid = 0;
  _levelup = true;
  _arrowGuide = false;
  int card = 0;
  if (arg.Is<RoleLisrViewParam>()) {
    const auto& param = arg.Get<RoleLisrViewParam>();
    _levelup = param.isOpenAddExpView;
    _arrowGuide = param.isArrowGuide;
    _expBookId = param.expBookId;
    card = param.selecItemid;
  }
  // Runs after the parameters are read, since it uses the requested card. Afterwards
  // _selectCardData is null exactly when no hero could be listed, and the next two lines swap the
  // details for the empty text on that test.
  UpdatePlayerData(card);
  SelfSetActive(Find("RightNode"), _selectCardData != nullptr);
  SelfSetActive(Find("NoneRoleText"), _selectCardData == nullptr);
  UpStarEffectComplete();
  // Both routines start before the return for an empty list, so the guide message and the music do
  // not depend on having a hero.
  StartRoutine(SendOpenedSoon());
  StartRoutine(PlayMusicSoon());
  if (!_selectCardData) return;
  SetPropertyData();
  OnOpenLevelup();
  const auto tasks = Injected<IMainTaskModule>();
  // A one-time request from the main task: the flag and the building ID are reset once the arrow
  // is asked for, so the next opening shows no arrow unless the task sets them again.
  if (tasks->iSupgrade) {
    ArrowHelper::Handle_To_UI_Only("RoleListView", tasks->architectureId,
                                   ArrowSetting::DelayedTimeSetting(3));
    tasks->iSupgrade = false;
    tasks->architectureId = -1;
  }
  RefreshShopView();
}

Task<> RoleListView::SendOpenedSoon() {
  co_await Delay(0.5);
  DispatchEvent(LocalMessageType::CC_GUIDE_ROLE_LIST_VIEW_Open);
}

Task<> RoleListView::PlayMusicSoon() {
  co_await Delay(1);
  PlayBgm(kMusic);
}

void RoleListView::onClose() {
  // The view's own cells, skill-tip routine, tweens and level-up panel are let go first, and the
  // base class closes last.
  for (const auto& cell : roleItemList) {
    if (cell) cell->Dispose();
  }
  roleItemList.clear();
  ClearItem();
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::ROLELIST_SKILL_WAITE_HIDEN_TIPS);
  PlayBgm(kIslandMusic);
  clearTweener();
  OnCloseLevelup();
  CloseView("WorkNodeView_ArrowGuide2");
  BasePopup::onClose();
}

// Rebuilds the list and selects a hero. A nonzero cardId asks for the hero with that card; 0 keeps
// the one in _selectSid. With no heroes it returns before touching the cells or the selection, so
// callers must be ready for _selectCardData to stay null.
void RoleListView::UpdatePlayerData(int cardId) {
  std::vector<Ref<PlayerData>> red;
  std::vector<Ref<PlayerData>> others;
  for (const auto& [sid, hero] : Injected<ICharacterDataModule>()->GetAllCharacters<PlayerData>()) {
    // Heroes with an end time set are left out of the list altogether.
    if (hero->EndTime() > 0) continue;
    (IsShowRed(*hero) ? red : others).push_back(hero);
  }
  red.insert(red.end(), others.begin(), others.end());
  _playerDates = std::move(red);
  if (_playerDates.empty()) return;
  // The sort is descending and stable, so putting the star-ready heroes in front merely settles
  // ties. Of two heroes with occupation 2, quality 3 and level 10, the one that can gain a star
  // comes first, but a level 11 hero of the same occupation and quality stands before both. A
  // plain sort would lose that order.
  std::ranges::stable_sort(_playerDates, [](const Ref<PlayerData>& a, const Ref<PlayerData>& b) {
    return std::tuple(Occupation(*a), Quality(*a), a->Level()) >
           std::tuple(Occupation(*b), Quality(*b), b->Level());
  });
  if (cardId != 0) {
    // Cleared first, so a card that is not in the list leads to the first hero and not to the
    // previous selection.
    _selectSid = 0;
    const auto found = std::ranges::find(_playerDates, cardId, &PlayerData::CardID);
    if (found != _playerDates.end()) _selectSid = (*found)->ID;
  }
  const auto selected = std::ranges::find(_playerDates, _selectSid, &PlayerData::ID);
  // A hero that has left the list gives way to the first.
  const Ref<PlayerData> hero = selected == _playerDates.end() ? _playerDates.front() : *selected;
  // The cells must exist before SelectRole runs, because its last loop marks the chosen one among
  // them.
  ShowRoleItemList();
  SelectRole(hero, hero->ID);
}

void RoleListView::ShowRoleItemList() {
  // Old cells are disposed while their handles are still held; after that ClearItem and clear()
  // drop them, so SelectRole's loop meets cells of the new list alone.
  for (const auto& cell : roleItemList) {
    if (cell) cell->Dispose();
  }
  ClearItem();
  roleItemList.clear();
  const Handle<Node> content = Find("RoleScrol/Viewport/Content");
  for (size_t index = 0; index < _playerDates.size(); ++index) {
    const auto cell = AddItem<LeftRoleItem>(kCellPath, content);
    cell->SetData(_playerDates[index], static_cast<int>(index));
    roleItemList.push_back(cell);
    UIDataBinder::DynamicBindProxy(_playerDates[index]->CardID, gameobject, cell->GetNode());
  }
  // Laid out once after the last cell is added, not once per cell.
  RebuildLayout(content);
}

// Makes the hero current and refreshes the right side. It returns at once when the same hero is
// already shown, so a caller whose hero has changed in place must null _selectCardData first, as
// the RoleUpgrade handler does.
void RoleListView::SelectRole(const Ref<PlayerData>& hero, int sid) {
  if (_selectCardData && hero->m_id == _selectCardData->m_id && sid == _selectSid) return;
  _selectSid = sid;
  _selectCardData = hero;
  // Comes before the property refresh, since UpdatePropertyText reads nextLevelData to choose
  // between the next values and the MAX text.
  nextLevelData = getNextCardData();
  SetRoleModel();
  SetPropertyData();
  // The exchange spends the flag, so unlocked skills animate on the first selection after an
  // upgrade and not on later ones.
  SetSkillData(std::exchange(_skillsMayPop, false));
  SetLevelData();
  for (const auto& cell : roleItemList) {
    if (cell && cell->Hero()) cell->UpdateIsSelect(cell->Hero()->ID == _selectSid);
  }
}

// Builds a separate PlayerData for the preview, so the selected hero's own values stay untouched.
// Null means there is no next level, either because the hero is at maxLevel or because the table
// has no row for it.
Ref<PlayerData> RoleListView::getNextCardData() const {
  const auto& hero = *_selectCardData;
  if (hero.Level() >= maxLevel) return nullptr;
  // Rows are keyed by card and level: card 101 at level 12 looks up 101 * 1000 + 12 + 1 = 101013.
  // Levels have to stay below 1000, or the key would run into the next card's range.
  const auto row = Character_PropertyData::Get(hero.CardID * 1000 + hero.Level() + 1);
  if (!row) return nullptr;
  auto next = MakeRef<PlayerData>(row);
  next->ID = hero.ID;
  next->CiD = hero.CiD;
  next->FieldState(hero.FieldState());
  next->StarLevel(hero.StarLevel());
  next->Level(hero.Level());
  next->Exp(hero.Exp());
  next->CardID = hero.CardID;
  next->EndTime(hero.EndTime());
  // The identity and state copied above are in place before the next level's row is applied;
  // moving this call up would let those copies overwrite what it sets.
  next->UpdatePlayerData(row);
  return next;
}

// The card slot module says where a farm worker works. Each selection asks afresh, so a fighter
// after an idle worker shows no jump.
void RoleListView::SetRoleModel() {
  const auto& hero = *_selectCardData;
  const bool farm = IsFarmRole(hero);
  SelfSetActive(Find("roleStateObject"), farm);
  selectCardDataIsIdle = false;
  // Fills two members at once: the building that SkipToBuilding will look up, and the flag that
  // decides the arrow, the button and the state text below.
  skipBuildingCid = Injected<IBuildingCardSlotDataModule>()->GetBuildingCidByRoleSid(
      _selectSid, selectCardDataIsIdle);
  SelfSetActive(Find("skipArrow"), selectCardDataIsIdle);
  SelfSetActive(Find("skipButton"), farm && selectCardDataIsIdle);
  const auto state = Find<Text>("roleStateText");
  state->SetText(
      Game::Localize(selectCardDataIsIdle ? "RoleListView_work" : "RoleListView_working"));
  state->color = selectCardDataIsIdle ? kIdleColor : Color();
  Find<Text>("TextRoleName")->SetText(Game::Localize(hero.localpropertydata->CardName));
  Find<Text>("TextRoleTitle")->SetText("");
  SelfSetActive(Find("OccupationIcon"), false);
  if (const auto card = CharacterStatic_Data::Get(hero.CardID))
    LoadSprite(Find<Image>("roleImage"), card->RoleImage);
  RebuildLayout(Find("roleStateObject"));
}

// Also called on its own by the RoleSelect handler and onOpen, hence the null check;
// UpdatePropertyText dereferences the selection without one.
void RoleListView::SetPropertyData() {
  if (!_selectCardData) return;
  UpdatePropertyText();
  const auto& hero = *_selectCardData;
  const bool farm = IsFarmRole(hero);
  if (!farm) {
    Find<Text>("zhanliText")->SetText(std::to_string(hero.FightingValue()));
    Find<Text>("hpText")->SetText(std::to_string(static_cast<int>(hero.m_max_hp)));
    // Attack rounds up while health is cut: 35.2 attack shows as 36 and 120.9 health as 120.
    // UpdatePropertyText rounds the same way, so the two columns can be compared.
    Find<Text>("attackText")
        ->SetText(std::to_string(static_cast<int>(std::ceil(hero.m_attackVal))));
  } else {
    ShowFarmProperties(false);
  }
  SelfSetActive(Find("AttackRolePropertyRoot"), !farm);
  SelfSetActive(Find("FarmRolePropertyRoot"), farm);
  RebuildLayout(Find("RightNode"));
}

// The first three items that the worker's work yields, with their rates, or what each gains at the
// next level.
void RoleListView::ShowFarmProperties(bool next) {
  static constexpr const char* kTitles[] = {"workTitleText", "ProfessionTitleText",
                                            "ConcentrationTitleText"};
  static constexpr const char* kValues[] = {"workText", "ProfessionText", "ConcentrationText"};
  static constexpr const char* kAdds[] = {"workAddText", "ProfessionAddText",
                                          "ConcentrationAddText"};
  const auto& hero = *_selectCardData;
  const char* step = next ? "UpdatePropertyText" : "SetPropertyData";
  const auto row = Character_PropertyData::Get(hero.CiD);
  // A missing row leaves this list empty, so the loop blanks the texts of a former hero before the
  // error is logged.
  const auto current = row ? ConvertToAssetList(*row, false) : std::vector<IdValue>();
  const auto nextRow = row ? Character_PropertyData::Get(row->LevelUPNext) : nullptr;
  const auto upcoming = nextRow ? ConvertToAssetList(*nextRow, false) : std::vector<IdValue>();
  for (int entry = 0; entry < kFarmEntries; ++entry) {
    const bool has = entry < std::ssize(current);
    if (next) {
      // The gain is matched by item ID, not by position: 30 now and 35 at the next level for the
      // same item gives "5%". Without next-level yields it shows "0%", and an entry the worker
      // lacks stays blank.
      Find<Text>(kAdds[entry])
          ->SetText(!has ? ""
                         : Percent(upcoming.empty() ? 0
                                                    : FindById(upcoming, current[entry].id).value -
                                                          current[entry].value));
      continue;
    }
    const auto item = has ? Item_items::Get(current[entry].id) : nullptr;
    Find<Text>(kTitles[entry])->SetText(item ? Game::Localize(item->name) : "");
    Find<Text>(kValues[entry])->SetText(has ? Percent(current[entry].value) : "");
  }
  if (!row) {
    Log::Error("{0}.{1}() cid:{2}, cardId:{3}, data==null!", "RoleListView", step, hero.CiD,
               hero.CardID);
  } else {
    HeroCard::ReportFewDrops("RoleListView", step, hero.CiD, hero.CardID, current.size());
  }
  RebuildLayout(Find("workText")->Parent());
}

void RoleListView::UpdatePropertyText() {
  const bool farm = IsFarmRole(*_selectCardData);
  // No next level puts MAX in the fighter's and the worker's texts alike, so the hidden group is
  // right too whichever kind of hero is shown.
  if (!nextLevelData) {
    for (const char* add : {"zhanliAddText", "hpAddText", "attackAddText", "workAddText",
                            "ProfessionAddText", "ConcentrationAddText"}) {
      Find<Text>(add)->SetText(kMax);
    }
    return;
  }
  if (farm) return ShowFarmProperties(true);
  // Fighters get the next level's full value here, whereas ShowFarmProperties(true) writes the
  // difference.
  Find<Text>("zhanliAddText")->SetText(std::to_string(nextLevelData->FightingValue()));
  Find<Text>("hpAddText")->SetText(std::to_string(static_cast<int>(nextLevelData->m_max_hp)));
  Find<Text>("attackAddText")
      ->SetText(std::to_string(static_cast<int>(std::ceil(nextLevelData->m_attackVal))));
}

void RoleListView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  switch (event.Type()) {
    case LocalMessageType::RoleUpgrade: {
      // Read before the selection is cleared, because RollUpAfterStar needs the star count from
      // before the upgrade.
      const int starBefore = _selectCardData ? _selectCardData->StarLevel() : 0;
      // A level gained may unlock skills, whose cells then pop.
      _skillsMayPop = true;
      // Forces SelectRole past its early return; _selectSid is kept, so UpdatePlayerData(0) finds
      // the same hero again.
      _selectCardData = nullptr;
      UpdatePlayerData(0);
      HandleEventLevelup(event);
      RollUpAfterStar(starBefore);
      return;
    }
    case LocalMessageType::RoleSelect:
      if (const auto hero = event.m_eventData.GetOr<Ref<PlayerData>>(nullptr)) {
        SelectRole(hero, hero->ID);
        // SelectRole may have returned early for a hero already shown, so the values are refreshed
        // here regardless.
        UpStarEffectComplete();
        SetPropertyData();
      }
      break;
    case LocalMessageType::Skip:
      CloseView();
      return;
    case LocalMessageType::GetAllActivity_C_Refresh:
    case LocalMessageType::RefreshActivityStart:
      Log::Debug("刷新 商店活动数据");
      RefreshShopView();
      break;
    case LocalMessageType::ITEM_CHANGED:
      if (_selectCardData) RefreshProp();
      break;
    default:
      break;
  }
  HandleEventLevelup(event);
}

void RoleListView::RefreshShopView() {
  const auto activities = Injected<ILimitTimeActivityImp>();
  // The shop button needs both the started state and an end time of at least 1, so an activity
  // that reports no end time shows neither button nor countdown.
  const bool running =
      activities->GetActivityState(ActivityType::HeroPhotoShop) == ActivityState::Starting &&
      activities->GetActivityEndTime(ActivityType::HeroPhotoShop, 0) >= 1;
  const Handle<Node> shop = Find("ShopBtn");
  SelfSetActive(shop, running);
  if (running) {
    RegTimerOneWithSecond(Find("ShopTimeText"),
                          activities->GetActivityEndTime(ActivityType::HeroPhotoShop, 0), {});
  }
  Log::Debug("刷新界面 {0}", running ? "True" : "False");
}

void RoleListView::OpenShop() { Injected<HeroPhotosShopDataModule>()->RequestPhotoShopData(); }

void RoleListView::SkipToBuilding() {
  PlayNormalUIBtnSound();
  const auto buildings = Injected<IBuildingDataModule>()->GetBuildingsByCid(skipBuildingCid, true);
  // With no such building the view stays open, as there is nowhere to jump to.
  if (buildings.empty()) return;
  // Set ahead of the tap, so that it is already true when OnTapBuilding is handled.
  BuildingCardSlotView::isAutoOpenCardSlotView = true;
  const auto& building = buildings.front();
  if (const Handle<World> world = World::Current())
    world->OnTapBuilding(BuildingUtils::GetBuildingCenterWorldPos(building->Cell(), building->cid));
  CloseView();
}

void RoleListView::Back() {
  PlayNormalUIBtnSound();
  // The Skip message and SkipToBuilding close the view without sending this.
  DispatchEvent(LocalMessageType::CC_GUIDE_ROLE_LIST_VIEW_Close);
  CloseView();
}

}  // namespace thornvale
