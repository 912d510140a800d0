/*
 * Puts the food on the pointer: a press shows the goods tip, and a drag moves a copy of the icon
 * while the icon itself stays put. SetData has to come first, since the pointer handlers show and
 * drag nothing while feedcowview is null, and Dispose brings that state back. isDrag spans one
 * drag, from BeginDrag to OnDrageFinish, which is reached from the end of the drag or through
 * FeedCowView::FeedFinsh.
 */
#include "farm/pasture/views/farm_cow_food_item_script.h"

#include "engine/assets/template.h"
#include "farm/farm_analytics.h"
#include "farm/pasture/views/feed_cow_view.h"
#include "player/item_data_module.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Farm.h"
#include "ui/common/asset_icons.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {

void FarmCow_FoodItemScript::Awake() {
  const auto icon = Find("FoodIcon")->GetOrAdd<ButtonEventTrigger>();
  const auto widget = GetNode()->GetOrAdd<ButtonEventTrigger>();
  icon->onPointerDown = {this, &FarmCow_FoodItemScript::OnIconDown};
  icon->onPointerUp = {this, &FarmCow_FoodItemScript::OnIconUp};
  icon->onBeginDrag = {this, [this](PointerEvent& event) {
                         if (isHandler) BeginDrag(event);
                       }};
  widget->onBeginDrag = {this, &FarmCow_FoodItemScript::BeginDrag};
  icon->onDrag = widget->onDrag = {this, &FarmCow_FoodItemScript::Drag};
  // FeedFinsh may have ended the drag already; isDrag is then off, and the finish does not run
  // twice.
  icon->onEndDrag = widget->onEndDrag = {this, [this](PointerEvent&) {
                                           if (isDrag) OnDrageFinish();
                                         }};
}

void FarmCow_FoodItemScript::SetData(Ref<FeedCowView> view) {
  feedcowview = std::move(view);
  isHandler = !Game::Guide()->HasGoingGuide();
  isGuideLock = false;
  LoadSprite(Find<Image>("FoodIcon"), feedcowview->farmdata->AnimalFoodId);
  UpdateFoodNum();
}

void FarmCow_FoodItemScript::Dispose() {
  // The copy is a child of this node's parent, not of this node, so it has to be destroyed by
  // hand.
  DestroyCopy();
  isDrag = false;
  feedcowview = nullptr;
}

void FarmCow_FoodItemScript::UpdateFoodNum() {
  const Farm_FarmData& farm = *feedcowview->farmdata;
  ownFoodNum = Game::DataItem()->getItemNumById(farm.AnimalFoodId);
  SetContent(Find<Text>("FoodNumText"), Format("{0}/", farm.ConsumeFoodNum));
  const Handle<Text> owned = Find<Text>("ownFoodNum");
  SetContent(owned, ownFoodNum);
  // Red means too little for one feeding: with ConsumeFoodNum 5, owning 4 shows red and owning 5
  // shows white.
  owned->color = ownFoodNum >= farm.ConsumeFoodNum ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
}

void FarmCow_FoodItemScript::OnDrageFinish() {
  feedcowview->HidenFoodsTips();
  DestroyCopy();
  isDrag = false;
  feedcowview->clearCowItemsEnterTime();
}

void FarmCow_FoodItemScript::OnIconDown(PointerEvent&) {
  Game::Sdk()->ViewButtonClick("FeedCowView", "FeedPlant_按下", "");
  if (feedcowview && !isGuideLock) feedcowview->ShowFoodTips();
}

void FarmCow_FoodItemScript::OnIconUp(PointerEvent&) {
  if (!feedcowview || isGuideLock) return;
  // Only the copy goes. isDrag stays on, so an end of drag that follows still runs OnDrageFinish.
  DestroyCopy();
  feedcowview->HidenFoodsTips();
}

void FarmCow_FoodItemScript::BeginDrag(PointerEvent& event) {
  if (!feedcowview || isGuideLock) return;
  Game::Sdk()->AnalyticsTrigger(AE_Drop{
      .drop_id = "FeedPlant_食坊", .drop_name = IdAndName(feedcowview->farmdata->AnimalFoodId)});
  DestroyCopy();
  cloneFoodImage = Instantiate(Find("FoodIcon"), GetNode()->Parent());
  cloneFoodImage->Get<Image>()->sprite = Find<Image>("FoodIcon")->sprite;
  // The copy lies under the pointer and would otherwise catch the raycasts meant for the animals
  // below it.
  cloneFoodImage->Get<Image>()->raycastTarget = false;
  feedcowview->feedNum = 0;
  isDrag = true;
  feedcowview->ShowFoodTips();
  PlayUISound("1028");
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_DRAG_FERTILIZER_START);
  Game::Event().Dispatch(LocalMessageType::CloseBuffDescribeView);
  // Puts the copy at the pointer at once instead of at the next move.
  Drag(event);
}

void FarmCow_FoodItemScript::Drag(PointerEvent& event) {
  if (!isDrag || !cloneFoodImage) return;
  const Vec2 point = UIUtil::ScreenPos2CanvasPos(event.position, Game::UI()->GetCanvas());
  cloneFoodImage->SetLocalPosition(Vec3(point, 0));
  if (UIUtil::PosIsInArea(feedcowview->Find("leftopPos")->LocalPosition(),
                          feedcowview->Find("rightbottomPos")->LocalPosition(), point)) {
    return;
  }
  // Once hidden, the tip stays so for the rest of the drag.
  feedcowview->HidenFoodsTips();
}

void FarmCow_FoodItemScript::DestroyCopy() {
  // The handle is emptied before the node is destroyed, so a second call finds nothing to do.
  if (const auto copy = std::exchange(cloneFoodImage, {})) copy->Destroy();
}

}  // namespace thornvale
