/*
 * Runs the screen where the player picks a team for a building's boss and starts the fight. onOpen
 * resolves the building and the boss, then fills the boss side, the three places and the hero
 * list; when either cannot be resolved it ends in ShowNoBoss. Select and unselect events bring a
 * hero cell to TapCell, which changes the team in the data module, saves it and redraws the places
 * from there. The module owns the team, and the places merely picture it. OnStartClick packs
 * building and boss into a battle parameter and switches the game to the battle state.
 */
#include "battle/views/battle_boss_select_view.h"

#include <cmath>

#include "battle/battle_boss_selected_data_module.h"
#include "battle/battle_manager.h"
#include "battle/battle_state_param.h"
#include "battle/boss_cfg.h"
#include "battle/boss_list_modle.h"
#include "battle/game_battle_cache.h"
#include "battle/game_manager.h"
#include "battle/views/battle_boss_process_view.h"
#include "buildings/building_battle_model.h"
#include "core/client_state.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "engine/base/parse.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "guide/arrow_helper.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_role_item.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Boss.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "tables/Guide2.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "world/camera/perspective_camera.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "BattleBossSelectView";
constexpr char kHeroCell[] = "Prefab/UI/_Common/Component/RoleListView_RoleItem";
constexpr char kNoBoss[] = "24";
constexpr char kFirstOpen[] = "first_open_battle_select_view_{0}";
constexpr char kSaleArrowSeen[] = "buywarrior";
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr char kBuyWarrior[] = "BuyWarriorInTeamView";
constexpr char kNextBossButton[] = "NextBoss_下一个boos按钮";
constexpr char kBossInfoButton[] = "BossInfo_boos详情按钮";
constexpr int kStartBinder = -1;
constexpr int kEmptyGuideStep = 101;
constexpr int kOnlyInShops = 2;  // A battle sale that is not offered here.
constexpr float kCellScale = 0.93f;
constexpr float kFirstArrowSeconds = 4;
constexpr float kFigureHalfHeight = 1.15f;  // Of the pictures' cameras: a figure and its shadow.
// The boss's picture is framed for the largest boss, so that each boss shows at its own size.
constexpr float kLargestBossScale = 1.5f;
constexpr char kEnemyDress[] = "BattleBossSelectEnemy";
// Indexed by slot, so there must be a name for each place that InitUI collects. The names differ
// because SizeDress looks a figure up by its name.
const char* const kSlotDresses[] = {"BattleBossSelectRole1", "BattleBossSelectRole2",
                                    "BattleBossSelectRole3"};

// Adds up the power of a comma-separated list of character ids. Empty parts and ids without a row
// add nothing, and an empty list gives 0.
int PowerOf(const std::string& fighters) {
  int power = 0;
  for (const std::string& id : Split(fighters, ',', EmptyParts::kSkip)) {
    if (const auto row = Character_PropertyData::Get(ParseInt(id)))
      power += BattleManager::InstantiatePlayerDataByID(row)->FightingValue();
  }
  return power;
}

// The rewards of all the bosses, one entry a thing, in the order they first come.
std::vector<std::pair<int, int>> MergedRewards(const std::vector<std::string>& bosses) {
  std::vector<std::pair<int, int>> merged;
  for (const std::string& boss : bosses) {
    for (const auto& [item, count] : BossListModle::Instance()->GetItemDatasById(ParseInt(boss))) {
      // A linear search keeps the order of first appearance, which a map sorted by item would
      // lose. If one boss gives 10 of item 5 and 1 of item 7, and the next 20 of item 5, the
      // result is 30 of item 5, then 1 of item 7.
      const auto same = std::ranges::find(merged, item, &std::pair<int, int>::first);
      if (same == merged.end()) {
        merged.emplace_back(item, count);
      } else {
        same->second += count;
      }
    }
  }
  return merged;
}

// The first position of the boss in the chain, or -1. An entry that is no number yields an empty
// optional, which equals no id, so it is passed over without an error.
int IndexOf(const std::vector<std::string>& bosses, int bossId) {
  for (int i = 0; i < std::ssize(bosses); ++i) {
    if (TryParseInt(bosses[i]) == bossId) return i;
  }
  return -1;
}

}  // namespace

// The place of the team.

void BattleBossSelectItemView::FindChildren() {
  // Init runs at every redraw of the team; the exchange lets the click handler be added the first
  // time only, so one tap is not handled several times.
  if (std::exchange(_found, true)) return;
  BaseItem::OnClick("select/RawImage", {this, &BattleBossSelectItemView::OnTapped});
}

void BattleBossSelectItemView::Init(const Ref<PlayerData>& hero, const std::string& dressName) {
  FindChildren();
  // Released before the early return below, so that a place that becomes empty also gives up the
  // figure it showed.
  _dress.Release();
  _role = hero;
  selectedFlag = static_cast<bool>(hero);
  SelfSetActive(Find("noSelect"), !hero);
  SelfSetActive(Find("select"), static_cast<bool>(hero));
  if (!hero) return;
  SetContent(Find<Text>("select/RoleInfo/levText"), Format("Lv{0}", hero->Level()));
  SetContent(Find<Text>("select/RoleInfo/nameText"),
             hero->localpropertydata ? Game::Localize(hero->localpropertydata->CardName) : "");
  const int stars = hero->characterStarUp ? hero->characterStarUp->StarNum : 0;
  if (const Handle<Node> starParent = Find("select/RoleInfo/starParent")) {
    // Lights the first stars of the row: with 3 stars and 5 children, 0 to 2 show and 3 and 4
    // hide. A hero without star data shows none.
    for (int i = 0; i < starParent->ChildCount(); ++i)
      SelfSetActive(starParent->Child(i), i < stars);
  }
  if (hero->characterStarUp)
    LoadQuality(Find<Image>("select/RoleInfo/qualityImage"), hero->characterStarUp->QualityID);
  const float scale = hero->localpropertydata ? hero->localpropertydata->scaleValue : 1;
  // A scale of zero or less in the data counts as 1, so the figure cannot vanish or turn inside
  // out.
  _dress.Show(dressName, hero->m_model, Find<RawImage>("select/RawImage"), Vec3(0),
              scale > 0 ? scale : 1);
}

void BattleBossSelectItemView::OnTapped() {
  SelfSetActive(Find("noSelect"), true);
  SelfSetActive(Find("select"), false);
  _dress.Release();
  selectedFlag = false;
}

void BattleBossSelectItemView::OnDestroy() {
  _dress.Release();
  BaseItem::OnDestroy();
}

// The view.

void BattleBossSelectView::InitUI() {
  // The order fixes the slot numbers: the same index picks the dress name, the camera size and the
  // key in mDicSelectedPlayer.
  roleItemList.clear();
  for (const char* slot : {"myRole1", "myRole2", "myRole3"})
    roleItemList.push_back(Find(slot)->GetOrAdd<BattleBossSelectItemView>());
  OnClick("StartBattle", {this, &BattleBossSelectView::OnStartClick});
  OnClick("nextPanelBtn", {this, &BattleBossSelectView::OnNextPanelClick});
  OnClick("BossInfoBtn", {this, &BattleBossSelectView::OnBossInfoClick});
}

void BattleBossSelectView::onOpen(const Payload& arg) {
  _isClickStartBattleButton = false;
  // Comes before anything is drawn, since SetBossInfo and SetSelectMyRoleList hand these camera
  // sizes to the figures.
  SizeTheFigures();
  BindEvent(LocalMessageType::CC_BossList_Select, {this, &BattleBossSelectView::OnHeroTapped});
  BindEvent(LocalMessageType::CC_BossList_UnSelect, {this, &BattleBossSelectView::OnHeroTapped});
  BindEvent(LocalMessageType::AddCharacter, {this, &BattleBossSelectView::OnHeroChanged});
  BindEvent(LocalMessageType::UpdateCharacter, {this, &BattleBossSelectView::OnHeroChanged});
  // Both are emptied before the first early return. OnStartClick tests them, so an opening that
  // fails leaves no boss that could still be fought.
  info = nullptr;
  buildingbattleModel = nullptr;
  const auto param = arg.As<BattleBossSelectedViewParam>();
  if (!param) return ShowNoBoss();
  viewTp = param->Tp;
  model = GameApp::Resolve<BattleBossSelectedDataModule>();
  curBossId = param->BossId;
  buildingbattleModel = param->buildingbattleModel;
  if (!buildingbattleModel) return ShowNoBoss();
  const auto& bosses = buildingbattleModel->bossLevelList;
  // The boss must stand in this building's chain and also have a row in the boss table; failing
  // either, the player gets a message and the empty screen.
  info = IndexOf(bosses, curBossId) >= 0 ? BossCfg::Instance().Get(curBossId) : nullptr;
  if (!info) {
    Tip::T(Game::Localize(kNoBoss));
    return ShowNoBoss();
  }
  SetBossInfo();
  // The places go first: this rebuilds mDicSelectedPlayer, and the list then asks the module which
  // heroes to mark as chosen.
  SetSelectMyRoleList(model->GetSelectedPlayers());
  SetRoleList();
  // A running guide takes over here, and the one-time pointer below is not used up; it can still
  // appear at a later opening.
  if (GuideRuns()) return Game::Guide()->Next();
  PointAtTheStartOnce();
}

// The figures are drawn by cameras of their own, which show more of them on a screen nearer a
// square, whose pictures are narrower.
void BattleBossSelectView::SizeTheFigures() {
  const float aspect = Screen::Size().x / Screen::Size().y;
  // True for an aspect between 0.5 and 1.5. At 16:9 it rounds to 2 and the plain sizes hold, 1.15
  // and 1.725; at 4:3 it rounds to 1, and the factors of about 0.74 and 0.75 give 0.85 and 1.29.
  const bool square = std::nearbyint(aspect) == 1;
  _heroCameraSize = kFigureHalfHeight * (square ? aspect * 2.77f / 5 : 1);
  _bossCameraSize = kFigureHalfHeight * kLargestBossScale * (square ? aspect * 0.56f : 1);
}

// The view is pooled: an opening with no boss to fight must not show the last opening's boss, team
// or heroes, nor start its fight.
void BattleBossSelectView::ShowNoBoss() {
  // The places are emptied through Init and not through SetSelectMyRoleList({}), which would also
  // clear the team held in the module. The module may not even be resolved yet when onOpen comes
  // here without a parameter.
  _bossDress.Release();
  for (int slot = 0; slot < std::ssize(roleItemList); ++slot)
    roleItemList[slot]->Init(nullptr, kSlotDresses[slot]);
  Find("scrollContent")->DestroyChildren();
  cells.clear();
  SelfSetActive(Find("nextTxt"), false);
  SelfSetActive(Find("roleIcon"), false);
  SelfSetActive(Find("rewardContext"), false);
  SetContent(Find<Text>("bossName"), "");
  SetContent(Find<Text>("myCp"), 0);
  SetContent(Find<Text>("enemyCp"), 0);
  // SetSelectMyRoleList decides about this button again at the next opening that has a boss.
  Find<Button>("StartBattle")->interactable = false;
}

void BattleBossSelectView::SizeDress(const std::string& dressName, float size) {
  const auto& dresses = ExclusiveCamera::dressObjects();
  // A name without a figure is ignored, as for an empty place. For the same reason the size has to
  // be set after the figure is shown, not before.
  if (dresses.contains(dressName)) dresses.at(dressName)->size = size;
}

void BattleBossSelectView::SetBossInfo() {
  // The picture shows the leader alone, while the power below counts every fighter listed in the
  // boss's row.
  const int leader = BossCfg::GetLeader(*info);
  const auto leaderRow = Character_PropertyData::Get(leader);
  const float scale = leaderRow && leaderRow->scaleValue > 0 ? leaderRow->scaleValue : 1;
  // Mirrored, so that the boss faces the heroes.
  const Handle<Node> figure = leaderRow ? _bossDress.Show(kEnemyDress, leaderRow->modelId,
                                                          Find<RawImage>("enemyModelParent"))
                                        : nullptr;
  if (figure) figure->SetLocalScale({-scale, scale, scale});
  SizeDress(kEnemyDress, _bossCameraSize);
  SetNextBoss();
  SetRewards();
  bossLevelId = info->ID;
  GameManager::Instance().currenBossId = bossLevelId;
  SetContent(Find<Text>("enemyCp"), PowerOf(info->Boss));
  SetContent(Find<Text>("bossName"), Game::Localize(info->BossName));
}

// Previews the boss after this one. In the chain 11, 12, 13 with 12 open, the icon is that of 13
// and the caption shows; with 13 open there is no next, so it shows its own icon without the
// caption.
void BattleBossSelectView::SetNextBoss() {
  const auto& bosses = buildingbattleModel->bossLevelList;
  const int at = IndexOf(bosses, curBossId);
  if (at < 0) return;
  const bool last = at + 1 == std::ssize(bosses);
  SelfSetActive(Find("roleIcon"), true);
  LoadSprite(Find<Image>("roleIcon"), model->GetIcon4Boss(ParseInt(bosses.at(last ? at : at + 1))));
  SelfSetActive(Find("nextTxt"), !last);
}

void BattleBossSelectView::SetRewards() {
  const Handle<Node> context = Find("rewardContext");
  SelfSetActive(context, context->ChildCount() > 0);
  // Sums the rewards of the building's whole chain, not of the open boss alone. The layout sets
  // the number of cells, and rewards beyond it are not shown.
  const auto rewards = MergedRewards(buildingbattleModel->bossLevelList);
  for (int i = 0; i < context->ChildCount(); ++i) {
    const Handle<Node> cell = context->Child(i);
    const bool shown = i < std::ssize(rewards);
    SelfSetActive(cell, shown);
    if (!shown) {
      // A cell that was filled earlier may still carry a click handler, which must not outlive its
      // reward.
      if (const auto button = cell->Get<Button>()) button->onClick.Clear();
      continue;
    }
    const auto [item, count] = rewards[i];
    LoadSprite(cell->FindDeep<Image>("Icon"), item);
    SetContent(cell->FindDeep<Text>("Count"), Format("x{0}", count));
    TipControlExtension::TipItems(cell, TipDirection::Up, AssetsEntry::OfItem(item, count));
  }
}

// Makes the given team the current one, in the module and on screen. Heroes beyond the number of
// places are left out, and an empty place gets no key in mDicSelectedPlayer.
void BattleBossSelectView::SetSelectMyRoleList(const std::vector<Ref<PlayerData>>& team) {
  model->mDicSelectedPlayer.clear();
  int power = 0;
  for (int slot = 0; slot < std::ssize(roleItemList); ++slot) {
    const Ref<PlayerData> hero = slot < std::ssize(team) ? team[slot] : nullptr;
    roleItemList[slot]->Init(hero, kSlotDresses[slot]);
    SizeDress(kSlotDresses[slot], _heroCameraSize);
    if (!hero) continue;
    model->mDicSelectedPlayer[slot] = hero;
    power += hero->FightingValue();
  }
  SetContent(Find<Text>("myCp"), power);
  // No power means no hero in any place, so an empty team cannot start the fight.
  Find<Button>("StartBattle")->interactable = power != 0;
}

void BattleBossSelectView::UpdateSelectMyRoleList() {
  const auto stored = model->GetSelectedPlayersData();
  if (!stored || stored->empty()) {
    // An emptied team shows empty places and no power.
    if (model->SelectedPlayerCount() == 0) SetSelectMyRoleList({});
    return;
  }
  SetSelectMyRoleList(*stored);
}

// The player's own heroes first, then those on sale as previews. While a guide runs just the own
// ones are listed, so the guide meets no purchase offers.
std::vector<Ref<PlayerData>> BattleBossSelectView::ListedHeroes() const {
  std::vector<Ref<PlayerData>> heroes = model->PlayerDataArray();
  if (GuideRuns()) return heroes;
  for (const auto& sale : CharacterStatic_BattleSale::All()) {
    if (sale->Where == kOnlyInShops) continue;
    // Compared by card, so a hero the player already has is not offered a second time.
    if (std::ranges::any_of(heroes, [&](const auto& hero) { return hero->CardID == sale->ID; }))
      continue;
    const auto& rows = Character_PropertyData::All();
    const auto row =
        std::ranges::find_if(rows, [&](const auto& entry) { return entry->CardID == sale->ID; });
    if (row == rows.end()) continue;
    const auto hero = BattleManager::InstantiatePlayerDataByID(*row);
    // Packs that sell farm workers are offered elsewhere; a team takes fighters only.
    if (hero->RoleBigType() != CConst::RoleBigType::AttackRole) continue;
    hero->StarLevel(1);
    // An ID of 0 marks a hero that is for sale and not owned. SetRoleList tests it for the arrow
    // and TapCell to open the purchase instead of choosing the hero.
    hero->ID = 0;
    heroes.push_back(hero);
  }
  return heroes;
}

void BattleBossSelectView::SetRoleList() {
  const auto heroes = ListedHeroes();
  const Handle<Node> content = Find("scrollContent");
  content->DestroyChildren();
  cells.clear();
  // Starting as true during a guide suppresses the sale arrow altogether, so it does not compete
  // with the guide.
  bool arrowShown = GuideRuns();
  for (int index = 0; index < std::ssize(heroes); ++index) {
    const Ref<PlayerData>& hero = heroes[index];
    const auto cell = AddItem<RoleListView_RoleItem>(kHeroCell, content);
    cell->GetNode()->SetLocalScale(kCellScale);
    cell->SetData(RoleItemType::BossSelect_ItemType, hero, index);
    cell->UpdateIsSelect(model->HasSelected(hero->ID));
    cells[hero->m_id] = cell;
    if (hero->ID != 0 || arrowShown) continue;
    const std::string seen = kSaleArrowSeen + std::to_string(hero->CardID);
    // Each card gets its arrow once per user, and one filling of the list shows at most one. With
    // two unseen offers the first is pointed at now and the second when the list is next filled.
    if (Game::Storage()->UserLoad<int>(seen, 0) != 0) continue;
    cell->ShowArrow();
    Game::Storage()->UserSave(seen, hero->CardID);
    arrowShown = true;
  }
}

// Selecting and unselecting both arrive here; which of the two it is follows from the module's
// state in TapCell, not from the kind of event.
void BattleBossSelectView::OnHeroTapped(const EventObject& event) {
  TapCell(event.m_eventData.As<RoleListView_RoleItem>());
}

void BattleBossSelectView::TapCell(const Handle<RoleListView_RoleItem>& cell) {
  if (!cell || !cell->playerdata()) return;
  const Ref<PlayerData>& hero = cell->playerdata();
  if (hero->ID == 0) {
    HideArrows();
    OpenView(kBuyWarrior, hero->CardID);
    return;
  }
  const bool before = model->HasSelected(hero->ID);
  model->Choose(hero);
  // Choose may leave the choice as it was, so the state is compared before and after, and the mark
  // and the saved team change only when something really did. The save precedes the refresh below,
  // which reads the team back from the module.
  if (model->HasSelected(hero->ID) != before) {
    cell->UpdateIsSelect(!before);
    model->SaveSelectedPlayers();
  }
  UpdateSelectMyRoleList();
}

void BattleBossSelectView::OnHeroChanged(const EventObject& event) {
  model = GameApp::Resolve<BattleBossSelectedDataModule>();
  // Rebuilding the list destroys the old cells, so it must happen before the lookup below; the
  // cell found there is then a live one with the hero's current data.
  SetRoleList();
  const auto hero = GameApp::Resolve<ICharacterDataModule>()->GetCharacterData<PlayerData>(
      event.m_eventData.GetOr<int>());
  if (!hero) return;
  // A hero just bought joins the team; one that only changed keeps its place.
  const auto cell = cells.find(hero->CiD);
  // A tap on a hero already chosen would take it out again, hence the check for membership first.
  if (cell != cells.end() && !model->HasSelected(hero->ID)) TapCell(cell->second);
}

void BattleBossSelectView::HideArrows() {
  for (const auto& [id, cell] : cells) {
    if (cell) cell->HideArrow();
  }
}

void BattleBossSelectView::OnStartClick() {
  HideArrows();
  // The flag lets one start through per opening, so a quick second tap sends no second request.
  if (_isClickStartBattleButton || !buildingbattleModel || !info) return;
  if (GuideRuns()) {
    const auto step = Game::Guide()->GetCurRunningGuideData();
    // During a guide the press counts only at a step of type 101, or when there is no current
    // step; at other steps it does nothing beyond hiding the arrows.
    if (step && step->type != kEmptyGuideStep) return;
  }
  // Builds a new parameter at each call, so the data request and the battle state each get their
  // own object. The level is the building's current one, while the boss is the one this view was
  // opened for.
  const auto battleParam = [this] {
    auto battle = MakeRef<BattleStateParam>();
    battle->Tp = CConst::BattleBossType::Building;
    battle->curLevelId = buildingbattleModel->GetCurrentLevel();
    battle->curBossId = curBossId;
    battle->buildingSid = buildingbattleModel->sid;
    battle->buildingBattleModel = buildingbattleModel;
    return battle;
  };
  GameBattle_Cache::RequestData(battleParam());
  CloseView("Popup_tip_twoBtnOneX");
  Game::Guide()->Next();
  PlayNormalUIBtnSound();
  CloseView();
  // The parameter is built after the view has closed, which works because onClose keeps
  // buildingbattleModel and curBossId.
  GameApp::Instance()->activeState(ClientState::STATE_BATTLE, battleParam());
  // Set after CloseView because onClose puts the flag back to false; from here it holds until the
  // next onOpen.
  _isClickStartBattleButton = true;
}

std::string BattleBossSelectView::BattleTypeName() const {
  switch (viewTp) {
    case CConst::BattleBossType::Normal:
      return "Normal";
    case CConst::BattleBossType::Building:
      return "Building";
    case CConst::BattleBossType::Activity:
      return "Activity";
  }
  // Reached only by a value outside the named types, which is then reported with an empty name.
  return "";
}

void BattleBossSelectView::OnNextPanelClick() {
  OpenView("BattleBossProcessView", MakeRef<BattleBossProcessData>(buildingbattleModel));
  Game::Sdk()->ViewButtonClick(kViewKey, kNextBossButton, BattleTypeName());
}

void BattleBossSelectView::OnBossInfoClick() {
  OpenView("BattleBossInfoTip", curBossId);
  Game::Sdk()->ViewButtonClick(kViewKey, kBossInfoButton, BattleTypeName());
}

// The first time, the player is shown where to start.
void BattleBossSelectView::PointAtTheStartOnce() {
  const auto user = GameApp::Resolve<IUserDataModule>();
  // The key holds the user's id, so each account on a device gets the hint once. Without user data
  // the id is 0.
  const std::string key = Format(kFirstOpen, user ? user->UiD : 0);
  if (!Game::Storage()->UserLoad<bool>(key, true)) return;
  // Stored before the routine starts, so the hint counts as given even if the view closes before
  // the hand appears.
  Game::Storage()->UserSave(key, false);
  StartRoutine(PointAtTheStart());
}

// Once the view stands laid out, the hand points at the start for a while.
Task<> BattleBossSelectView::PointAtTheStart() {
  co_await NextFrame();
  ArrowHelper::Handle_To_UI_Only(kViewKey, kStartBinder,
                                 ArrowSetting::DelayedTimeSetting(kFirstArrowSeconds));
}

void BattleBossSelectView::onClose() {
  cells.clear();
  _bossDress.Release();
  // onOpen binds the events anew each time; without this, a reopened view would handle a single
  // tap more than once.
  UnBindAllEvents();
  BaseDialog::onClose();
  _isClickStartBattleButton = false;
  // While a guide runs the arrow view is left open, since the guide may be pointing with it.
  if (!GuideRuns()) CloseView(kArrowView);
}

}  // namespace thornvale
