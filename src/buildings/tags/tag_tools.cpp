#include "buildings/tags/tag_tools.h"

#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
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

void OpenAdVipOffer() {
  OpenView("OperatingCenterView", OperatingCenterViewData{.uitype = OperatingUIType::OperatingUI,
                                                          .itemtype = OperatingItemType::ADGiftView,
                                                          .uiData = std::string("ADVIPView")});
}

}  // namespace thornvale::TagTools
