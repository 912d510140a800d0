/*
 * Runs the tackle popup: three tabs share one list, and a panel describes the chosen item. A tab
 * refills the list and shows the bait or rod in use, or the first fish of the list; a tap on a
 * cell returns as a choice event and ends in the same Show methods. currentUseItemid is the id on
 * display, not the one in use, and those methods skip an id already on display, so it goes back to
 * -1 before an item is shown on a fresh tab. The use buttons tell the data module first and then
 * dispatch the event that redraws buttons and marks.
 */
#include "modes/fishing/views/fishing_setting_view.h"

#include "core/local_message_type.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/anim/skeleton.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "modes/fishing/views/fishing_setting_lists.h"
#include "player/item_data_module.h"
#include "services/entities/entity_service_extension.h"
#include "services/guide/guide_service.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kFishingView[] = "FishingView";
constexpr float kRodScale = 0.8f;
constexpr const char* kPanels[] = {"Bait", "Rod", "Creel"};
constexpr const char* kGuideLocked[] = {"CloseBtn", "BaitGetPathBtn", "RodGetPathBtn"};

Ref<IFishingDataModule> Fishing() { return Injected<IFishingDataModule>(); }
int Held(int itemId) { return Game::DataItem()->getItemNumById(itemId); }

// Reads ids parted by '|' and skips empty parts: "12||7" gives 12 and 7. A part that does not
// begin with a number makes std::stoi throw.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, '|')) {
    if (!part.empty()) numbers.push_back(std::stoi(part));
  }
  return numbers;
}

}  // namespace

void FishingSettingView::InitUI() {
  SetOnValueChange(Find<Toggle>("baitToggle"), {this, &FishingSettingView::OnBaitToggleClick});
  SetOnValueChange(Find<Toggle>("rodToggle"), {this, &FishingSettingView::OnRodToggleClick});
  SetOnValueChange(Find<Toggle>("creelToggle"), {this, &FishingSettingView::OnCreelToggleClick});
  OnClick("BaitUseBtn", {this, &FishingSettingView::OnUseBaitClick});
  OnClick("RodUseBtn", {this, &FishingSettingView::OnUseRodClick});
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  CalibrationScreen(Find("LeftRoot"));
}

// In the guide the creel comes first; otherwise the bait in use, and the cove learns that the
// tackle has been seen.
void FishingSettingView::onOpen(const Payload&) {
  // An id left from an earlier opening would make the first Show call return at once.
  currentUseItemid = -1;
  // The lock lives on the images and the mask, so one left from an earlier opening is lifted here.
  SetGuideLock(false);
  if (Game::Guide()->HasGoingGuide()) {
    SetTab(FishingSettingToggleType::Creel);
    ShowFirstCreel();
  } else {
    Game::Storage()->UserSave(StorageTag::FishingView_paoGanBtn_FistSkip, true);
    SetTab(FishingSettingToggleType::Bait);
    ShowBaitInfo(Fishing()->GetCurrentUseBaitID());
  }
  DispatchEvent(LocalMessageType::Fish_OpenGaussianVague);
  // The first item was shown by a direct call, so the events are needed only from here on.
  BindEvents();
}

void FishingSettingView::BindEvents() {
  using enum LocalMessageType;
  // An event that carries no int reads as 0.
  const auto id = [](const EventObject& event) { return event.m_eventData.GetOr<int>(0); };
  BindEvent(Fish_ChoiceBait, {this, [this, id](const EventObject& e) { ShowBaitInfo(id(e)); }});
  BindEvent(Fish_ChoiceRod, {this, [this, id](const EventObject& e) { ShowRodInfo(id(e)); }});
  BindEvent(Fish_ChoiceCreel, {this, [this, id](const EventObject& e) { ShowCreelInfo(id(e)); }});
  // This view dispatches the use events itself and refreshes its buttons on hearing them, not in
  // the click handlers.
  BindEvent(Fish_UseBait, {this, [this, id](const EventObject& e) { ShowBaitBtn(id(e)); }});
  BindEvent(Fish_UseRod, {this, [this, id](const EventObject& e) { ShowRodBtn(id(e)); }});
  for (const EventId guide :
       {EventId(Guide_T2C_SwitchRodToggle), EventId(Guide_T2C_SwitchBaitToggle),
        EventId(Guide_T2C_CloseSettingBtn), EventId(Guide_T2C_OpenSettingBtn)}) {
    BindEvent(guide, {this, &FishingSettingView::GuideEvent});
  }
}

// Switches the tab on without its handler, and fills the list.
void FishingSettingView::SetTab(FishingSettingToggleType type) {
  using enum FishingSettingToggleType;
  Find<Toggle>("baitToggle")->SetOnSilently(type == Bait);
  Find<Toggle>("rodToggle")->SetOnSilently(type == Rod);
  Find<Toggle>("creelToggle")->SetOnSilently(type == Creel);
  // The silent switch runs no handler, so the list is filled here, and just once. The panel is
  // hidden by this call, and the caller has to show an item afterwards.
  SwitchItem(type);
}

// Needs the list already filled for the creel, as it takes the first row from it. With no rows the
// panel stays hidden and only the "NoItemTip" node shows.
void FishingSettingView::ShowFirstCreel() {
  const auto list = Find<FishingSettingItemEnScroll>("itemScroll");
  SelfSetActive(Find("NoItemTip"), list->isNull());
  if (list->isNull()) return;
  currentUseItemid = -1;
  ShowCreelInfo(list->Datas().front().itemid);
}

void FishingSettingView::OnBaitToggleClick(bool isOn) {
  // The handler also runs for the tab being switched off; the one switched on does the work.
  if (!isOn) return;
  SwitchItem(FishingSettingToggleType::Bait);
  // SwitchItem has hidden the panel. If the same bait was on display, ShowBaitInfo would return
  // early and leave it hidden.
  currentUseItemid = -1;
  ShowBaitInfo(Fishing()->GetCurrentUseBaitID());
}

void FishingSettingView::OnRodToggleClick(bool isOn) {
  if (!isOn) return;
  SwitchItem(FishingSettingToggleType::Rod);
  currentUseItemid = -1;
  ShowRodInfo(Fishing()->GetCurrentUseRodID());
}

void FishingSettingView::OnCreelToggleClick(bool isOn) {
  if (!isOn) return;
  SwitchItem(FishingSettingToggleType::Creel);
  // Resets the displayed id itself, so this handler does not.
  ShowFirstCreel();
}

// Hides the panel and its three parts and refills the list; the Show methods then turn on the one
// part they need.
void FishingSettingView::SwitchItem(FishingSettingToggleType toggleType) {
  SelfSetActive(Find("InfoRoot"), false);
  for (const char* panel : kPanels) SelfSetActive(Find(panel), false);
  SelfSetActive(Find("NoItemTip"), false);
  Find<FishingSettingItemEnScroll>("itemScroll")->StartShow(toggleType);
}

void FishingSettingView::ShowBaitInfo(int itemid) {
  // The id that CheckBaitId returns is the one compared, stored and later put to use, so the raw
  // argument must not be used below.
  const int id = Fishing()->CheckBaitId(itemid);
  if (id == currentUseItemid) return;
  currentUseItemid = id;
  SelfSetActive(Find("NoItemTip"), false);
  SelfSetActive(Find("SpineRoot"), false);
  // SpineRoot only holds the rod figure; the entity itself has to be hidden through its service.
  HideRodEntity();
  SelfSetActive(Find("InfoRoot"), true);
  SelfSetActive(Find("Bait"), true);
  SelfSetActive(Find("Rod"), false);
  SelfSetActive(Find("Creel"), false);
  SelfSetActive(Find("Icon"), true);
  // A bait without a row still shows its title and count, with an empty text and no fish.
  const auto bait = Fishing_Bait::Get(id);
  SetContent(Find<Text>("Title"), UIUtil::GetTitleWithId(id));
  LoadSprite(Find<Image>("Icon"), id);
  SetContent(Find<Text>("Bait/Count/BaitCount"), std::to_string(Held(id)));
  SetContent(Find<Text>("Bait/ScrollView/Viewport/Content/Info"),
             bait ? Game::Localize(bait->Txt) : "");
  // The test answers true for every fish, so none is grey here, unlike in the list of a fishing
  // spot.
  Find<FishingSettingBaitPathItemEnScroll>("BaitPathScroll")
      ->StartShow(FishPathData(bait ? Numbers(bait->FishId) : std::vector<int>{},
                               [](int) { return true; }));
  ShowBaitBtn(id);
}

void FishingSettingView::ShowBaitBtn(int itemid) {
  const int id = Fishing()->CheckBaitId(itemid);
  // With 5 of another bait the use button shows. For the bait in use, or with none held, the
  // button to get more takes its place.
  const bool canUse = id != Fishing()->GetCurrentUseBaitID() && Held(id) >= 1;
  SelfSetActive(Find("BaitUseBtn"), canUse);
  SelfSetActive(Find("BaitUsedBtn"), false);
  SelfSetActive(Find("BaitGetPathBtn"), !canUse);
  if (!canUse) ShowGetButton("BaitGetPathBtn", id);
}

// Where more of it is got, by a tip that leaves the cove for it.
void FishingSettingView::ShowGetButton(const char* name, int itemid) {
  // The tip belongs to one item, so it is set again each time the button is shown for another. The
  // callback captures nothing and closes the views by key: the tip first, then the cove, then this
  // popup.
  TipControlExtension::TipSkipItems(Find(name), TipDirection::Up, AssetsEntry::OfItem(itemid, 0),
                                    TipTrigger::Click, {this, [] {
                                                          TipControl::CloseTip();
                                                          CloseView(kFishingView);
                                                          CloseView(kKey);
                                                        }});
}

void FishingSettingView::ShowRodInfo(int itemid) {
  if (itemid == currentUseItemid) return;
  currentUseItemid = itemid;
  SelfSetActive(Find("NoItemTip"), false);
  SelfSetActive(Find("Icon"), false);
  SelfSetActive(Find("InfoRoot"), true);
  SelfSetActive(Find("Rod"), true);
  SelfSetActive(Find("Bait"), false);
  SelfSetActive(Find("Creel"), false);
  SelfSetActive(Find("SpineRoot"), true);
  // Walks a copy, because releasing a line may change the list that ListItem returns.
  for (const Handle<Node>& line : std::vector(ListItem())) ReleaseItem(line);
  // Read once, so that all lines of a rod are either typed in or shown at once.
  const bool isnew = Fishing()->IsNewFishItem(itemid);
  SetContent(Find<Text>("Title"), UIUtil::GetTitleWithId(itemid));
  const auto rod = Fishing_FishingRod::Get(itemid);
  if (!rod) return ShowRodBtn(itemid);
  const auto item = Item_items::Get(itemid);
  const auto keys = Split(rod->Value1, '_');
  // Counts only the texts that are filled, and picks the tip key by that count. With Text1 and
  // Text3 filled and Value1 "2_5", Text1 gets key 2 and Text3 key 5.
  size_t line = 0;
  for (const std::string* text : {&rod->Text1, &rod->Text2, &rod->Text3}) {
    if (text->empty()) continue;
    // A missing or empty key becomes 0, which leaves the line without a tip button.
    const int tipKey = line < keys.size() && !keys[line].empty() ? std::stoi(keys[line]) : 0;
    AddItem<RodInfoItem>(ROD_ITEM_PATH, Find("Rod/Info"))
        ->SetData(*text, item ? item->quality : 0, isnew, tipKey);
    ++line;
  }
  ShowRodEntity(rod->PrefabPath);
  ShowRodBtn(itemid);
}

void FishingSettingView::ShowRodEntity(const std::string& prefabPath) {
  // The former rod goes first; once its id is overwritten, it could no longer be hidden.
  HideRodEntity();
  spineEntityid = ShowDefaultEntity(prefabPath);
  const auto entity = Injected<IEntityService>()->GetEntity(spineEntityid);
  // The id is already stored, so HideRodEntity can still act on it later.
  if (!entity) return;
  const Handle<Node> node = entity->GetNode();
  // Attached with its local values kept, then set to the middle of SpineRoot at 0.8 of its size.
  node->SetParent(Find("SpineRoot"), Keep::Local);
  node->SetLocalPosition(Vec3(0));
  node->SetLocalScale(kRodScale);
  if (const auto skeleton = node->Get<Skeleton>()) skeleton->SetAnimation(0, "daiji", true);
}

void FishingSettingView::HideRodEntity() {
  // May be called again at no cost: after the first call the id is -1 and the service is not
  // asked.
  if (spineEntityid > 0 && Injected<IEntityService>()->HasEntity(spineEntityid))
    Injected<IEntityService>()->HideEntity(spineEntityid);
  spineEntityid = -1;
}

void FishingSettingView::ShowRodBtn(int itemid) {
  const bool inUse = itemid == Fishing()->GetCurrentUseRodID();
  // The id from GetNoneRodID can be chosen without holding any.
  const bool canUse = !inUse && (itemid == Fishing()->GetNoneRodID() || Held(itemid) >= 1);
  // Exactly one of the three buttons shows: used, use or get. A rod that is neither in use nor
  // held gives the last.
  SelfSetActive(Find("RodUsedBtn"), inUse);
  SelfSetActive(Find("RodUseBtn"), canUse);
  SelfSetActive(Find("RodGetPathBtn"), !inUse && !canUse);
  if (!inUse && !canUse) ShowGetButton("RodGetPathBtn", itemid);
}

void FishingSettingView::ShowCreelInfo(int itemid) {
  if (itemid == currentUseItemid) return;
  currentUseItemid = itemid;
  SelfSetActive(Find("InfoRoot"), true);
  SelfSetActive(Find("Creel"), true);
  SelfSetActive(Find("Bait"), false);
  SelfSetActive(Find("Rod"), false);
  SelfSetActive(Find("Icon"), true);
  SelfSetActive(Find("SpineRoot"), false);
  HideRodEntity();
  // A fish without a row gets an empty text and an empty list of uses, but keeps its title and
  // count.
  const auto fish = Fishing_Fish::Get(itemid);
  SetContent(Find<Text>("Title"), UIUtil::GetTitleWithId(itemid));
  LoadSprite(Find<Image>("Icon"), itemid);
  SetContent(Find<Text>("Creel/ScrollView/Viewport/Content/Text"),
             fish ? Game::Localize(fish->Txt) : "");
  SetContent(Find<Text>("Creel/Count/CreelCount"), std::to_string(Held(itemid)));
  Find<FishingSettingCreelPathItemEnScroll>("CreelPathScroll")
      ->StartShow(fish ? Numbers(fish->use) : std::vector<int>{});
}

void FishingSettingView::OnUseBaitClick() {
  if (currentUseItemid == Fishing()->GetCurrentUseBaitID()) return;
  // The button was drawn when the item was shown; the count is asked again at the tap, as it may
  // have changed.
  if (Held(currentUseItemid) < 1) return Tip::T(Game::Localize("Fishing_haveNot_bait"));
  // The switch must come before the event, because ShowBaitBtn asks the module which bait is in
  // use.
  Fishing()->SwitchUsingBait(currentUseItemid);
  DispatchEvent(LocalMessageType::Fish_UseBait, currentUseItemid);
}

void FishingSettingView::OnUseRodClick() {
  if (currentUseItemid == Fishing()->GetCurrentUseRodID()) return;
  // The same exception for the none rod as in ShowRodBtn, so a visible use button is not refused
  // for lack of a count.
  if (currentUseItemid != Fishing()->GetNoneRodID() && Held(currentUseItemid) < 1)
    return Tip::T(Game::Localize("Fishing_haveNot_rod"));
  Fishing()->SwitchUsingRod(currentUseItemid);
  DispatchEvent(LocalMessageType::Fish_UseRod, currentUseItemid);
}

void FishingSettingView::GuideEvent(const EventObject& event) {
  using enum LocalMessageType;
  if (event.Is(Guide_T2C_SwitchRodToggle)) {
    SetTab(FishingSettingToggleType::Rod);
    currentUseItemid = -1;
    ShowRodInfo(Fishing()->GetCurrentUseRodID());
    // SetTab has just filled the list, so the cell can be looked up now. If the rod has no cell,
    // nothing is bound for the guide.
    if (const auto cell =
            Find<FishingSettingItemEnScroll>("itemScroll")->GetGameObject(kGuideRodId))
      UIDataBinder::DynamicBindProxy(kGuideRodProxy, gameobject, cell);
  } else if (event.Is(Guide_T2C_SwitchBaitToggle)) {
    SetTab(FishingSettingToggleType::Bait);
    currentUseItemid = -1;
    // The guide shows the default bait, whichever one is in use.
    ShowBaitInfo(IFishingDataModule::kDefaultBaitId);
  } else if (event.Is(Guide_T2C_CloseSettingBtn)) {
    // The first of these two events takes the buttons away from the player, the second gives them
    // back.
    SetGuideLock(true);
  } else if (event.Is(Guide_T2C_OpenSettingBtn)) {
    SetGuideLock(false);
  }
}

// While the guide holds the tackle, neither closing nor leaving for more is possible.
void FishingSettingView::SetGuideLock(bool locked) {
  for (const char* name : kGuideLocked) {
    // The buttons stay visible but no longer take touches; the mask does the same for the tabs.
    // The use buttons are not in the list and keep working.
    if (const auto image = Find<Image>(name)) image->raycastTarget = !locked;
  }
  SelfSetActive(Find("ToggleMask"), locked);
}

void FishingSettingView::onClose() {
  currentUseItemid = -1;
  HideRodEntity();
  BasePopup::onClose();
  DispatchEvent(LocalMessageType::Fish_CloseGaussianVague);
  // Sent last, when the popup has already been closed by its base.
  DispatchEvent(LocalMessageType::Guide_C2T_FishingSettingClose);
}

}  // namespace thornvale
