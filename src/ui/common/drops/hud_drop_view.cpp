/*
 * Runs the flying drops from request to landing. Drop turns a request into queue entries, and
 * OnUpdate starts a few icons per frame and closes the view when no work is left. BeginFlight
 * lists the flights and CreateDrop the icons, and both leave their lists on landing; the icons'
 * list limits new starts, the flights' list keeps the view open. Alongside, a warehouse counter
 * rises as goods land, and arriving energy and stars play rising notes.
 */
#include "ui/common/drops/hud_drop_view.h"

#include <algorithm>
#include <utility>

#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "engine/scene/screen.h"
#include "farm/warehouse/warehouse_space.h"
#include "hud/drop_targets.h"
#include "player/item_data_module.h"
#include "player/item_type.h"
#include "player/utility.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tables/ItemsSpecial.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_pool.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr int kRareQuality = 5;
constexpr int kHighestNote = 9;
constexpr int kPrewarmedIcons = 12;

bool FliesLikeCurrency(int itemId) {
  return itemId >= static_cast<int>(CurrencyType::Skin) &&
         itemId <= static_cast<int>(CurrencyType::ElfGift);
}

// Inventory types are tested first, so an item of such a type stays an inventory item even if its
// id lies in the currency range.
DropKind KindOf(const Item_items& row) {
  if (std::ranges::count(Utility::GetInventoryItemTypes(), static_cast<ItemType>(row.type)) > 0) {
    return DropKind::InventoryItem;
  }
  return FliesLikeCurrency(row.id) ? DropKind::CurrencyLikeItem : DropKind::OtherItem;
}

Vec2 ToCanvas(Vec2 origin, PosType space) {
  // Zero stands for no origin and has to stay zero. Converted, it could become a real point, and
  // CreateDrop would no longer fall back to its start node.
  if (origin == Vec2(0)) return origin;
  return space == PosType::World
             ? UIUtil::WorldPos2CanvasPos(Vec3(origin, 0), Game::UI()->GetCanvas())
             : UIUtil::localUITransformToUI(Game::UI()->Canvas(), Vec3(origin, 0));
}

// The entries that can be shown, in the order in which they start.
std::vector<PendingDrop> SortOut(const DropSetting& setting) {
  std::vector<PendingDrop> drops;
  const auto addItem = [&](DropKind kind, IdCount entry, Vec3i cell = {}) {
    // StartVisual, CountLanded and SatisfactionOf use the item row unchecked and rely on this
    // test.
    if (const auto row = Item_items::Get(entry.first)) {
      drops.push_back({kind, entry.first, entry.second, row->dropShowMaxNum, setting, cell});
    } else {
      Log::Warning("Nothing can be shown for a drop of {0}, which has no item row", entry.first);
    }
  };
  for (const auto& [type, count] : setting.GetDropCurrencies()) {
    if (const auto row = Currency_currency::Get(static_cast<int>(type))) {
      drops.push_back(
          {DropKind::Currency, static_cast<int>(type), count, row->dropShowMaxNum, setting});
    }
  }
  for (const auto& [id, count] : setting.GetDropSpecial()) {
    if (const auto row = ItemsSpecial_Data::Get(id)) {
      drops.push_back({DropKind::Special, id, count, row->dropShowMaxNum, setting});
    }
  }
  for (const IdCount& item : setting.GetDropItems()) {
    const auto row = Item_items::Get(item.first);
    if (row && row->quality == kRareQuality && !setting.isflyRare) continue;
    // An id without a row is passed on as OtherItem just to reach the warning in addItem.
    addItem(row ? KindOf(*row) : DropKind::OtherItem, item);
  }
  for (const IdCount& building : setting.DropBuilding()) addItem(DropKind::Building, building);
  for (const auto& fill : setting.GetDropToFullBuilding()) {
    addItem(DropKind::ToCell, fill.Items, fill.CellPos);
  }
  for (const IdCount& score : setting.DropPetSanctuaryScores()) {
    addItem(DropKind::PetSanctuaryScore, score);
  }
  // The enum's values set the start order, and stability keeps the request's order within a kind.
  // A cell fill, added after the buildings, thus starts before them.
  std::ranges::stable_sort(drops, {}, &PendingDrop::kind);
  return drops;
}

// Whether the player's data counts these goods already, although they have yet to land.
bool IsCountedEarly(const PendingDrop& drop) {
  // Drop adds goods to _goodsInFlight and CountLanded takes them off by this same test; if the two
  // differed, the sum would drift.
  return drop.kind == DropKind::InventoryItem && !drop.Settings.IsDisplayPriorityThanLogic &&
         Item_items::Get(drop.AssetId)->isWareHouseCount != 0;
}

int SatisfactionOf(const PendingDrop& drop) {
  if (drop.kind != DropKind::OtherItem && drop.kind != DropKind::InventoryItem) return 0;
  if (Item_items::Get(drop.AssetId)->type != static_cast<int>(ItemType::Building)) return 0;
  const auto tile = Ground_tile::Get(drop.AssetId);
  return tile ? tile->Satisfaction : 0;
}

void StopDropTweens(Handle<Node> icon) {
  if (!icon) return;
  KillTweens(icon);
  KillTweens(icon->Find<Image>("Icon"));
  SelfSetActive(icon->Find("ui_tuowei_jingyan"), false);
}

// Takes the list by value, so the coroutine owns it across the wait. The wait lets onClose finish
// before a callback runs.
Task<> NotifyDropCompleted(std::vector<Callback<>> callbacks) {
  co_await NextFrame();
  for (const Callback<>& callback : callbacks) Log::Guard(callback);
}

}  // namespace

void HudDropView::InitUI() {
  _motion = DropMotion(gameobject);
  _exAudioCount = SerializableData::GetInt(gameobject, "exAudioCount", -1);
  _viJumpDelta = SerializableData::GetFloat(gameobject, "viJumpDelta", 0.2f);
  // Only screens wider than 2:1 go on to the shift: 2400 by 1080 does, since 2400 exceeds 2160,
  // and 1920 by 1080 does not.
  if (Screen::Width() <= 2 * Screen::Height()) return;
  for (const char* name : {"RabateTarget", "GiftBtnTarget"}) {
    Find(name)->SetLocalPosition(Find(name)->LocalPosition() - Vec3(60, 0, 0));
  }
}

void HudDropView::onOpen(const Payload&) {
  _accumulateViStarCount = 0;
  _countsGoods = false;
  Find("InventoryRoot")->SetActive(false);
}

void HudDropView::Drop(const DropSetting& request) {
  _hasDropWork = true;
  DropSetting setting = request;
  setting.ScreenOriginPos = ToCanvas(request.ScreenOriginPos, request.PosType);
  const std::vector<PendingDrop> drops = SortOut(setting);
  int64_t countedGoods = 0;
  for (const PendingDrop& drop : drops) {
    // DropQueue::Add discards counts of 0 or less, so they would not land and must not be added
    // here.
    if (drop.Count > 0 && IsCountedEarly(drop)) countedGoods += drop.Count;
    _queue.Add(drop);
  }
  // Has to come before CountWarehouse, whose first call takes _goodsInFlight off what the
  // warehouse holds.
  _goodsInFlight += countedGoods;
  CountWarehouse(countedGoods);

  for (const PendingDrop& drop : drops) {
    if (const int satisfaction = SatisfactionOf(drop); satisfaction >= 1) {
      // Passes on the request's own origin with its PosType, not the origin already converted in
      // setting. The new drop is a currency, which yields no satisfaction, so this does not go on
      // and on.
      DropHelper::DropSync(DropSetting(CurrencyType::Satisfaction, satisfaction)
                               .From(request.ScreenOriginPos, request.PosType));
    }
  }
}

void HudDropView::OnUpdate(float, float) {
  if (_countsGoods) ShowCounterWhereSeen();
  if (_queue.empty()) Prewarm();
  for (int started = 0; started < MaxDropStartsPerFrame; ++started) {
    // The icon count is read anew each round, because StartVisual adds to _activeDrops.
    const std::optional<DropVisual> visual = _queue.TakeNext(std::ssize(_activeDrops));
    if (!visual) break;
    StartVisual(*visual);
  }
  // Drop sets the flag even if nothing can be shown, so such a request still closes the view,
  // while a view without any request stays open.
  if (_hasDropWork && _cacheDropSequence.empty() && _queue.empty()) {
    _hasDropWork = false;
    CloseView();
  }
}

// Makes one spare icon in a quiet frame, so that a shower of them need not.
void HudDropView::Prewarm() {
  if (_prewarmIndex >= kPrewarmedIcons) return;
  const int index = _prewarmIndex++;
  // Indices 0 to 7 make the common icon, 8 and 9 the experience icon, 10 and 11 the building icon.
  UIPool::AddSpare(index < 8 ? TemplatePath : index < 10 ? ExpTemplatePath : BuildingTemplatePath);
}

void HudDropView::onClose() {
  _hasDropWork = false;
  _queue.Clear();
  // The list is emptied before its flights are killed, so nothing that a kill sets off can alter a
  // list being walked.
  for (const Ref<Sequence>& flight : std::exchange(_cacheDropSequence, {})) flight->Kill();
  for (const Handle<Node>& icon : std::exchange(_activeDrops, {})) StopDropTweens(icon);
  BaseToast::onClose();
  _ticking = false;
  _tickerStopTimer = _inventoryNum = 0;
  _goodsInFlight = 0;
  _inventoryCounted = false;
  _countsGoods = false;
  _heldSeen = 0;
  NotifyDropCompleted(std::exchange(_callBack, {}));
}

// The counter starts from what the warehouse holds and from then on rises as goods land: whether
// the warehouse counts a later harvest yet depends on when its answer comes. Goods that the
// warehouse counted already when the counter last looked at it are taken off until they land, or a
// pack's corn that flies after the pack's coins would be counted twice.
void HudDropView::CountWarehouse(int64_t countedGoods) {
  const int64_t held = Game::DataItem()->CurWareHouseCapacity();
  // With 120 held and nothing in flight, the first call shows 120. If 20 of those goods fly later,
  // held is unchanged, seen is 20, and the counter shows 100 until they land. Had held risen to
  // 140 with the request, seen would be 0 and the landing alone would lead to 140. The min keeps
  // seen within the drop's own count when held has fallen.
  if (!std::exchange(_inventoryCounted, true)) {
    SetInventoryNum(static_cast<int>(std::max<int64_t>(held - _goodsInFlight, -1)));
  } else if (const int64_t seen = std::min(countedGoods, countedGoods - (held - _heldSeen));
             seen > 0) {
    SetInventoryNum(static_cast<int>(std::max<int64_t>(_inventoryNum - seen, -1)));
  }
  _heldSeen = held;
}

void HudDropView::SetInventoryNum(int used) {
  const Handle<Text> label = Find<Text>("InventoryRoot/Num");
  // A negative number blanks the label and leaves _inventoryNum as it was.
  if (used < 0) return label->SetText("");
  _inventoryNum = used;
  label->SetText(Injected<WareHouseFreeDomDataModule>()->CountDownDays() > 0
                     ? "MAX"
                     : Format("{0}/{1}", used, WareHouseSpace::GetWareHouseSumCapacity()));
}

// The counter labels the warehouse's button, so it goes with the button: off the screen while the
// HUD is away, and under a window's shade where the button is, rather than bright over it.
void HudDropView::ShowCounterWhereSeen() {
  Find("InventoryRoot")->SetActive(WarehouseButtonSeen(gameobject));
}

void HudDropView::CountLanded(const DropVisual& visual) {
  if (Item_items::Get(visual.drop.AssetId)->isWareHouseCount == 0) return;
  // The shares of a drop add up to its count, so 10 goods in 4 icons raise the counter by 3, 3, 2
  // and 2.
  SetInventoryNum(_inventoryNum + visual.amount);
  if (IsCountedEarly(visual.drop)) _goodsInFlight -= visual.amount;
}

Handle<Node> HudDropView::CreateDrop(const std::string& path, std::string_view root,
                                     const DropVisual& visual, std::string_view start) {
  const Handle<Node> icon = AddItem(path, Find(root), false);
  _activeDrops.push_back(icon);
  icon->Find<Image>("Icon")->SetAlpha(1);
  const Vec2 origin = visual.drop.Settings.ScreenOriginPos;
  icon->SetLocalPosition(Vec3(origin, 0));
  if (origin == Vec2(0) && !start.empty() && Find(start)) icon->SetPosition(Target(start));
  return icon;
}

void HudDropView::ReleaseDrop(Handle<Node> icon) {
  // An icon that is no longer listed is left alone, so a second call does not hand it back twice.
  if (std::erase(_activeDrops, icon) == 0) return;
  StopDropTweens(icon);
  ReleaseItem(icon);
}

Ref<Sequence> HudDropView::BeginFlight(Callback<> arrived) {
  const Ref<Sequence> flight = TweenSequence(gameobject);
  _cacheDropSequence.push_back(flight);
  flight->OnComplete({this, [this, flight, arrived] {
                        // Must come before arrived, because exStarTweenCompleted takes an empty
                        // list as a sign that the last star has landed.
                        std::erase(_cacheDropSequence, flight);
                        arrived();
                      }});
  return flight;
}

void HudDropView::PlayArrivalSound(CurrencyType type, int flySound) {
  if (type == CurrencyType::Vi || type == CurrencyType::ViMax) {
    PlayNextEnergyNote();
  } else if (type == CurrencyType::Ex) {
    exStarTweenCompleted();
  } else if (flySound != 0) {
    PlayUISound(std::to_string(flySound));
  }
}

void HudDropView::PlayNextEnergyNote() {
  // The count goes on across drops until the view is opened again, so the notes climb from 0 to 9
  // and then stay at 9.
  PlayUISound(AudioName::DropVi + std::to_string(std::min(_accumulateViStarCount++, kHighestNote)));
}

// Landing stars play a rising scale at a pace of its own, which ends a little after the last.
void HudDropView::exStarTweenCompleted() {
  if (!std::exchange(_ticking, true)) _ticker = StartRoutine(TickExperience());
  if (!_cacheDropSequence.empty() || !_queue.empty()) return;
  RemoveOneTimer(_tickerStopTimer);
  // With the default _viJumpDelta of 0.2 the notes end 0.4 seconds after the last star.
  _tickerStopTimer = RegTimerOneWithSecond(_viJumpDelta + 0.2f, {this, [this] {
                                                                   _ticker.Cancel();
                                                                   _ticking = false;
                                                                 }});
}

Task<> HudDropView::TickExperience() {
  // A limit of -1 plays until the routine is cancelled. Otherwise the limit itself is included, so
  // 4 gives five notes, 0 to 4.
  for (int tick = 0; _exAudioCount == -1 || tick <= _exAudioCount; ++tick) {
    PlayUISound(AudioName::DropEx + std::to_string(std::min(tick, kHighestNote)));
    co_await Delay(_viJumpDelta);
  }
}

}  // namespace thornvale
