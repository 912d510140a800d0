#include "navigation/skip_funcs.h"

#include <stdexcept>

#include "activities/gifts/ice/ice_gift.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/warehouse/views/warehouse_gift_view.h"
#include "guide/arrow_helper.h"
#include "navigation/skip.h"
#include "services/localization/localization_service.h"
#include "ui/common/confirm/currency_common_view.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr float kPanelArrowDelay = 0.5f;
constexpr float kArrowSeconds = 4;
constexpr char kCommonView[] = "CommonView";
constexpr char kGenieWishIndex[] = "-40";

int IntParam(const std::string& param) {
  if (param.empty()) throw std::invalid_argument("param is error.");
  const std::optional<int> value = TryParseInt(param);
  if (!value) throw std::invalid_argument("param is not int.");
  return *value;
}

// The view key and the further parts of a view parameter.
std::vector<std::string> ViewParts(const std::string& param, size_t count) {
  std::vector<std::string> parts = Split(param, '_');
  if (parts.size() < count) throw std::invalid_argument("param lacks a part: " + param);
  return parts;
}

bool IsOpen(const std::string& key) { return Game::UI()->IsOpened(key); }

class SkipToBuildingFunc final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>& history,
                          int max) override {
    int cid = IntParam(param);
    const auto buildings = Injected<IBuildingDataModule>();
    if (buildings->GetBuildingsByCid(cid, false).empty()) {
      if (history.empty() || std::ssize(history) < max) return false;
      const std::optional<int> found = FirstOwnedInHistory(history);
      if (!found) return false;
      cid = *found;
    }
    return Skip::Helper()->SkipToBuilding(cid, false);
  }

 private:
  // A view or tag entry of the history is no building id: it is passed over.
  static std::optional<int> FirstOwnedInHistory(const std::vector<std::string>& history) {
    const auto buildings = Injected<IBuildingDataModule>();
    for (const std::string& entry : history) {
      const std::optional<int> cid = TryParseInt(entry);
      if (cid && !buildings->GetBuildingsByCid(*cid, true).empty()) return cid;
    }
    return std::nullopt;
  }
};

class SkipToPanel final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    const std::vector<std::string> parts = ViewParts(param, 2);
    const std::string view = parts[0];
    if (!IsOpen(view)) return false;
    if (view == kCommonView && parts[1] == kGenieWishIndex) {
      engine::DelayedCall(kPanelArrowDelay,
                          {kNoOwner, [] { ArrowHelper::Handle_To_GenieWishBtn(); }});
      return true;
    }
    const int index = IntParam(parts[1]);
    engine::DelayedCall(kPanelArrowDelay, {kNoOwner, [view, index] {
                                             ArrowHelper::Handle_To_UI_Only(
                                                 view, index,
                                                 ArrowSetting::DelayedTimeSetting(kArrowSeconds));
                                           }});
    return true;
  }
};

class SkipToOpenActivityUI final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    const std::vector<std::string> parts = ViewParts(param, 2);
    if (IsOpen(parts[0])) return false;
    OpenView(parts[0], WarehouseGiftData{.purchaseid = IntParam(parts[1])});
    return true;
  }
};

class SkipToOnlyBuilding final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    return Skip::Helper()->SkipBuildingWithBuildingID(IntParam(param), false, true);
  }
};

class SkipToOpenUI final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    const std::vector<std::string> parts = ViewParts(param, 3);
    if (IsOpen(parts[0])) return false;
    OpenView(parts[0],
             OperatingCenterViewData{.itemtype = static_cast<OperatingItemType>(IntParam(parts[1])),
                                     .uiData = parts[2]});
    return true;
  }
};

class SkipToBuildingTag final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    return Skip::Helper()->SkipBuildingWithBuildingTag(IntParam(param), true, true);
  }
};

class SkipToOpenInstanceEntryView final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    const std::vector<std::string> parts = ViewParts(param, 2);
    OpenView(parts[0], parts[1]);
    return true;
  }
};

// The common panel of ways to get an item: the first-purchase gift while it is sold, else the gift
// page of the operating centre once the gift centre is open.
class CustomSkipPanel final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int itemId, const std::string&, const std::vector<std::string>&,
                          int) override {
    ItemID = itemId;
    std::vector<CurrencyCommonItemData> entries;
    if (!Injected<IIceGiftImp>()->IsClose()) {
      entries.push_back(CreateIceGiftData(kIceGiftEntry));
    } else if (UnlockUtil::IsOpen(UnlockConst::UnlockID::ActivityBtn)) {
      entries.push_back(CreateItemData(kActivityGiftEntry));
    }
    if (itemId == kNoPanelItem || entries.empty()) return true;
    OpenView<CurrencyCommonView>()->SetData(
        {.desc = GameApp::Resolve<ILocalizationService>()->GetRawString("UI_access_to"),
         .itemList = std::move(entries)});
    return true;
  }

  CurrencyCommonItemData CreateDailyTask(int index) const {
    return Entry("Atlas/Icon%Icon.icon_xitong_07_a", index);
  }
  CurrencyCommonItemData CreateItemData(int index) const {
    return Entry("Atlas/Icon%Icon.icon_resources_04_A", index);
  }
  CurrencyCommonItemData CreateIceGiftData(int index) const {
    return Entry("Atlas/Icon%Icon.icon_resources_06_A", index);
  }

  // The panel closes and the entry's view waits its turn.
  static void OnBtnCallBack(int index, int itemId) {
    BaseUIView::CloseView("CurrencyCommonView");
    if (index == kIceGiftEntry) return Queue(ShowUIFormChunkSetting("IceGiftView"));
    if (index == kActivityGiftEntry) {
      return Queue(ShowUIFormChunkSetting(
          "OperatingCenterView", OperatingCenterViewData{OperatingUIType::OperatingUI,
                                                         OperatingItemType::ActivityGift, itemId}));
    }
    if (index == kDailyTaskEntry) Queue(ShowUIFormChunkSetting("AccountTaskView"));
  }

 private:
  static constexpr int kDailyTaskEntry = 0;
  static constexpr int kActivityGiftEntry = 1;
  static constexpr int kIceGiftEntry = 2;
  static constexpr int kNoPanelItem = 5124006;

  static void Queue(const ShowUIFormChunkSetting& step) { Game::Sequence()->Insert(step); }

  CurrencyCommonItemData Entry(std::string icon, int index) const {
    const int itemId = ItemID;
    return {.iconPath = std::move(icon),
            .goBtnDesc = "GO",
            .btncallback = {kNoOwner, [index, itemId](Vec3) { OnBtnCallBack(index, itemId); }}};
  }
};

}  // namespace

std::unique_ptr<SkipByFuncBase> NormalSkipByFuncFactory::Create(SkipFuncType skipFuncType) {
  switch (skipFuncType) {
    case SkipFuncType::CustomSkipPanel:
      return std::make_unique<CustomSkipPanel>();
    case SkipFuncType::SkipBuilding:
      return std::make_unique<SkipToBuildingFunc>();
    case SkipFuncType::SkipUI:
      return std::make_unique<SkipToPanel>();
    case SkipFuncType::SkipOpenActivityUI:
      return std::make_unique<SkipToOpenActivityUI>();
    case SkipFuncType::SkipOnlyBuilding:
      return std::make_unique<SkipToOnlyBuilding>();
    case SkipFuncType::SkipOpenUI:
      return std::make_unique<SkipToOpenUI>();
    case SkipFuncType::SkipBuildingByTag:
      return std::make_unique<SkipToBuildingTag>();
    case SkipFuncType::SkipOpenInstanceEntryView:
      return std::make_unique<SkipToOpenInstanceEntryView>();
    case SkipFuncType::None:
      break;
  }
  throw std::out_of_range("skipFuncType " + std::to_string(static_cast<int>(skipFuncType)));
}

}  // namespace thornvale
