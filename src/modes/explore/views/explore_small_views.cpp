/*
 * Runs four separate exploration views, each set up from the argument it is opened with: a sliding
 * title banner, a tip on a grid, a countdown and the slot machine of another area. The first three
 * just place and fill a few widgets. The slot machine first gathers its icon cells, then fills
 * them from the running chapter's grid rows, and last spawns a point for the events waiting in the
 * area. While it is open, a message about a used event removes the matching point; closing drops
 * the cells and the points.
 */
#include "modes/explore/views/explore_small_views.h"

#include <cmath>
#include <stdexcept>

#include "core/local_message_type.h"
#include "engine/anim/tween.h"
#include "modes/explore/chapter/explore_events.h"
#include "modes/explore/chapter/explore_grid.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/chapter/explore_slot_machine_data.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/explore_world_manager.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/views/explore_event_view.h"
#include "services/localization/localization_service.h"
#include "tables/Currency.h"
#include "tables/Explore.h"
#include "tables/Item.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {

void ExploreTitleView::InitUI() {
  _root = Find("Dynamic/Bg");
  _text = Find<Text>("Dynamic/Bg/Text");
  // The banner's resting place: onOpen starts from it and the slide ends on it.
  _initPos = Vec2(_root->LocalPosition());
}

void ExploreTitleView::onOpen(const Payload& arg) {
  _text->SetText(arg.GetOr<std::string>());
  _root->SetLocalPosition({_initPos.x, _initPos.y, 0});
  // From a resting y of 100 the banner moves to -47 in one second, holds for two and returns in
  // one, so the view closes itself after four.
  _seq = TweenSequence(_root)
             ->Append(TweenLocalMoveY(_root, _initPos.y - TARGET_POS_OFFSET_Y, 1))
             ->AppendInterval(2)
             ->Append(TweenLocalMoveY(_root, _initPos.y, 1));
  _seq->OnComplete({this, [this] { CloseView(); }});
}

void ExploreTitleView::onClose() {
  BasePopup::onClose();
  // The member is emptied before the kill, so if killing the sequence leads back to a close, there
  // is no sequence left to kill a second time.
  if (const auto seq = std::exchange(_seq, nullptr)) seq->Kill(true);
}

void ExploreSlotMachineTipView::InitUI() {
  _title = Find<Text>("name");
  _describe = Find<Text>("desc");
}

void ExploreSlotMachineTipView::onOpen(const Payload& arg) {
  if (!arg.Is<Arg>()) throw std::invalid_argument("arg");
  const Arg tip = arg.Get<Arg>();
  const Handle<Node> root = Find("Root");
  // The position comes in world space, while SetLocalPosition counts from the parent, so it is
  // converted first. A grid at local (20, 30) puts the tip at (20, 180).
  const Vec3 at = root->Parent()->WorldToLocal({tip.position.x, tip.position.y, 0});
  root->SetLocalPosition({at.x + OFFSET.x, at.y + OFFSET.y, 0});
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
  const Explore_Grid& row = *tip.row;
  // The row's own texts are used when both are set; with just one of them, title and description
  // both come from the asset instead.
  if (!row.Title.empty() && !row.Describe.empty()) {
    _title->SetText(Game::LocalizationService()->GetRawString(row.Title));
    _describe->SetText(Game::LocalizationService()->GetRawString(row.Describe));
    return;
  }
  const AssetsEntry asset = CovertToAssets(row.Arg);
  if (asset.type == AssetsType::Item) {
    const auto item = Item_items::Get(asset.id);
    // An asset id without a table row is an error here, as there would be nothing to tell.
    if (!item) throw std::runtime_error(Format("item Data is null : {0}", asset.id));
    _title->SetText(Game::Localize(item->name));
    _describe->SetText(Game::Localize(item->describe));
  } else if (asset.type == AssetsType::Currency) {
    const auto currency = Currency_currency::Get(asset.id);
    if (!currency) throw std::runtime_error(Format("currency Data is null:{0}", asset.id));
    _title->SetText(Game::Localize(currency->DisplayName));
    _describe->SetText(Game::Localize(currency->Description));
  }
}

void ExploreFindBoxCountdownView::InitUI() {
  _countDown = Find<Image>("Root/Slider");
  _timeShow = Find<Text>("Root/Time");
  _root = Find("Root");
}

void ExploreFindBoxCountdownView::onOpen(const Payload& arg) {
  _maxTime = static_cast<int>(arg.GetOr<int>());
  // No shown value is -1 at the start of a countdown, so the reset makes SetTimeValue write the
  // text even when the last opening ended on the same number.
  _timeValue = -1;
  SetTimeValue(_maxTime);
}

void ExploreFindBoxCountdownView::SetTimeValue(int value) {
  // UpdateCountDown may come many times within one second; the text is rewritten just when the
  // whole number changes.
  if (value == _timeValue) return;
  _timeValue = value;
  _timeShow->SetText(std::to_string(value));
}

// Takes the seconds left, not a fraction: 7.5 of 30 fills a quarter of the slider. A maximum of 0
// leaves the slider alone, which avoids dividing by zero. The text shows the nearest whole second,
// with halves going to the even number in the default rounding mode, so 7.5 reads 8 and 6.5 reads
// 6.
void ExploreFindBoxCountdownView::UpdateCountDown(float progress) {
  if (_maxTime > 0) _countDown->SetFillAmount(progress / static_cast<float>(_maxTime));
  SetTimeValue(static_cast<int>(std::nearbyint(progress)));
}

void ExploreOtherAreaSlotMachineView::InitUI() {
  _bg = Find<Image>("ChapterBg");
  _template = Find<ExploreEventPointView>("ExploreEventPoint");
  // The template is the model that event points are spawned from, and is not itself one of them.
  _template->GetNode()->SetActive(false);
  _gridRoot = Find("Grid");
  _closeBtn = Find<Button>("Back");
  Find<Text>("BackText")->SetText(Game::Localize("10012"));
}

void ExploreOtherAreaSlotMachineView::onOpen(const Payload& arg) {
  const int areaId = static_cast<int>(arg.GetOr<int>());
  if (areaId == 0) throw std::invalid_argument("areaId");
  // Cells are taken group by group in child order, and InitGrid pairs them with table rows by that
  // order, so moving nodes in the prefab moves the icons. This has to run before InitGrid, which
  // compares the counts.
  for (const Handle<Node>& group : _gridRoot->Children()) {
    for (const Handle<Node>& cell : group->Children())
      _gridIcons.emplace_back(cell->Find<Image>("Root/Icon"), cell->Find<Image>("Root/Bg"));
  }
  _exploreWorldManager = ExploreWorldManager::Instance();
  // May find nothing; InitBgAndEvent checks it before use.
  _areaData = Explore_Chapter::Get(areaId);
  InitGrid();
  InitBgAndEvent(areaId);
  // Once an event is used, its point is deleted and also taken out of the map, so onClose does not
  // dispose of it again. Messages that carry something other than an event row, or an event with
  // no point here, are ignored.
  BindEvent(LocalMessageType::EXPLORE_USE_EVENT,
            {this, [this](const EventObject& event) {
               const auto row = event.m_eventData.As<Explore_Event>();
               const auto point = row ? _events.find(row->Id) : _events.end();
               if (point == _events.end()) return;
               if (point->second) point->second->Delete();
               _events.erase(point);
             }});
  SetOnClick(_closeBtn, {this, &ExploreOtherAreaSlotMachineView::OnCloseBtnClicked});
}

// The ring takes the chapter's grids in table order.
void ExploreOtherAreaSlotMachineView::InitGrid() {
  const int chapter = GameApp::Resolve<ExploreDataModule>()->CurRunningChapterStream()->ChapterId();
  std::vector<Ref<Explore_Grid>> rows;
  for (const Ref<Explore_Grid>& row : Explore_Grid::All()) {
    if (row->ChapterId == chapter) rows.push_back(row);
  }
  // Rows and cells are paired by index, so the counts must be equal: 24 rows for 20 cells throw
  // before an icon is loaded.
  if (rows.size() != _gridIcons.size()) throw std::invalid_argument("Count Error.");
  for (size_t index = 0; index < rows.size(); ++index)
    LoadSprite(_gridIcons[index].first, rows[index]->Icon, true);
}

void ExploreOtherAreaSlotMachineView::InitBgAndEvent(int areaId) {
  if (!_areaData) throw std::runtime_error(Format("no area {0}", areaId));
  LoadSprite(_bg, _areaData->levelBG, true);
  // The table row gives just the picture; the waiting events belong to the running expedition, so
  // the area is also looked up among that chapter's areas.
  Ref<ExploreAreaStream> area;
  for (const auto& candidate :
       GameApp::Resolve<ExploreDataModule>()->CurRunningChapterStream()->AllAreas()) {
    if (candidate->AreaId() == areaId) {
      area = candidate;
      break;
    }
  }
  if (!area) throw std::runtime_error(Format("the expedition has no area {0}", areaId));
  for (const auto& event : ExploreEventView::WaitingEvents(*area)) {
    // A second event of one row stands beside the first, which keeps the key.
    if (const auto point = ExploreSlotMachineViewUtil::SpawnOnceEvent(_template, event))
      _events.try_emplace(point->Id(), point);
  }
}

// Not during a fight, which this area's adventure may have started.
void ExploreOtherAreaSlotMachineView::OnCloseBtnClicked() {
  // Without a manager this counts as no fight, and the view closes.
  if (_exploreWorldManager && _exploreWorldManager->IsFighting()) return;
  CloseView();
}

void ExploreOtherAreaSlotMachineView::onClose() {
  BasePopup::onClose();
  _exploreWorldManager = nullptr;
  _areaData = nullptr;
  // The points were spawned by this view, so it removes them itself: Dispose while the point still
  // exists, then its node. Handles that have already gone empty are passed over.
  for (const auto& [id, point] : _events) {
    if (!point) continue;
    point->Dispose();
    point->GetNode()->Destroy();
  }
  _events.clear();
  // onOpen appends to this list. Left filled, 20 cells would become 40 at the next opening and
  // InitGrid would throw.
  _gridIcons.clear();
  if (_closeBtn) _closeBtn->onClick.Clear();
}

}  // namespace thornvale
