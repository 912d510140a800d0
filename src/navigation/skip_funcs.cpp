/*
 * Carries out the jumps configured in tables, one small class per kind of target. The factory
 * turns a SkipFuncType into a fresh object, whose SkipBySkipFuncType parses the text parameter and
 * then moves to a building, points an arrow into an open view or opens a view. A false result
 * means the target isn't available at the moment, while malformed parameters and unknown kinds
 * throw. The objects keep no state between jumps, so whatever a delayed call needs is copied into
 * it.
 */
#include "navigation/skip_funcs.h"

#include <stdexcept>

#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/warehouse/views/warehouse_gift_view.h"
#include "guide/arrow_helper.h"
#include "navigation/custom_skip_panel.h"
#include "navigation/skip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr float kPanelArrowDelay = 0.5f;
constexpr float kArrowSeconds = 4;
constexpr char kCommonView[] = "CommonView";
constexpr char kGenieWishIndex[] = "-40";

// Reports empty text and non-numeric text with separate messages, so a bad table row is easier to
// find from the log.
int IntParam(const std::string& param) {
  if (param.empty()) throw std::invalid_argument("param is error.");
  const std::optional<int> value = TryParseInt(param);
  if (!value) throw std::invalid_argument("param is not int.");
  return *value;
}

// The view key and the further parts of a view parameter.
std::vector<std::string> ViewParts(const std::string& param, size_t count) {
  // The count is a minimum: further parts are allowed and callers ignore them. A count of 2
  // accepts "A_1" and "A_1_x" but throws for "A".
  std::vector<std::string> parts = Split(param, '_');
  if (parts.size() < count) throw std::invalid_argument("param lacks a part: " + param);
  return parts;
}

bool IsOpen(const std::string& key) { return Game::UI()->IsOpened(key); }

// Goes to a building of the configured kind. If the player has none, it may fall back on the kinds
// named by slots tried earlier.
class SkipToBuildingFunc final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>& history,
                          int max) override {
    int cid = IntParam(param);
    const auto buildings = Injected<IBuildingDataModule>();
    if (buildings->GetBuildingsByCid(cid, false).empty()) {
      // The fallback waits until enough slots have been tried. With max 3, a history of two
      // entries returns false, and one of three is searched for a kind the player owns. std::ssize
      // is signed, so comparing it with the int max is sound.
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
      // The history is read from the front, so the earliest slot with an owned building wins.
      if (cid && !buildings->GetBuildingsByCid(*cid, true).empty()) return cid;
    }
    return std::nullopt;
  }
};

// Points an arrow at a control of a view that is already open, and returns false if it isn't. The
// arrow comes after a delay, so true means it was scheduled, not shown.
class SkipToPanel final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    const std::vector<std::string> parts = ViewParts(param, 2);
    const std::string view = parts[0];
    if (!IsOpen(view)) return false;
    // This index is compared as text and has its own arrow call; the test must precede the general
    // branch, which would otherwise take it as an ordinary index.
    if (view == kCommonView && parts[1] == kGenieWishIndex) {
      engine::DelayedCall(kPanelArrowDelay,
                          {kNoOwner, [] { ArrowHelper::Handle_To_GenieWishBtn(); }});
      return true;
    }
    // Parsed before the call is scheduled, so a bad index throws to the caller and not later from
    // the timer.
    const int index = IntParam(parts[1]);
    // The view and index are captured by value because the parameter and its parts are gone by the
    // time the delay ends.
    engine::DelayedCall(kPanelArrowDelay, {kNoOwner, [view, index] {
                                             ArrowHelper::Handle_To_UI_Only(
                                                 view, index,
                                                 ArrowSetting::DelayedTimeSetting(kArrowSeconds));
                                           }});
    return true;
  }
};

// The reverse of SkipToPanel: it opens the view with a purchase id and returns false if the view
// is already open.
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

// Leaves out buildings still being placed, and asks for tips, so a failed jump tells the player
// why.
class SkipToOnlyBuilding final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    return Skip::Helper()->SkipBuildingWithBuildingID(IntParam(param), false, true);
  }
};

// Needs three parts: "SomeView_7_abc" opens SomeView with item type 7 and uiData "abc". The number
// is cast to the enum without a range check. A view already open gives false.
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

// Unlike SkipToOnlyBuilding, this also accepts buildings still being placed.
class SkipToBuildingTag final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    return Skip::Helper()->SkipBuildingWithBuildingTag(IntParam(param), true, true);
  }
};

// Hands the second part to the view as text, unparsed. It doesn't check whether the view is open,
// so it returns true whenever the parameter has two parts.
class SkipToOpenInstanceEntryView final : public SkipByFuncBase {
 public:
  bool SkipBySkipFuncType(int, const std::string& param, const std::vector<std::string>&,
                          int) override {
    const std::vector<std::string> parts = ViewParts(param, 2);
    OpenView(parts[0], parts[1]);
    return true;
  }
};

}  // namespace

// Every known kind returns from the switch; None and values cast from outside the enum fall
// through to the throw. A new kind needs a case here as well as its class.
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
