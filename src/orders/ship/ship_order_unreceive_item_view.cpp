/*
 * A tap on the map object shows a tag entity while gifts wait, and _tagEntityID links that tap to
 * RemoveTag, which Refresh calls before it hides the node once unReceiveGifts is empty.
 */
#include "orders/ship/ship_order_unreceive_item_view.h"

#include "buildings/tags/ship_order_tag.h"
#include "orders/ship/ship_order_data_module.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"

namespace thornvale {

bool ShipOrderUnReceiveItemView::IsCanReceiveGift() const {
  return !Injected<ShipOrderDataModule>()->unReceiveGifts.empty();
}

void ShipOrderUnReceiveItemView::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  const Ref<IEntityService> entities = Injected<IEntityService>();
  // Zero means that no tag was shown; an id whose entity has since gone also lets a new tag open,
  // so at most one stands at a time.
  if (!IsCanReceiveGift() || (_tagEntityID != 0 && entities->HasEntity(_tagEntityID))) return;
  const auto tag = MakeRef<ShipOrderUnReceiveTagData>(GetNode(), ViewLayer::Tags);
  _tagEntityID = ShowEntity<ShipOrderUnReceiveTagLogic>(ShipOrderUnReceiveTagLogic::kTemplate, tag);
}

void ShipOrderUnReceiveItemView::RemoveTag() {
  const Ref<IEntityService> entities = Injected<IEntityService>();
  if (_tagEntityID != 0 && entities->HasEntity(_tagEntityID)) entities->HideEntity(_tagEntityID);
  _tagEntityID = 0;
}

void ShipOrderUnReceiveItemView::Refresh() {
  const bool waiting = IsCanReceiveGift();
  if (!waiting) RemoveTag();
  GetNode()->SetActive(waiting);
}

}  // namespace thornvale
