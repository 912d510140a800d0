#include "orders/ranking/views/ship_rank_en_scroll.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "orders/ranking/ship_rank_imp.h"
#include "orders/ranking/ship_rank_module.h"
#include "orders/ranking/views/ship_rank_item.h"

namespace thornvale {
namespace {

constexpr float kUpright = 1;
constexpr float kUpsideDown = -1;

}  // namespace

void ShipRankEnScroll::Awake() {
  baseObject::Awake();
  scroller = Get<RecyclingList>();
}

// The pin places are where the row and the mark stand as laid out, before anything moved them.
void ShipRankEnScroll::MeasurePins() {
  if (_pinsMeasured || !MainRank || !Top) return;
  RebuildLayout(MainRank->Parent());
  minY = Vec2(MainRank->LocalPosition());
  maxY = Vec2(Top->LocalPosition());
  _pinsMeasured = true;
}

void ShipRankEnScroll::StartShow() {
  MeasurePins();
  const Ref<ShipRankModule> own = _dataModule->MineRank();
  _mineRankIndex = own ? own->_rank() - 1 : -1;
  mine = {};
  scroller->Show(static_cast<int>(_dataModule->AllRankInfoLst().size()),
                 {this, &ShipRankEnScroll::FillRow});
}

void ShipRankEnScroll::FillRow(Handle<Node> cell, int index) {
  rank = cell->GetOrAdd<ShipRankItem>();
  const bool isMine = index == _mineRankIndex;
  rank->SetData(_dataModule->AllRankInfoLst().at(index), isMine);
  if (isMine) mine = rank;
}

void ShipRankEnScroll::Update() {
  if (!mine || !mine->IsMine() || !_dataModule->MineRank() || !MainRank) return;
  const float y = InPinSpace(mine->GetNode()).y;
  if (y > maxY.y) return Pin(maxY, kUpsideDown, Top ? Top->LocalPosition() : Vec3(maxY, 0));
  if (y < minY.y) return Pin(minY, kUpright, MainRank->LocalPosition());
  Unpin();
}

// The mask takes its place before the row moves, as the row stood when it was last pinned.
void ShipRankEnScroll::Pin(Vec2 at, float maskScale, Vec3 maskPosition) {
  if (MainMask) {
    MainMask->SetActive(true);
    MainMask->SetLocalScale(Vec3(1, maskScale, 1));
    MainMask->SetLocalPosition(maskPosition);
  }
  MainRank->SetActive(true);
  MainRank->SetLocalPosition(Vec3(at, 0));
  // Pinned at the top, the row stands over no row of the list.
  scroller->Scroll()->StartPast(maskScale == kUpsideDown ? MainRank : Handle<Node>{});
}

void ShipRankEnScroll::Unpin() {
  if (MainMask) MainMask->SetActive(false);
  MainRank->SetActive(false);
  scroller->Scroll()->StartPast({});
}

Vec3 ShipRankEnScroll::InPinSpace(Handle<Node> node) const {
  const Handle<Node> space = MainRank->Parent();
  return space ? space->WorldToLocal(node->Position()) : node->Position();
}

void ShipRankEnScroll::onDispose() {
  scroller->Scroll()->StartPast({});
  if (!MainRank) return;
  MainRank->SetLocalPosition(Vec3(minY, 0));
  if (MainMask) MainMask->SetLocalPosition(MainRank->LocalPosition());
}

}  // namespace thornvale
