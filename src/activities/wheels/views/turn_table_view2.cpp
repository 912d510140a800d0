/*
 * Runs the wheel's popup from opening to landed prize, with the server's reply as the source of
 * each result. onOpen takes the data bean, SetData loads the group's prefabs and grids from it,
 * and the cells, prices and event bindings follow. A press on a start button sends the turn and
 * marks the view as running, which blocks its other buttons; OnTurn then swaps in the new bean,
 * passes on the won ids and starts the rotation, and AfterLanding redraws the cells. Drawing reads
 * the bean and the grids, so a reply's bean is stored first, then SetData runs, then anything is
 * drawn.
 */
#include "activities/wheels/views/turn_table_view2.h"

#include <algorithm>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/ranking/champion.h"
#include "activities/ranking/champion_ranking.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/wheels/turn_table_const.h"
#include "activities/wheels/wheel_ids.h"
#include "activities/wheels/wheel_store.h"
#include "core/data_manager.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "core/string_utils.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/turntable.h"
#include "services/sound/sound_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"
#include "tables/PhotoCard.h"
#include "tables/TurnTable.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/drop_setting.h"
#include "ui/effects/spine_tools.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kPartFolder[] = "Prefab/UI/TurnTableView/";
constexpr int kDiamond = 2;
// The last Sequence at which drawing all is still offered: 11 shows the button, 12 hides it.
constexpr int kLastDrawAllSequence = 11;
constexpr int kGroupWithoutPanel = 1;
constexpr int kShinyPackKind = 2;
constexpr int kShinyPackStar = 3;
// How long a sent turn may wait for its reply before TurnError runs.
constexpr float kReplyGuardSeconds = 10;
constexpr float kTipSeconds = 5;

void SetLabel(Handle<Node> node, const std::string& text) {
  if (const auto label = node ? node->Get<Text>() : nullptr) label->SetText(text);
}

void SetInteractable(Handle<Node> node, bool enabled) {
  if (const auto button = node ? node->Get<Button>() : nullptr) button->interactable = enabled;
}

// Anything that isn't a currency is counted as an item, so the price's id must be an item id in
// that case.
int Held(const AssetsEntry& price) {
  return price.type == AssetsType::Currency
             ? Injected<ICurrencyDataModule>()->GetCurrencyNum(price.id)
             : Injected<IItemDataModule>()->getItemNumById(price.id);
}

// The type is tested first because the id of another asset type doesn't name a card pack. A pack
// without a row counts as plain.
bool IsShinyPack(const AssetsEntry& prize) {
  if (prize.type != AssetsType::JouneryPhotos) return false;
  const auto pack = PhotoCard_CardPack::Get(prize.id);
  return pack && pack->PackKind == kShinyPackKind && pack->Star == kShinyPackStar;
}

}  // namespace

void TurnTableView2::InitUI() {
  _particleRoot = Find("ParticleRoot");
  OnClick("StartBtn", {this, [this] { OnStartBtnClick(TurnTableTurnType::One); }});
  OnClick("StartBtn10", {this, [this] { OnStartBtnClick(TurnTableTurnType::All); }});
  OnClick("BackBtn", {this, &TurnTableView2::OnBackBtnClick});
  OnClick("RefreshBtn", {this, &TurnTableView2::OnRefreshBtnClick});
  OnClick("StoreBtn", {this, &TurnTableView2::OnStoreBtnClick});
  OnClick("RankingImage", {this, &TurnTableView2::OnRankingBtnClick});
}

void TurnTableView2::onOpen(const Payload& arg) {
  // The module keeps a callback into this view from here on; onClose takes it back.
  Injected<HeroPhotosShopDataModule>()->SetShowCard({this, &TurnTableView2::OpenReward});
  _turnTableDataBean = arg.As<protos::TurnTableDataBean>();
  // An opening without a bean falls back on the module's current one. Without either there is
  // nothing to draw, and the module is asked to close the view.
  if (!_turnTableDataBean) _turnTableDataBean = TurnTableDataModule->turnTableDataBean();
  if (!_turnTableDataBean) return TurnTableDataModule->CloseTurnTableView();
  // This comes before the rest because it sets the group, the grids and the wheel nodes that the
  // following steps use.
  SetData();
  TipControlExtension::TipTitleAndDesc(Find("promptBtn"), TipDirection::Up, "7_7ActivityTips_2_6",
                                       "7_7ActivityTips_TrunTable", TipTrigger::Pressed, 300);
  SelfSetActive(Find("RefreshBtn"), false);
  // Beyond resetting the flag, this fills the price buttons through RefreshPray, which needs the
  // bean and the group.
  SetRunning(false);
  _isClosing = false;
  SetButton(true);
  SelfSetActive(_zhuanpan, false);
  SelfSetActive(_particleRoot, false);
  InitializeRewards();
  using enum LocalMessageType;
  BindEvent(protos::GetTurnTableInformation_C::kId, {this, &TurnTableView2::OnInformation});
  BindEvent(protos::TurnTableRefresh_C::kId, {this, &TurnTableView2::OnRefreshed});
  BindEvent(protos::Turn_C::kId, {this, &TurnTableView2::OnTurn});
  // These ids are bound without a handler of their own. handleEvent has cases for three of them
  // and passes the two gift ids to the base class.
  for (const auto id : {ITEM_CHANGED, RefreshChampionTurnTableMyRank, ActivityGift_GetGift,
                        ActivityGift_Refresh, JouneryPhotoOpenPackageComplete}) {
    BindEvent(id);
  }
  RefreshFree();
  RefreshTimer();
  SpineTools::Play(Find("PeopleSpineRoot"), "daiji", true);
  if (_turnTableData) SetLabel(Find("turntableTileText"), Game::Localize(_turnTableData->Title));
  SelfSetActive(Find("StoreBtn"), WheelStore::Runs(StoreGridType()));
  ShowProgressPanel();
  GetRedNum();
  SelfSetActive(Find("promptBtn"), false);
  // Runs last, since it looks at whether the store button is visible and enabled, both of which
  // are settled above.
  ShowStoreFirstTime();
}

// Every group but the first has a strip of its ranking's rewards under the wheel.
void TurnTableView2::ShowProgressPanel() {
  const Handle<Node> root = Find("ProgressRoot");
  _progressRoot = root ? root->GetOrAdd<TimeLimitActivityGroupPanel_TurnTable>() : nullptr;
  if (!_progressRoot) return;
  if (_groupId == kGroupWithoutPanel) return _progressRoot->SetActive(false);
  _progressRoot->SetActive(true);
  // The panel works on the node map that SetData gathered, so SetData must have run for the
  // current parts.
  _progressRoot->SetData(goDic);
  _progressRoot->ShowMineReward(_groupId);
}

// The grid gift store opens by itself the first time the player opens a wheel group.
void TurnTableView2::ShowStoreFirstTime() {
  const auto storage = Injected<IStorageService>();
  // The mark is kept per group, so a player who has seen the store in group 2 gets it once more in
  // group 3.
  const std::string key = std::string(WheelIds::kStoreShownTag) + "_" + std::to_string(_groupId);
  if (storage->UserLoad<bool>(key, false)) return;
  // Saved before the button is checked: a hidden or disabled store button also uses up the group's
  // one automatic opening.
  storage->UserSave(key, true);
  const Handle<Node> store = Find("StoreBtn");
  const auto button = store ? store->Get<Button>() : nullptr;
  if (store && store->ActiveInTree() && button && button->interactable) OnStoreBtnClick();
}

// Runs on opening and again after each accepted refresh or turn reply, so it must cope with parts
// that are already loaded; LoadPart sees to that. A stage without grids leaves the list empty, and
// no cells are drawn.
void TurnTableView2::SetData() {
  _groupId = _turnTableDataBean->groupId;
  _stageId = _turnTableDataBean->stageId;
  _turnTableData = TurnTableDataModule->GetData(_groupId);
  _turnTableGrids.clear();
  if (const auto* grids = TurnTableDataModule->GetGridList(_groupId, _stageId)) {
    _turnTableGrids = *grids;
  } else {
    Log::Error("{0}.SetData() _groupId:{1}, _stageId:{2}, gridList is null", getName(), _groupId,
               _stageId);
  }
  if (_turnTableData) {
    LoadPart("TurnTableBgRoot", _turnTableData->BgPrefab);
    LoadPart("TurnTableRoot", _turnTableData->TurnTablePrefab);
    LoadPart("PeopleSpineRoot", _turnTableData->PeopleSpine);
  }
  // Gathered after the parts are loaded, so that the map includes their nodes. The wheel is bound
  // last for the same reason.
  goDic = ViewTools::collectAllGameObjects(gameobject);
  _zhuanpan = Find("zhuanpan_zhuan");
  BindWheel();
}

// A holder keeps the part that it holds already.
void TurnTableView2::LoadPart(const std::string& holderName, const std::string& column) {
  const Handle<Node> holder = Find(holderName);
  if (!holder || column.empty()) return;
  if (holder->ChildCount() > 0) {
    if (holder->Child(0)->name == column) return;
    holder->Child(0)->Destroy();
  }
  // The part is renamed to its column value because the check above compares names; without this
  // each turn reply would rebuild the wheel.
  if (const Handle<Node> part = LoadAndBindChild(kPartFolder + column, holder)) part->name = column;
}

void TurnTableView2::InitializeRewards() {
  const int count = static_cast<int>(_turnTableGrids.size());
  for (int i = 0; i < count; ++i) {
    // Grid i belongs to child i of the wheel. With 10 grids and 8 children, cells 0 to 7 are drawn
    // and index 8 is logged and ends the loop; surplus children stay as they are.
    if (!_reward || i >= _reward->ChildCount()) {
      Log::Error("Turn table number error. child :{0} index :{1}.",
                 _reward ? _reward->ChildCount() : 0, i);
      break;
    }
    DrawCell(i, _turnTableGrids[i]);
  }
  // DrawCell calls OpenTips for the cells it draws, which can open reward tips, so this close has
  // to follow the loop.
  BaseUIView::CloseView("RankingActivityRewardTips");
}

void TurnTableView2::DrawCell(int index, const Ref<TurnTable_Grid>& grid) {
  const Handle<Node> cell = _reward->Child(index);
  const auto& entries = _turnTableDataBean->turnTableGridBean;
  const auto entry = std::ranges::find_if(
      entries, [&](const auto& bean) { return bean && bean->indexId == grid->id; });
  // A grid that the bean doesn't mention has not been won yet and counts as 0.
  const int won = entry == entries.end() ? 0 : (*entry)->turnNum;
  const AssetsEntry prize = CovertToAssets(grid->Assets);
  const Handle<Node> icon = ViewTools::FindByPath(cell, "ImageIcon");
  if (const auto image = icon ? icon->Get<Image>() : nullptr)
    LoadSprite(image, prize.type, prize.id);
  SetLabel(ViewTools::FindByPath(cell, "TextReward"), StringUtils::FormatCurrency(prize.count, 1));
  // The mask covers a cell whose wins are used up: with MaxCount 3 it appears at the third win. A
  // MaxCount of 0 means no limit, so such a cell is never masked.
  SelfSetActive(ViewTools::FindByPath(cell, "ImageMask"),
                grid->MaxCount > 0 && grid->MaxCount - won <= 0);
  SelfSetActive(ViewTools::FindByPath(cell, "ImageBest"), false);
  SelfSetActive(ViewTools::FindByPath(cell, "TextRemains"), false);
  SelfSetActive(ViewTools::FindByPath(cell, "FX"), IsShinyPack(prize));
  if (const auto button = icon ? icon->GetOrAdd<Button>() : nullptr) {
    button->onClick.Set({this, [this, icon, grid] { OpenTips(icon, grid); }});
    // Called at once as well as on a click, because a card pack's tip has to be attached before a
    // tap can open it.
    OpenTips(icon, grid);
  }
}

// A card pack has a tip of its own, which a tap opens; anything else shows its reward tip now.
void TurnTableView2::OpenTips(Handle<Node> button, const Ref<TurnTable_Grid>& grid) {
  if (grid->Assets.empty()) {
    Log::Error("{0}.OpenTips() Assets is null or empty! ", getName());
    return;
  }
  // A cell in the upper half of the screen gets its tip below it and one in the lower half above
  // it, which keeps the tip toward the middle.
  const bool upper = LocalToScreen(button, {0, 0}).y > Screen::Height() / 2.0f;
  const AssetsEntry prize = CovertToAssets(grid->Assets);
  const TipDirection direction = upper ? TipDirection::Down : TipDirection::Up;
  if (prize.type == AssetsType::JouneryPhotos) {
    TipControlExtension::JouneryPhotosCardPackageTip(button, prize.id, direction);
    return;
  }
  if (!_isRunning && Game::UI()->IsOpened(getName())) {
    // The offset moves the tip from the cell's centre to its edge: a cell 80 high gives -40 in the
    // upper half and 40 in the lower.
    const float half = button->Size().y / 2;
    RewardTips::Open<RewardTipsParams>(button, direction, {0, upper ? -half : half, 0},
                                       CoverToMultassetsT(grid->Assets), kTipSeconds);
  }
  TipControlExtension::RemoveTipListen(button);
}

void TurnTableView2::RefreshPray() {
  const Handle<Node> main = Find("StartBtn");
  const Handle<Node> all = Find("StartBtn10");
  const auto grid = TurnTableDataModule->GetGrid(_turnTableDataBean);
  // Without a grid to pay for, nothing can be drawn in this stage. Both start buttons go, and the
  // refresh button appears if the next stage has grids.
  if (!grid) {
    SelfSetActive(main, false);
    SelfSetActive(all, false);
    SelfSetActive(Find("RefreshBtn"),
                  TurnTableDataModule->GetGridList(_groupId, _stageId + 1) != nullptr);
    return;
  }
  SelfSetActive(Find("RefreshBtn"), false);
  SelfSetActive(main, true);
  const AssetsEntry price = CovertToAssets(grid->Expend);
  // A price below 1 is a free draw, which swaps the price display for the free text.
  const bool free = price.count < 1;
  SelfSetActive(ViewTools::FindByPath(main, "FreeTxt"), free);
  SelfSetActive(ViewTools::FindByPath(main, "Pray"), !free);
  SetLabel(ViewTools::FindByPath(main, "Pray/PrayText"), Game::Localize("yingxiongzhuanpan_3", 1));
  SelfSetActive(ViewTools::FindByPath(main, "Pray/GameObject"), !free);
  FillPrice(main, "#3B90B6", price, 0);
  // Drawing all needs the row's permission as well as an early enough Sequence; the single draw
  // has neither condition.
  if (!_turnTableData || _turnTableData->CanMultiDraw != 1 ||
      grid->Sequence > kLastDrawAllSequence) {
    SelfSetActive(all, false);
    return;
  }
  int gridCount = 0;
  // GetAsset also fills gridCount, so it must run before the label that shows how many draws the
  // sum pays for.
  const AssetsEntry sum = TurnTableDataModule->GetAsset(_turnTableDataBean, gridCount);
  SelfSetActive(all, true);
  SetLabel(ViewTools::FindByPath(all, "Pray/PrayText"),
           Game::Localize("yingxiongzhuanpan_3", gridCount));
  FillPrice(all, "#E89717", sum, _turnTableData->MultiDrawDiscount);
}

void TurnTableView2::FillPrice(Handle<Node> button, const std::string& colour, AssetsEntry price,
                               int discount) {
  // A discount of 0 means that the price stands as it is, which is what the single draw passes.
  if (discount != 0) price.count = TurnTableConst::Discounted(discount, price.count);
  if (const auto icon = ViewTools::FindByPath(button, "Pray/GameObject/PrayIcon");
      icon && icon->Get<Image>())
    LoadSprite(icon->Get<Image>(), ChampionRanking::GetIcon(price));
  const auto count = ViewTools::FindByPath(button, "Pray/GameObject/Count");
  const auto text = count ? count->Get<Text>() : nullptr;
  if (!text) return;
  int shown = price.count;
  const bool diamonds = price.type == AssetsType::Currency && price.id == kDiamond;
  // Diamond prices can be lowered once more here, and the amount after that is the one shown and
  // compared with what the player holds.
  if (diamonds) shown = Game::Data().ExpendDiscount->currencyDiamondDiscount2(text, price.count);
  // Holding exactly the price is enough: 8 held against 8 is affordable, 7 is not.
  const bool lacking = Held(price) < shown;
  if (lacking) {
    // This method only switches toward the lacking state, so one unaffordable button is enough to
    // set it. RefreshFree switches it back before the prices are filled again.
    SelfSetActive(Find("NotPrayBtn"), true);
    SelfSetActive(Find("CanPrayBtn"), false);
  }
  text->SetText(
      Format(lacking ? "<color=#e86d69>{0}</color>" : "<color=#fff8eb>{0}</color>", shown));
  text->outlineColor = *Color::Parse(lacking ? "#FFFCE5" : colour);
  if (!diamonds) SelfSetActive(ViewTools::FindByPath(count, "diamondDiscount"), false);
  // The new amount can change the text's width, so the group is laid out again after the text and
  // the discount mark are set.
  if (const auto group = ViewTools::FindByPath(button, "Pray")) RebuildLayout(group);
}

void TurnTableView2::RefreshFree() {
  SelfSetActive(Find("Time"), false);
  // The affordable state is the starting point and must be set before RefreshPray, since FillPrice
  // may overturn it.
  SelfSetActive(Find("CanPrayBtn"), true);
  SelfSetActive(Find("NotPrayBtn"), false);
  RefreshPray();
  AddTimerComponent(Find("TimeTxt"), TurnTableDataModule->TurnTableTimer());
}

void TurnTableView2::RefreshTimer() {
  const bool open = TurnTableDataModule->IsOpen();
  SelfSetActive(Find("Clock"), open);
  if (!open) return;
  if (const auto info = TurnTableDataModule->GetActivityInfo())
    AddTimerComponent(Find("ClockTxt"), info->ActivityData().timerID);
}

void TurnTableView2::SetRunning(bool running) {
  TurnTableViewBase::SetRunning(running);
  // The prices are refilled when a run ends, as OnTurn has replaced the bean in the meantime
  // without touching the buttons.
  if (!running) RefreshPray();
}

void TurnTableView2::ShowTurning(bool turning) {
  SpineTools::Play(Find("PeopleSpineRoot"), turning ? "qidao" : "daiji", true);
  SelfSetActive(_zhuanpan, turning);
  SelfSetActive(_particleRoot, turning);
}

// The cells show the new win counts.
void TurnTableView2::AfterLanding() {
  SelfSetActive(Find("RefreshBtn"), false);
  InitializeRewards();
}

int TurnTableView2::StoreGridType() const { return static_cast<int>(ActivityType::TurnTable); }

void TurnTableView2::OnStoreBtnClick() {
  // The check sits here and not only in the button, because ShowStoreFirstTime and a refused turn
  // also call this method.
  if (Injected<IEnterGamePopupImpl>()->IsPopped() || _isRunning) return;
  TurnTableDataModule->OpenGridGiftView();
}

void TurnTableView2::SetButton(bool enabled) {
  for (const char* name : {"StartBtn", "StartBtn10", "BackBtn", "RefreshBtn", "StoreBtn"})
    SetInteractable(Find(name), enabled);
}

void TurnTableView2::OnRefreshBtnClick() {
  if (!_isRunning) TurnTableDataModule->RequestTurnTableData();
}

void TurnTableView2::OnBackBtnClick() {
  if (!_isRunning) CloseView();
}

void TurnTableView2::handleEvent(const EventObject& event) {
  switch (static_cast<LocalMessageType>(event.m_eventId)) {
    case LocalMessageType::ITEM_CHANGED:
      // A change in what the player holds can make a price affordable or not, so the prices are
      // worked out again.
      RefreshFree();
      RefreshTimer();
      break;
    case LocalMessageType::RefreshChampionTurnTableMyRank:
      if (_progressRoot && _groupId != kGroupWithoutPanel) _progressRoot->ShowMineReward(_groupId);
      break;
    case LocalMessageType::JouneryPhotoOpenPackageComplete:
      if (_progressRoot) _progressRoot->ShowGetReward();
      break;
    default:
      TurnTableViewBase::handleEvent(event);
      break;
  }
}

void TurnTableView2::OnRefreshed(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TurnTableRefresh_S>();
  if (!reply || !reply->turnTableDataBean) return;
  // A reply for another group is logged and dropped before anything is stored, so the view keeps
  // its own bean.
  if (reply->turnTableDataBean->groupId != _groupId) {
    Log::Error("{0}.handleEvent() m_eventId={1}, groupId={2}, {3}", getName(), event.m_eventId,
               reply->turnTableDataBean->groupId, _groupId);
    return;
  }
  // The new bean may name another stage, so the grids are fetched again before the cells and
  // prices are drawn from them.
  _turnTableDataBean = reply->turnTableDataBean;
  SetData();
  SelfSetActive(Find("RefreshBtn"), false);
  InitializeRewards();
  RefreshFree();
  RefreshTimer();
}

// A fresh opening brings a fresh view; a spin under way finishes first.
void TurnTableView2::OnInformation(const EventObject& event) {
  if (event.Data<NetResponsePackage>().HasError()) {
    StopRunning();
    StopSound();
    return;
  }
  if (_isRunning) {
    // The view can't close under a turning wheel, so the wish is only noted here.
    _isClosing = true;
  } else {
    CloseView();
  }
}

void TurnTableView2::OnStartBtnClick(TurnTableTurnType type) {
  if (_isRunning) return;
  PlayNormalUIBtnSound();
  TipControlExtension::RemoveTip(Find("promptBtn"));
  // A refused turn leaves the view unlocked. If there is still a grid to pay for, the store opens;
  // if not, the press has no effect.
  if (!TurnTableDataModule->Turn(_turnTableDataBean, type)) {
    if (TurnTableDataModule->GetGrid(_turnTableDataBean)) OnStoreBtnClick();
    return;
  }
  SetRunning(true);
  StartSound();
  if (tween) tween->Kill();
  // Without this guard a lost reply would leave the view running and its buttons blocked. OnTurn
  // kills it once a usable reply is in.
  tween = DelayedCall(kReplyGuardSeconds, {this, &TurnTableView2::TurnError}, true);
}

void TurnTableView2::OnTurn(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  if (package.HasError()) {
    StopRunning();
    StopSound();
    return;
  }
  const auto reply = package.GetData<protos::Turn_S>();
  // This return and the one for a foreign group leave the guard running, so the wait still ends in
  // TurnError.
  if (!reply || !reply->turnTableDataBean) return;
  if (reply->turnTableDataBean->groupId != _groupId) {
    Log::Error("{0}.handleEvent() m_eventId={1}, groupId={2}, {3}", getName(), event.m_eventId,
               reply->turnTableDataBean->groupId, _groupId);
    return;
  }
  if (tween) tween->Kill();
  tween = nullptr;
  // The cells are not redrawn here, as new win counts or a fresh mask would give the prize away
  // before the wheel lands.
  _turnTableDataBean = reply->turnTableDataBean;
  SetData();
  TakeWon(reply->turnIdList);
  StartRotateLoop();
}

// Stage rewards of the wheel's ranking wait for the score-stage panel; else the next card pack.
void TurnTableView2::OpenReward() {
  const auto record = Injected<IChampionImp>()->ChampionMyRankInfo(ActivityType::TurnTable);
  // Either kind of waiting reward is enough to put the panel first; the card pack is not played in
  // that call.
  if (record && (!record->reward.empty() || !record->blindBoxAssets.empty())) {
    if (_progressRoot) _progressRoot->ShowMineReward(_groupId);
    return;
  }
  Injected<HeroPhotosShopDataModule>()->PlayOpenCardPack(1, false);
}

void TurnTableView2::onClose() {
  // The guard goes first, so that TurnError can't run on a closed view.
  if (tween) tween->Kill();
  tween = nullptr;
  TurnTableViewBase::onClose();
  // Takes back the callback given in onOpen, which would otherwise still point to this view.
  Injected<HeroPhotosShopDataModule>()->SetShowCard({});
  TipControlExtension::RemoveTip(Find("promptBtn"));
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
