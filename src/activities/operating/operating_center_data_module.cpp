/*
 * Sorts the table's rows into pages of entries, pairs each row with the data module that answers
 * for it, and tells which entries are open, red or due to pop up. OnLoginCallBack fills _openData,
 * which Get and the red counts read; after ClearAlldata the pages are empty until the next fill.
 * Whether an entry is open or red is asked of its module at each call and not stored. A request to
 * open the hub again after it closes is held here too.
 */
#include "activities/operating/operating_center_data_module.h"

#include <algorithm>

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/gifts/activity_gift_module.h"
#include "activities/month_card/month_card_data_module.h"
#include "activities/month_card/subscription_month_card_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/class_registry.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "modes/fishing/fishing_gift_new_data_module.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "social/prosperity/prosperity_fund_data.h"
#include "tables/EnterGame.h"
#include "tables/OperatingCenter.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr float kReopenSeconds = 0.2f;

int Id(OperatingItemType type) { return static_cast<int>(type); }

}  // namespace

// Gives null both for an entry without a module and for a module that does not answer as a hub
// entry. The pointer is borrowed from the entry, which must outlive its use.
const IOperatingCenterDataImp* OperatingCenterDataModule::Answerer(
    const OperactingCenterData& entry) {
  return dynamic_cast<const IOperatingCenterDataImp*>(entry.module.get());
}

bool OperatingCenterDataModule::IsOpen(const OperactingCenterData& entry) {
  const auto* module = Answerer(entry);
  return entry.data && module && module->IsOpen(entry.data->Params);
}

bool OperatingCenterDataModule::IsRed(const OperactingCenterData& entry) {
  // IsOpen must be asked first: it proves the row and the module non-null for the second half.
  return IsOpen(entry) && Answerer(entry)->HaveRed(entry.data->Params);
}

void OperatingCenterDataModule::OnLoginCallBack() {
  _tableData = OperatingCenter_Data::All();
  // Rows with equal SortID keep the table's order. Hidden rows stay in _tableData, where
  // GetTableDataSingle still finds them.
  std::ranges::stable_sort(_tableData, {}, [](const auto& row) { return row->SortID; });
  _openData.clear();
  for (const auto& row : _tableData) {
    if (row->isShow == static_cast<int>(OperatingUIType::hiden)) continue;
    Page& page = _openData[row->isShow];
    // Of rows that repeat an ID on one page the first in sorted order stays: with SortID 5 and 2,
    // the row with 2 is kept.
    if (page.contains(row->ID)) continue;
    Ref<SystemDataModule> module = Class::FindDataModule(row->DataModule);
    // A module of the wrong kind is stored as null, so that IsOpen takes the entry for closed.
    if (!dynamic_cast<IOperatingCenterDataImp*>(module.get())) module = nullptr;
    page[row->ID] = {row, module};
  }
  RegisterRedCounts();
}

void OperatingCenterDataModule::RegisterRedCounts() {
  RedManager& reds = RedManager::Instance();
  // The main page counts one at most; the collection counts each of its red entries.
  reds.RegisterRedType(RedConst::Main_Ui_OperatingCenter_Main,
                       {this, [this](const std::string&) {
                          const Page& page = _openData[Id(OperatingItemType::None)];
                          return std::ranges::any_of(page.Values(), &IsRed) ? 1 : 0;
                        }});
  reds.RegisterRedType(RedConst::Main_Ui_OperatingGift_Center,
                       {this, [this](const std::string&) {
                          const Page& page =
                              _openData[static_cast<int>(OperatingUIType::ActivityCollectionUI)];
                          return static_cast<int>(std::ranges::count_if(page.Values(), &IsRed));
                        }});
}

void OperatingCenterDataModule::ClearAllData(bool) { _openData.clear(); }

std::vector<IOperatingCenterImp::Entry> OperatingCenterDataModule::Get(OperatingUIType page) const {
  std::vector<Entry> open;
  const auto found = _openData.find(static_cast<int>(page));
  if (found == _openData.end()) return open;
  for (const OperactingCenterData& entry : found->second.Values()) {
    if (IsOpen(entry))
      open.emplace_back(static_cast<OperatingItemType>(entry.data->ID), entry.data);
  }
  return open;
}

Ref<OperatingCenter_Data> OperatingCenterDataModule::GetTableDataSingle(
    OperatingItemType itemType) const {
  const auto found = std::ranges::find_if(
      _tableData, [itemType](const auto& row) { return row->ID == Id(itemType); });
  return found == _tableData.end() ? nullptr : *found;
}

// The count is read from the entry's red node, leaving the callback of its tab's badge bound.
int OperatingCenterDataModule::GetRedPointNum(OperatingItemType itemType) const {
  for (const OperatingUIType page :
       {OperatingUIType::OperatingUI, OperatingUIType::ActivityCollectionUI}) {
    for (const auto& [type, row] : Get(page)) {
      if (type != itemType) continue;
      // An entry without a red node counts 0, as does one that is closed, since Get leaves it out.
      if (row->RedConst.empty()) return 0;
      return RedManager::Instance().PointNum(row->RedConst);
    }
  }
  return 0;
}

void OperatingCenterDataModule::SetOperatingCenterCloseAct(const OperatingCenterViewData& actData) {
  OperatingCenterCloseAct = actData;
}

void OperatingCenterDataModule::CallOperatingCenterCloseAct() {
  if (!OperatingCenterCloseAct) return;
  DelayedCall(kReopenSeconds, {this, [this] {
                                 // The request is checked again because two calls within the 0.2
                                 // seconds start two delays: the first to end clears the request
                                 // and opens the hub, the second finds nothing and returns. A
                                 // request set during the delay replaces the target.
                                 if (!OperatingCenterCloseAct) return;
                                 // Copied because the reset destroys the stored value, and cleared
                                 // before OpenView, so that a request set while the view opens is
                                 // not lost.
                                 const OperatingCenterViewData reopen = *OperatingCenterCloseAct;
                                 OperatingCenterCloseAct.reset();
                                 OpenView("OperatingCenterView", reopen);
                               }});
}

bool OperatingCenterDataModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  using enum OperatingItemType;
  switch (static_cast<OperatingItemType>(row->data_param)) {
    case None:
      return true;
    case MonthCard:
      return Injected<MonthCardDataModule>()->IsPopup(row);
    case GoldMonthCard:
      return Injected<GoldMonthCardDataModule>()->IsPopup(row);
    case SubScription:
      return Injected<SubScriptionMonthCardModule>()->IsPopup(row);
    case LevelFund:
    case WareHouseFreeDom:
      // These two pop up only while their red node shows a point, so a closed entry, counted as 0,
      // does not.
      return GetRedPointNum(static_cast<OperatingItemType>(row->data_param)) > 0;
    case ProsperityFund: {
      const auto funds = Game::Data().Get<ProsperityFundData>();
      return funds && funds->IsUnlocked();
    }
    case ActivityGift:
      return Injected<ActivityGiftModule>()->IsPopup(row);
    case FishingGiftNewView:
      return Injected<FishingGiftNewDataModule>()->IsPopup(row);
    case ADGiftView:
      return Injected<AdGiftInfoBeanModule>()->IsOpen(-1);
    case ThreeAndOneGift:
      return Injected<ActivityGiftDuplicateModule>()->IsOpen(0);
    case NewYearGridActivity: {
      const auto page = AllGiftActivity();
      return std::ranges::any_of(page,
                                 [](const Entry& e) { return e.first == NewYearGridActivity; });
    }
    default:
      // An entry type without a case above does not pop up, even when its module is open.
      return false;
  }
}

Payload OperatingCenterDataModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

}  // namespace thornvale
