#include "characters/feed/views/elf_feed_view.h"

#include <algorithm>
#include <stdexcept>

#include "characters/feed/elf_feed_target.h"
#include "characters/feed/views/elf_feed_grid.h"
#include "characters/feed/vigor_food.h"
#include "core/serializable_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_type.h"
#include "services/guide/guide_service.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/opened_at.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"
#include "util/widget_extensions.h"

namespace thornvale {

bool ElfFeedView::CheckCanShowThisItem(int id) { return VigorOf(id) > 0; }

void ElfFeedView::InitUI() {
  SetContent(Find<Text>("Tip"), Game::Localize("ui_elffeedview_tip"));
  SetContent(Find<Text>("FeedText"), Game::Localize("ui_elffeedview_feedbtn"));
  _grid = Find<ElfFeedScrollerView>("FoodRoot");
  if (!_grid) _grid = Find("FoodRoot")->GetOrAdd<ElfFeedScrollerView>();
  _openedAt = gameobject->GetOrAdd<OpenedAt>();
}

// A tap beside the food closes it and goes on to what it was aimed at, such as the elf's ask, but
// the second click of the double click on the elf that opened it leaves it open.
bool ElfFeedView::OnBgClick() { return !_openedAt || !_openedAt->JustOpened(); }

void ElfFeedView::onOpen(const Payload& arg) {
  if (!arg.Is<ElfFeedTarget>()) throw std::invalid_argument("param is null");
  const auto target = arg.Get<ElfFeedTarget>();
  _targetTran = target.elf;
  _farmElfInstanceId = target.id;
  _offset = SerializableData::GetVector(gameobject, "Offset", DEFAULT_OFFSET);
  _grid->SetupCellTemplate();
  _grid->OnCellClicked({this, &ElfFeedView::OnGridClicked});
  _grid->SetBaseView(gameobject);
  if (!UpdateAllItem()) _grid->SelectView(-1);
  OnClick("FeedBtn", {this, [this] { OnFeedBtnClicked(); }});
  BindEvent(LocalMessageType::ITEM_CHANGED, {this, &ElfFeedView::OnItemsChanged});
  Follow();
}

void ElfFeedView::OnUpdate(float, float) { Follow(); }

// The food stands beside the elf, on its right, within the room that the screen's edges and the
// HUD's buttons at its height leave there, where an elf near the edge or walking off would take the
// feed button with it, and where it lay over the HUD's right column. To stay in that room it slides
// towards the elf, but no further than to leave the elf's middle in sight; where that is not
// enough, it hangs on the elf's left likewise. An elf in the middle of the screen, where a tap
// brings it, leaves too little room on its right between itself and the column.
void ElfFeedView::Follow() {
  if (!_targetTran) return;
  const Handle<Canvas> canvas = Game::UI()->GetCanvas();
  const Vec3 elf = _targetTran->Position();
  const Vec3 beside = UIUtil::WorldPos2CanvasPos(elf + _offset, canvas);
  const Handle<Node> body = Find("Body");
  if (!body || !canvas) return transform->SetLocalPosition(beside);
  if (body->Size().y <= 0) RebuildLayout(body);
  // The body hangs to the right of the point, centred on it upright.
  const Vec2 half = canvas->GetNode()->Size() / 2.f;
  const Vec2 size = body->Size();
  const float y = std::max(-half.y + size.y / 2, std::min(beside.y, half.y - size.y / 2));
  const float own = UIUtil::WorldPos2CanvasPos(elf, canvas).x;
  const float facing = UIUtil::WorldPos2CanvasPos(elf - Vec3{_offset.x, 0, 0}, canvas).x - size.x;
  const Room room = RoomBeside(own, y - size.y / 2, y + size.y / 2);
  const float right = std::min(beside.x, room.right - size.x);
  const float left = std::max(facing, room.left);
  float x = beside.x + size.x > half.x - kEdgeMargin ? facing : beside.x;
  if (right >= own + kElfRoom) {
    x = right;
  } else if (left + size.x <= own - kElfRoom) {
    x = left;
  }
  x = std::max(-half.x + kEdgeMargin, std::min(x, half.x - kEdgeMargin - size.x));
  transform->SetLocalPosition({x, y, beside.z});
}

// Buttons that stand over the elf itself bound neither side.
ElfFeedView::Room ElfFeedView::RoomBeside(float elf, float bottom, float top) const {
  const Vec2 half = Game::UI()->GetCanvas()->GetNode()->Size() / 2.f;
  Room room{-half.x + kEdgeMargin, half.x - kEdgeMargin};
  const Handle<Node> hud = Game::UI()->HudNode();
  const Handle<Node> canvas = transform->Parent();
  if (!hud || !canvas) return room;
  for (const Handle<Button>& button : hud->GetAllInChildren<Button>()) {
    const Rect area = button->GetNode()->WorldRect();
    const Vec3 low = canvas->WorldToLocal({area.x, area.y, 0});
    const Vec3 high = canvas->WorldToLocal({area.max().x, area.max().y, 0});
    if (high.y <= bottom || low.y >= top) continue;
    if (low.x >= elf) room.right = std::min(room.right, low.x - kHudGap);
    if (high.x <= elf) room.left = std::max(room.left, high.x + kHudGap);
  }
  return room;
}

bool ElfFeedView::UpdateAllItem() {
  _allCanUseItem.clear();
  for (const Ref<ItemData>& item : Game::DataItem()->getItemListByType(ItemType::Food)) {
    if (item->itemNum > 0 && CheckCanShowThisItem(item->id)) _allCanUseItem.push_back(item);
  }
  SelfSetActive(Find("Tip"), _allCanUseItem.empty());
  // With nothing to give, the button looks as idle as it is.
  SetGray(Find<Button>("FeedBtn"), _allCanUseItem.empty(), true);
  _grid->SetData(_allCanUseItem);
  return !_allCanUseItem.empty();
}

void ElfFeedView::OnItemsChanged() {
  if (!UpdateAllItem()) _grid->SelectView(-1);
}

void ElfFeedView::OnGridClicked(int index, Vec2, int) {
  Game::Guide()->Next();
  _grid->SelectView(index);
}

Ref<ItemData> ElfFeedView::SelectedItem() const {
  const int index = _grid->GetSelectIndex();
  if (index < 0 || index >= std::ssize(_allCanUseItem)) return nullptr;
  return _allCanUseItem.at(index);
}

// The food goes first and the vigor after, as two requests. Should the vigor be refused, the food
// is handed back, so that a failed feeding costs nothing.
Task<> ElfFeedView::OnFeedBtnClicked() {
  const Ref<ItemData> item = SelectedItem();
  if (!item) co_return;
  const int itemId = item->id;
  const int elfId = _farmElfInstanceId;
  const Handle<Node> elf = _targetTran;
  if (!co_await Game::DataItem()->RemoveItem(itemId, 1)) co_return;
  const int value = VigorOf(itemId);
  if (!co_await Game::DataCurrency()->AddCurrency(CurrencyType::Vi, value)) {
    Game::DataItem()->AddItem(itemId, 1, {});
    co_return;
  }
  DropSetting drop(CurrencyType::Vi, value);
  if (elf) {
    const Vec3 from = elf->Position();
    drop.From(Vec2(from.x, from.y), PosType::World);
  }
  DropHelper::Drop(drop);
  Game::Guide()->Next();
  Game::Event().Dispatch(LocalMessageType::CC_EAT_ITEM, elfId);
}

void ElfFeedView::onClose() {
  BasePopup::onClose();
  _grid->Dispose();
  if (const Handle<Button> button = Find<Button>("FeedBtn")) button->onClick.Clear();
  if (Game::UI()->IsOpened("SwitchNumView")) Game::UI()->CloseView("SwitchNumView");
  _allCanUseItem.clear();
  _farmElfInstanceId = 0;
}

}  // namespace thornvale
