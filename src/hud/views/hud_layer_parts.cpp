/*
 * Finds nodes by binder id, works out the position to aim at on them, and drives the storage
 * gauge, the photo button and the slides of HUD groups. The gauge and the button act on handles
 * that their Find takes from the view, so Find must run before Update or Refresh has anything to
 * show. Beyond those handles nothing is kept: each refresh reads capacity or photo state anew.
 */
#include "hud/views/hud_layer_parts.h"

#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "farm/warehouse/warehouse_space.h"
#include "heroes/jounery_photos_module.h"
#include "player/item_data_module.h"
#include "tables/PhotoCard.h"
#include "ui/built_views.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr float kNearlyFull = 0.9f;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

// The first binder entry with the id wins; without a binder or a match the handle is empty, which
// HudBinderTarget turns into a zero vector.
Handle<Node> HudBinderNode(const BaseUIView& view, int binderId) {
  const auto binder = view.transform ? view.transform->Get<UIDataBinder>() : Handle<UIDataBinder>();
  if (!binder) return {};
  for (const Binder& entry : binder->Binders()) {
    if (entry.mID == binderId) return entry.mObj;
  }
  return {};
}

Vec3 HudBinderTarget(const BaseUIView& view, int binderId) {
  const Handle<Node> node = HudBinderNode(view, binderId);
  if (!node) return Vec3(0);
  const auto ui = Game::UI();
  const Handle<Node> layer = ui->HudNode();
  // Only x tells whether the layer is moved away. At the hidden x, or without a layer, the node's
  // own position is not used as it stands but goes through the translation.
  if (layer && layer->LocalPosition().x != UiHidePosition.x) return node->Position();
  return ui->HudMovePosTranslate(node->Position());
}

void WareHouseGauge::Find(const BaseUIView& view) {
  root = view.Find("WareHouseProgress");
  slider = view.Find<Slider>("WareHouseProgressSlider");
  used = view.Find<Text>("WareHouseProgressTexMin");
  total = view.Find<Text>("WareHouseProgressTexMax");
  symbol = view.Find<Text>("WareHouseProgressTexSymbol");
}

// With the card that lifts the limit, the gauge says so instead of counting.
void WareHouseGauge::Update() const {
  const int usedRoom = Game::DataItem()->CurWareHouseCapacity();
  const int totalRoom = WareHouseSpace::GetWareHouseSumCapacity();
  // A total of zero gives 0 instead of a division by zero, which hides the gauge.
  const float fraction = totalRoom > 0 ? static_cast<float>(usedRoom) / totalRoom : 0;
  SelfSetActive(root, fraction > kNearlyFull);
  // The bound itself still hides it: 90 of 100 stays hidden, 91 of 100 shows.
  if (fraction <= kNearlyFull) return;
  const bool unlimited = Injected<WareHouseFreeDomDataModule>()->CountDownDays() >= 1;
  for (const Handle<Text>& text : {used, total}) {
    if (text) SelfSetActive(text->GetNode(), !unlimited);
  }
  if (symbol) symbol->SetText(unlimited ? "MAX" : "/");
  if (unlimited) {
    if (used) used->SetText("");
    if (total) total->SetText("");
    return;
  }
  if (slider) slider->SetValue(fraction);
  if (used) used->SetText(std::to_string(usedRoom));
  if (total) total->SetText(std::to_string(totalRoom));
}

void PhotoAlbumButton::Find(const BaseUIView& view) {
  button = view.Find("PhotoBtn");
  image = view.Find<Image>("PhotoImage");
}

void PhotoAlbumButton::Refresh(bool allowedHere) const {
  const auto photos = Injected<JouneryPhotosModule>();
  const bool open =
      allowedHere && photos && photos->IsOpen() && IsViewBuilt("JouneryPhotosMainView");
  SelfSetActive(button, open);
  if (!open) return;
  if (const auto group = photos->GetCurrentGroup()) LoadSprite(image, group->Icon);
  if (const auto countdown = button->Find<Text>("CountDownText")) {
    countdown->SetText(ToTimeShowForSecond(Timer::GetRemainTimeToFloat(photos->GetLeftTime())));
  }
  RefreshNewFlag();
}

void PhotoAlbumButton::RefreshNewFlag() const {
  if (button) SelfSetActive(button->Find("_newFlag"), Injected<JouneryPhotosModule>()->HasRed());
}

void SlideHudGroup(Handle<Node> group, Vec3 target) {
  if (!group) return;
  // A slide still running is stopped first, or two tweens would pull the group towards different
  // targets.
  KillTweens(group);
  TweenLocalMove(group, target, kSlideSeconds)->SetEase(Ease::Linear)->SetTarget(group);
}

}  // namespace thornvale
