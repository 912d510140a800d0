/*
 * Fills one recipe cell and passes pointer events on it to the handlers of its row. UpdateContent
 * rebinds the cell: it clears what the last row left behind, stores the new row, wires the trigger
 * through InitButton, then sets the lock, count and mark. It reads FactoryData and buildingCid but
 * does not set them, so the owner must fill them in first. Pointer events go through Raise, which
 * drops them while the button is not interactable, as OnEnable makes it for a second during a
 * guide.
 */
#include "farm/factory/views/plant_view2_right_item.h"

#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "farm/factory/factory_build_data.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/factory/views/plant_view2.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/Goods.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kUnlockEffect[] = "ImageIcon/uitx_uijiesuo1";
constexpr float kPressSeconds = 0.2f;

// A missing recipe counts as unlocked, and a missing factory or building model counts as level 1:
// a recipe with BuildILev 2 is then locked, since 1 < 2.
bool IsLocked(const Ref<Goods_goods>& recipe, const Ref<FactoryBuildData>& factory) {
  if (!recipe) return false;
  const int buildingLevel = factory && factory->buildingmodel ? factory->buildingmodel->level : 1;
  return SelfLevel() < recipe->PeoLev || buildingLevel < recipe->BuildILev ||
         PlantView2::isGoodsTaskLock(recipe);
}

}  // namespace

bool ItemDataPlantView2::IsLock() const { return IsLocked(Data, FactoryData); }

void PlantView2RightItem::UpdateContent(const Ref<ItemDataPlantView2>& itemData) {
  // Plays the effect on the first binding only; the next line hides the node on each binding.
  if (!std::exchange(hasInit, true)) UIUtil::PlayParticleSystem(Find(kUnlockEffect));
  SelfSetActive(Find(kUnlockEffect), false);
  // A press tween of the previous row may still be running and would overwrite the scale set next,
  // so it is stopped first.
  KillTweens(GetIcon());
  GetIcon()->SetLocalScale(Vec3(1));
  _itemData = itemData;
  data = itemData->Data;
  InitButton();
  LoadSprite(Find<Image>("ImageIcon/Icon"), itemData->Icon);

  const bool locked = itemData->IsLock();
  SetLock(locked);
  if (locked) {
    SetCount(-1);
    // The building's level wins when the recipe has one: BuildILev 3 with PeoLev 10 passes 3,
    // BuildILev 0 passes 10.
    SetNeedLevel(data->BuildILev > 0 ? data->BuildILev : data->PeoLev);
  } else {
    SetCount(BuildingUtils::IsFoodBuilding(buildingCid) ? -1 : itemData->Count);
  }
  SetRed();
  PlayEffect4Click(false);
}

// Uses the cell's own FactoryData, while the row's IsLock uses the row's. The two agree only when
// both hold the same factory state.
bool PlantView2RightItem::isLock() const { return IsLocked(data, FactoryData); }

void PlantView2RightItem::SetLock(bool locked) {
  SelfSetActive(Find("ImageIcon/TextLevelbg"), locked);
  SetSaturationMaterial(Find<Image>("ImageIcon/Icon"), locked);
}

// Zero and negative counts hide the badge, so callers pass -1 for no count.
void PlantView2RightItem::SetCount(int count) {
  SelfSetActive(Find("ImageIcon/CountBg"), count > 0);
  if (count > 0) SetContent(Find<Text>("ImageIcon/CountBg/TextCount"), count);
}

void PlantView2RightItem::SetNeedLevel(int level) {
  const int buildingLevel =
      FactoryData && FactoryData->buildingmodel ? FactoryData->buildingmodel->level : 1;
  const auto label = Find<Text>("ImageIcon/TextLevelbg/TextLevel");
  if (SelfLevel() < data->PeoLev || buildingLevel < data->BuildILev) {
    SetTips(label, "37", level);
  } else {
    // Neither level is short, so the recipe's task holds the lock and `level` is not shown.
    SetTips(label, "TBuildingRepairNewBean");
  }
}

void PlantView2RightItem::SetRed() {
  // Every material counts as an item here, as the mark has always done.
  bool ready = !isLock();
  // One short material is enough to clear the mark: 2 held of 3 needed gives false. An unlocked
  // recipe that needs nothing keeps it.
  for (const AssetsEntry& need : RecipeAssets(data->Needgoods))
    ready = ready && Game::DataItem()->getItemNumById(need.id) >= need.count;
  SelfSetActive(Find("Red"), ready);
}

void PlantView2RightItem::PlayEffect4Click(bool isActive) {
  const Handle<Node> effect = Find("effect");
  // A locked cell refuses to turn the effect on, but can still turn it off.
  if (!effect || (isActive && isLock())) return;
  SelfSetActive(effect, isActive);
}

void PlantView2RightItem::UnlockEffect() { UIUtil::PlayParticleSystem(Find(kUnlockEffect)); }

void PlantView2RightItem::OnEnable() {
  const Handle<Button> button = Find<Button>("ImageIcon");
  if (!button || !Game::Guide()->HasGoingGuide()) return;
  // A cell that has just come up during the guide ignores the finger for a moment.
  button->interactable = false;
  // Closes an earlier countdown, which would otherwise make the button interactable before this
  // second is over.
  Timer::CloseOneTimer(_guideTimer);
  _guideTimer = Timer::OpenOneTimerWithSecond(1, {this, [this] {
                                                    _guideTimer = 0;
                                                    Find<Button>("ImageIcon")->interactable = true;
                                                  }});
}

void PlantView2RightItem::OnDisable() {
  if (const auto trigger = Find<ButtonEventTrigger>("ImageIcon")) {
    // Only InitButton sets these again, so a cell that is shown again needs another UpdateContent
    // to answer presses and drags.
    trigger->onPointerDown = trigger->onPointerUp = {};
    trigger->onBeginDrag = trigger->onDrag = trigger->onEndDrag = {};
  }
  BaseItem::OnDisable();
}

void PlantView2RightItem::Raise(const ItemDataPlantView2::Handler& handler, PointerEvent& event) {
  const Handle<Button> button = Find<Button>("ImageIcon");
  if (handler && button && button->interactable) handler(event, Handle<PlantView2RightItem>(this));
}

void PlantView2RightItem::InitButton() {
  const Handle<Node> icon = GetIcon();
  const auto trigger = icon->GetOrAdd<ButtonEventTrigger>();
  // The row is read when the event comes, not captured, so a rebound cell tells its current row.
  trigger->onPointerDown = {this, [this, icon](PointerEvent& event) {
                              TweenScale(icon, 1.3f, kPressSeconds);
                              Raise(_itemData->EventDown, event);
                            }};
  trigger->onPointerUp = {this, [this, icon](PointerEvent& event) {
                            TweenScale(icon, 1, kPressSeconds);
                            Raise(_itemData->EventTap, event);
                          }};
  trigger->onBeginDrag = {this,
                          [this](PointerEvent& event) { Raise(_itemData->EventBeginDrag, event); }};
  trigger->onDrag = {this, [this](PointerEvent& event) { Raise(_itemData->EventDrag, event); }};
  trigger->onEndDrag = {this,
                        [this](PointerEvent& event) { Raise(_itemData->EventEndDrag, event); }};
  trigger->onClick = {this, &PlantView2RightItem::RaiseClick};
  // A quick second click is the same press, which the trigger would otherwise drop altogether.
  trigger->onDoubleClick = {this, &PlantView2RightItem::RaiseClick};
}

void PlantView2RightItem::RaiseClick() {
  // The click callbacks bring no event, so EventClick handlers get a default-built one without the
  // pointer's data.
  PointerEvent event;
  Raise(_itemData->EventClick, event);
}

}  // namespace thornvale
