/*
 * Shows a building's card slots together with the extra drops that the hero in its first slot
 * brings. Opening it stores the owner, then creates the slot cells and the drop rows from it. A
 * click on a slot opens the selection view for the same owner, and the replies to the requests
 * made there arrive in handleEvent. They redraw the slot concerned and work out the drops again,
 * while a change of items only renews the counts.
 */
#include "buildings/card_slots/views/building_card_slot_view.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/card_slots/card_slot_replies.h"
#include "guide/manual/manual_guide.h"
#include "heroes/hero_card.h"
#include "heroes/player_data.h"
#include "player/item_const.h"
#include "player/item_data_module.h"
#include "protos/building.h"
#include "tables/BuildingCardSlot.h"
#include "tables/Character.h"
#include "tables/Item.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/tools.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

using CardSlotReplies::ReplyOf;

constexpr char kSelectView[] = "BuildingCardSlotSelectView";
constexpr float kRightRootY = 385;  // Under the board's title.
constexpr int kFirstSlotBinder = -1;
// Slots count down from -1 and drops from -11, so the numbers stay apart for up to ten slots.
constexpr int kFirstDropBinder = -11;

using Container = Ref<IBuildingCardSlotContainer>;
using Opening = std::pair<Container, std::string>;

// The property row of the hero in the owner's first slot, if one works there.
Ref<Character_PropertyData> FirstHeroRow(const Container& container) {
  // Null stands for a missing slot, an empty one or a hero without a row; the callers treat all
  // three as no hero.
  const auto slot = container->GetCardSlot(0);
  const auto hero = slot ? slot->CharacterData() : nullptr;
  return hero ? Character_PropertyData::Get(hero->CiD) : nullptr;
}

}  // namespace

// Draws one of three states: locked, empty or occupied. isinit is true when the cell is created
// and false when a reply redraws it, which matters only for RedNode.
void BuildingSmallCardSlotItem::SetData(const Ref<IBuildingCardSlot>& buildingCardSlot,
                                        bool isinit) {
  SelfSetActive(Find("szk"), false);
  OnClick("mainBtn", {this, &BuildingSmallCardSlotItem::OnBtnClicked});
  _buildingCardSlot = buildingCardSlot;
  const bool locked = buildingCardSlot->IsLock();
  SelfSetActive(Find("lockRoot"), locked);
  SelfSetActive(Find("unlockRoot"), !locked);
  SelfSetActive(Find("emptyRoot"), !locked);
  SelfSetActive(Find("lockText"), false);
  // A locked slot shows its unlock level and stops here, so szk stays off and the hero is not
  // asked for.
  if (locked) {
    SetTips(Find<Text>("lockDescribe"), "card_slot_unlock_level", buildingCardSlot->UnlockLevel());
    return;
  }
  const bool empty = buildingCardSlot->IsEmptyCardSlot();
  const auto popup = GetParent<BuildingCardSlotView>();
  // RedNode goes off when the slot is filled or no hero could fill it. It comes on only at
  // creation; a redraw of an empty slot with heroes at hand leaves it as it was.
  if (!empty || !popup || popup->GetCardSlotCount() < 1) {
    SelfSetActive(Find("RedNode"), false);
  } else if (isinit) {
    SelfSetActive(Find("RedNode"), true);
  }
  SelfSetActive(Find("unlockRoot"), !empty);
  SelfSetActive(Find("emptyRoot"), empty);
  SelfSetActive(Find("szk"), empty);
  if (empty) return;
  const Ref<PlayerData> hero = RefCast<PlayerData>(buildingCardSlot->CharacterData());
  // A slot that is not empty must hold a PlayerData, as the icon is read from it next.
  if (!hero) throw std::runtime_error("");
  LoadSprite(Find<Image>("roleIcon"), hero->SquareIcon);
  SelfSetActive(Find("occupationIcon"), false);
}

void BuildingSmallCardSlotItem::OnBtnClicked() {
  // Dispose clears both of these, so a late click does nothing.
  if (_clickCallBack && _buildingCardSlot) _clickCallBack(_buildingCardSlot->Index());
}

void BuildingSmallCardSlotItem::PlayPartical(bool isPlay) {
  if (isPlay) return UIUtil::PlayParticleSystem(Find("szk"));
  SelfSetActive(Find("szk"), false);
}

void BuildingSmallCardSlotItem::RefreshGray() {
  const auto container = _buildingCardSlot->BuildingCardSlotContainer();
  const auto idle = Injected<IBuildingCardSlotDataModule>()->GetAccordWithRole(container->Cid());
  const bool occupied = !_buildingCardSlot->IsEmptyCardSlot();
  // The list of idle heroes may be null. An occupied slot counts as usable even when nobody else
  // is idle.
  const bool usable = (idle && !idle->empty()) || occupied;
  for (const char* image : {"Bg", "Empty/Icon", "Empty/addIcon"}) {
    if (const auto graphic = Find<Image>(image)) Tools::SpriteMakeGray(graphic, usable);
  }
  SelfSetActive(Find("szk"), usable && !occupied);
}

void BuildingSmallCardSlotItem::Dispose() {
  // Removes the button's own listeners too, so it no longer calls into a cell that has let go of
  // its slot.
  if (const auto button = Find<Button>("mainBtn")) button->onClick.Clear();
  _clickCallBack = {};
  _buildingCardSlot = nullptr;
}

void BuildingExtraDropItem::SetData(const std::string& buildingSid, int itemId,
                                    int originPercentage) {
  _buildingSid = buildingSid;
  // Must be stored before RefreshCount, which looks up the count by it.
  _itemId = itemId;
  _originPercentage = originPercentage;
  if (const auto row = Item_items::Get(itemId)) LoadSprite(Find<Image>("itemIcon"), row->icon);
  RefreshCount();
  // A value of 5 reads +5%, and the seeds shown without a hero read +0%.
  SetContent(Find<Text>("percentage"), Format("+{0}%", originPercentage));
}

void BuildingExtraDropItem::RefreshCount() {
  SetContent(Find<Text>("count"), Injected<IItemDataModule>()->getItemNumById(_itemId));
}

void BuildingCardSlotView::InitUI() {
  _rightCardRootTran = Find("RightRoot");
  _rightUpRoot = Find("RightUpRoot");
}

void BuildingCardSlotView::onOpen(const Payload& arg) {
  if (!arg.HasValue()) throw std::invalid_argument("id is null.");
  // A payload of another type sets nothing, and the check below throws when there is no owner.
  if (arg.Is<Opening>()) std::tie(_buildingCardSlotContainer, _buildingSid) = arg.Get<Opening>();
  if (!_buildingCardSlotContainer)
    throw std::runtime_error("This building is not card slot building.");
  CreateSmallCardSlot();
  CreateExtraDropItem();
  RegEvent(protos::TryInsertOrUpdateRoleToCardSlot_C::kId);
  RegEvent(protos::TryRmRoleFromCardSlot_C::kId);
  RegEvent(LocalMessageType::ITEM_CHANGED);
  const Vec2 at = _rightCardRootTran->AnchoredPosition();
  _rightCardRootTran->SetAnchoredPosition({at.x, kRightRootY});
  if (BuildingCardSlotDetailsArguments::NeedGuide(_buildingCardSlotContainer->Cid())) {
    _manualGuide = ManualGuide::Generate(BuildingCardSlotDetailsArguments());
    if (_manualGuide) _manualGuide->Start();
  }
}

bool BuildingCardSlotView::SlotsAreOpen(UnlockUtil::Id unlock) {
  if (UnlockUtil::IsOpen(unlock)) return true;
  // Clears the flag while reading it, so one request to open automatically triggers the unlock at
  // most once. CreateSmallCardSlot uses up the same flag.
  if (std::exchange(isAutoOpenCardSlotView, false))
    UnlockUtil::TryTriggerByUnlockID(unlock, {}, "0");
  return false;
}

void BuildingCardSlotView::CreateSmallCardSlot() {
  int binder = kFirstSlotBinder;
  for (const auto& slot : _buildingCardSlotContainer->AllBuildingCardSlot()) {
    const auto cell =
        AddItem<BuildingSmallCardSlotItem>(BuildingSmallCardSlotPath, _rightCardRootTran);
    cell->SetData(slot, true);
    cell->RegisterCallBack({this, &BuildingCardSlotView::OnSmallCardSlotClicked});
    _smallCardSlotItems.push_back(cell);
    UIDataBinder::DynamicBindProxy(binder--, gameobject, cell->Find("GuideBindRoot"));
    // The first cell uses up the flag, so at most one slot opens by itself. The cell needs its
    // slot and its callback by now, or the click would do nothing.
    if (std::exchange(isAutoOpenCardSlotView, false)) cell->OnBtnClicked();
  }
  // The effect is set again only for owners that are not the farm and for which BuildingMuGongWu
  // holds; elsewhere szk stays as SetData left it.
  if (_buildingCardSlotContainer->BuildingIsFarm()) return;
  if (!_buildingCardSlotContainer->BuildingMuGongWu()) return;
  for (const auto& cell : _smallCardSlotItems)
    cell->PlayPartical(cell->BuildingCardSlot()->IsEmptyCardSlot());
}

// Only the first slot's hero counts; without one, the farm's rare seeds at no extra chance.
void BuildingCardSlotView::CreateExtraDropItem() {
  // Owners without a row here, or without room for a card, get no drop rows at all.
  if (!BuildingCardSlot_buliding::Get(_buildingCardSlotContainer->Cid())) return;
  if (_buildingCardSlotContainer->MaxCardCount() < 1) return;
  std::vector<IdValue> drops;
  if (const auto row = FirstHeroRow(_buildingCardSlotContainer)) {
    drops = ConvertToAssetList(*row, false);
  } else {
    for (const int seed : ItemConst::DropSeedIds) drops.push_back({seed, 0});
  }
  int binder = kFirstDropBinder;
  for (const IdValue& drop : drops) {
    const auto cell = AddItem<BuildingExtraDropItem>(BuildingExtraDropItemPath, _rightUpRoot);
    cell->SetData(_buildingCardSlotContainer->Sid(), drop.id, drop.value);
    _buildingExtraDropItems.push_back(cell);
    UIDataBinder::DynamicBindProxy(binder--, gameobject, cell->GetNode());
  }
}

// Counts heroes, not slots: those already placed and those who could be. The set counts a hero
// found in both once, so a slot with hero 12 and idle heroes 12 and 15 give 2. SetData uses a
// result below 1 to turn RedNode off.
int BuildingCardSlotView::GetCardSlotCount() const {
  std::set<int> heroes;
  for (const auto& slot : _buildingCardSlotContainer->AllBuildingCardSlot()) {
    if (!slot->IsEmptyCardSlot()) heroes.insert(slot->Sid());
  }
  if (const auto idle = Injected<IBuildingCardSlotDataModule>()->GetAccordWithRole(
          _buildingCardSlotContainer->Cid()))
    heroes.insert(idle->begin(), idle->end());
  return static_cast<int>(heroes.size());
}

// The index clicked is ignored, as the selection works for the owner as a whole. The farm's limit
// is asked by cid, a factory's by sid, and while it applies only a tip appears.
void BuildingCardSlotView::OnSmallCardSlotClicked(int) {
  const auto slots = Injected<IBuildingCardSlotDataModule>();
  const auto& container = _buildingCardSlotContainer;
  const bool waiting = container->BuildingIsFarm() ? slots->FarmDispatchLimit(container->Cid())
                                                   : slots->FactoryDispatchLimit(container->Sid());
  if (waiting) return Tip::T(Game::Localize("BossBattleTag_ClickError3"));
  OpenView(kSelectView, container);
}

void BuildingCardSlotView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  // Leaves early because a change of items affects neither the slots nor the chances.
  if (event.Is(LocalMessageType::ITEM_CHANGED)) return RefreshExtraCount();
  if (event.Is(protos::TryRmRoleFromCardSlot_C::kId)) {
    if (const auto reply = ReplyOf<protos::TryRmRoleFromCardSlot_S>(event))
      OnSlotReply(reply->buildingSid, reply->buildingCid, reply->cardSlotIndex, false);
    return;
  }
  if (event.Is(protos::TryInsertOrUpdateRoleToCardSlot_C::kId)) {
    if (const auto reply = ReplyOf<protos::TryInsertOrUpdateRoleToCardSlot_S>(event)) {
      OnSlotReply(reply->buildingSid, reply->buildingCid, reply->cardSlotIndex, true);
      DispatchEvent(LocalMessageType::CC_TryInsertOrUpdateRoleToCardSlot);
    }
  }
}

void BuildingCardSlotView::OnSlotReply(const std::string& buildingSid, int buildingCid, int index,
                                       bool inserted) {
  // A reply without a sid is taken as meant for this building. The drops are worked out again
  // below for any reply, even one for another building.
  if (buildingSid.empty() || buildingSid == _buildingCardSlotContainer->Sid()) {
    RefreshCardSlotStatus(buildingSid, buildingCid, index);
    // The effect marks an empty slot, so a removal turns it on and an insertion turns it off.
    RefreshPartical(index, !inserted);
  }
  RefreshExtraDrop();
}

void BuildingCardSlotView::RefreshCardSlotStatus(const std::string& buildingSid, int, int index) {
  if (!buildingSid.empty() && buildingSid != _buildingCardSlotContainer->Sid()) return;
  for (const auto& cell : _smallCardSlotItems) {
    // Fetches the slot from the owner again, so the cell shows its state after the reply.
    if (cell->BuildingCardSlot()->Index() == index)
      cell->SetData(_buildingCardSlotContainer->GetCardSlot(index), false);
  }
}

void BuildingCardSlotView::RefreshPartical(int cardIndex, bool isShowEffect) {
  if (!_buildingCardSlotContainer->BuildingMuGongWu()) return;
  for (const auto& cell : _smallCardSlotItems) {
    if (cell->BuildingCardSlot()->Index() == cardIndex) cell->PlayPartical(isShowEffect);
  }
}

// The rows keep their items: after a change of hero a row may name an item the new one lacks, or
// one that it finds only as an extra.
void BuildingCardSlotView::RefreshExtraDrop() {
  const auto row = FirstHeroRow(_buildingCardSlotContainer);
  for (const auto& cell : _buildingExtraDropItems) {
    const int item = cell->itemId();
    // With no hero in the first slot, each row stays and falls to +0%.
    cell->SetData(_buildingCardSlotContainer->Sid(), item,
                  row ? HeroCard::DropChance(*row, item) : 0);
  }
}

void BuildingCardSlotView::RefreshExtraCount() {
  for (const auto& cell : _buildingExtraDropItems) cell->RefreshCount();
}

void BuildingCardSlotView::GuideMaskTip() {
  if (!_smallCardSlotItems.empty())
    Tip::CommonMaskTip(_smallCardSlotItems.front()->GetNode()->Position());
}

void BuildingCardSlotView::onClose() {
  if (_manualGuide) _manualGuide->Stop();
  _manualGuide = nullptr;
  BasePopup::onClose();
  // Cells give up their callbacks and slots while the list still holds them, before ClearItem.
  for (const auto& cell : _smallCardSlotItems) {
    if (cell) cell->Dispose();
  }
  _smallCardSlotItems.clear();
  _buildingExtraDropItems.clear();
  ClearItem();
}

}  // namespace thornvale
