#include "buildings/tags/tag_tools.h"

#include <algorithm>

#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ad_vip_data_module.h"
#include "ui/tween/ui_tweener.h"
#include "ui/ui_service.h"

namespace thornvale::TagTools {

void HideIfShown(int serialId) {
  const Injected<IEntityService> entities;
  if (entities->HasEntity(serialId)) entities->HideEntity(serialId);
}

void ShowOnly(const Handle<Node>& parent, std::initializer_list<std::string_view> names) {
  for (const Handle<Node>& child : parent->Children()) {
    child->SetActive(std::ranges::find(names, child->name) != names.end());
  }
}

void PopIn(const Handle<Node>& tag) {
  const auto tween = tag->GetInChildren<UITweener>(Include::Inactive);
  if (!tween) return;
  tween->ResetToBeginning();
  tween->PlayForward();
}

void OpenAdVipOffer() { ADVIPDataModule::OpenOfferPage(AdData{.isShowContinue = false}); }

}  // namespace thornvale::TagTools
