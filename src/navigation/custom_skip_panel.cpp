/*
 * Builds a list of ways to get an item, shows it in a common panel and opens the view behind the
 * entry that is pressed. A request stores the item id, collects the entries and hands them to the
 * panel. Each entry carries a callback with its index and item id, which closes the panel and
 * queues the matching view. When there is nothing to list, the item's description is shown as a
 * tip instead.
 */
#include "navigation/custom_skip_panel.h"

#include "activities/gifts/ice/ice_gift.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/regist_activity.h"
#include "core/game.h"
#include "services/localization/localization_service.h"
#include "tables/Item.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

// These indices travel through an entry's callback into OnBtnCallBack, which chooses the view by
// them, so both ends must agree.
constexpr int kDailyTaskEntry = 0;
constexpr int kActivityGiftEntry = 1;
constexpr int kIceGiftEntry = 2;
constexpr int kNoPanelItem = 5124006;

void Queue(const ShowUIFormChunkSetting& step) { Game::Sequence()->Insert(step); }

// With nothing on sale that brings the item the panel would stand empty, and the go that asked for
// it closed its view on nothing: the item's own words say where it comes from.
void TellWhereItComesFrom(int itemId) {
  // An unknown item or an empty description shows no tip.
  const Ref<Item_items> item = Item_items::Get(itemId);
  if (item && !item->describe.empty()) Tip::TL(item->describe);
}

}  // namespace

bool CustomSkipPanel::SkipBySkipFuncType(int itemId, const std::string&,
                                         const std::vector<std::string>&, int) {
  // Must be set before the entries are built, because Entry() copies it into their callbacks.
  ItemID = itemId;
  std::vector<CurrencyCommonItemData> entries;
  if (!Injected<IIceGiftImp>()->IsClose()) {
    entries.push_back(CreateIceGiftData(kIceGiftEntry));
  } else if (UnlockUtil::IsOpen(UnlockConst::UnlockID::ActivityBtn)) {
    entries.push_back(CreateItemData(kActivityGiftEntry));
  }
  // Tested before the empty list, so this item gets neither panel nor tip, yet the request still
  // counts as handled.
  if (itemId == kNoPanelItem) return true;
  if (entries.empty()) {
    TellWhereItComesFrom(itemId);
    return true;
  }
  OpenView<CurrencyCommonView>()->SetData(
      {.desc = GameApp::Resolve<ILocalizationService>()->GetRawString("UI_access_to"),
       .itemList = std::move(entries)});
  return true;
}

std::optional<CurrencyCommonItemData> CustomSkipPanel::CreateDailyTask(int index) const {
  const ActivityState duplicate = Injected<IRegistActivityImp>()->GetActivityState(
      static_cast<int>(ActivityType::Duplicate), 0);
  if (duplicate == ActivityState::Close) return std::nullopt;
  return Entry("Atlas/Icon%Icon.icon_xitong_07_a", index);
}

CurrencyCommonItemData CustomSkipPanel::CreateItemData(int index) const {
  return Entry("Atlas/Icon%Icon.icon_resources_04_A", index);
}

CurrencyCommonItemData CustomSkipPanel::CreateIceGiftData(int index) const {
  return Entry("Atlas/Icon%Icon.icon_resources_06_A", index);
}

// The panel closes whatever the index; one that matches no entry queues nothing. Only the gift
// page is given the item id.
void CustomSkipPanel::OnBtnCallBack(int index, int itemId) {
  BaseUIView::CloseView("CurrencyCommonView");
  if (index == kIceGiftEntry) return Queue(ShowUIFormChunkSetting("IceGiftView"));
  if (index == kActivityGiftEntry) {
    return Queue(ShowUIFormChunkSetting(
        "OperatingCenterView", OperatingCenterViewData{OperatingUIType::OperatingUI,
                                                       OperatingItemType::ActivityGift, itemId}));
  }
  if (index == kDailyTaskEntry) Queue(ShowUIFormChunkSetting("AccountTaskView"));
}

CurrencyCommonItemData CustomSkipPanel::Entry(std::string icon, int index) const {
  // Copied so that the callback keeps the item it was built for, even if a later request changes
  // ItemID, and needs no pointer to this object.
  const int itemId = ItemID;
  return {.iconPath = std::move(icon),
          .goBtnDesc = "GO",
          .btncallback = {kNoOwner, [index, itemId](Vec3) { OnBtnCallBack(index, itemId); }}};
}

}  // namespace thornvale
