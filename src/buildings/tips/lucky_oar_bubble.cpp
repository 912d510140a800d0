#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/lucky_oar/lucky_oar_data_module.h"
#include "buildings/tips/special_building_bubbles.h"
#include "core/game.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "services/guide/guide_service.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "world/world.h"

namespace thornvale {
namespace {

bool OarRuns() { return Injected<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough(); }

}  // namespace

void RedTipNodeLuckyOarBuilding::FindParts() {
  if (_luckyOarTip) return;
  _luckyOarTip = GetNode()->FindDeep("luckyOarTip");
  _icon = GetNode()->FindDeep<Image>("icon");
  _button = GetNode()->GetInChildren<Button>(Include::Inactive);
}

void RedTipNodeLuckyOarBuilding::OnEnable() {
  FindParts();
  if (_button) _button->onClick.Add({this, &RedTipNodeLuckyOarBuilding::OnClick});
}

void RedTipNodeLuckyOarBuilding::OnDisable() {
  if (_button) _button->onClick.RemoveAll(Owner(this));
}

// A boat that is not on the island leaves the bubble as it was.
void RedTipNodeLuckyOarBuilding::RefresData(Handle<Node>) {
  FindParts();
  const auto guide = Game::Guide();
  if (!guide->CheckGuideIsCompleted(guide->GetGUIDE_BEGINNER_DEFAULT_GROUP_NAME()) || !OarRuns()) {
    if (_luckyOarTip) _luckyOarTip->SetActive(false);
    return;
  }
  const Handle<World> world = World::Current();
  if (!world || !world->GetBuildingGameObject(LuckyOarDataModule::LuckyOarBuildCId)) return;
  if (_luckyOarTip) _luckyOarTip->SetActive(true);
}

void RedTipNodeLuckyOarBuilding::OnClick() {
  if (OarRuns()) {
    OpenView("LuckyOarView");
  } else {
    Tip::T(Game::Localize("Oar_chengxu_5"));
  }
}

}  // namespace thornvale
