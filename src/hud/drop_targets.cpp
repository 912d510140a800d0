#include "hud/drop_targets.h"

#include "hud/views/common_view.h"
#include "hud/views/features_view.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "hud/views/hud_main.h"
#include "ui/ui_service.h"

namespace thornvale {

Vec3 CommonViewDropTarget(int binderId) { return CommonView::GetCommonTargetPosition(binderId); }

Vec3 CommonViewDropTargetNow(int binderId) { return CommonView::GetDropTargetPosition(binderId); }

Vec3 FeaturesViewDropTarget(int binderId) {
  return FeaturesView::GetCommonTargetPosition(binderId);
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

}  // namespace thornvale
