/*
 * Holds the activity calendar's data and helps its views show rewards and open activities. A
 * level-up event requests the list from the server, the reply replaces _activityInfos, and a
 * broadcast tells the views to read it again. The hints join that list with the activity table,
 * while the reward helpers turn an asset's type and ID into an icon, a tip or a name. Jumps go
 * through a shared table of openers that other code fills through AddOpener.
 */
#include "hud/calendar/activity_calender_module.h"

#include <algorithm>
#include <map>

#include "buildings/building_picture.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "config/item_cfg.h"
#include "config/tile_cfg.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "core/zero_refresh_data_module.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "services/activities/activity_type.h"
#include "tables/AccountHeadIcon.h"
#include "tables/Currency.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tables/ItemsSpecial.h"
#include "tables/LimitTimeActivity.h"
#include "ui/built_views.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kDaySeconds = 86400;
constexpr int kCalendarLevel = 3;
constexpr int kMillis = 1000;

int64_t Seconds(int64_t millis) { return millis / kMillis; }

RunLocal<std::map<ActivityType, void (*)()>>& Openers() {
  // Here constinit makes the compiler reject an initialiser that would have to run at run time, so
  // the holder is ready however early AddOpener is called.
  static constinit RunLocal<std::map<ActivityType, void (*)()>> openers;
  return openers;
}

// The ranges have gaps: 10 and 26, for instance, are not ranking types and go on to the openers in
// jumpToActivity.
bool IsRankingType(int type) {
  return (type >= 7 && type <= 9) || type == 11 || type == 12 || type == 25 ||
         (type >= 27 && type <= 33) || (type >= 50 && type <= 53);
}

void TipItem(Handle<Node> node, const AssetsEntry& asset) {
  TipControlExtension::TipItems(node, TipDirection::Up, asset, TipTrigger::Click, {});
}

}  // namespace

// Shuffles in place and returns the same vector. Each step draws from the first n elements and
// swaps the pick to position n - 1: with three elements it draws from three, then two, then one.
// The upper bound of Range has to be exclusive, as an index equal to n would lie outside the part
// still to be drawn.
template <class T>
std::vector<T>& ActivityCalenderModule::RandomArray(std::vector<T>& array) {
  for (size_t n = array.size(); n > 0; --n) {
    const int i = Random::Range(0, static_cast<int>(n));
    std::swap(array[i], array[n - 1]);
  }
  return array;
}

void ActivityCalenderModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::EVENT_ERA_LEVEL_UP, {this, &ActivityCalenderModule::OnLevelUp});
  BindEvent(protos::GetAllActivityCalendar_C::kId, {this, &ActivityCalenderModule::OnCalendar});
}

// The level that opens the calendar lets the activity centre's bubble call for it.
void ActivityCalenderModule::OnLevelUp() {
  RequestData();
  RedManager::Instance().Refresh(RedConst::farm_activitycenter);
}

// An empty or failed reply keeps the list that the calendar had.
void ActivityCalenderModule::OnCalendar(const EventObject& event) {
  if (event.m_eventData.Is<NetResponsePackage>()) {
    const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllActivityCalendar_S>();
    if (reply && !reply->ActivityInfos.empty()) _activityInfos = reply->ActivityInfos;
  }
  // Sent for failed and empty replies too, so a view waiting for the answer is not left hanging.
  Broadcast(LocalMessageType::ActivityCalendar);
}

// The argument is ignored: the calendar depends on the player's level alone, and counts as closed
// while there is no user data.
bool ActivityCalenderModule::IsOpen(int) const {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user && user->Level >= kCalendarLevel;
}

void ActivityCalenderModule::RequestData() {
  if (IsOpen(0)) NetManager::Post(protos::GetAllActivityCalendar_C{});
}

Ref<LimitTimeActivity_LimitTime> ActivityCalenderModule::GetConfigByType(int actType,
                                                                         int instance) const {
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    // An instance below 1 accepts any row, so type 7 with instance 0 gives the first row of type
    // 7, while instance 3 needs a row with exactly that instance, or the result is null.
    if (row->tpye == actType && (instance < 1 || row->instanceId == instance)) return row;
  }
  return nullptr;
}

std::vector<int> ActivityCalenderModule::GetSevenCalendarTimes() const {
  const int64_t zeroMs = GameApp::Resolve<ZeroRefreshDataModule>()->zeroTimer;
  // Adding half a second rounds to the nearest second where plain division would cut: 86399700 ms
  // becomes 86400, not 86399. The seven times then run from three days before to three days after,
  // with the zero time itself at index 3.
  const int zero = static_cast<int>((zeroMs + kMillis / 2) / kMillis);
  std::vector<int> times;
  for (int day = -3; day <= 3; ++day) times.push_back(zero + day * kDaySeconds);
  return times;
}

// Adds counts of the same type and ID into mergelist, which is changed and returned. Starting
// empty, two of item 5 and then three of item 5 leave one entry of five; new assets keep the order
// in which they first appear.
std::vector<AssetsEntry>& ActivityCalenderModule::MergeAllAssets(
    std::vector<AssetsEntry>& mergelist, const std::vector<AssetsEntry>& values) const {
  for (const AssetsEntry& value : values) {
    bool merged = false;
    for (AssetsEntry& entry : mergelist) {
      if (entry.type != value.type || entry.id != value.id) continue;
      entry.count += value.count;
      merged = true;
    }
    if (!merged) mergelist.push_back(value);
  }
  return mergelist;
}

bool ActivityCalenderModule::IsAvaliable(const protos::ActivityInfo& info) const {
  const int64_t now = TimeUtil::GetServerSeconds();
  return info.startTime <= now && now <= info.endTime;
}

// Activities without a row of their own give no hint.
std::vector<std::string> ActivityCalenderModule::AvaliableContent() const {
  const int64_t today = TimeUtil::GetRestTimeStampByZero() - kDaySeconds;
  std::vector<std::string> hints;
  for (const auto& info : _activityInfos) {
    if (Seconds(info->startTime) > today || Seconds(info->endTime) < today) continue;
    const auto row = GetConfigByType(info->activityType, info->instanceId);
    if (!row) continue;
    // One row may hold several hints split by '|', and empty pieces are dropped, so "a||b" gives
    // two hints.
    for (const auto& hint : Split(row->Tips, '|')) {
      if (!hint.empty()) hints.push_back(hint);
    }
  }
  return RandomArray(hints);
}

void ActivityCalenderModule::SetItem(Handle<Node> tf, const AssetsEntry& itemData, int index) {
  const Handle<Node> iconNode = ViewTools::FindByPath(tf, "icon");
  const Handle<Image> icon = iconNode ? iconNode->Get<Image>() : nullptr;
  // A cell may be filled again with another asset, so the click handlers of the former one are
  // removed before a new tip is attached.
  if (const auto button = iconNode ? iconNode->Get<Button>() : nullptr) button->onClick.Clear();
  if (const auto num = ViewTools::FindByPath(tf, "num")) {
    // Index 0 shows the bare count, such as "5"; any other index shows "x5".
    num->Get<Text>()->SetText(index != 0 ? "x" + std::to_string(itemData.count)
                                         : std::to_string(itemData.count));
  }
  if (!icon) return;
  // Lets go of a building picture from an earlier fill, which would otherwise stay on the icon
  // under the new sprite.
  ReleaseBuildingInRectTran(iconNode);
  switch (itemData.type) {
    case AssetsType::Currency:
      LoadSprite(icon, static_cast<CurrencyType>(itemData.id));
      TipItem(iconNode, itemData);
      break;
    case AssetsType::Item:
      LoadSprite(icon, itemData.id);
      TipItem(iconNode, itemData);
      break;
    case AssetsType::Building: {
      const auto tile = Ground_tile::Get(itemData.id);
      // Fences have a flat icon in the tile table. Other buildings are drawn into the node, so the
      // sprite is cleared to keep an old one from showing with them.
      if (tile && TileCfg::Instance().IsFence(itemData.id)) {
        LoadSprite(icon, tile->Icon);
      } else {
        icon->sprite = nullptr;
        LoadBuildingInRectTran(iconNode, itemData.id, 1, -1, false, SkinUseType::Building);
      }
      SetSaturationMaterial(icon, false);
      if (tile) {
        TipControlExtension::TipTitleAndDesc(iconNode, TipDirection::Up, tile->Name,
                                             tile->BuildingDesc, TipTrigger::Pressed);
      }
      break;
    }
    case AssetsType::Hero:
      LoadSprite(icon, ItemCfg::Instance().GetIconPath(itemData.id) + "_body1");
      // The tip is asked for as an item with the hero's ID, while the picture comes from the
      // item's icon path with the body suffix.
      TipItem(iconNode, {AssetsType::Item, itemData.id, itemData.count});
      break;
    case AssetsType::HeroIcon:
      if (const auto row = AccountHeadIcon_event::Get(itemData.id)) LoadSprite(icon, row->ImageUrl);
      TipItem(iconNode, itemData);
      break;
    case AssetsType::HeroFrame:
      if (const auto row = AccountHeadIcon_HeadFrame::Get(itemData.id))
        LoadSprite(icon, row->Image);
      TipItem(iconNode, itemData);
      break;
    case AssetsType::Special:
      if (const auto row = ItemsSpecial_Data::Get(itemData.id)) LoadSprite(icon, row->icon);
      // Special assets get no tip here, so one left by an earlier fill has to be removed.
      RemoveComponent<TipControl>(iconNode);
      break;
    default:
      break;
  }
}

// Gives two empty strings when the table has no row or the type has no case here, as with Hero and
// Special, so callers should be ready for blanks.
std::pair<std::string, std::string> ActivityCalenderModule::GetItemNameAndDesc(
    const AssetsEntry& assets) const {
  switch (assets.type) {
    case AssetsType::Currency:
      if (const auto row = Currency_currency::Get(assets.id))
        return {row->DisplayName, row->Description};
      break;
    case AssetsType::Item:
    case AssetsType::Building:
      if (const auto row = Item_items::Get(assets.id)) return {row->name, row->describe};
      break;
    case AssetsType::HeroIcon:
      if (const auto row = AccountHeadIcon_event::Get(assets.id)) {
        return {row->Name, row->ReminderInformation};
      }
      break;
    case AssetsType::HeroFrame:
      if (const auto row = AccountHeadIcon_HeadFrame::Get(assets.id)) {
        return {row->Name, row->Description};
      }
      break;
    default:
      break;
  }
  return {};
}

void ActivityCalenderModule::OpenIfBuilt(const std::string& key, Payload arg) {
  if (IsViewBuilt(key)) OpenView(key, std::move(arg));
}

void ActivityCalenderModule::AddOpener(ActivityType type, void (*open)()) {
  // A later registration for the same type replaces the earlier one. Openers are plain function
  // pointers, so they cannot carry captured state.
  Openers()->insert_or_assign(type, open);
}

// Ranking types are tested first, so an opener registered for one of them is not reached. The
// ranking view receives the type and the instance view the instance ID, while an opener receives
// neither. A type that matches nothing does nothing.
void ActivityCalenderModule::jumpToActivity(int activityType, const std::string& instanceid) {
  if (IsRankingType(activityType)) return OpenIfBuilt("RankingActivityView", activityType);
  if (const auto opener = Openers()->find(static_cast<ActivityType>(activityType));
      opener != Openers()->end())
    return opener->second();
  if (static_cast<ActivityType>(activityType) == ActivityType::Duplicate) {
    OpenIfBuilt("InstanceEntryView", instanceid);
  }
}

// The template's body lives in this source file, so callers elsewhere can link just the element
// types instantiated here; another type needs its own line.
template std::vector<std::string>& ActivityCalenderModule::RandomArray(std::vector<std::string>&);

}  // namespace thornvale
