/*
 * Tells flying rewards where to land on the HUD and keeps its currency counters from running ahead
 * of them. Positions come from the HUD views, through their static methods or from the open view,
 * where a closed one gives a zero vector or an empty optional. The holds work in pairs: an id from
 * holding a gain is later handed back to release it, one by one or as a whole list.
 */
#include "hud/drop_targets.h"

#include <utility>

#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"

#include "hud/views/common_view.h"
#include "hud/views/features_view.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "hud/views/hud_main.h"
#include "player/utility.h"
#include "protos/assets.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kHomeWarehouseBinder = -1;
constexpr int kAwayWarehouseBinder = -2;

}  // namespace

Vec3 CommonViewDropTarget(int binderId) { return CommonView::GetCommonTargetPosition(binderId); }

Vec3 CommonViewDropTargetNow(int binderId) { return CommonView::GetDropTargetPosition(binderId); }

Vec3 FeaturesViewDropTarget(int binderId) {
  return FeaturesView::GetCommonTargetPosition(binderId);
}

bool WarehouseButtonSeen(Handle<Node> passing) {
  const Handle<Node> button = Utility::IsMajorCityScene()
                                  ? FeaturesView::GetDropTargetObj(kHomeWarehouseBinder)
                                  : CommonView::GetDropTargetObj(kAwayWarehouseBinder);
  if (!button || !button->ActiveInTree()) return false;
  // The button counts as seen by its middle point alone: one whose middle lies off the screen
  // fails here, even if an edge still shows.
  const Vec2 middle = ScreenRect(button).center();
  if (!Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(middle)) return false;
  // The first hit outside `passing` decides, which relies on the topmost hit coming first. With a
  // flying item over the button, the item is skipped and the button answers true; with a shade
  // between them, the shade answers false. A null `passing` skips nothing.
  for (const Hit& hit : PointerDispatcher::Current().HitTest(middle, HitFor::Sight)) {
    if (passing && hit.object->IsWithin(passing)) continue;
    return hit.object->IsWithin(button);
  }
  return false;
}

Vec3 ActivityStripDropTarget(int binderId) {
  return HudGiftAndActivityView::GetHudDropTargetPosition(binderId);
}

Vec3 ActivityStripDropTarget(CConst::SpecialType type) {
  return HudGiftAndActivityView::GetHudDropTargetPosition(type);
}

Vec3 ActivityStripDuplicateIcon(const Ref<ActivityInfo>& activity) {
  const auto strip = FindOpenView<HudGiftAndActivityView>();
  return strip ? strip->GetDuplicateIconPosById(activity) : Vec3(0);
}

bool ActivityStripGiftButtonShown() { return HudGiftAndActivityView::GiftShowBtnActive(); }

std::optional<int> FeaturesViewButtonsShown() {
  const auto features = FindOpenView<FeaturesView>();
  if (!features) return std::nullopt;
  return features->GetFeatureBtnActiveNum();
}

std::optional<Vec3> EnergyCounterPosition() {
  const auto hud = FindOpenView<hud_main>();
  if (!hud) return std::nullopt;
  return hud->GetTargetPos(CurrencyType::Vi);
}

bool CounterComesBackToTheBalance(CurrencyType type) {
  return type == CurrencyType::Co || type == CurrencyType::Di || type == CurrencyType::Vi;
}

int HoldFlyingCurrency(CurrencyType type, int amount) {
  return hud_main::AddCacheDropCurrencies(type, amount);
}

void ReleaseHeldCurrency(int holdId) { hud_main::RmCacheDropCurrencies(holdId); }

std::vector<int> HoldCurrenciesOnTheBar(const std::vector<AssetsEntry>& rewards) {
  std::vector<int> holds;
  // Gains of the same currency are not merged, so two rewards of it get two ids. The ids do not
  // line up with `rewards` by index, since entries that fail the test below leave none.
  for (const AssetsEntry& reward : rewards) {
    const auto type = static_cast<CurrencyType>(reward.id);
    // The id stands for a currency only in an entry of type Currency, so the type is tested before
    // the cast value is used.
    if (reward.type != AssetsType::Currency || reward.count <= 0 ||
        !CounterComesBackToTheBalance(type))
      continue;
    holds.push_back(HoldFlyingCurrency(type, reward.count));
  }
  return holds;
}

std::vector<int> HoldCurrenciesOnTheBar(const std::vector<Ref<protos::Assets>>& assets) {
  std::vector<AssetsEntry> rewards;
  for (const auto& asset : assets)
    rewards.push_back(
        {static_cast<AssetsType>(asset->AssetsType), asset->AssetsCid, asset->AssetsNum});
  return HoldCurrenciesOnTheBar(rewards);
}

void ReleaseHeldCurrencies(std::vector<int>& holdIds) {
  // The caller's list is emptied before the first release, so a second call with the same list
  // releases nothing.
  for (const int hold : std::exchange(holdIds, {})) ReleaseHeldCurrency(hold);
}

}  // namespace thornvale
