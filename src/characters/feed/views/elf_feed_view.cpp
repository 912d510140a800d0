#include "characters/feed/views/elf_feed_view.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/tags/elf_tags.h"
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

std::vector<Ref<ItemData>> ElfFeedView::FoodsToShow() {
  std::vector<Ref<ItemData>> foods;
  for (const Ref<ItemData>& item : Game::DataItem()->getItemListByType(ItemType::Food)) {
    if (item->itemNum > 0 && CheckCanShowThisItem(item->id)) foods.push_back(item);
  }
  return foods;
}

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
  _lift = 0;
  Follow();
}

void ElfFeedView::OnUpdate(float, float) { Follow(); }

// The food stands beside the elf, on its right, within the room that the screen's edges and the
// HUD's buttons at its height leave there, where an elf near the edge or walking off would take the
// feed button with it, and where it lay over the HUD's right column. To stay in that room it slides
// towards the elf, but no further than to leave the elf's middle in sight; where that is not
// enough, it hangs on the elf's left likewise. An elf in the middle of the screen, where a tap
// brings it, leaves too little room on its right between itself and the column.
// The elf's ask, shown by the same tap, is what the player tapped for: the food keeps clear of it
// too, and where neither side leaves room beside the ask, it hangs lower, under the ask, or else
// higher. Laid over the ask's left half, it took the taps on the ask's goods and closed.
void ElfFeedView::Follow() {
  if (!_targetTran) return;
  const Handle<Canvas> canvas = Game::UI()->GetCanvas();
  const Vec3 elf = _targetTran->Position();
  const Vec3 beside = UIUtil::WorldPos2CanvasPos(elf + _offset, canvas);
  const Handle<Node> body = Find("Body");
  if (!body || !canvas) return transform->SetLocalPosition(beside);
  if (body->Size().y <= 0) RebuildLayout(body);
  const Vec2 size = body->Size();
  Sides sides{.own = UIUtil::WorldPos2CanvasPos(elf, canvas).x,
              .right = beside.x,
              .left = UIUtil::WorldPos2CanvasPos(elf - Vec3{_offset.x, 0, 0}, canvas).x - size.x,
              .size = size,
              .ask = AskOnCanvas()};
  for (const float lift : Lifts(sides, beside.y)) {
    const float y = WithinTheScreen(beside.y + lift, size.y);
    if (const std::optional<float> x = SideAt(sides, y)) {
      _lift = lift;
      return transform->SetLocalPosition({*x, y, beside.z});
    }
  }
  const float y = WithinTheScreen(beside.y + _lift, size.y);
  const float half = canvas->GetNode()->Size().x / 2.f;
  const float x = sides.right + size.x > half - kEdgeMargin ? sides.left : sides.right;
  transform->SetLocalPosition(
      {std::max(-half + kEdgeMargin, std::min(x, half - kEdgeMargin - size.x)), y, beside.z});
}

// The height kept so far goes first, so that the food does not jump back up once the ask has gone.
std::vector<float> ElfFeedView::Lifts(const Sides& sides, float beside) const {
  std::vector<float> lifts{_lift, 0};
  if (!sides.ask) return lifts;
  const float half = sides.size.y / 2;
  lifts.push_back(sides.ask->y - kElfRoom - half - beside);
  lifts.push_back(sides.ask->max().y + kElfRoom + half - beside);
  return lifts;
}

float ElfFeedView::WithinTheScreen(float y, float height) const {
  const float half = Game::UI()->GetCanvas()->GetNode()->Size().y / 2.f;
  return std::max(-half + height / 2, std::min(y, half - height / 2));
}

// The body hangs to the right of the point, centred on it upright: on the right, or else on the
// left, where the room there leaves the elf's middle, and the ask where it stands at that height,
// in sight.
std::optional<float> ElfFeedView::SideAt(const Sides& sides, float y) const {
  const float bottom = y - sides.size.y / 2;
  const float top = y + sides.size.y / 2;
  float keepLeft = sides.own - kElfRoom;
  float keepRight = sides.own + kElfRoom;
  if (sides.ask && sides.ask->y < top && sides.ask->max().y > bottom) {
    keepLeft = std::min(keepLeft, sides.ask->x - kElfRoom);
    keepRight = std::max(keepRight, sides.ask->max().x + kElfRoom);
  }
  const Room room = RoomBeside(sides.own, bottom, top);
  const float right = std::min(std::max(sides.right, keepRight), room.right - sides.size.x);
  if (right >= keepRight) return right;
  const float left = std::max(std::min(sides.left, keepLeft - sides.size.x), room.left);
  if (left + sides.size.x <= keepLeft) return left;
  return std::nullopt;
}

Rect ElfFeedView::OnCanvas(const Rect& world) const {
  const Handle<Node> canvas = transform->Parent();
  const Vec3 low = canvas->WorldToLocal({world.x, world.y, 0});
  const Vec3 high = canvas->WorldToLocal({world.max().x, world.max().y, 0});
  return Rect::FromMinMax({low.x, low.y}, {high.x, high.y});
}

std::optional<Rect> ElfFeedView::AskOnCanvas() const {
  const std::optional<Rect> ask = FarmAskForTaskTagLogic::AskOver(_targetTran);
  if (!ask || !transform->Parent()) return std::nullopt;
  return OnCanvas(*ask);
}

// Buttons that stand over the elf itself bound neither side.
ElfFeedView::Room ElfFeedView::RoomBeside(float elf, float bottom, float top) const {
  const Vec2 half = Game::UI()->GetCanvas()->GetNode()->Size() / 2.f;
  Room room{-half.x + kEdgeMargin, half.x - kEdgeMargin};
  const Handle<Node> hud = Game::UI()->HudNode();
  if (!hud || !transform->Parent()) return room;
  for (const Handle<Button>& button : hud->GetAllInChildren<Button>()) {
    const Rect area = OnCanvas(button->GetNode()->WorldRect());
    if (area.max().y <= bottom || area.y >= top) continue;
    if (area.x >= elf) room.right = std::min(room.right, area.x - kHudGap);
    if (area.max().x <= elf) room.left = std::max(room.left, area.max().x + kHudGap);
  }
  return room;
}

bool ElfFeedView::UpdateAllItem() {
  _allCanUseItem = FoodsToShow();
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
