/*
 * Fills a list with one toggle per region and turns each switch into a display change on the map.
 * The base class owns the rows: opening calls the subclass's AddRows, AddRow stores the toggle and
 * node of each row, and closing destroys them. SetAll drives those same toggles, so its change
 * reaches the map through the callbacks given to AddRow. On shows a region locked again, off opens
 * it.
 */
#include "devtools/views/region_preview_view.h"

#include <algorithm>

#include "core/constants/c_const_enums.h"
#include "core/log.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tables/BigRegion.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "ui/view_kit.h"
#include "world/regions/farm_unlock_helper.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/regions/lock_anim.h"

namespace thornvale {
namespace {

// The ground rows whose unlock level marks them as lock regions.
constexpr int kFirstRegionLevel = 10001;
// Both ends belong to the range: levels 10001 and 20000 get a row in EditMapView::AddRows, 10000
// and 20001 do not.
constexpr int kLastRegionLevel = 20000;

}  // namespace

void RegionPreviewView::InitUI() {
  _template = Find("template");
  _template->SetActive(false);
  _gridGo = Find<ScrollView>("Root")->content;
  Find<Toggle>("Sum")->onValueChanged.Set({this, &RegionPreviewView::SetAll});
}

void RegionPreviewView::onOpen(const Payload&) { AddRows(); }

void RegionPreviewView::onClose() {
  _toggles.clear();
  for (const Handle<Node>& row : _allItems) {
    if (row) row->Destroy();
  }
  _allItems.clear();
  BasePopup::onClose();
}

void RegionPreviewView::AddRow(int id, Callback<void(bool)> show) {
  const Handle<Node> row = Instantiate(_template, _gridGo);
  row->SetActive(true);
  row->SetLocalScale(1);
  row->name = std::to_string(id);
  row->FindDeep<Text>("Label")->SetText(std::to_string(id));
  const Handle<Toggle> toggle = row->Get<Toggle>();
  toggle->onValueChanged.Set(std::move(show));
  _toggles.push_back(toggle);
  _allItems.push_back(row);
}

// Only the rows that differ change, so each region's display runs once.
void RegionPreviewView::SetAll(bool on) {
  for (const Handle<Toggle>& toggle : _toggles) {
    if (toggle && toggle->IsOn() != on) toggle->SetOn(on);
  }
}

void EditMapView::SetMapDisplay(int id, bool on) {
  if (on) {
    FarmUnlockHelper::OnPanelReset(id);
  } else {
    FarmUnlockHelper::OnPanelUnlock(id);
  }
}

void EditMapView::AddRows() {
  for (const Ref<Ground_tile>& tile : Ground_tile::All()) {
    if (tile->UnlockLevelId >= kFirstRegionLevel && tile->UnlockLevelId <= kLastRegionLevel)
      _configIds.push_back(tile->ID);
  }
  std::ranges::sort(_configIds);
  for (const int region : _configIds) {
    // The row carries the ground ID while the display works on ground-lock rows, so GetPk
    // translates. The island is read when the toggle changes, not when the row is added.
    AddRow(region, {this, [this, region](bool on) {
                      SetMapDisplay(GroundLockCfg::Instance().GetPk(CurrentInstance(), region), on);
                    }});
  }
}

void EditMapView::onClose() {
  // AddRows appends to this list on each open, so ids left here would get a second row next time.
  _configIds.clear();
  RegionPreviewView::onClose();
}

void EditorBigRegionView::AddRows() {
  for (const Ref<BigRegion_Data>& region : BigRegion_Data::All()) {
    if (region->Instance != CurrentInstance()) continue;
    AddRow(region->Id, {this, [this, id = region->Id](bool on) { SetMapDisplay(id, on); }});
  }
}

// Covers are found by cell: it gathers the cells of the island's locks whose BigRegionId equals
// the region's RegionId, a different field from the Id that the row passes in.
void EditorBigRegionView::SetMapDisplay(int id, bool on) {
  const Ref<BigRegion_Data> region = BigRegion_Data::Get(id);
  if (!region) return;
  const GroundLockCfg& locks = GroundLockCfg::Instance();
  std::vector<Vec3i> cells;
  for (const Ref<GroundLock_tile>& lock : locks.GetAll(CurrentInstance())) {
    if (lock->BigRegionId != region->RegionId) continue;
    Log::Guard([&] { std::ranges::copy(locks.Get(lock->ID), std::back_inserter(cells)); });
  }
  for (const Handle<ILockAnim>& cover : FindLockAnims(CConst::TileMapType::BigRegionMask, cells)) {
    if (!cover) continue;
    if (on) {
      cover->Reset();
    } else {
      cover->PlayUnlockAnim();
    }
  }
}

}  // namespace thornvale
