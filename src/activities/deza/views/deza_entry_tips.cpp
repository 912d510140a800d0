/*
 * Shows queued task tips one at a time on the HUD strip, filling the same tip node again for each
 * entry. DezaOpenTips pops the front of the module's queue, ShowDezaTip and FillDezaTip dress the
 * node, and a timer then calls EndDezaTip, which hides it and, if more entries wait, calls
 * DezaOpenTips again after a short gap. The node's active flag doubles as the busy mark, so a call
 * made while a tip shows leaves the queue untouched. The timer id is shared by the whole file, not
 * kept per strip.
 */
#include "activities/deza/views/deza_entry_tips.h"

#include <utility>

#include "activities/deza/deza_activity_module.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "protos/activity_records.h"
#include "tables/ActivityDeZa.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

constexpr char kEntry[] = "DezaActivityBtn";
constexpr char kColumn[] = "DuplicateActivityContent";
constexpr char kDezaTip[] = "TipCommon_2";
constexpr char kDezaTipRoot[] = "TipCommon_2_Ani";
constexpr float kDezaTipSeconds = 3;
constexpr float kDezaTipGap = 0.5f;
// Shorter than kDezaTipSeconds, so the score flies while its tip is still up.
constexpr float kDezaScoreDelay = 1;

bool DezaRuns() { return Injected<DeZaActivityModule>()->IsOpen(-1); }

// The timer of the tip that shows; one strip shows the tips.
int dezaTimerId = 0;

void FillDezaTip(const Handle<Node>& tip, const ActivityDeZa_Data& row,
                 const protos::DezaTaskBean& task) {
  const std::string bg = std::string(kDezaTipRoot) + "/Bg3/";
  if (const Handle<Node> icon = tip->Find(bg + "Image/taskIcon")) {
    LoadSprite(icon->Get<Image>(), row.TsakIcon);
  }
  if (const Handle<Node> title = tip->Find(bg + "TitleRoot/Title")) {
    SetContent(title->Get<Text>(), Game::Localize(row.TaskTxT, task.needNum));
  }
  const Handle<Node> items = tip->Find(bg + "DescRoot/itemRoot");
  if (!items) return;
  const std::vector<Handle<Node>> cells = items->Children();
  // The cells are reused between tips, so all are hidden first; a return below for want of a
  // config then leaves none of the previous tip's rewards showing.
  for (const Handle<Node>& cell : cells) cell->SetActive(false);
  const auto deza = Injected<DeZaActivityModule>();
  const auto config = deza->dezaData ? ActivityDeZa_Config::Get(deza->dezaData->groupId) : nullptr;
  if (!config) return;
  const std::vector<AssetsEntry> rewards = deza->GetCurDezaDataReward(row, *config);
  // Stops at the shorter of the two lists: with 4 rewards and 3 cells, the fourth reward is not
  // shown.
  for (size_t i = 0; i < rewards.size() && i < cells.size(); ++i) {
    const AssetsEntry& reward = rewards[i];
    cells[i]->SetActive(true);
    const bool empty = reward.type == AssetsType::Currency && reward.id == 0 && reward.count == 0;
    if (const Handle<Node> icon = cells[i]->Find("iconImage"); icon && !empty) {
      LoadSprite(icon->Get<Image>(), UIUtil::GetItemIcon(reward));
    }
    if (const Handle<Node> count = cells[i]->Find("numText")) {
      SetContent(count->Get<Text>(), std::to_string(reward.count));
    }
  }
}

void ShowDezaTip(HudGiftAndActivityView& strip, const Handle<Node>& tip,
                 const DezaTaskBeanQueue& entry) {
  tip->SetActive(false);
  const Handle<Node> button = strip.Find(kEntry);
  if (const Handle<Node> column = strip.Find(kColumn); button && column) {
    button->SetParent(column);
    button->SetAsFirstSibling();
    column->SetLocalPosition({0, 0, 0});
  }
  // Without a task or its table row the tip stays hidden, yet DezaOpenTips still starts the timer,
  // so the queue moves on.
  const auto& task = entry.dezaTaskBean;
  if (!task) return;
  const bool done = task->curNum >= task->needNum;
  if (button) SelfSetActive(button->Find("nodeEffect2"), done);
  const auto row = ActivityDeZa_Data::Get(task->taskId);
  if (!row) return;
  tip->SetActive(true);
  if (const Handle<Node> root = tip->Find(kDezaTipRoot)) {
    if (const auto animator = root->Get<Animator>()) {
      animator->Play(done ? "TipCommon_finish" : "TipCommon_new");
    }
  }
  FillDezaTip(tip, *row, *task);
  if (entry.flyNum > 0 && entry.itemConfig) {
    // Copied out because the delayed call runs after the caller's local entry is gone.
    const int id = entry.itemConfig->id;
    const int count = entry.flyNum;
    DelayedCall(kDezaScoreDelay, {&strip, [id, count] {
                                    DropSetting drop(AssetsType::PetSanctuaryScore, id, count);
                                    drop.jumpDirection = TipDirection::Left;
                                    DropHelper::Drop(drop, {});
                                  }});
  }
}

// Declared ahead because it and DezaOpenTips call each other.
void EndDezaTip(HudGiftAndActivityView& strip);

}  // namespace

void DezaOpenTips(HudGiftAndActivityView& strip) {
  if (!DezaRuns()) return;
  const auto deza = Injected<DeZaActivityModule>();
  const Handle<Node> tip = strip.Find(kDezaTip);
  if (deza->dezaTaskShowTipQueue.empty() || !tip || tip->ActiveSelf()) return;
  const DezaTaskBeanQueue entry = deza->dezaTaskShowTipQueue.front();
  deza->dezaTaskShowTipQueue.pop_front();
  // A failure while dressing the tip is logged and goes no further, so the timer below still
  // starts; without it an already active tip would stay up and block later calls.
  try {
    ShowDezaTip(strip, tip, entry);
  } catch (const std::exception& e) {
    Log::Warning(Format("{0}.DezaOpenTips() e={1}", strip.getName(), e.what()));
  }
  // An entry that left the tip hidden does not block the next call, so an earlier timer may still
  // be pending here; it is stopped lest it end the new tip early.
  strip.StopEntryTimer(std::exchange(dezaTimerId, 0));
  dezaTimerId = strip.StartEntryTimer(kDezaTipSeconds, {&strip, [&strip] { EndDezaTip(strip); }});
}

namespace {

void EndDezaTip(HudGiftAndActivityView& strip) {
  dezaTimerId = 0;
  if (const Handle<Node> button = strip.Find(kEntry)) {
    SelfSetActive(button->Find("nodeEffect2"), false);
  }
  SelfSetActive(strip.Find(kDezaTip), false);
  // The queue is checked again when the gap is over, since DezaOpenTips may have been called from
  // elsewhere meanwhile.
  if (Injected<DeZaActivityModule>()->dezaTaskShowTipQueue.empty()) return;
  DelayedCall(kDezaTipGap, {&strip, [&strip] { DezaOpenTips(strip); }});
}

}  // namespace

}  // namespace thornvale
