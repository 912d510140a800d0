/*
 * Fills the cells of the tackle list and of the fish lists, and the typed lines that describe a
 * rod. A list keeps its own data, gives the recycling list a count and a callback, and the
 * callback writes the row of that index into whichever cell it is handed. Tackle cells speak
 * through local events: a tap dispatches the item id, and the listening cells compare it with
 * their own to set or drop their marks. Since a cell is reused for other rows, SetData must write
 * anew whatever an earlier row may have left.
 */
#include "modes/fishing/views/fishing_setting_lists.h"

#include <algorithm>

#include "core/game.h"
#include "core/local_message_type.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/recycling_list.h"
#include "modes/fishing/views/typed_text.h"
#include "tables/Fishing.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1.5f;
constexpr float kPulseRest = 2;
constexpr float kBulletDelay = 0.5f;
// Counted from the start of the reveal, not from the bullet, so Reveal waits only the difference.
constexpr float kTypeDelay = 0.8f;
constexpr float kTypeSeconds = 1;
constexpr float kTipSeconds = 3;
constexpr int kPurple = 4;
constexpr int kGold = 5;

Ref<IFishingDataModule> Fishing() { return Injected<IFishingDataModule>(); }

// Asks for both kinds, so a cell need not know whether it holds a bait or a rod.
bool InUse(int itemId) {
  return itemId == Fishing()->GetCurrentUseBaitID() || itemId == Fishing()->GetCurrentUseRodID();
}

// The list of the component's node, at any depth below it.
Handle<RecyclingList> ListBelow(Handle<Node> node) {
  // The node's own list wins over one on a descendant named "Cells".
  if (const auto own = node->Get<RecyclingList>()) return own;
  return node->FindDeep("Cells") ? node->FindDeep("Cells")->Get<RecyclingList>()
                                 : Handle<RecyclingList>();
}

}  // namespace

// The result keeps the order and length of fishIds, duplicates included. An id without an item row
// still takes its place, with no picture paths.
std::vector<PathBaitItemData> FishPathData(const std::vector<int>& fishIds,
                                           const std::function<bool(int)>& caught) {
  std::vector<PathBaitItemData> fish;
  for (const int id : fishIds) {
    PathBaitItemData entry{.fishid = id, .isGet = caught(id)};
    if (const auto item = Item_items::Get(id)) {
      entry.iconPath = item->icon;
      // The item's quality is the key of the rarity table, which gives the background.
      if (const auto rare = Fishing_FishingRare::Get(item->quality))
        entry.bgPath = rare->BaitPathBg;
    }
    fish.push_back(entry);
  }
  return fish;
}

void FishingSettingItem::SetData(const FishingSettingItemData& data) {
  Listen();
  _data = data;
  LoadSprite(Find<Image>("Icon"), data.iconPath);
  LoadSprite(Find<Image>("BG"), data.iconBG);
  // A bait with 12 pieces shows "X12"; a rod or a count of 0 shows no number.
  const bool showCount = data.count != 0 && data.dataType != FishingSettingToggleType::Rod;
  SelfSetActive(Find("Text"), showCount);
  SetContent(Find<Text>("Text"), Format("X{0}", data.count));
  SelfSetActive(Find("Selected"), InUse(data.itemid));
  // The cell may have held a chosen row before, so the mark and the pulse are cleared.
  SelfSetActive(Find("CurrentSelect"), false);
  SelfSetActive(Find("isNew"), data.isNew);
  Pulse(false);
}

void FishingSettingItem::Listen() {
  // The exchange returns the old value: false on the first call, true on later ones. Handlers are
  // thus bound once, however many rows the cell goes on to show.
  if (std::exchange(_listening, true)) return;
  using enum LocalMessageType;
  for (const EventId choice :
       {EventId(Fish_ChoiceBait), EventId(Fish_ChoiceRod), EventId(Fish_ChoiceCreel)}) {
    BindEvent(choice, {this, &FishingSettingItem::OnChoice});
  }
  for (const EventId use : {EventId(Fish_UseBait), EventId(Fish_UseRod)}) {
    BindEvent(use, {this, &FishingSettingItem::OnUse});
  }
  OnClick("BG", {this, &FishingSettingItem::OnCellClick});
}

void FishingSettingItem::OnDestroy() {
  _data = {};
  // The pulse loops forever and would not end by itself.
  Pulse(false);
  BaseItem::OnDestroy();
}

void FishingSettingItem::OnCellClick() {
  using enum FishingSettingToggleType;
  switch (_data.dataType) {
    case Bait:
      return Game::Event().Dispatch(LocalMessageType::Fish_ChoiceBait, _data.itemid);
    case Creel:
      return Game::Event().Dispatch(LocalMessageType::Fish_ChoiceCreel, _data.itemid);
    case Rod:
      // The choice goes out before the rod is saved: the view's handler asks IsNewFishItem to
      // decide whether the effects are typed in, so keep this order.
      Game::Event().Dispatch(LocalMessageType::Fish_ChoiceRod, _data.itemid);
      return Fishing()->SaveUnlockInfo(_data.itemid);
    case None:
      return;
  }
}

void FishingSettingItem::OnChoice(const EventObject& event) {
  // One handler serves the three kinds, so the id alone decides. An event without an int reads as
  // -1.
  const bool chosen = event.m_eventData.GetOr<int>(-1) == _data.itemid;
  SelfSetActive(Find("CurrentSelect"), chosen);
  if (!chosen) return Pulse(false);
  SelfSetActive(Find("isNew"), false);
  if (_data.dataType == FishingSettingToggleType::Creel) Pulse(true);
}

void FishingSettingItem::OnUse(const EventObject& event) {
  // The event carries the id now in use, so the same pass marks the new cell and clears the former
  // one.
  SelfSetActive(Find("Selected"), event.m_eventData.GetOr<int>(-1) == _data.itemid);
}

// A chosen fish breathes until another is chosen.
void FishingSettingItem::Pulse(bool on) {
  const Handle<Node> icon = Find("Icon");
  if (!icon) return;
  KillTweens(icon);
  // A tween killed halfway leaves the icon enlarged; the next pulse must start from 1.
  icon->SetLocalScale(1.f);
  if (!on) return;
  // One round lasts 5 seconds: 1.5 growing, 1.5 shrinking and 2 at rest.
  TweenSequence(icon)
      ->Append(TweenScale(icon, kPulseScale, kPulseSeconds))
      ->Append(TweenScale(icon, 1.f, kPulseSeconds))
      ->AppendInterval(kPulseRest)
      ->SetLoops(Tween::kForever);
}

void FishingSettingItemEnScroll::Awake() {
  baseObject::Awake();
  // StartShow uses this handle without a test, so it has to run after Awake.
  scroller = ListBelow(GetNode());
}

void FishingSettingItemEnScroll::StartShow(FishingSettingToggleType toggleType) {
  currentDataType = toggleType;
  // Stored before Show, because GetCellView reads the rows from this member.
  datas = Fishing()->GetFishingItemData(toggleType);
  scroller->Show(static_cast<int>(datas.size()), {this, &FishingSettingItemEnScroll::GetCellView});
  SelfSetActive(Find("NoItem"), datas.empty());
}

void FishingSettingItemEnScroll::GetCellView(Handle<Node> cell, int dataIndex) {
  // A reused cell keeps its component, and with it the flag that stops a second binding.
  cell->GetOrAdd<FishingSettingItem>()->SetData(datas.at(dataIndex));
}

// Rows and cells share their index: the third item of datas is CellAt(2). The first match counts,
// and an unknown id gives an empty handle.
Handle<Node> FishingSettingItemEnScroll::GetGameObject(int itemid) const {
  const auto found =
      std::ranges::find_if(datas, [itemid](const auto& data) { return data.itemid == itemid; });
  if (found == datas.end()) return {};
  return scroller->CellAt(static_cast<int>(found - datas.begin()));
}

void FishingSettingBaitPathItem::SetData(const PathBaitItemData& data) {
  LoadSprite(Find<Image>("Icon"), data.iconPath);
  LoadSprite(Find<Image>("BG"), data.bgPath);
  // Set both ways, so a cell reused for a caught fish loses its grey.
  SetGray(Find<Image>("Icon"), !data.isGet);
}

void FishingSettingBaitPathItem::Dispose() {
  if (const auto icon = Find<Image>("Icon")) icon->sprite = nullptr;
  if (const auto bg = Find<Image>("BG")) bg->sprite = nullptr;
}

void FishingSettingBaitPathItemEnScroll::Awake() {
  baseObject::Awake();
  scroller = ListBelow(GetNode());
}

void FishingSettingBaitPathItemEnScroll::StartShow(std::vector<PathBaitItemData> data) {
  fishids = std::move(data);
  // The callback reads the member, not the parameter, since cells are also filled later, while
  // scrolling.
  scroller->Show(static_cast<int>(fishids.size()),
                 {this, [this](Handle<Node> cell, int index) {
                    cell->GetOrAdd<FishingSettingBaitPathItem>()->SetData(fishids.at(index));
                  }});
}

void FishingSettingBaitPathItemEnScroll::ClearItem() {
  // Rows and cells go together, so that no cell is left standing for a row that is gone.
  fishids.clear();
  scroller->Clear();
}

void FishingSettingCreelPathItem::SetData(int itemId) {
  LoadSprite(Find<Image>("Icon"), itemId);
  SetContent(Find<Text>("name"), UIUtil::GetTitleWithId(itemId));
}

void FishingSettingCreelPathItem::Dispose() {
  if (const auto icon = Find<Image>("Icon")) icon->sprite = nullptr;
}

void FishingSettingCreelPathItemEnScroll::Awake() {
  baseObject::Awake();
  scroller = ListBelow(GetNode());
}

void FishingSettingCreelPathItemEnScroll::StartShow(std::vector<int> data) {
  // Moved into the member, which must live as long as cells may ask for a row.
  datas = std::move(data);
  scroller->Show(static_cast<int>(datas.size()),
                 {this, [this](Handle<Node> cell, int index) {
                    cell->GetOrAdd<FishingSettingCreelPathItem>()->SetData(datas.at(index));
                  }});
}

void FishingSettingCreelPathItemEnScroll::ClearItem() {
  datas.clear();
  scroller->Clear();
}

std::string RodInfoItem::GetTipImagePath(int tipKey) {
  static constexpr const char* kTips[] = {"icon_tip_addfishcount",    "icon_tip_scalespeed",
                                          "icon_tip_addperfectscore", "icon_tip_addnicescore",
                                          "icon_tip_addcomboscore",   "icon_tip_addrang"};
  // Keys count from 1 and the table from 0: key 1 gives "Atlas/Fishing/icon_tip_addfishcount", key
  // 6 the last name. Other keys must not reach the table.
  if (tipKey < 1 || tipKey > 6) return "";
  return std::string("Atlas/Fishing/") + kTips[tipKey - 1];
}

// A line taken again from the pool starts without a tip.
void RodInfoItem::OnEnable() {
  BaseItem::OnEnable();
  StopTip();
  // OnTipClick loads a picture only when there is none, so a leftover would show the former
  // effect.
  if (const auto image = Find<Image>("TipImage")) image->sprite = nullptr;
  // SetData binds this event each time; without the unbinding, a pooled line would gather
  // handlers.
  UnBindEvent(LocalMessageType::Fish_ClickRodInfoTip);
}

void RodInfoItem::SetData(const std::string& key, int rare, bool isnew, int tipkey) {
  tipKey = tipkey;
  // A reveal still running would go on typing the old text into this line.
  _reveal.StopAll();
  SetContent(Find<Text>("Info"), "");
  for (const char* hidden :
       {"diaoyu_yugantexing_bai", "diaoyu_yugantexing_zi", "diaoyu_yugantexing_jin",
        "diaoyu_yugantexing_citiao", "TipBtn", "point", "TipImage"}) {
    SelfSetActive(Find(hidden), false);
  }
  OnClick("TipBtn", {this, &RodInfoItem::OnTipClick});
  if (isnew) {
    // Quality 3 lights the first shine, 4 the second and 5 the third; above 5 none is lit.
    SelfSetActive(Find("diaoyu_yugantexing_bai"), rare < kPurple);
    SelfSetActive(Find("diaoyu_yugantexing_zi"), rare == kPurple);
    SelfSetActive(Find("diaoyu_yugantexing_jin"), rare == kGold);
    _reveal.Start(Reveal(Game::Localize(key)));
  } else {
    SetContent(Find<Text>("Info"), Game::Localize(key));
    SelfSetActive(Find("point"), true);
    ShowTipButton();
  }
  BindEvent(LocalMessageType::Fish_ClickRodInfoTip,
            {this, [this](const EventObject& event) {
               // The line that sent the event hears it too, and stays open because the key is its
               // own.
               if (event.m_eventData.GetOr<int>(0) != tipKey) StopTip();
             }});
}

// The text is taken by value because the coroutine outlives the caller's temporary string. The
// bullet comes at 0.5 seconds, the shine at 0.8, and the tip button after one more second of
// typing.
Task<> RodInfoItem::Reveal(std::string text) {
  co_await Delay(kBulletDelay);
  SelfSetActive(Find("point"), true);
  co_await Delay(kTypeDelay - kBulletDelay);
  SelfSetActive(Find("diaoyu_yugantexing_citiao"), true);
  co_await TypeText(Find<Text>("Info"), text, kTypeSeconds);
  ShowTipButton();
}

void RodInfoItem::ShowTipButton() { SelfSetActive(Find("TipBtn"), tipKey != 0); }

// One picture at a time: a second tap, another line's tip or three seconds close it.
void RodInfoItem::OnTipClick() {
  if (tipKey == 0) return;
  const auto image = Find<Image>("TipImage");
  if (image && !image->sprite) LoadSpriteChangedRect(image, GetTipImagePath(tipKey));
  if (tipTimer) return StopTip();
  SelfSetActive(Find("TipImage"), true);
  tipTimer = DelayedCall(kTipSeconds, {this, [this] {
                                         // Without this, the next tap would take the finished
                                         // timer for an open tip and only close it.
                                         tipTimer = nullptr;
                                         SelfSetActive(Find("TipImage"), false);
                                       }});
  Game::Event().Dispatch(LocalMessageType::Fish_ClickRodInfoTip, tipKey);
}

void RodInfoItem::StopTip() {
  // Left running, the old timer would close a tip opened later.
  if (tipTimer) tipTimer->Kill();
  tipTimer = nullptr;
  SelfSetActive(Find("TipImage"), false);
}

}  // namespace thornvale
