/*
 * Runs one comic group as a chain of timelines: StartComicTimeLine opens page 1, CreatePage shows
 * the page's entity and takes its director as TimeController, and Update watches that director
 * until the last page has finished. CC_Comic_TO_END jumps ahead inside a playing page or opens the
 * page after a finished one. The flag f keeps the end from being announced twice. A page change
 * just deactivates the earlier nodes; their entities stay listed until DestroyComicTimeLine hides
 * them.
 */
#include "battle/skills/comic_time_line_manage.h"

#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/anim/timeline.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "tables/Comic.h"

namespace thornvale {
namespace {

constexpr char kPageFolder[] = "Prefab/Timeline/";

}  // namespace

// A part that is missing or does not parse keeps its own component of the fallback: "5,x" over (1,
// 1, 1) gives (5, 1, 1).
Vec3 ComicVector(const std::string& text, Vec3 fallback) {
  if (text.empty()) return fallback;
  const std::vector<std::string> parts = Split(text, ',');
  for (size_t i = 0; i < 3 && i < parts.size(); ++i) {
    if (const auto value = TryParseFloat(parts[i]);
        value && parts[i].find(',') == std::string::npos)
      fallback[i] = *value;
  }
  return fallback;
}

void ComicTimeLineManage::StartComicTimeLine(int groupId) {
  f = false;
  // The table and the event binding are set up on the first start and outlast
  // DestroyComicTimeLine, so a restart does not bind again.
  if (!std::exchange(initFlag, true)) {
    cList = Comic_TimeLine_C::All();
    BindEvent(LocalMessageType::CC_Comic_TO_END);
  }
  group_id = groupId;
  CreatePage(1);
}

void ComicTimeLineManage::CreatePage(int page) {
  for (const Ref<Comic_TimeLine_C>& row : cList) {
    if (row->group_id != group_id || row->page_id != page) continue;
    page_id = page;
    totle_time = row->totle_time;
    if (!row->time_line_point.empty()) TimePoint = Split(row->time_line_point, ',');
    _timelineEntityID = ShowDefaultEntity(kPageFolder + row->name);
    const auto entity = Injected<IEntityService>()->GetEntity(_timelineEntityID);
    if (!entity) continue;
    _pageEntities.push_back(_timelineEntityID);
    const Handle<Node> shown = entity->GetNode();
    shown->SetParent(GetNode(), Keep::World);
    shown->SetLocalPosition(ComicVector(row->start_positon, Vec3(0)));
    shown->SetAngles(ComicVector(row->start_rotation, Vec3(0)));
    shown->SetLocalScale(ComicVector(row->start_scale, Vec3(1)));
    // Pushed before GetPlayerControler, which looks for the director under the last node of glist.
    glist.push_back(shown);
    GetPlayerControler();
    PlayComic();
  }
}

// The new page's own director, not one of a page shown before.
void ComicTimeLineManage::GetPlayerControler() {
  TimeController =
      glist.empty() || !glist.back() ? nullptr : glist.back()->GetInChildren<engine::Timeline>();
}

void ComicTimeLineManage::PlayComic() {
  if (!TimeController || TimeController->IsPlaying()) return;
  TimeController->SetTime(0);
  TimeController->Play();
}

int ComicTimeLineManage::LastPage() const {
  int last = 0;
  for (const Ref<Comic_TimeLine_C>& row : cList) {
    if (row->group_id == group_id) last = std::max(last, row->page_id);
  }
  return last;
}

// A page has played once its timeline reached its end; one not yet started counts too.
bool ComicTimeLineManage::PageHasPlayed() const {
  // TimeController must not be null here; handleEvent checks it first. A director stopped partway,
  // at a time above 0, does not count as played.
  return TimeController->IsFinished() ||
         (!TimeController->IsPlaying() && TimeController->Time() == 0);
}

bool ComicTimeLineManage::WaitsForTap() const {
  return !f && TimeController && TimeController->IsFinished() && page_id < LastPage();
}

void ComicTimeLineManage::handleEvent(const EventObject& event) {
  if (event.Type() != LocalMessageType::CC_Comic_TO_END || !TimeController) return;
  if (PageHasPlayed()) {
    if (page_id < LastPage()) {
      // The page that has played gives way to the next.
      for (const Handle<Node>& earlier : std::exchange(glist, {})) {
        if (earlier) earlier->SetActive(false);
      }
      CreatePage(page_id + 1);
    }
    return;
  }
  JumpToNextPoint();
}

void ComicTimeLineManage::JumpToNextPoint() {
  if (!TimeController->IsPlaying() || TimePoint.empty()) return;
  const double now = TimeController->Time();
  for (const std::string& point : TimePoint) {
    const auto at = TryParseDouble(point);
    // The first later point wins, so the points need ascending order: with "2,5,9" a tap at 3
    // jumps to 5, one at exactly 5 goes to 9, and one after 9 changes nothing. A point that is not
    // a number is passed over.
    if (!at || *at <= now) continue;
    TimeController->SetTime(*at);
    TimeController->Play();
    return;
  }
}

void ComicTimeLineManage::Update() {
  if (f) return;
  // A comic with no page that plays is over at once, or the battle would wait for it for ever.
  if (TimeController && (!TimeController->IsFinished() || page_id < LastPage())) return;
  // Set before the dispatch, so a listener that starts a comic at once keeps the false which that
  // start sets.
  f = true;
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Comic_PLAY_FINISH);
}

void ComicTimeLineManage::DestroyComicTimeLine() {
  for (const int id : std::exchange(_pageEntities, {})) {
    if (Injected<IEntityService>()->GetEntity(id)) Injected<IEntityService>()->HideEntity(id);
  }
  _timelineEntityID = 0;
  glist.clear();
  // Without a director, handleEvent ignores taps until a page is made again.
  TimeController = nullptr;
  // Nothing more to announce until it is started again.
  f = true;
}

}  // namespace thornvale
