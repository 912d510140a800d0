/*
 * Lists the heroes who can be put into a building's card slots and sends the player's choice as
 * one request. CreateItems merges the heroes already in the owner's slots with further candidates
 * into a map by card id, sorts them and makes a cell for each entry. A click changes only the
 * marks held in the cells, while the map keeps the last known slot of each hero; confirming
 * compares the two. Replies come back through handleEvent, which brings map entry and cell into
 * line again. The owner has to be set before cells are created, since both the list and the
 * requests are read from it.
 */
#include "buildings/card_slots/views/building_card_slot_select_view.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/card_slots/card_slot_replies.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/widgets/layout.h"
#include "farm/crops/farm_event.h"
#include "farm/factory/factory_build_data.h"
#include "farm/factory/factory_data_module.h"
#include "guide/arrow_helper.h"
#include "guide/manual/manual_guide.h"
#include "heroes/character_data_module.h"
#include "heroes/hero_card.h"
#include "heroes/player_data.h"
#include "navigation/skip.h"
#include "protos/building.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "ui/common/tip.h"
#include "ui/inner_panel.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "world/world.h"

namespace thornvale {
namespace {

using CardSlotReplies::ReplyOf;

// Must equal the name under which BuildingCardSlotView opens this view, because OnBtnSearch closes
// the view by it.
constexpr char kKey[] = "BuildingCardSlotSelectView";
// CreateItems passes this for factories as well as for the farm.
constexpr int kFarmWorker = static_cast<int>(CharacterOccupation::Lift);
// ProducesNow compares the owner's cid with this to choose between looking at plots and looking at
// a factory.
constexpr int kFarmCid = 43050004;
constexpr int kTipMilliseconds = 3000;

// Goes to ShowTalentFrame together with the card's RoleTalent. When no frame comes back, SetData
// logs the index as RoleTalent - 1, so talent 2 is logged as 1.
std::vector<Handle<Node>> Frames(const BaseItem& item) {
  return {item.Find("Frame1"), item.Find("Frame2"), item.Find("Frame3")};
}

// One list for greying, for switching the rate texts and for filling them, so that the three steps
// work on the same rows.
std::vector<Handle<Node>> DropRows(const BaseItem& item) {
  return {item.Find("Drop1"), item.Find("Drop2"), item.Find("Drop3")};
}

// Null counts as not available. EndTime is not compared with the clock: 0 or less means free, and
// a positive value means the hero cannot be sent.
bool Available(const Ref<PlayerData>& hero) { return hero && hero->EndTime() <= 0; }

// A card without a row ranks as 0, so sorting needs no null check of its own.
int Quality(int cardId) {
  const auto card = CharacterStatic_Data::Get(cardId);
  return card ? card->QualityLevel : 0;
}

// In the owner's slots first; then heroes that can go before those that cannot; then by quality.
bool ComesFirst(const BuildingSelectData& l, const BuildingSelectData& r) {
  const bool lIn = l.Index >= 0;
  const bool rIn = r.Index >= 0;
  if (lIn != rIn) return lIn;
  const auto heroes = Injected<ICharacterDataModule>();
  // Testing Sid first avoids a lookup for a hero the player lacks, whose Sid and Cid are both 0.
  const bool lFree = l.Sid > 0 && Available(heroes->GetPlayerDataByCid(l.Cid));
  const bool rFree = r.Sid > 0 && Available(heroes->GetPlayerDataByCid(r.Cid));
  if (lFree != rFree) return lFree;
  // Equal qualities must give false, as a sort needs a strict order. The stable sort then leaves
  // such heroes in the map's order, by rising card id.
  return Quality(l.CardId) > Quality(r.CardId);
}

}  // namespace

void BuildingCardTips::SetData(Handle<Node> rect, const std::string& title,
                               const std::string& desc) {
  // Ends a countdown still running for an earlier tip, which would otherwise hide this one before
  // its three seconds are over.
  StopRoutines();
  const Handle<Node> tip = GetNode();
  // Takes the card's position first and then shifts in local units by 0.8 of the card's height: a
  // card 100 high moves the tip by 80 on y.
  tip->SetPosition(rect->Position());
  const Vec3 at = tip->LocalPosition();
  tip->SetLocalPosition({at.x, at.y + 0.8f * rect->Size().y, at.z});
  ViewTools::FindByPath(tip, "Title")->Get<Text>()->SetText(title);
  ViewTools::FindByPath(tip, "Content")->Get<Text>()->SetText(desc);
  SelfSetActive(tip, true);
  StartRoutine(HideSoon());
  RebuildLayout(tip);
}

Task<> BuildingCardTips::HideSoon() {
  co_await Delay(kTipMilliseconds / 1000.0);
  SelfSetActive(GetNode(), false);
}

// Stops the countdown as well as hiding the tip, so no routine is left waiting when the view
// closes.
void BuildingCardTips::DisappearRightNow() {
  StopRoutines();
  SelfSetActive(GetNode(), false);
}

// A hero the player lacks is drawn grey, but for its quality, its level and its drop rates.
void BuildingCardSlotItem::KeepFrameColours(const Handle<Node>& frame, const char* shownLevel) {
  // Has to run after the frame is greyed, as it takes the grey off these parts again. A part that
  // the frame lacks is skipped.
  for (const char* part : {"GameObject/QualityBgImage", "QualityImage", shownLevel}) {
    if (const Handle<Node> node = ViewTools::FindByPath(frame, part))
      SetGray(node->Get<Graphic>(), false);
  }
}

// Restores only the rate text that SetData leaves visible, and so must follow the greying of
// seedArray.
void BuildingCardSlotItem::KeepDropColours(bool available) {
  for (const Handle<Node>& row : DropRows(*this)) {
    if (const Handle<Node> rate =
            ViewTools::FindByPath(row, available ? "DropRateText" : "DropRateText_2"))
      SetGray(rate->Get<Graphic>(), false);
  }
}

// Rests on the record that SetData fetched, so it is false before SetData and after Dispose.
bool BuildingCardSlotItem::playerActivity() const { return Available(_playerData); }

bool BuildingCardSlotItem::playerInactivity() const { return !playerActivity(); }

// Stores the ids and redraws the whole card from them. It runs when the cell is created and again
// when a reply moves the hero in or out of a slot, so whatever it shows for one state it must also
// hide for the other.
void BuildingCardSlotItem::SetData(int sid, int cid, int cardId, int index, int ownerCid) {
  _sid = sid;
  _cid = cid;
  _cardId = cardId;
  _index = index;
  buildCid = ownerCid;
  const auto heroes = Injected<ICharacterDataModule>();
  // A sid of 0 leaves no record, which makes playerActivity false and turns the card to its grey
  // form.
  _playerData = sid ? heroes->GetCharacterData<PlayerData>(sid) : nullptr;
  // A hero the player lacks comes with cid 0. If that finds no row, the first entry in the card's
  // own set of property rows is drawn instead.
  auto property = Character_PropertyData::Get(cid);
  if (!property) {
    const auto levels = heroes->GetPropertyDataDict(cardId);
    if (!levels.empty()) property = levels.begin()->second;
  }
  const char* kName = "BuildingCardSlotItem";
  if (!property)
    return Log::Error("{0}.SetData() sid:{1} cid:{2} cardId={3}, propertyData is null", kName, sid,
                      cid, cardId);
  const auto card = CharacterStatic_Data::Get(cardId);
  if (!card)
    return Log::Error("{0}.SetData() sid:{1} cid:{2} cardId={3}, characterData is null", kName, sid,
                      cid, cardId);
  // Decides every choice between the two forms below. An owned hero with a positive EndTime gets
  // the grey form too.
  const bool available = playerActivity();
  const Handle<Node> frame = HeroCard::ShowTalentFrame(Frames(*this), card->RoleTalent);
  // A missing frame is only logged: the seeds, the buttons and the drop rows are still set up
  // below.
  if (!frame) {
    Log::Error("{0}.SetData() sid:{1} cid:{2} cardId={3}, qualityIndex={4}", kName, sid, cid,
               cardId, card->RoleTalent - 1);
  } else {
    // Comes before KeepFrameColours, which takes the grey off some parts again.
    SetGray(frame->Get<Image>(), !available, true);
    // An owned hero is named by its own record, another by the row drawn for it.
    const std::string noPicture =
        available ? Format("{0}.SetData(1) sid:{1} cid:{2} cardId:{3} icon is null, SquareIcon={4}",
                           kName, sid, cid, cardId, _playerData->SquareIcon)
                  : Format("{0}.SetData(2) sid:{1} cid:{2} cardId:{3} icon is null, SquareIcon={4}",
                           kName, sid, property->ID, cardId, property->SquareIcon);
    // The callback holds its own copy of the message, so it stays valid even if it is called after
    // SetData has returned.
    HeroCard::FillFrame(frame, *card, *property, [noPicture] { Log::Error("{0}", noPicture); });
    const char* shownLevel = available ? "LevelText" : "LevelText_2";
    KeepFrameColours(frame, shownLevel);
    SelfSetActive(ViewTools::FindByPath(frame, "LevelText"), available);
    SelfSetActive(ViewTools::FindByPath(frame, "LevelText_2"), !available);
    // The hero's own level appears only in the available form. An owned level 30 hero with a
    // positive EndTime therefore reads Lv.1, as does a hero the player lacks.
    ViewTools::FindByPath(frame, shownLevel)
        ->Get<Text>()
        ->SetText(Format("Lv.{0}", available ? _playerData->Level() : 1));
    SelfSetActive(ViewTools::FindByPath(frame, "NameText"), available);
    SelfSetActive(ViewTools::FindByPath(frame, "NameText_2"), !available);
  }
  SetGray(Find<Image>("seedArray"), !available, true);
  KeepDropColours(available);
  OnClick("mainBtn", {this, &BuildingCardSlotItem::OnBtnClicked});
  OnClick("searchBtn", {this, &BuildingCardSlotItem::OnBtnSearch});
  SelfSetActive(Find("searchBtn"), !available);
  SelfSetActive(Find("selectGo"), index >= 0);
  for (const Handle<Node>& row : DropRows(*this)) {
    SelfSetActive(ViewTools::FindByPath(row, "DropRateText"), available);
    SelfSetActive(ViewTools::FindByPath(row, "DropRateText_2"), !available);
  }
  // The text name has to match the one switched on in the loop above, or the rates would be
  // written to hidden texts.
  HeroCard::FillDropRows(DropRows(*this), *property, available ? "DropRateText" : "DropRateText_2");
  HeroCard::ReportFewDrops(kName, "SetPropertyData", cid, cardId,
                           ConvertToAssetList(property->Guarant).size());
}

// Receives the clicked card's id in every cell, which keeps the choice single: with cards 5 and 7
// available, a click on 7 sets 5 to -1 and 7 to 0. The mark is 0 because the confirmed hero goes
// into slot 0. Cards that cannot be sent keep their index.
void BuildingCardSlotItem::Refresh(int cardId) {
  if (!playerActivity()) return;
  _index = cardId == _cardId ? 0 : -1;
  SelfSetActive(Find("selectGo"), _index == 0);
}

// A card that cannot be sent points the player to its search button, an unmarked one asks the view
// to mark it, and a marked one loses its mark unless the owner is at work. No slot request is made
// here; that waits for UpdateCardSlot.
void BuildingCardSlotItem::OnBtnClicked() {
  if (!playerActivity()) {
    return ArrowHelper::Handle_To_UI_Only(Find("searchBtn"), ArrowSetting::DelayedTimeSetting(4),
                                          kKey);
  }
  if (_index < 0) {
    // Leads to OnCardSlotClickedCallBack, which calls Refresh on all cells, so _index has already
    // changed when the event below goes out.
    if (_clickCallBack) _clickCallBack(_cardId);
    BaseUIView::DispatchEvent(LocalMessageType::CC_TryInsertOrUpdateRoleToCardSlot);
    return;
  }
  if (ProducesNow()) return Tip::T(Game::Localize("tip_NotMovableDuringProduction"));
  _index = -1;
  SelfSetActive(Find("selectGo"), false);
}

// A hero may not leave while its owner is at work: a crop on any plot, or the factory's first
// field in production.
bool BuildingCardSlotItem::ProducesNow() const {
  // The farm is judged by all its plots together: a single plot with a crop is enough. Without a
  // world there is nothing to look at, and it counts as idle.
  if (buildCid == kFarmCid) {
    const Handle<World> world = World::Current();
    if (!world) return false;
    return std::ranges::any_of(world->GetAllBuildingSidByBuildingCiD(kFarmCid, false),
                               [](const std::string& sid) {
                                 const Handle<FarmEvent> plot = FarmEvent::BySid(sid);
                                 return plot && plot->IsNoNone();
                               });
  }
  if (buildCid <= 0) return false;
  const auto factory = Injected<IFactoryDataModule>()->GetFactoryBuildDataById(buildCid);
  // A factory without data or without fields counts as idle, and the check also keeps front() off
  // an empty list.
  if (!factory || factory->fieldList.empty()) return false;
  const int state = factory->fieldList.front()->gridData->cow_state;
  // Relies on the order of the enum: both ends and all states between them count as at work, so a
  // new state placed between them would hold the hero back as well.
  return state >= static_cast<int>(BakeryBoxState::ProductState) &&
         state <= static_cast<int>(BakeryBoxState::GuideWaitingReceive);
}

void BuildingCardSlotItem::OnBtnSearch() {
  Skip::Helper()->SkipWithCardId(_cardId);
  // This view's own name comes last, since closing it leads to onClose, which disposes the cells,
  // this one among them.
  for (const char* view : {"DialogFarmCropsPlant", "PlantView2", kKey}) Game::UI()->CloseView(view);
}

void BuildingCardSlotItem::Dispose() {
  // The callback is bound to the view, so the cell lets go of it before the view drops its cells.
  _clickCallBack = {};
  _playerData = nullptr;
}

// The tips show once a day. The key carries the year as well as the day, so a flag saved on a day
// does not hide them on the same day of a later year.
std::string BuildingCardSlotSelectView::TipsKey() {
  const DateTime today = TimeUtil::Now();
  // Day 32 of year Y gives Y_32_BuildingCardSlotSelectView.
  return Format("{0}_{1}_BuildingCardSlotSelectView", today.Year(), today.DayOfYear());
}

void BuildingCardSlotSelectView::InitUI() {
  // Despite its name this button confirms. The request must go out before the view closes, because
  // onClose clears the owner and the cells that UpdateCardSlot reads.
  OnClick("cancelBtn", {this, [this] {
                          UpdateCardSlot();
                          CloseView();
                        }});
  OnClick("tipButton",
          {this, [this] { SelfSetActive(Find("BuildingCardSlotSelectTipsView"), true); }});
  for (const char* button : {"BgButton", "GoButton", "CloseButton"}) {
    OnClick(std::string("BuildingCardSlotSelectTipsView/") + button,
            {this, &BuildingCardSlotSelectView::hideTips});
  }
  SelfSetActive(Find("BuildingCardSlotSelectTipsView"), false);
  _cardTips = Find("CardTips")->GetOrAdd<BuildingCardTips>();
  SelfSetActive(_cardTips->GetNode(), false);
}

void BuildingCardSlotSelectView::subscribeEvents(EventSystem& events) {
  BasePopup::subscribeEvents(events);
  // Both events rebuild the list from the slots' present state, so marks that were not confirmed
  // are dropped.
  BindEvent(LocalMessageType::AddCharacter, {this, [this] { RefreshData(); }});
  BindEvent(LocalMessageType::Refresh_BuildingCardSlot_Event, {this, [this] { RefreshData(); }});
}

void BuildingCardSlotSelectView::onOpen(const Payload& arg) {
  // An empty payload leaves the view without an owner and creates no cells, while one of another
  // type is an error.
  if (!arg.HasValue()) return;
  if (!arg.Is<Ref<IBuildingCardSlotContainer>>()) throw std::invalid_argument("Param error.");
  _buildingCardSlotContainer = arg.Get<Ref<IBuildingCardSlotContainer>>();
  CreateItems();
  RegEvent(protos::TryInsertOrUpdateRoleToCardSlot_C::kId);
  RegEvent(protos::TryRmRoleFromCardSlot_C::kId);
  OnClick("btnimage", {this, &BuildingCardSlotSelectView::OnImageClick});
  const auto storage = Game::Storage();
  // Tips and guide take turns: on the day's first opening the tips show and hideTips starts the
  // guide later, otherwise the guide starts at once. The flag is saved on showing, not on closing.
  if (!storage->UserLoad<bool>(TipsKey(), false)) {
    SelfSetActive(Find("BuildingCardSlotSelectTipsView"), true);
    storage->UserSave(TipsKey(), true);
  } else {
    StartGuide();
  }
}

// Reached from onOpen or from hideTips. Generate may return nothing, hence the null checks
// wherever the guide is used.
void BuildingCardSlotSelectView::StartGuide() {
  if (!BuildingCardSlotSelectArguments::NeedGuide(_buildingCardSlotContainer->Cid())) return;
  _manualGuide = ManualGuide::Generate(BuildingCardSlotSelectArguments());
  if (_manualGuide) _manualGuide->Start();
}

void BuildingCardSlotSelectView::CreateItems() {
  // Occupied slots go first, so their heroes enter the map with their slot index and the second
  // loop passes over them.
  for (const auto& slot : _buildingCardSlotContainer->AllBuildingCardSlot()) {
    const auto hero = slot->CharacterData();
    if (slot->IsEmptyCardSlot() || !hero) continue;
    _allBuildingCardSlotDates[hero->CardID] = {slot->Sid(), hero->CiD, hero->CardID, slot->Index()};
  }
  const auto heroes = Injected<ICharacterDataModule>();
  const auto slots = Injected<IBuildingCardSlotDataModule>();
  for (const int cardId : _buildingCardSlotContainer->GetCardHeros(kFarmWorker)) {
    if (_allBuildingCardSlotDates.contains(cardId)) continue;
    // Finds nothing for a hero the player lacks. Such a hero is still listed, with sid and cid 0,
    // whereas an owned one that is not idle is left out.
    const auto owned = heroes->GetPlayerDataByCidNotLevel(cardId);
    if (owned && !slots->RoleIdle(owned->ID)) continue;
    _allBuildingCardSlotDates[cardId] = {owned ? owned->ID : 0, owned ? owned->CiD : 0, cardId, -1};
  }
  std::vector<BuildingSelectData> sorted;
  for (const auto& [card, entry] : _allBuildingCardSlotDates) sorted.push_back(entry);
  std::ranges::stable_sort(sorted, ComesFirst);
  const Handle<Node> content = Find("ItemRoot/Viewport/Content");
  // Binder numbers follow the order shown: the first card gets -1, the second -2.
  int binder = -1;
  _order.clear();
  for (const BuildingSelectData& entry : sorted) {
    const auto cell = AddItem<BuildingCardSlotItem>(BuildingCardSlotPath, content);
    cell->SetData(entry.Sid, entry.Cid, entry.CardId, entry.Index,
                  _buildingCardSlotContainer->Cid());
    cell->cardTips = _cardTips;
    cell->RegisterCallBack({this, &BuildingCardSlotSelectView::OnCardSlotClickedCallBack});
    _buildingCardSlotItems[entry.CardId] = cell;
    _order.push_back(entry.CardId);
    UIDataBinder::DynamicBindProxy(binder--, gameobject, cell->Find("GuideBindRoot"));
  }
  RebuildLayout(content);
  SelfSetActive(Find("NoneText"), sorted.empty());
}

void BuildingCardSlotSelectView::RefreshData() {
  // The map must be empty before CreateItems runs: a leftover entry would make its second loop
  // skip that card and keep the old slot.
  _allBuildingCardSlotDates.clear();
  _buildingCardSlotItems.clear();
  ClearItem();
  CreateItems();
}

void BuildingCardSlotSelectView::OnCardSlotClickedCallBack(int cardId) {
  // The click comes from a cell built from this map, so an unknown id means that cells and map
  // have come apart.
  if (!_allBuildingCardSlotDates.contains(cardId))
    throw std::invalid_argument(Format("Select role cardId:{0} is not exist.", cardId));
  for (const auto& [card, cell] : _buildingCardSlotItems) cell->Refresh(cardId);
  if (_manualGuide) _manualGuide->Next();
}

// One request at most, always for the first slot: the marked hero, or none.
void BuildingCardSlotSelectView::UpdateCardSlot() {
  // Compares the marks with the map. If A sits in slot 0 and the player marks B, both differ, hero
  // becomes B's sid, and one insertion for slot 0 goes out without a separate removal. If A is
  // only unmarked, hero stays 0 and a removal goes out. With no difference nothing is sent.
  bool changed = false;
  int hero = 0;
  for (const int card : _order) {
    const auto& cell = _buildingCardSlotItems.at(card);
    if (cell->index() == _allBuildingCardSlotDates.at(card).Index) continue;
    changed = true;
    if (cell->index() >= 0) hero = cell->sid();
  }
  if (!changed) return;
  const auto slots = Injected<IBuildingCardSlotDataModule>();
  const auto& owner = *_buildingCardSlotContainer;
  if (hero != 0) {
    owner.BuildingIsFarm() ? slots->InsertRoleToFarmCardSlot(hero, 0, owner.Cid())
                           : slots->InsertRoleToFactoryCardSlot(hero, owner.Sid(), 0, 0);
  } else {
    owner.BuildingIsFarm() ? slots->RmRoleFromFarmCardSlot(0)
                           : slots->RmRoleFromFactoryCardSlot(owner.Sid(), 0);
  }
}

void BuildingCardSlotSelectView::OnClickedUnSelectRole(int roleSid) {
  const auto& owner = *_buildingCardSlotContainer;
  for (const auto& slot : owner.AllBuildingCardSlot()) {
    // Takes the first slot that is both unlocked and empty; if there is none, no request is made.
    if (slot->IsLock() || !slot->IsEmptyCardSlot()) continue;
    const auto slots = Injected<IBuildingCardSlotDataModule>();
    owner.BuildingIsFarm()
        ? slots->InsertRoleToFarmCardSlot(roleSid, slot->Index(), owner.Cid())
        : slots->InsertRoleToFactoryCardSlot(roleSid, owner.Sid(), slot->Index(), 0);
    return;
  }
}

void BuildingCardSlotSelectView::OnClickedSelectRole(int index) {
  const auto& owner = *_buildingCardSlotContainer;
  const auto slots = Injected<IBuildingCardSlotDataModule>();
  owner.BuildingIsFarm() ? slots->RmRoleFromFarmCardSlot(index)
                         : slots->RmRoleFromFactoryCardSlot(owner.Sid(), index);
}

void BuildingCardSlotSelectView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  // Replies are recognised by the id of their request, and one that ReplyOf cannot deliver is
  // ignored.
  if (event.Is(protos::TryInsertOrUpdateRoleToCardSlot_C::kId)) {
    if (const auto reply = ReplyOf<protos::TryInsertOrUpdateRoleToCardSlot_S>(event))
      OnInserted(reply->roleSid, reply->cardSlotIndex);
  } else if (event.Is(protos::TryRmRoleFromCardSlot_C::kId)) {
    if (const auto reply = ReplyOf<protos::TryRmRoleFromCardSlot_S>(event))
      OnRemoved(reply->cardSlotIndex);
  }
}

void BuildingCardSlotSelectView::OnInserted(int roleSid, int index) {
  const auto hero = Injected<ICharacterDataModule>()->GetCharacterData(roleSid);
  if (!hero) return;
  const auto entry = _allBuildingCardSlotDates.find(hero->CardID);
  if (entry == _allBuildingCardSlotDates.end()) return;
  // Entry and cell both take the new index, so a later UpdateCardSlot sees no difference for this
  // hero. A hero that is not listed has been passed over above.
  entry->second = {roleSid, hero->CiD, hero->CardID, index};
  const auto cell = _buildingCardSlotItems.find(hero->CardID);
  if (cell == _buildingCardSlotItems.end()) return;
  cell->second->SetData(roleSid, hero->CiD, hero->CardID, index, _buildingCardSlotContainer->Cid());
  DispatchEvent(LocalMessageType::CardSlotSelectRefreshLeftInfo);
}

void BuildingCardSlotSelectView::OnRemoved(int index) {
  // The reply names only the slot, so the hero is found by the index it held. The entry is changed
  // by reference, and even before the hero and the cell are looked up, so the map is right if
  // either is missing.
  for (auto& [card, entry] : _allBuildingCardSlotDates) {
    if (entry.Index != index) continue;
    entry.Index = -1;
    const auto hero = Injected<ICharacterDataModule>()->GetCharacterData(entry.Sid);
    const auto cell = _buildingCardSlotItems.find(card);
    if (!hero || cell == _buildingCardSlotItems.end()) return;
    cell->second->SetData(entry.Sid, hero->CiD, hero->CardID, -1,
                          _buildingCardSlotContainer->Cid());
    DispatchEvent(LocalMessageType::CardSlotSelectRefreshLeftInfo);
    return;
  }
}

void BuildingCardSlotSelectView::ShowCardTips(Handle<Node> rect, const std::string& title,
                                              const std::string& desc) {
  _cardTips->SetData(rect, title, desc);
}

void BuildingCardSlotSelectView::OnImageClick() { _cardTips->DisappearRightNow(); }

void BuildingCardSlotSelectView::hideTips() {
  const Handle<Node> tips = Find("BuildingCardSlotSelectTipsView");
  if (!tips) return;
  SelfSetActive(tips, false);
  // Starts the guide that onOpen held back while the tips were open.
  StartGuide();
}

void BuildingCardSlotSelectView::OnEscape() {
  // Going through hideTips, not just hiding the panel, lets the back key start the guide too.
  if (IsShown(Find("BuildingCardSlotSelectTipsView"))) return hideTips();
  BasePopup::OnEscape();
}

void BuildingCardSlotSelectView::onClose() {
  if (_manualGuide) _manualGuide->Stop();
  _manualGuide = nullptr;
  BasePopup::onClose();
  // Cells are disposed while the map still holds them; after the clearing below they could no
  // longer be reached from here.
  for (const auto& [card, cell] : _buildingCardSlotItems) {
    if (cell) cell->Dispose();
  }
  _allBuildingCardSlotDates.clear();
  _buildingCardSlotItems.clear();
  _buildingCardSlotContainer = nullptr;
  ClearItem();
  _cardTips->DisappearRightNow();
  Game::UI()->CloseView("WorkNodeView_ArrowGuide2");
}

}  // namespace thornvale
