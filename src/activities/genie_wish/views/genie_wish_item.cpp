/*
 * Shows the gifts waiting in the pool as cells with a count, and flies icons into and out of them.
 * A fly starts from one of two Init methods, travels along a tween sequence and ends in Land,
 * which hands the cell its new count and gives the fly back to the view's pool. The cell does not
 * jump to that count: Refresh sets the goal and Update steps the shown number toward it. A fly
 * holds its pool only while in use, and Recycle lets go of it.
 */
#include "activities/genie_wish/views/genie_wish_item.h"

#include "activities/genie_wish/genie_wish_data_module.h"
#include "core/container.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

void LogNoGift(std::string_view type, int itemId, int count) {
  Log::Error("{0}.Init() itemData is null, itemId:{1}, count:{2}", type, itemId, count);
}

}  // namespace

void GenieWishItem::Awake() { Bind(); }

// Called from Awake and again from Init, so Init does not depend on Awake having run. Handles
// already found are kept.
void GenieWishItem::Bind() {
  if (!_iconImg) _iconImg = Find<Image>("icon");
  if (!_countTxt) _countTxt = Find<Text>("Text");
}

void GenieWishItem::Init(int itemId, bool first) {
  Bind();
  _itemId = itemId;
  _itemCount = Injected<IGenieWishDataModule>()->GetItemCount(itemId);
  // On the first fill shown count and goal agree, so nothing is stepped. Otherwise the goal stays
  // as it was and Update walks the shown count to it.
  if (first) _nextCount = _itemCount;
  const auto row = Item_items::Get(itemId);
  // The counts are already set at this point, but an item without a row gets no icon and its node
  // is not switched on.
  if (!row) return LogNoGift("GenieWishItem", itemId, _itemCount);
  LoadSprite(_iconImg, row->icon);
  ShowCount();
  GetNode()->SetActive(true);
}

void GenieWishItem::ShowCount() {
  if (_countTxt) _countTxt->SetText(_itemCount >= 1 ? std::to_string(_itemCount) : "");
}

// Asks the goal and not the shown number, so a cell still counting up from 0 can already be
// collected.
bool GenieWishItem::IsReceivable() const { return GetNode()->ActiveInTree() && _nextCount > 0; }

// One step at a time, however long the frames are.
void GenieWishItem::Update() {
  // From 3 to 5 takes two steps, at least one interval apart. The same code counts down after a
  // collection.
  if (_itemCount == _nextCount || Clock::RealTime() - lastTime < interval) return;
  lastTime = Clock::RealTime();
  _itemCount += _nextCount > _itemCount ? 1 : -1;
  ShowCount();
}

void GenieWishItem::Refresh(int count) {
  _nextCount = count;
  const float rate = SerializableData::GetFloat(GetNode(), "scaleRate", 1.2f);
  const float seconds = SerializableData::GetFloat(GetNode(), "scaleTime", 0.16f);
  // Back to normal size first, so a pulse cut short does not leave the next one starting from an
  // enlarged cell.
  GetNode()->SetLocalScale(1);
  // The old tween must be killed before the new one is assigned, because its OnKill clears _tween.
  if (_tween) _tween->Kill();
  _tween = TweenSequence(GetNode())
               ->Append(TweenScale(GetNode(), rate, seconds))
               ->Append(TweenScale(GetNode(), 1.f, seconds))
               ->OnKill({this, [this] { _tween = nullptr; }});
}

IGenieWishFlyPool* GenieWishFly::Pool() const {
  return dynamic_cast<IGenieWishFlyPool*>(_pool.get());
}

// The tuning is in hundredths of the original's units, which are the canvas's points here.
Vec3 GenieWishFly::Units(Vec3 offset) const {
  // An offset of 100 under a parent with world scale 0.01 becomes 1 in world space. Without a
  // parent it is used unchanged.
  const Handle<Node> parent = GetNode()->Parent();
  return offset * (parent ? parent->WorldScale().x : 1.f);
}

// On false the fly has already been recycled, so the caller must return at once and not touch
// _pool or the nodes.
bool GenieWishFly::Begin(Handle<GenieWishItem> item, Handle<Node> origin, Handle<Node> target,
                         int count) {
  if (!_iconImg) _iconImg = Find<Image>("icon");
  _item = item;
  _origin = origin;
  _target = target;
  _itemCount = count;
  const int itemId = item ? item->itemId() : 0;
  const auto row = item ? Item_items::Get(itemId) : nullptr;
  if (!row || !origin || !target) {
    LogNoGift("GenieWishFly", itemId, count);
    Recycle();
    return false;
  }
  Log::Guard([&] {
    SelfSetActive(_iconImg->GetNode(), true);
    LoadSprite(_iconImg, row->icon);
    GetNode()->SetPosition(origin->Position());
  });
  // A reused fly may still hold a sequence, which would pull the node along with the new one.
  if (_sequence) _sequence->Kill();
  return true;
}

std::vector<Vec3> GenieWishFly::Path() const {
  const Vec3 from = _origin->Position();
  const Vec3 to = _target->Position();
  const float raise = SerializableData::GetFloat(GetNode(), "moveOffsetY", 1) * 100;
  // The middle is lifted to bend the flight: from (0, 0) to (200, 0) with moveOffsetY 1 and parent
  // scale 1 it is (100, 100). The points are fixed when the sequence is built, so a target that
  // moves later is not followed.
  const Vec3 middle = (from + to) * 0.5f + Units({0, raise, 0});
  return {from, middle, to};
}

// Brings a gift to its cell by a drop, a jump, a pause and a curved flight. The count is the total
// the cell shall show, as Refresh assigns it and does not add.
void GenieWishFly::Init(Ref<BaseUIView> pool, int itemId, int count, Vec3 offset) {
  _pool = std::move(pool);
  const Handle<GenieWishItem> item = Pool() ? Pool()->GetItem(itemId) : nullptr;
  if (!item) {
    LogNoGift("GenieWishFly", itemId, count);
    return Recycle();
  }
  if (!Begin(item, Pool()->GetOrigin(), item->GetNode(), count)) return;
  const Vec3 origin = _origin->Position();
  try {
    _sequence = TweenSequence(GetNode())
                    ->Append(TweenMove(GetNode(), origin + Units(offset + dropOffset), dropDuration)
                                 ->SetEase(Ease::Linear))
                    ->Append(TweenJump(GetNode(), origin + Units(offset + jumpOffset),
                                       Units({0, jumpPower * 100, 0}).y, jumpNum, jumpDuration))
                    ->AppendInterval(jumpInterval)
                    ->Append(TweenPath(GetNode(), Path(), moveDuration, PathShape::Smooth))
                    ->AppendCallback({this, &GenieWishFly::Land});
  } catch (const std::exception& error) {
    // If the sequence cannot be built the fly lands at once, so the cell still gets its count and
    // the fly returns to the pool.
    Land();
    Log::Error("{0}", error.what());
  }
}

// The way out at collection, from the cell to the view's target.
void GenieWishFly::Init(Ref<BaseUIView> pool, Handle<GenieWishItem> item) {
  _pool = std::move(pool);
  if (!Begin(item, item ? item->GetNode() : nullptr, Pool() ? Pool()->GetTarget() : nullptr,
             item ? item->itemCount() : 0))
    return;
  // Begin has taken the cell's count, and it is zeroed here so that Land makes the cell count down
  // to 0.
  _itemCount = 0;
  try {
    _sequence = TweenSequence(GetNode())
                    ->Append(TweenPath(GetNode(), Path(), moveDuration, PathShape::Smooth))
                    ->AppendInterval(jumpInterval)
                    ->AppendCallback({this, &GenieWishFly::Land});
  } catch (const std::exception& error) {
    Land();
    Log::Error("{0}", error.what());
  }
}

void GenieWishFly::Land() {
  if (_item) _item->Refresh(_itemCount);
  Recycle();
}

void GenieWishFly::Recycle() {
  if (_iconImg) SelfSetActive(_iconImg->GetNode(), false);
  if (_sequence) _sequence->Kill();
  _sequence = nullptr;
  // The pool is taken out of the field before the fly is handed over, so a second Recycle finds
  // none and cannot enqueue the same fly twice.
  const Ref<BaseUIView> pool = std::exchange(_pool, nullptr);
  if (auto* flies = dynamic_cast<IGenieWishFlyPool*>(pool.get()))
    flies->Enqueue(Handle<GenieWishFly>(this));
}

}  // namespace thornvale
