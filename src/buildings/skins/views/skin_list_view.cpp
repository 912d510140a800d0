/*
 * Runs the skin chooser for one building, ship or boat, and the dialog that holds it. The dialog's
 * onOpen passes its parameters to OnInit, which collects the slots the arrows step through and has
 * OnRefreshList build the cards. buildCid, buildSid, skinUseType and _skinIndex name the current
 * slot, and lastSaveSkinID keeps the skin it wore. A tapped card writes its skin into the local
 * building data, and RestorePreview puts the saved one back. Tabs and arrows restore first, drop
 * the cards, then call Jump, whose callbacks rebuild them. Use and reset change lastSaveSkinID
 * when the reply arrives.
 */
#include "buildings/skins/views/skin_list_view.h"

#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/skins/building_skin_module.h"
#include "buildings/skins/skin_view_args.h"
#include "characters/pier/elves_data_module.h"
#include "edit/edit_mode_manager.h"
#include "engine/anim/tween.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "net/net_manager.h"
#include "orders/order_data_module.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/SkinBuilding.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"
#include "util/world_util.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// These building ids decide which kind of ship the tabs lead to, how many tabs show, and which
// labels and icons they carry.
constexpr int kBigShipBuilding = 823101;
constexpr int kSmallShipBuilding = 822101;
constexpr int kShopShipBuilding = 824101;
constexpr float kScrollSeconds = 0.3f;
constexpr float kZoomOutSize = 4.2f;
constexpr char kSkinEffect[] = "jianzhushengji";
constexpr float kSkinEffectSeconds = 2;
constexpr int kSkinEffectOrder = 30000;
constexpr float kShipEffectDrop = 2;
constexpr double kOpenNoticeSeconds = 2;

// Shop ships count as ships too, so their requests carry a slot number and their previews go out
// as events.
bool IsShip(SkinUseType type) { return type != SkinUseType::Building; }

// Zero hides the whole tab group. Six is also the limit of the loops over Tab0 to Tab5, so a
// higher count would need those changed as well.
int TabCount(int cid) {
  if (cid == kShopShipBuilding) return 6;
  return cid == kBigShipBuilding || cid == kSmallShipBuilding ? 2 : 0;
}

// The selected tab of the two ship buildings names the ship itself.
std::string TabLabel(int cid, int tab, bool selected) {
  if (selected && cid == kSmallShipBuilding)
    return tab == 0 ? "Exl_skin_shiptab_name_8" : "Exl_skin_shiptab_name_10";
  if (selected && cid == kBigShipBuilding)
    return tab == 0 ? "Exl_skin_shiptab_name_11" : "Exl_skin_shiptab_name_9";
  // Unselected tabs and the shop ship end up here, so the shop ship's tab 3 uses Skin_ui_tab_3
  // whether it is selected or not.
  return "Skin_ui_tab_" + std::to_string(tab);
}

// Keeps the order of the table and returns an empty list when the building has no skins of that
// kind.
std::vector<int> SkinsOf(int cid, SkinUseType useType) {
  std::vector<int> skins;
  for (const auto& skin : SkinBuilding_Skin::All()) {
    if (skin->BuildingID == cid && skin->UseType == static_cast<int>(useType))
      skins.push_back(skin->ID);
  }
  return skins;
}

// The icon of a tab: the big ship, the small ship, or the shop ship's boats.
int TabIcon(int cid) {
  if (cid == kBigShipBuilding) return 0;
  return cid == kSmallShipBuilding ? 1 : 2;
}

// Not one of the dialog's routines: it tells even when the dialog has closed meanwhile.
Task<> TellOpenLater() {
  co_await Delay(kOpenNoticeSeconds);
  Game::Event().Dispatch(LocalMessageType::SkinListViewOpen, false);
}

// The stored id may have no entity behind it at the moment, so it is checked before hiding.
void HideShip(int entityId) {
  const Injected<IEntityService> entities;
  if (entities->HasEntity(entityId)) entities->HideEntity(entityId);
}

// Opened from the editor's skin shop, the chooser leaves the HUD and the island's bubbles hidden
// under the editor, which shows neither: a tap on a bubble there would finish its order.
bool TheIslandIsEdited() {
  return EditModeManager::Instance().CurrentMode() != CConst::EditMode::Normal;
}

}  // namespace

void BuildingSkinListView::OnInit(const OpenSkinListParams& params_, bool isNeedBackLastView_) {
  _skinIndex = params_.idx;
  baseObject::OnClick("CoinBuyBtn", {this, [this] { GoToShop(2); }});
  baseObject::OnClick("DiamondBuyBtn", {this, [this] { GoToShop(3); }});
  baseObject::OnClick("skinCoinBuyBtn", {this, [this] { GoToShop(4); }});
  Game::UI()->DisplayHud(false);
  // A layout that lacks some of the six tabs is accepted. The lambda copies i, because it runs
  // long after the loop has ended.
  for (int i = 0; i < 6; ++i) {
    if (const auto tab = Find<Button>("Tab" + std::to_string(i))) {
      tab->onClick.Set({this, [this, i] {
                          PlayNormalUIBtnSound();
                          OnClickTabButton(i);
                        }});
    }
  }
  // The arrows move the position first, which may leave it at -1 or one past the end;
  // OnSelectedBuilding wraps it round.
  baseObject::OnClick("leftBtn", {this, [this] {
                                    PlayNormalUIBtnSound();
                                    --_curSelectedBuildingIdx;
                                    OnSelectedBuilding(true);
                                  }});
  baseObject::OnClick("rightBtn", {this, [this] {
                                     PlayNormalUIBtnSound();
                                     ++_curSelectedBuildingIdx;
                                     OnSelectedBuilding(false);
                                   }});
  RefreshCurrency();
  buildCid = params_.buildId;
  skinUseType = params_.useType;
  buildSid = params_.buildSid;
  resetSid();
  _allSkinBuildingId.clear();
  // Widens each module key, made of a cid and a use type, by the sid of a building found for that
  // cid and a slot number. A key K with building s7 gives K_s7_0, or for shop ships K_s7_1, K_s7_2
  // and so on up to ShopShipNum. OnRefreshList searches for this form and OnSelectedBuilding
  // splits it, so the three must change together.
  for (const std::string& key : Injected<BuildingSkinModule>()->AllSkinBuildingId()) {
    const auto parts = Split(key, '_');
    const int cid = ParseInt(parts.at(0));
    for (const auto& building : BuildingDataModule()->GetBuildingsByCid(cid, true)) {
      if (ParseInt(parts.at(1)) == static_cast<int>(SkinUseType::ShopShip)) {
        for (int n = 1; n <= BuildingSkinModule::ShopShipNum; ++n)
          _allSkinBuildingId.push_back(Format("{0}_{1}_{2}", key, building->sid, n));
      } else {
        _allSkinBuildingId.push_back(Format("{0}_{1}_0", key, building->sid));
      }
    }
  }
  // The keys have to be ready before this call, which searches them, and the red-dot save after it
  // needs the _skinList that it fills.
  OnRefreshList(params_, isNeedBackLastView_);
  RedManager::Instance().SaveSkinRed(_skinList);
}

// Leaves a sid given by the caller alone. When the cid has no building either, buildSid stays
// empty.
void BuildingSkinListView::resetSid() {
  if (!buildSid.empty()) return;
  if (const auto building = BuildingDataModule()->GetBuildingByCid(buildCid, true))
    buildSid = building->sid;
}

// The sid wins when it is set and still finds a building; otherwise, or with byCid, the building
// found for the cid is taken. The result can be null, so callers check it.
Ref<BuildingData> BuildingSkinListView::ShownBuilding(bool byCid) const {
  if (!byCid && !buildSid.empty()) {
    if (const auto bySid = BuildingDataModule()->GetBuildingBySid(buildSid, true)) return bySid;
  }
  return BuildingDataModule()->GetBuildingByCid(buildCid, true);
}

// Returns a reference into the building, so assigning to it changes what the local data says is
// worn. Shop ships use slots 1 to ShopShipNum, and an index of 0 is clamped to slot 1. The answer
// depends on skinUseType and _skinIndex, so a slot must be restored before those two move on.
int& BuildingSkinListView::SlotOf(BuildingData& building) const {
  switch (skinUseType) {
    case SkinUseType::Building:
      return building.skinId;
    case SkinUseType::ShopShip:
      return building.SkinOtherId(std::clamp(_skinIndex, 1, BuildingSkinModule::ShopShipNum));
    default:
      return building.SkinOtherId(1);
  }
}

// Gives -1 for a skin without a card, and OnChangeSkin turns a negative index into the first card.
int BuildingSkinListView::IndexOf(int skin) const {
  const auto found = std::ranges::find(_skinList, skin);
  return found == _skinList.end() ? -1 : static_cast<int>(found - _skinList.begin());
}

void BuildingSkinListView::OnRemoveSkinList() {
  const auto content = Find("Content");
  // Goes from the last child down, because destroying one at once shifts those behind it. Child 0
  // is kept.
  for (int i = content->ChildCount() - 1; i >= 1; --i) content->Child(i)->DestroyNow();
  for (const auto& card : itemList) {
    if (card) card->OnRemoveListener();
  }
  itemList.clear();
  _skinList.clear();
  // The selection was a card of the list that went; the next list's first card must answer a tap.
  _index = -1;
}

void BuildingSkinListView::OnRefreshList(OpenSkinListParams params_, bool isNeedBackLastView_) {
  buildCid = params_.buildId;
  buildSid = params_.buildSid;
  _skinIndex = params_.idx;
  resetSid();
  skinUseType = params_.useType;
  OnRemoveSkinList();
  isNeedBackLastView = isNeedBackLastView_;
  // Places the arrows on the slot being shown, so that the next step starts from here. Without a
  // match their position stays as it was. resetSid has to come first, since the key contains the
  // sid.
  const auto here = std::ranges::find(
      _allSkinBuildingId,
      Format("{0}_{1}_{2}_{3}", buildCid, static_cast<int>(skinUseType), buildSid, _skinIndex));
  if (here != _allSkinBuildingId.end())
    _curSelectedBuildingIdx = static_cast<int>(here - _allSkinBuildingId.begin());
  const int tabs = TabCount(buildCid);
  CalibrationScreen(Find("ShipToggleGroup"));
  SelfSetActive(Find("ShipToggleGroup"), tabs > 0);
  if (tabs > 0) {
    // Kept for OnClickTabButton, which opens this kind of ship for the tabs other than 0.
    _shipType = buildCid == kShopShipBuilding  ? SkinUseType::ShopShip
                : buildCid == kBigShipBuilding ? SkinUseType::BigShip
                                               : SkinUseType::SmallShip;
    for (int i = 0; i < 6; ++i) SelfSetActive(Find("Tab" + std::to_string(i)), i < tabs);
  } else {
    SaveSkinDot(buildCid, SkinUseType::Building);
  }
  for (const auto& skin : SkinBuilding_Skin::All()) {
    if (skin->BuildingID != buildCid || skin->UseType != static_cast<int>(skinUseType)) continue;
    _skinList.push_back(skin->ID);
    // A row whose isDefaultSkin is 0 is the default look, the one a reset puts back on. If several
    // rows match, the last one counts.
    if (skin->isDefaultSkin == 0) defaultSkinID = skin->ID;
  }
  const auto building = ShownBuilding();
  // Read while the slot still holds the saved skin. From here on previews overwrite the slot, and
  // this copy is what RestorePreview goes back to, so an earlier preview must be undone before the
  // list is refreshed.
  lastSaveSkinID = building ? SlotOf(*building) : 0;
  const auto content = Find("Content");
  const auto& entries = Injected<BuildingSkinModule>()->SkinDataDic();
  for (size_t i = 0; i < _skinList.size(); ++i) {
    const int skin = _skinList[i];
    const auto copy = Instantiate(Find("SkinItem"), content);
    copy->SetActive(true);
    const auto card = copy->GetOrAdd<SkinItem>();
    card->Sid = buildSid;
    card->Cid = buildCid;
    card->InitUI();
    card->SetBuildSpine(skin, skinUseType);
    // Takes the first shop entry whose reward is this skin. It stays null when no entry offers the
    // skin, and the card is then set up with null.
    Ref<SkinShopData> entry;
    for (const auto& [id, data] : entries) {
      if (data->RewardId == skin) {
        entry = data;
        break;
      }
    }
    card->SetSkinItemData(skin, entry, lastSaveSkinID);
    card->Index = static_cast<int>(i);
    card->_onClickDelegate.Add({this, &BuildingSkinListView::OnClick});
    card->BtnUseDelegate.Add({this, &BuildingSkinListView::OnClickBtnUse});
    card->BtnResetDelegate.Add({this, &BuildingSkinListView::OnClickBtnReset});
    card->BtnPriceDelegate.Add({this, &BuildingSkinListView::OnClickBtnPrice});
    itemList.push_back(card);
    // The binding id follows the card's position: the first card gets 1011, the third 1013.
    if (const auto use = copy->FindDeep("useBtn"))
      UIDataBinder::DynamicBindProxy(1011 + static_cast<int>(i), _selfParent, use);
  }
  // Waits until all cards exist, because a tap leads to OnClick, which goes over the whole
  // itemList. With a defaultSkinId that skin's card is picked in place of the worn one; without it
  // the worn skin's card is picked. If the skin looked for has no card, nothing is picked.
  for (const auto& card : itemList) {
    if (params_.defaultSkinId != 0) {
      if (card->SkinID == lastSaveSkinID) card->ShowUseBtn(false);
      if (card->SkinID == params_.defaultSkinId) card->OnClickBtnSmall();
    } else if (card->SkinID == lastSaveSkinID) {
      card->OnClickBtnSmall();
    }
  }
  // OnClose clears the listeners of this button, so a refresh has to bind it again.
  baseObject::OnClick("closeBtn", {this, &BuildingSkinListView::OnClose});
  // Comes after the tabs were switched on or off above, because inactive tabs are skipped.
  onToggleSelect(_skinIndex);
}

// The other cards are deselected before the test for a repeated tap, so no second card stays
// selected. A repeated tap on the current card then ends without another scroll or preview.
void BuildingSkinListView::OnClick(int index) {
  for (const auto& card : itemList) {
    if (card->Index != index && card->IsSelect) card->OnCancelSelectedItemCard();
  }
  if (_index == index) return;
  if (!itemList.at(index)->IsSelect) itemList.at(index)->OnSelectedItemCard();
  _index = index;
  scrollviewAutoMoveTo(index + 1);
  OnChangeSkin(index);
}

// Takes a position counted from 1 and turns it into a share of the scroll range. With five cards
// the first goes to 0, the third to 3 / 5 = 0.6 and the fifth to 1. A lone card goes to 0, since
// it counts as the first.
void BuildingSkinListView::scrollviewAutoMoveTo(int selectindex) {
  const int count = static_cast<int>(itemList.size());
  float target = 1;
  if (selectindex == 1) target = 0;
  if (selectindex > 1 && selectindex < count) target = static_cast<float>(selectindex) / count;
  const auto scroll = Find<ScrollView>("SkinScrollView");
  const Vec2 from = scroll->NormalizedPosition();
  // The scroll view can be gone before the tween ends, hence the check of the handle at each step.
  TweenValue(from, Vec2(target, 0), kScrollSeconds, {this, [scroll](Vec2 at) {
                                                       if (scroll)
                                                         scroll->SetNormalizedPosition(at);
                                                     }});
}

// The map shows the skin picked; nothing is sent until it is used.
void BuildingSkinListView::OnChangeSkin(int idx) {
  // Without cards, as while the chooser moves on, the saved skin is what is shown.
  ShowOnTheMap(_skinList.empty() ? lastSaveSkinID : _skinList.at(idx < 0 ? 0 : idx));
}

// Ships are redrawn through events, buildings are dressed directly. Both previews and restores
// come through here, so the skin may be 0 when the slot had none.
void BuildingSkinListView::ShowOnTheMap(int skin) {
  if (IsShip(skinUseType)) return OnChangeShipSkin(skin);
  if (const auto building = ShownBuilding()) BuildingSkinModule::Dress(building, skin, skinUseType);
}

// The ship shown on the map makes way for the one its skin change draws.
void BuildingSkinListView::OnChangeShipSkin(int skin) {
  const auto building = BuildingDataModule()->GetBuildingBySid(buildSid, true);
  const Ref<OrderDataModule> orders = Injected<OrderDataModule>();
  switch (skinUseType) {
    case SkinUseType::ShopShip:
      // The shop ship's slot is written before its event goes out and the method returns there;
      // the big and small ship have theirs written after the event. When the sid finds no building
      // the event is still sent.
      if (building) SlotOf(*building) = skin;
      return Game::Event().Dispatch(LocalMessageType::ShopShip_Skin_Change,
                                    ShopSkinParams{.SkinId = skin, .SkinIndex = _skinIndex});
    case SkinUseType::SmallShip:
      HideShip(orders->SmallBoatEntityID);
      Game::Event().Dispatch(LocalMessageType::SmallShip_Skin_Change, skin);
      break;
    default:
      HideShip(orders->BigBoatEntityID);
      Game::Event().Dispatch(LocalMessageType::BigShip_Skin_Change, skin);
      break;
  }
  if (building) SlotOf(*building) = skin;
}

// The saved skin itself goes back on, no skin included, so that a second restore finds nothing.
void BuildingSkinListView::RestorePreview(bool byCid) {
  const auto building = ShownBuilding(byCid);
  if (!building || SlotOf(*building) == lastSaveSkinID) return;
  SlotOf(*building) = lastSaveSkinID;
  ShowOnTheMap(lastSaveSkinID);
}

// Type 1 puts a skin on, 0 puts on the first card's default look, and 2 is the reset. A ship sends
// its slot number as positionType, a building sends 0. onSuccess runs when the reply arrives, and
// the cards may have changed by then.
void BuildingSkinListView::Send(int type, int skinId, Callback<> onSuccess) {
  protos::BuildingSkinOperation_C request;
  request.sid = buildSid;
  request.instanceId = Injected<IUserDataModule>()->GetSelfUser()->InstanceId;
  request.positionType = IsShip(skinUseType) ? _skinIndex : 0;
  request.skinId = skinId;
  request.type = type;
  NetManager::Post(request, {this, [onSuccess](const auto&) { onSuccess(); }});
}

// The first card is the default look, which is put on by its own kind of request.
void BuildingSkinListView::OnClickBtnUse(int idx) {
  // Copied before the request goes out, as the list may be rebuilt by the time the reply comes.
  const int skin = _skinList.at(idx);
  Send(idx > 0 ? 1 : 0, skin, {this, [this, skin] {
                                 const auto building = ShownBuilding();
                                 if (building) SlotOf(*building) = skin;
                                 // Has to be set before OnClose, whose RestorePreview compares the
                                 // slot with it and would otherwise take the new skin off again.
                                 lastSaveSkinID = skin;
                                 OnClose();
                                 OnChangeSkinEffect(building ? building->cid : buildCid);
                               }});
}

void BuildingSkinListView::OnClickBtnReset(int idx) {
  Send(2, _skinList.at(idx), {this, [this, idx] {
                                // The list can be shorter when the reply arrives, so the position
                                // is checked once more.
                                if (idx < static_cast<int>(itemList.size()))
                                  itemList.at(idx)->OnCancelSelectedItemCard();
                                _index = -1;
                                // Shows the default look, or the first card when the default has
                                // none. The slot and lastSaveSkinID are then both set to the
                                // default, which leaves a later RestorePreview nothing to undo.
                                OnChangeSkin(IndexOf(defaultSkinID));
                                if (const auto building = ShownBuilding())
                                  SlotOf(*building) = defaultSkinID;
                                lastSaveSkinID = defaultSkinID;
                              }});
}

// Buying does not put the skin on and leaves lastSaveSkinID alone: the reply opens the popup and
// gives the bought card its use button. The card's buttons are hidden first, because hiding them
// afterwards would take the use button away too.
void BuildingSkinListView::OnClickBtnPrice(int buyConfigId, std::string, int skinid, int num) {
  protos::BuildingSkinShopBuy_C request;
  request.skinShopCsvId = buyConfigId;
  request.num = num;
  NetManager::Post(request, {this, [this, buyConfigId, skinid, num](const auto&) {
                               OpenView("SkinPopUp", SkinPopUpData{.id = skinid, .num = num});
                               for (const auto& card : itemList) {
                                 if (card->BuyConfigId() != buyConfigId) continue;
                                 card->HideAllBtn();
                                 card->ShowUseBtn(true);
                                 break;
                               }
                             }});
}

// A ship that put a skin on shines below its hull; a building, beside its cell.
std::optional<Vec3> BuildingSkinListView::SkinEffectPoint(int cid) const {
  const Ref<OrderDataModule> orders = Injected<OrderDataModule>();
  const auto belowShip = [](int entityId, const char* part) -> std::optional<Vec3> {
    const auto entity = Injected<IEntityService>()->GetEntity(entityId);
    const auto hull = entity ? entity->GetNode()->Find(part) : nullptr;
    if (!hull) return std::nullopt;
    return hull->Position() - Vec3(0, kShipEffectDrop, 0);
  };
  if (skinUseType == SkinUseType::BigShip) return belowShip(orders->BigBoatEntityID, "ship");
  if (skinUseType == SkinUseType::SmallShip) return belowShip(orders->SmallBoatEntityID, "Root");
  const auto building = BuildingDataModule()->GetBuildingByCid(cid, true);
  if (!building) return std::nullopt;
  // The 1.5 is added after the conversion, so it is a distance in world units along x and not a
  // number of cells.
  return WorldUtil::CellPos2WorldPos({building->x, building->y, 0}) + Vec3(1.5f, 0, 0);
}

void BuildingSkinListView::OnChangeSkinEffect(int cid) {
  const std::optional<Vec3> at = SkinEffectPoint(cid);
  if (!at) return;
  const int effect =
      ShowParticleEntity(EntityUtilKeys::GetParticleFullPath(kSkinEffect), *at, kSkinEffectSeconds);
  // The effect may have no entity to find, so the sorting order is set only when there is one.
  if (const auto entity = Injected<IEntityService>()->GetEntity(effect))
    UIUtil::SetAllRenderSorting(entity->GetNode(), kSkinEffectOrder);
}

// Lights tab idx and redraws the other active ones. It touches no cards, so OnClickTabButton can
// call it before the camera has arrived.
void BuildingSkinListView::onToggleSelect(int idx) {
  for (int i = 0; i < 6; ++i) {
    const auto tab = Find("Tab" + std::to_string(i));
    if (!tab || !tab->ActiveSelf()) continue;
    const bool selected = i == idx;
    const auto dot = tab->Find<Image>("reddot1");
    if (dot) dot->GetNode()->SetAnchoredPosition(selected ? reddotselect : reddotunselet);
    SelfSetActive(tab->Find("selectedRoot"), selected);
    // The selected look has its own text and icons under selectedRoot, while those of the plain
    // look sit directly under the tab. The prefix picks the set to fill.
    const std::string face = selected ? "selectedRoot/" : "";
    SetContent(tab->Find<Text>(face + "Text"), Game::Localize(TabLabel(buildCid, i, selected)));
    for (int icon = 0; icon < 3; ++icon) {
      if (const auto image = tab->Find<Image>(face + "Image" + std::to_string(icon)))
        image->SetEnabled(icon == TabIcon(buildCid));
    }
    ShowTabReddot(i, dot);
  }
}

// The building's own tab, the ship tab and the shop-ship slots each count their kind of skins.
void BuildingSkinListView::ShowTabReddot(int tab, const Handle<Image>& dot) {
  if (tab == 0) {
    OnChenckSkinReddot(buildCid, SkinUseType::Building, dot, skinUseType == SkinUseType::Building);
    return;
  }
  if (tab >= 2) {
    OnChenckSkinReddot(buildCid, SkinUseType::ShopShip, dot, skinUseType == SkinUseType::ShopShip);
    return;
  }
  // Tab 1 asks about all three kinds of ship, so it works for the big ship, the small ship and the
  // shop ship's first boat alike. The call stands before the `|| fresh`, so each kind is still
  // asked after one has answered yes.
  bool fresh = false;
  for (const auto ship : {SkinUseType::BigShip, SkinUseType::SmallShip, SkinUseType::ShopShip}) {
    fresh = RedManager::Instance().HasSkinRed(SkinsOf(buildCid, ship)) > 0 || fresh;
    if (ship == skinUseType) SaveSkinDot(buildCid, ship);
  }
  SelfSetActive(dot ? dot->GetNode() : Handle<Node>(), fresh);
}

void BuildingSkinListView::OnChenckSkinReddot(int buildId_, SkinUseType useType,
                                              const Handle<Image>& image, bool issave) {
  const auto skins = SkinsOf(buildId_, useType);
  // Asked before the save below, so the dot drawn now reflects the state from before it.
  SelfSetActive(image ? image->GetNode() : Handle<Node>(),
                RedManager::Instance().HasSkinRed(skins) > 0);
  if (issave) RedManager::Instance().SaveSkinRed(skins);
}

void BuildingSkinListView::SaveSkinDot(int buildId_, SkinUseType useType) {
  RedManager::Instance().SaveSkinRed(SkinsOf(buildId_, useType));
}

// The slot shown (`skinUseType`, `_skinIndex`) changes when the camera arrives with the new cards:
// a camera that still coasts refuses to move, and a restore meanwhile must put the saved look back
// on the slot it was taken from, not a boat's look on the building or the building's on a boat.
// The old cards go at once, as at the arrows, so that none is used for a look no longer shown; a
// refused move brings them back.
void BuildingSkinListView::OnClickTabButton(int idx) {
  PlayUISound("1067");
  RestorePreview(true);
  OnRemoveSkinList();
  onToggleSelect(idx);
  if (idx == 0) return Jump({.buildId = buildCid, .useType = SkinUseType::Building});
  // For the shop ship the tab number is the slot number, so tab 3 opens slot 3. The big and the
  // small ship have a single slot, number 1.
  Jump({.buildId = buildCid,
        .useType = _shipType,
        .idx = _shipType == SkinUseType::ShopShip ? idx : 1});
}

// The arrows step through every dressable slot of the player's buildings.
void BuildingSkinListView::OnSelectedBuilding(bool isleft) {
  const int count = static_cast<int>(_allSkinBuildingId.size());
  if (count == 0) return;
  // Makes one pass over the keys at most, so a list without any remaining building ends without a
  // move. The position wraps at both ends: with four keys, left from 0 gives -1, which becomes 3.
  // A key whose cid has no building is stepped over in the direction of the arrow.
  for (int tries = 0; tries < count; ++tries) {
    if (_curSelectedBuildingIdx < 0) _curSelectedBuildingIdx = count - 1;
    if (_curSelectedBuildingIdx >= count) _curSelectedBuildingIdx = 0;
    const auto parts = Split(_allSkinBuildingId.at(_curSelectedBuildingIdx), '_');
    const int cid = ParseInt(parts.at(0));
    if (!BuildingDataModule()->GetBuildingByCid(cid, true)) {
      _curSelectedBuildingIdx += isleft ? -1 : 1;
      continue;
    }
    // Done once a target is found, and while the slot fields still name the old slot, since the
    // restore works on those.
    RestorePreview();
    OnRemoveSkinList();
    const auto use = static_cast<SkinUseType>(ParseInt(parts.at(1)));
    // Ships are passed without a sid; if none comes back with the parameters, resetSid fills it in
    // from the cid.
    return Jump({.buildId = cid,
                 .buildSid = use == SkinUseType::Building ? parts.at(2) : "",
                 .useType = use,
                 .idx = use == SkinUseType::ShopShip ? ParseInt(parts.at(3))
                        : IsShip(use)                ? 1
                                                     : 0});
  }
}

// Changes no slot field itself. The first callback refreshes the list with the parameters handed
// back and keeps isNeedBackLastView; the second serves a refused move.
void BuildingSkinListView::Jump(const OpenSkinListParams& params) {
  Injected<BuildingSkinModule>()->CameraToSkinBuilding(
      params.buildId, params.buildSid, params.useType, params.defaultSkinId, params.shopToggleIdx,
      {},
      {this, [this](OpenSkinListParams next, bool) { OnRefreshList(next, isNeedBackLastView); }},
      params.idx, {this, &BuildingSkinListView::KeepTheSlotShown});
}

// The camera stays where it was, and so does the chooser: the slot that it shows keeps its tab lit
// and its cards, where the tab or arrow tapped would leave no card to choose from.
void BuildingSkinListView::KeepTheSlotShown() {
  // The fields go in as a copy, so OnRefreshList may overwrite them while it works. It reads the
  // saved skin from the slot again, which is right because the tab or arrow restored it before the
  // jump.
  OnRefreshList(
      {.buildId = buildCid, .buildSid = buildSid, .useType = skinUseType, .idx = _skinIndex},
      isNeedBackLastView);
}

// Skin coins are counted as an item and not as a currency, which is why the dialog calls this on
// item changes as well.
void BuildingSkinListView::RefreshCurrency() {
  const Injected<ICurrencyDataModule> currencies;
  SetContent(Find<Text>("diamondText"),
             std::to_string(currencies->GetCurrencyNum(CurrencyType::Di)));
  SetContent(Find<Text>("coinText"), std::to_string(currencies->GetCurrencyNum(CurrencyType::Co)));
  SetContent(
      Find<Text>("skinCoinText"),
      std::to_string(Injected<IItemDataModule>()->getItemNumById(BuildingSkinModule::kSkinCoin)));
}

void BuildingSkinListView::GoToShop(int page) {
  PlayNormalUIBtnSound();
  // Set before OnClose, which hands the flag to closeSkinView and then resets it.
  _allClose = true;
  OnClose();
  OpenView("ShopMallView", page);
}

// Can run more than once for one closing, because the dialog's onClose calls it too, so any step
// added here has to bear repeating.
void BuildingSkinListView::OnClose() {
  closeSkinView.Invoke(_allClose);
  if (const auto close = Find<Button>("closeBtn")) close->onClick.Clear();
  _index = -1;
  RestorePreview();
  // The HUD stays hidden when isNeedBackLastView is set or the island is being edited.
  Game::UI()->DisplayHud(!isNeedBackLastView && !TheIslandIsEdited());
  _allClose = false;
  Game::Event().Dispatch(LocalMessageType::BigShip_Skin_Refresh);
  if (!buildSid.empty()) Game::Event().Dispatch(LocalMessageType::BuildingUpdateReset, buildSid);
}

void SkinListView::InitUI() { OnClick("closebtn", {this, &SkinListView::OnBtnClose}); }

void SkinListView::onOpen(const Payload& arg) {
  const auto params = arg.Get<OpenSkinListParams>();
  _showDefaultSkinId = params.defaultSkinId;
  shopToggleIdx = params.shopToggleIdx;
  _skinListViewScript = Find("BuildingSkinView")->GetOrAdd<BuildingSkinListView>();
  // Set before OnInit, because the cards built there bind their use buttons to this parent.
  _skinListViewScript->SetUIParent(gameobject);
  _skinListViewScript->OnInit(params, false);
  _skinListViewScript->closeSkinView.Add({this, &SkinListView::OnCloseSkinView});
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY);
  BindEvent(LocalMessageType::ITEM_CHANGED);
  DispatchEvent(LocalMessageType::HideOrShowHudView, false);
  // Not awaited: opening goes on at once and the notice follows two seconds later.
  TellOpenLater();
}

void SkinListView::handleEvent(const EventObject& event) {
  const auto type = event.Type();
  if (type == LocalMessageType::ITEM_CHANGED || type == LocalMessageType::EVENT_UPDATE_CURRENCY)
    _skinListViewScript->RefreshCurrency();
}

void SkinListView::OnBtnClose() {
  Game::UI()->CloseView("SkinListView");
  // A shopToggleIdx of -1 opens no shop; another value is passed on as the tab to show.
  if (shopToggleIdx != -1) OpenView("BuildingSkinMainView", shopToggleIdx);
}

// The listener is dropped after the call because onOpen adds one at each opening, and they would
// otherwise pile up.
void SkinListView::OnCloseSkinView(bool) {
  Game::UI()->CloseView("SkinListView");
  _skinListViewScript->closeSkinView.Clear();
}

// The chooser goes first, so an unused preview is taken off however the dialog was closed. The HUD
// comes back unless the editor is open.
void SkinListView::onClose() {
  if (_skinListViewScript) _skinListViewScript->OnClose();
  if (const auto camera = CameraController::Instance()) {
    camera->CoverBottom(0);
    camera->SmoothScale(kZoomOutSize, 0.5f);
  }
  if (!TheIslandIsEdited()) DispatchEvent(LocalMessageType::HideOrShowHudView, true);
  BaseDialog::onClose();
}

}  // namespace thornvale
