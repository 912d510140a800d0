// The column of offers under the head of the top bar.
#include <algorithm>

#include "activities/gifts/gold_props_gift_data.h"
#include "activities/gifts/new_present.h"
#include "activities/operating/views/direction_gift_icon.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/timer.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/canvas.h"
#include "hud/views/hud_main.h"
#include "player/expend_discount_data.h"
#include "sdk/ads/main_ad_button.h"
#include "services/sound/sound_service_extension.h"
#include "tables/CostDiscount.h"
#include "tables/Hud.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Rows of the Hud_main_left_extend table with an id above this take no part in the column: 103 is
// kept, 104 is skipped.
constexpr int kLastColumnRow = 103;
constexpr int kShownAtOnce = 3;

// The buff icons in their order; each shows the kind at its place in ascending order of value.
constexpr const char* kBuffIcons[] = {"ExpendDiscountDiamondIcon",
                                      "ExpendDiscountOrderBuffIcon",
                                      "ExpendDiscountFactoryBuffBuffIcon",
                                      "ExpendDiscountFarmBuffIcon",
                                      "ExpendDiscountRankScoreBuffBuffIcon",
                                      "ExpendDiscountActivityLevelRankScoreBuffIcon",
                                      "ExpendDiscountAdventureEnhancementBuffIcon",
                                      "ExpendDiscountLevelEntranceBuffIcon",
                                      "ExpendDiscountDayRewardBuffIcon",
                                      "ExpendDiscountRewardBoxBuffIcon",
                                      "ExpendDiscountLevelStageRewardBuffIcon",
                                      "ExpendDiscountPhotoAlbumCardSetBuffIcon"};
using Buff = ViewExpendDiscountType;
// Paired with kBuffIcons by index and not by name, so both lists must keep the same length and
// order. At index 1, for example, ExpendDiscountOrderBuffIcon shows and opens FarmBuff.
constexpr Buff kBuffKinds[] = {Buff::Di,
                               Buff::FarmBuff,
                               Buff::FactoryBuff,
                               Buff::RankScoreBuff,
                               Buff::ActivityLevelRankScoreBuff,
                               Buff::OrderBuff,
                               Buff::AdventureEnhancementBuff,
                               Buff::LevelEntranceBuff,
                               Buff::DayRewardBuff,
                               Buff::RewardBoxBuff,
                               Buff::LevelStageRewardBuff,
                               Buff::PhotoAlbumCardSetBuff};
constexpr int kEnergy = static_cast<int>(ExpendDiscountType::Vi);

ExpendDiscountData& Discounts() { return *Game::Data().ExpendDiscount; }

}  // namespace

// Needs _adButton, which FindWidgets makes, so InitUI calls this after it. The gift icon and the
// ad button are given SetActive as their callback, so what they ask for passes through the
// column's limit.
void hud_main::InitLeftExtend() {
  _newPresent = Find("newPresent");
  _newPresentText = Find("newPresentText");
  _newPresentBtn = Find("newPresentBtn");
  _newPresentImg = Find<Image>("newPresentIcon");
  if (const auto gifts = Find("DirectionGiftIconView")) {
    _directionGiftIcon = gifts->GetOrAdd<DirectionGiftIcon>();
    _directionGiftIcon->OnActive = {this, &hud_main::SetActive};
  }
  expendDiscount = Find("expendDiscount");
  ExpendDiscountIconList.clear();
  // An icon that is not found still takes its place in the list, since the later loops use the
  // index to look up kBuffKinds. Skipping it here would shift every kind after it by one.
  for (const char* name : kBuffIcons) ExpendDiscountIconList.push_back(Find(name));
  _adButton->OnActive = {this, &hud_main::SetActive};
  OnClick("expendDiscount/bg", {this, [this] { OnClickExpendDiscount(kEnergy); }});
  for (size_t k = 0; k < ExpendDiscountIconList.size(); ++k) {
    const Handle<Node> icon = ExpendDiscountIconList[k];
    const auto button =
        icon ? ViewTools::FindByPath(icon, "diamondDiscountButton") : Handle<Node>();
    if (!button) continue;
    const int kind = static_cast<int>(kBuffKinds[k]);
    SetOnClick(button->GetOrAdd<Button>(), {this, [this, kind] { OnClickExpendDiscount(kind); }});
  }
  SetOnClickWithAudio(Find<Button>("goldPropGift/bg"), {this, &hud_main::OnClickGoldProps});
  OnClick("newPresentBtn", {this, &hud_main::newPresentClick});
  InitLeftExtendOrders();
}

// Fills the list that SetActive walks, with every entry inactive until something asks to show it.
// OnOpenLeftExtend calls it again after a close has emptied the list.
void hud_main::InitLeftExtendOrders() {
  _leftExtendOrders.clear();
  for (const auto& row : Hud_main_left_extend::All()) {
    if (row->id > kLastColumnRow) continue;
    _leftExtendOrders.push_back({row->priority, false, Find(row->nodeName)});
  }
  // Highest priority first, and rows of equal priority keep the order of the table, so which of
  // them wins a place does not change between openings.
  std::ranges::stable_sort(_leftExtendOrders, std::greater{}, &LeftExtendOrder::priority);
}

// The three entries of highest priority that ask to show are shown, and every other is hidden.
void hud_main::SetActive(Handle<Node> go, bool show) {
  // Read before the loop, which clears the active flag that ShownInTheColumn goes by.
  const bool leaves = !show && ShownInTheColumn(go);
  int shown = 0;
  for (LeftExtendOrder& entry : _leftExtendOrders) {
    if (entry.go == go) entry.active = show;
    // Entries over the limit keep their active flag, so one that waits comes up as soon as a place
    // is free. With four active entries of priorities 40, 30, 20 and 10, the last stays hidden;
    // when 30 goes, the loop counts 40 and 20 and then shows 10.
    const bool visible = shown < kShownAtOnce && entry.active;
    if (entry.go && entry.go->ActiveSelf() != visible) entry.go->SetActive(visible);
    if (visible) ++shown;
  }
  if (leaves) NoteLeftTheColumn(go);
}

// Whether the entry is among those that the column shows; an entry may have hidden itself already.
bool hud_main::ShownInTheColumn(Handle<Node> go) const {
  int shown = 0;
  for (const LeftExtendOrder& entry : _leftExtendOrders) {
    // The count rises only for active entries, as the test stops at its first half for the others.
    if (!entry.active || shown++ >= kShownAtOnce) continue;
    // The parent is asked and not the entry, which may be hidden by now; an inactive parent means
    // that the column is not on view at all.
    if (entry.go == go) return go && go->Parent() && go->Parent()->ActiveInTree();
  }
  return false;
}

// An entry that goes, as the video offer whose seconds ran out, lets the one under it slide up into
// its place: a click aimed at the entry that went must not open the one that came.
void hud_main::NoteLeftTheColumn(Handle<Node> go) {
  PointerDispatcher& pointer = PointerDispatcher::Current();
  const Rect place = ScreenRect(go);
  pointer.NoteGoneFromUnder(place);
  // A successor is announced only if some entry is still on view; after the last one leaves,
  // nothing can have slid up.
  if (std::ranges::any_of(_leftExtendOrders, [](const LeftExtendOrder& entry) {
        return entry.go && entry.go->ActiveInTree();
      }))
    pointer.NoteComeInItsPlace(place);
}

// A standard exception from the ad or gift parts is logged and goes no further, so the rest of
// onOpen still runs.
void hud_main::OnOpenLeftExtend() {
  try {
    _adButton->InitUI(Find("MainAdView"));
    // The list is built before the gift icon reports, so that its report is not lost.
    if (_leftExtendOrders.empty()) InitLeftExtendOrders();
    if (_directionGiftIcon) _directionGiftIcon->Refresh(true);
  } catch (const std::exception& error) {
    Log::Warning("{0}", error.what());
  }
}

// The energy discount takes part in the column's rule; its countdown hides it at the end.
void hud_main::UpdateExpendDiscount() {
  // The old countdown goes first; otherwise a timer from an earlier discount could hide the entry
  // while the new one still runs.
  if (_timerExpendVi) RemoveOneTimer(std::exchange(_timerExpendVi, 0));
  const float seconds = Discounts().GetTimerEndSecond(kEnergy);
  if (seconds <= 0) {
    SetActive(expendDiscount, false);
  } else {
    SetActive(expendDiscount, true);
    if (const auto picture = Find<Image>("expendDiscount/bg (1)")) picture->raycastTarget = false;
    _timerExpendVi = RegTimerOneWithSecond(Find("expendDiscount/Text"), seconds,
                                           {this, [this](const Payload&) {
                                              _timerExpendVi = 0;
                                              SetActive(expendDiscount, false);
                                            }});
  }
  UpdateNewExpendDiscount();
}

// The buff icons show by themselves, outside the column's rule.
void hud_main::UpdateNewExpendDiscount() {
  // The list is emptied as its timers are removed, so each update starts new countdowns and no
  // icon is left with two.
  for (const int timer : std::exchange(_timerExpendList, {})) RemoveOneTimer(timer);
  for (size_t k = 0; k < ExpendDiscountIconList.size(); ++k) {
    const Handle<Node> icon = ExpendDiscountIconList[k];
    if (!icon) continue;
    const int kind = static_cast<int>(kBuffKinds[k]);
    const float seconds = Discounts().GetTimerEndSecond(kind);
    icon->SetActive(seconds > 0);
    if (seconds <= 0) continue;
    if (const auto skin = CostDiscount_skin::Get(kind)) {
      LoadSprite(ViewTools::FindByPath(icon, "buffIcon")->Get<Image>(), skin->leftIcon);
    }
    _timerExpendList.push_back(
        RegTimerOneWithSecond(ViewTools::FindByPath(icon, "diamondDiscountText"), seconds,
                              {icon, [icon](const Payload&) { icon->SetActive(false); }}));
  }
}

// The view gets a page for each running discount, whichever icon was tapped; the kind only picks
// which one is selected.
void hud_main::OnClickExpendDiscount(int kind) {
  const auto running = Discounts().GetActiveDiscountInfo(ExpendDiscountType::All);
  if (running.empty()) return;
  std::vector<ExpendDiscountViewData> pages;
  for (const auto& discount : running) {
    pages.push_back(
        {.OpenType = ExpendDiscountViewOpenType::clickIconType, .discountinfo = discount});
  }
  if (kind > 0) {
    const auto chosen = std::ranges::find_if(
        running, [kind](const auto& discount) { return discount->GetCurrencyType() == kind; });
    // If the tapped kind has ended meanwhile, the earlier selection stands and the view still
    // opens with the others.
    if (chosen != running.end()) Discounts().SetViewSelectId((*chosen)->GetId());
  }
  OpenView("ExpendDiscountView", pages);
}

void hud_main::OnClickGoldProps() { OpenView("GoldPropsGiftView"); }

// The active gold props offer shows with its countdown until it ends or is bought.
void hud_main::UpdateGoldProps() {
  if (_timerGoldProps) RemoveOneTimer(std::exchange(_timerGoldProps, 0));
  const Handle<Node> entry = Find("goldPropGift");
  const float seconds = Game::Data().Get<GoldPropsGiftData>()->GetTimerEndSecond();
  // Passing false matters too: it frees the entry's place for the next in the column once the
  // offer is over or bought.
  SetActive(entry, seconds > 0);
  if (seconds <= 0) return;
  _timerGoldProps = RegTimerOneWithSecond(Find("goldPropGift/Text"), seconds,
                                          {this, [this, entry](const Payload&) {
                                             _timerGoldProps = 0;
                                             SetActive(entry, false);
                                           }});
}

void hud_main::UpdateNewPresent() { SelfSetActive(_newPresent, false); }

void hud_main::OnCoolDownHandler() {
  if (_coolDownTime) Timer::CloseOneTimer(std::exchange(_coolDownTime, 0));
  SelfSetActive(_newPresent, false);
}

void hud_main::newPresentClick() {
  const auto present = Game::Storage()->UserLoad<NewPresentParams>(StorageTag::NewPresentSaveGift);
  // A stored present with an id below 1 counts as none, and the tap does nothing.
  if (present.GiftId >= 1) OpenView("NewPresentView", present);
}

// The ad offer asks for a refresh of nothing a minute; no one starts it.
void hud_main::RefeshAdViewDisplay() {}

// Emptying the list makes the next OnOpenLeftExtend build it afresh; until then SetActive walks no
// entries and changes no node.
void hud_main::OnCloseLeftExtend() {
  _leftExtendOrders.clear();
  _adButton->onClose();
}

}  // namespace thornvale
