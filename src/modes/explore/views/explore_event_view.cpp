/*
 * Puts clickable points on the road for the events still held by one area's finished nodes.
 * Opening and paging both go through SetCurSelectExploreAreaStream, which clears the points on
 * show and spawns those of the new area. Clicking a point runs its event but leaves the point
 * standing; the message that an event was used is what removes it. _allEvents tracks the points on
 * show, and a point leaves that list as soon as it is disposed.
 */
#include "modes/explore/views/explore_event_view.h"

#include <algorithm>
#include <stdexcept>

#include "core/local_message_type.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "modes/explore/chapter/explore_events.h"
#include "modes/explore/chapter/explore_grid.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/chapter/explore_slot_machine_data.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/world/explore_assets.h"
#include "tables/Explore.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kShrinkSeconds = 0.3f;

}  // namespace

// Walks from each finished node through its reward package and slot machine to the events won
// there, in node order. The result is built anew on each call, so an event no longer held by its
// package drops out by itself.
std::vector<Ref<IExploreEvent>> ExploreEventView::WaitingEvents(const ExploreAreaStream& area) {
  std::vector<Ref<IExploreEvent>> events;
  for (const Ref<IExploreDataNode>& node : area.AllFinishedNodes()) {
    const auto slotMachine = node->CurNodeRewardPackageData()->ExploreSlotMachineData();
    // A node without a slot machine, or whose machine holds no reward package, simply adds
    // nothing.
    if (!slotMachine || !slotMachine->RewardPackage()) continue;
    for (const auto& event : slotMachine->RewardPackage()->GetSelfAndSonEvent()) {
      if (event) events.push_back(event);
    }
  }
  return events;
}

void ExploreEventPointView::Init(Ref<IExploreEvent> event) {
  // The component handles are looked up once, while the click handler and icon are set on each
  // call.
  if (!_btn) {
    _btn = Get<Button>();
    _icon = Find<Image>("Icon");
  }
  SetOnClick(_btn, {this, &ExploreEventPointView::OnBtnClicked});
  _event = std::move(event);
  LoadSprite(_icon, _event->EventData()->PointImageUrl);
}

// Needs an event to be set. Dispose drops it, so a disposed point must not stay in the list that
// FindPoint searches.
int ExploreEventPointView::Id() const { return _event->EventData()->Id; }

void ExploreEventPointView::OnBtnClicked() {
  if (_event) _event->Run({});
}

void ExploreEventPointView::Dispose() {
  _event = nullptr;
  if (_btn) _btn->onClick.Clear();
}

void ExploreEventPointView::Delete() {
  // Disposing first means the point takes no more clicks while it shrinks.
  Dispose();
  const Handle<Node> node = GetNode();
  // The callback holds the node itself rather than this component, and destroys it once the
  // shrinking is done.
  TweenScale(node, 0, kShrinkSeconds)->OnComplete({node, [node] { node->Destroy(); }});
}

Vec2 ExploreSlotMachineViewUtil::GetEventPosition(const IExploreEvent* event) {
  if (!event) throw std::invalid_argument("event");
  const Explore_Event& row = *event->EventData();
  // The position is written as x and y joined by an underscore: "120_-45.5" gives {120, -45.5}. A
  // missing part or one that is not a number throws with the row's id.
  const std::vector<std::string> parts = engine::Split(row.Position, '_');
  if (parts.size() != 2) throw std::invalid_argument(Format("length is error id:{0}", row.Id));
  const auto x = engine::TryParseFloat(parts[0]);
  if (!x) throw std::invalid_argument(Format("position x error id:{0}", row.Id));
  const auto y = engine::TryParseFloat(parts[1]);
  if (!y) throw std::invalid_argument(Format("position y error id:{0}", row.Id));
  return {*x, *y};
}

Handle<ExploreEventPointView> ExploreSlotMachineViewUtil::SpawnOnceEvent(
    const Handle<ExploreEventPointView>& templ, Ref<IExploreEvent> event) {
  Handle<ExploreEventPointView> point;
  Log::Guard([&] {
    point = Instantiate(templ, templ->GetNode()->Parent());
    const Vec2 at = GetEventPosition(event.get());
    point->GetNode()->SetLocalPosition({at.x, at.y, 0});
    point->GetNode()->SetActive(true);
    point->Init(event);
    // The name comes after Init because Id reads the event that Init stores.
    point->GetNode()->name = Format("Event{0}", point->Id());
  });
  return point;
}

void ExploreEventView::InitUI() {
  _leftBtn = Find<Button>("LeftBtn");
  _rightBtn = Find<Button>("RightBtn");
  _template = Find<ExploreEventPointView>("EventPoint");
  // The template is there only to be copied. It stays hidden, so SpawnOnceEvent has to switch each
  // copy on.
  _template->GetNode()->SetActive(false);
}

void ExploreEventView::onOpen(const Payload&) {
  BindEvent(LocalMessageType::EXPLORE_USE_EVENT, {this, [this](const EventObject& event) {
                                                    DelEvent(event.m_eventData.As<Explore_Event>());
                                                  }});
  // The selected area is read at the moment of the click, so one handler keeps working as the
  // pages turn.
  SetOnClick(_leftBtn, {this, [this] { PageTo(_curSelectExploreAreaStream->PreAreaStream()); }});
  SetOnClick(_rightBtn, {this, [this] { PageTo(_curSelectExploreAreaStream->NextAreaStream()); }});
  // The view opens on the running area, and without one the call throws instead of showing an
  // empty road.
  SetCurSelectExploreAreaStream(GameApp::Resolve<ExploreDataModule>()->CurRunningAreaStream());
}

void ExploreEventView::SetCurSelectExploreAreaStream(Ref<ExploreAreaStream> area) {
  if (!area) throw std::invalid_argument("select area is null.");
  _curSelectExploreAreaStream = area;
  Refresh(area);
}

// The first and the last area of the chapter have none beyond them, where an arrow does nothing.
void ExploreEventView::PageTo(Ref<ExploreAreaStream> area) {
  if (area) SetCurSelectExploreAreaStream(std::move(area));
}

void ExploreEventView::Refresh(const Ref<ExploreAreaStream>& areaStream) {
  if (!areaStream) return;
  // The old points go first, otherwise each page turned would add its points to those of the last.
  Clear();
  for (const Ref<IExploreEvent>& event : WaitingEvents(*areaStream)) SpawnPoint(event);
}

void ExploreEventView::SpawnPoint(const Ref<IExploreEvent>& event) {
  if (const auto point = ExploreSlotMachineViewUtil::SpawnOnceEvent(_template, event))
    _allEvents.push_back(point);
}

Task<> ExploreEventView::PlayRadarEffectBeforeSpawnEvent(Ref<IExploreEvent> event) {
  const Handle<Node> effect =
      SpawnExploreAsset(EVENT_SPAWN_EFFECT, _template->GetNode()->Parent(), true);
  if (effect) {
    const Vec2 at = ExploreSlotMachineViewUtil::GetEventPosition(event.get());
    effect->SetLocalPosition({at.x, at.y, 0});
  }
  co_await Delay(1);
  // When the effect did not spawn, or was destroyed during the one-second wait, no point is added.
  if (!effect) co_return;
  effect->Destroy();
  // A refresh during the wait may already have placed this event, so it is looked up by id to
  // avoid a second point.
  if (FindPoint(event->EventData()->Id) == _allEvents.end()) SpawnPoint(event);
}

// A used event leaves the road whichever area is on show: the road keeps the area it opened on,
// and won events join it there, so a point kept for the running area alone would stay after its
// use and offer an event that the server no longer grants.
void ExploreEventView::DelEvent(const Ref<Explore_Event>& row) {
  if (!row) return;
  const auto point = FindPoint(row->Id);
  if (point == _allEvents.end()) return;
  (*point)->Delete();
  // The point leaves the list at once although its node still shrinks for 0.3 seconds. A later
  // search then cannot meet a point without an event, and Clear leaves the running animation
  // alone.
  _allEvents.erase(point);
}

std::vector<Handle<ExploreEventPointView>>::iterator ExploreEventView::FindPoint(int id) {
  // Handles whose point is gone are skipped before their id is asked for.
  return std::ranges::find_if(_allEvents,
                              [id](const auto& point) { return point && point->Id() == id; });
}

int ExploreEventView::GetAreaStreamEventCount(const ExploreAreaStream* areaStream) {
  // No area counts as zero events.
  return areaStream ? static_cast<int>(WaitingEvents(*areaStream).size()) : 0;
}

void ExploreEventView::Clear() {
  for (const auto& point : _allEvents) {
    // A point already destroyed elsewhere leaves an empty handle, which is passed over. The others
    // vanish at once, without the shrinking that Delete plays.
    if (!point) continue;
    point->Dispose();
    point->GetNode()->Destroy();
  }
  _allEvents.clear();
}

void ExploreEventView::onClose() {
  BasePopup::onClose();
  if (_leftBtn) _leftBtn->onClick.Clear();
  if (_rightBtn) _rightBtn->onClick.Clear();
  Clear();
}

void ExploreEventView::OnEscape() {
  constexpr char kMainViewKey[] = "ExploreMainView";
  // While the main expedition view exists it handles the escape key in this popup's place. The
  // popup's own handling applies only without it.
  if (const Ref<BaseUIView> main = Game::UI()->GetVmByName(kMainViewKey)) return main->OnEscape();
  BasePopup::OnEscape();
}

}  // namespace thornvale
