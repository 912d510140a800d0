/*
 * Draws one seed cell and passes its gestures on to the listeners of the dialog. UpdateData fills
 * the cell for a crop, clears what earlier effects left behind and binds the pointer events. Those
 * events call the listeners, while the cell itself looks after its glow and its larger size when
 * held.
 */
#include "farm/crops/views/farm_crops_item.h"

#include <stdexcept>

#include "engine/anim/tween.h"
#include "player/item_data_module.h"
#include "tables/Crop.h"
#include "ui/common/asset_icons.h"
#include "ui/input/pointer_components.h"
#include "ui/tween/ui_tweener.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kSelectionGlow[] = "uitx_tongyong_jiagongchang";
constexpr char kUnlockSparks[] = "ImageIcon/uitx_uijiesuo1";
constexpr float kHeldScale = 1.4f;

}  // namespace

// Can be called again on a used cell. An empty row throws before anything has changed.
void FarmCropsItem::UpdateData(Ref<Crop_Crop> row, bool isLock) {
  if (!row) throw std::invalid_argument("crop data is invalid.");
  Data = std::move(row);
  Lock = isLock;
  LoadSprite(Find<Image>("cropIcon"), Data->ID);
  SetSaturationMaterial(Find<Image>("cropIcon"), Lock);
  const int owned = Game::DataItem()->getItemNumById(Data->ID);
  SelfSetActive(Find("Lock"), Lock);
  SelfSetActive(Find("__Red"), !Lock);
  // The owned count shows only on an unlocked seed of which the player has at least one.
  SelfSetActive(Find("UnLock"), !Lock && owned > 0);
  SetTips(Find<Text>("LockLevel"), "37", Data->Level);
  SetContent(Find<Text>("UnlockCount"), owned);
  SetAlpha(Find<Image>("Flash"), 0);
  SelfSetActive(Find(kUnlockSparks), false);
  // Running tweens are stopped before the scale is reset, or they would go on changing it. isBig
  // is cleared with it, so the next SetHeld starts from the true size.
  KillTweens(GetNode());
  GetNode()->SetLocalScale(Vec3(1));
  isBig = false;
  BindGestures();
}

void FarmCropsItem::BindGestures() {
  const auto trigger = Find<ButtonEventTrigger>("ImageIcon");
  const Handle<FarmCropsItem> self(this);
  trigger->onPointerDown = {this, [this](PointerEvent&) { OnMainBtnClicked(); }};
  trigger->onBeginDrag = {this, [this, self](PointerEvent& event) {
                            SetHeld(true);
                            // The press position, not the current one, so that the dialog measures
                            // the whole distance from where the finger went down.
                            _listeners.beginDrag(self, event.pressPosition);
                          }};
  trigger->onDrag = {this,
                     [this, self](PointerEvent& event) { _listeners.drag(self, event.position); }};
  trigger->onEndDrag = {this, [this, self](PointerEvent&) {
                          SetHeld(false);
                          _listeners.endDrag(self);
                        }};
  // A drag ends with both this and onEndDrag; whichever comes second finds the cell already
  // released and starts no tween.
  trigger->onPointerUp = {this, [this, self](PointerEvent&) {
                            SetHeld(false);
                            _listeners.up(self);
                          }};
  trigger->onDoubleClick = {this, [this, self] { _listeners.doubleClick(self); }};
}

void FarmCropsItem::OnMainBtnClicked() {
  _listeners.down(Handle<FarmCropsItem>(this));
  // Clears the glow on all the seeds under the same parent, this one included, so pressing a
  // locked seed leaves none glowing.
  for (const auto& seed : GetNode()->Parent()->GetAllInChildren<FarmCropsItem>())
    seed->iconEffect(false);
  if (!Lock) iconEffect(true);
}

void FarmCropsItem::iconEffect(bool on) {
  isSelect = on;
  SelfSetActive(Find(kSelectionGlow), on);
}

void FarmCropsItem::PlayUnlockEffect() {
  UIUtil::PlayParticleSystem(Find(kUnlockSparks));
  GetNode()->Get<UITweener>()->Replay();
  TweenFade(Find<Image>("Flash"), 0.5f, 0.5f);
  // Clears the flash and sparks after a second; the flash tween, half a second long, is over by
  // then.
  DelayedCall(1, {this, [this] {
                    SetAlpha(Find<Image>("Flash"), 0);
                    SelfSetActive(Find(kUnlockSparks), false);
                  }});
}

void FarmCropsItem::SetHeld(bool held) {
  // Tweens only on a change: a drag start grows the cell to 1.4, the first release shrinks it to
  // 1, and a second release does nothing.
  if (std::exchange(isBig, held) != held) TweenScale(GetNode(), held ? kHeldScale : 1, 0.1f);
}

}  // namespace thornvale
