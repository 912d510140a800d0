/*
 * Lets the player put together a squad and keeps the CanFight flag of BallonDuplicateDataModule in
 * step with it. The selection itself lives in _team; the view keeps no copy and redraws from it.
 * Opening fills the hero list and the squad, and each tap then goes through OnHeroTapped, which
 * changes _team, saves it and redraws the squad. Closing dispatches BallonFightState, after the
 * flag has been set.
 */
#include "instances/balloon/views/choose_hero_view.h"

#include "battle/battle_boss_selected_data_module.h"
#include "battle/boss_cfg.h"
#include "heroes/player_data.h"
#include "heroes/views/role_list_role_item.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kHeroCell[] = "Prefab/UI/_Common/Component/RoleListView_RoleItem";
constexpr float kCellScale = 1.2f;
constexpr char kNoBoss[] = "24";

void SetCanFight(bool canFight) { Injected<BallonDuplicateDataModule>()->CanFight = canFight; }

}  // namespace

void ChooseHeroView::InitUI() {
  OnClick("BtnClose", {this, [this] { CloseView(); }});
  OnClick("CloseBG", {this, [this] { CloseView(); }});
}

void ChooseHeroView::onOpen(const Payload& arg) {
  // Selecting and unselecting share one handler, which learns the direction from _team and not
  // from the event.
  BindEvent(LocalMessageType::CC_BossList_Select, {this, &ChooseHeroView::OnHeroTapped});
  BindEvent(LocalMessageType::CC_BossList_UnSelect, {this, &ChooseHeroView::OnHeroTapped});
  // Drawn before the boss check so that the list also appears when the boss is unknown.
  ShowHeroes();
  if (!BossCfg::Instance().Get(arg.GetOr<int>())) {
    Tip::T(Game::Localize(kNoBoss));
    SetContent(Find<Text>("FightTxt"), "");
    return;
  }
  ShowSquad(_team->GetSelectedPlayers().empty() ? _team->PlayerDataArray()
                                                : _team->GetSelectedPlayers());
  // ShowSquad may just have filled an empty squad, so the cells are built again to show those
  // heroes as selected.
  ShowHeroes();
}

void ChooseHeroView::ShowHeroes() {
  const auto heroes = _team->PlayerDataArray();
  const Handle<Node> content = Find("Content");
  ClearItem();
  for (int index = 0; index < std::ssize(heroes); ++index) {
    const auto cell = AddItem<RoleListView_RoleItem>(kHeroCell, content);
    cell->GetNode()->SetLocalScale(Vec3(kCellScale));
    cell->SetData(RoleItemType::BossSelect_ItemType, heroes[index], index);
    cell->UpdateIsSelect(_team->HasSelected(heroes[index]->ID));
  }
}

// Up to three heroes; an empty squad takes them as they come.
void ChooseHeroView::ShowSquad(const std::vector<Ref<PlayerData>>& squad) {
  // Read before the loop, because the first AddSelectedPlayer would change the count and stop the
  // filling after one hero.
  const bool empty = _team->SelectedPlayerCount() == 0;
  int counted = 0;
  int power = 0;
  for (int slot = 0; slot < std::ssize(myroleArr); ++slot) {
    // Slots beyond the squad get null and are hidden; of five heroes, just the first three are
    // used.
    const Ref<PlayerData> hero = slot < std::ssize(squad) ? squad[slot] : nullptr;
    const auto icon = Find<Image>(myroleArr[slot]);
    SelfSetActive(icon ? icon->GetNode() : Handle<Node>(), hero != nullptr);
    if (!hero) continue;
    if (empty) _team->AddSelectedPlayer(slot, hero);
    LoadSprite(icon, "Atlas/CardIcon_1%CardIcon_1." + hero->m_icon);
    ++counted;
    power += hero->FightingValue();
  }
  SetContent(Find<Text>("MainTitle"),
             Format("{0}({1}/{2})", Game::Localize("txt_squadconfiguration"), counted,
                    std::ssize(myroleArr)));
  SetContent(Find<Text>("FightTxt"), Game::Localize("txt_curfight", power));
  SetCanFight(_team->SelectedPlayerCount() > 0);
}

void ChooseHeroView::OnHeroTapped(const EventObject& event) {
  const auto cell = event.m_eventData.As<RoleListView_RoleItem>();
  if (!cell || !cell->playerdata()) return;
  const Ref<PlayerData>& hero = cell->playerdata();
  const bool before = _team->HasSelected(hero->ID);
  _team->Choose(hero);
  // Choose may leave the hero's membership as it was; then neither the mark nor the saved squad
  // changes.
  if (_team->HasSelected(hero->ID) != before) {
    cell->UpdateIsSelect(!before);
    _team->SaveSelectedPlayers();
  }
  if (const auto squad = _team->GetSelectedPlayersData()) ShowSquad(*squad);
  // Repeated here because ShowSquad, which also sets it, is skipped when there is no squad data.
  SetCanFight(_team->SelectedPlayerCount() > 0);
}

void ChooseHeroView::onClose() {
  BasePopup::onClose();
  DispatchEvent(LocalMessageType::BallonFightState);
}

}  // namespace thornvale
