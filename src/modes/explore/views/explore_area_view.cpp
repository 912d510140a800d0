/*
 * Shows the running chapter's map as a popup. A prefab chosen by chapter id supplies the markers,
 * which are paired by index with the chapter's areas and drawn as locked or reached. While the
 * chapter runs, a coroutine keeps the remaining time current. The finish button claims rewards,
 * stops the chapter and enters the home state, asking first when events are still unused. Closing
 * stops the coroutine, clears the handlers and takes the running icon back before the map is
 * destroyed.
 */
#include "modes/explore/views/explore_area_view.h"

#include <stdexcept>

#include "core/client_state.h"
#include "core/game_app.h"
#include "launch/farm_state_param.h"
#include "modes/explore/chapter/explore_grid.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/chapter/explore_slot_machine_data.h"
#include "modes/explore/explore_data_module.h"
#include "modes/explore/streams/explore_area_stream.h"
#include "modes/explore/streams/explore_chapter_stream.h"
#include "modes/explore/streams/explore_data_node.h"
#include "modes/explore/views/explore_event_view.h"
#include "modes/explore/views/explore_receive_reward_view_ex.h"
#include "modes/explore/world/explore_assets.h"
#include "services/guide/guide_service.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

Ref<ExploreDataModule> Explore() { return GameApp::Resolve<ExploreDataModule>(); }

}  // namespace

void ExploreArea::Init(bool isLock, int areaId, int eventCount, Callback<void(int)> callBack) {
  // The children are looked up on the first call alone. _runningRoot is assigned last, so once it
  // is set the other handles have been looked up too.
  if (!_runningRoot) {
    _btn = Find<Button>("Btn");
    _lockRoot = Find("Lock");
    _unLockRoot = Find("Unlock");
    _haveEventRoot = Find("Unlock/HaveEvent");
    _noneEventRoot = Find("Unlock/NoneEvent");
    _eventNum = Find<Text>("Unlock/HaveEvent/EventBg/EventNum");
    _runningRoot = Find("Unlock/RunningRoot");
  }
  _areaId = areaId;
  _lockRoot->SetActive(isLock);
  _unLockRoot->SetActive(!isLock);
  // A locked marker stops here and is given neither a callback nor a click handler.
  if (isLock) return;
  _haveEventRoot->SetActive(eventCount > 0);
  _noneEventRoot->SetActive(eventCount < 1);
  if (eventCount > 0) _eventNum->SetText(std::to_string(eventCount));
  _callBack = std::move(callBack);
  SetOnClick(_btn, {this, &ExploreArea::OnBtnClicked});
}

void ExploreArea::OnBtnClicked() {
  if (_callBack) _callBack(_areaId);
}

void ExploreArea::Dispose() {
  _callBack = {};
  if (_btn) _btn->onClick.Clear();
  _areaId = 0;
}

int ExploreAreaView::EventCount(const ExploreAreaStream& area) {
  return static_cast<int>(ExploreEventView::WaitingEvents(area).size());
}

void ExploreAreaView::InitUI() {
  _areaRoot = Find("Dynamic");
  _closeBtn = Find<Button>("Close");
  // The markers of the map have buttons of the same name.
  _completedExploreBtn = Find<Button>("Panel/Btn");
  _runningIcon = Find("RunningIcon");
  _timeLang = Find<Text>("TimeDescribe");
  _timeValue = Find<Text>("TimeValue");
  Find<Text>("BtnText")->SetText(Game::Localize("10009"));
  Find<Text>("Title")->SetText(Game::Localize("10010"));
  _timeLang->SetText(Game::Localize("10011"));
}

void ExploreAreaView::onOpen(const Payload&) {
  InitArea();
  // The map shows no more; closing it is all the button does.
  SetOnClick(_closeBtn, {this, [this] { CloseView(); }});
  SetOnClick(_completedExploreBtn, {this, [this] { OnBtnClicked(); }});
  // Without a running chapter the time texts stay hidden and no coroutine is started to fill them.
  const bool running = Explore()->ChapterStreamStatus() == ChapterStreamStatus::Running;
  _timeLang->GetNode()->SetActive(running);
  _timeValue->GetNode()->SetActive(running);
  // Forgetting the last second shown makes the first SetTime write its text, even when the number
  // equals the one from an earlier opening.
  _time = -1;
  if (running) StartCoroutine(CoroutineManagerType::EXPLORE_AREA_VIEW_UPDATE, Update());
}

void ExploreAreaView::InitArea() {
  const auto stream = Explore()->CurRunningChapterStream();
  const int chapter = stream->ChapterId();
  _areaEntity = SpawnExploreAsset(Format(AREA_ROOT_PATH, chapter), _areaRoot);
  if (!_areaEntity) throw std::runtime_error(Format("Chapter is not area view. Id:{0}", chapter));
  // Inactive markers are included, because one hidden in the prefab still has to take its place in
  // the pairing by index.
  const auto markers = _areaEntity->GetAllInChildren<ExploreArea>(Include::Inactive);
  const auto areas = stream->AllAreas();
  // Areas and markers are matched by position alone, so a prefab with 4 markers for 5 areas is
  // refused before any marker is filled.
  if (areas.size() != markers.size())
    throw std::runtime_error(
        Format("area length not equal. Area:{0} RealArea{1}", areas.size(), markers.size()));
  const Ref<ExploreAreaStream> current = Explore()->CurRunningAreaStream();
  for (size_t index = 0; index < areas.size(); ++index) {
    const Ref<ExploreAreaStream>& area = areas[index];
    const Handle<ExploreArea>& marker = markers[index];
    // Start times decide what is reached. With areas starting at 0, 60 and 120 and the current one
    // at 60, the first two open and the third is locked.
    if (area->StartTime() <= current->StartTime()) {
      marker->Init(false, area->AreaId(), EventCount(*area),
                   {this, [this](int areaId) { OnAreaBtnClicked(areaId); }});
      if (area->AreaId() == current->AreaId()) {
        // The view has a single running icon, which moves under the current area's marker and is
        // centred there.
        _runningIcon->SetParent(marker->RunningRoot(), Keep::Local);
        _runningIcon->SetLocalPosition({0, 0, 0});
        _runningIcon->SetActive(true);
      }
    } else {
      marker->Init(true, 0, 0, {});
    }
    _areas.push_back(marker);
  }
}

void ExploreAreaView::SetTime(int seconds) {
  // Update calls this each frame, but the text is rebuilt only when the whole second changes.
  if (seconds == _time) return;
  _time = seconds;
  _timeValue->SetText(ToTimeShowForSecond(seconds, false));
}

Task<> ExploreAreaView::Update() {
  while (const auto explore = Explore()) {
    // The cast drops the fraction: a total of 100 with a lead time of 9.3 leaves 90.7 and shows as
    // 90 seconds.
    SetTime(static_cast<int>(explore->TotalTime() - explore->LeadTime()));
    co_await NextFrame();
  }
}

// Another area reached shows its own slot machine and the adventures that wait there.
void ExploreAreaView::OnAreaBtnClicked(int areaId) {
  const auto current = Explore()->CurRunningAreaStream();
  // The running area's own marker does nothing when clicked. The other open markers lead to the
  // view of their area.
  if (current && current->AreaId() != areaId) OpenView("ExploreOtherAreaSlotMachineView", areaId);
}

Task<> ExploreAreaView::OnBtnClicked() {
  // While a guide is going the question is skipped, so the button ends the expedition at once even
  // with events waiting.
  const bool guiding = Game::Guide()->HasGoingGuide();
  int waiting = 0;
  // The sum runs over the whole chapter, not just the current area, since ending the expedition
  // ends it for all of them.
  for (const auto& area : Explore()->CurRunningChapterStream()->AllAreas())
    waiting += EventCount(*area);
  if (waiting > 0 && !guiding) {
    // Only the confirm callback starts EndAndGoHome. The other callback is empty, so declining
    // leaves the map and the expedition as they are.
    Tip::P2(Game::Localize("tip_exploreAreaView_OnBtnClicked_Desc"),
            {this, [this] { StartRoutine(EndAndGoHome()); }}, {},
            Game::Localize("tip_exploreAreaView_OnBtnClicked_Confirm"),
            Game::Localize("tip_exploreAreaView_OnBtnClicked_Cancel"),
            Game::Localize("tip_exploreAreaView_OnBtnClicked_Tip"));
    co_return;
  }
  co_await EndAndGoHome();
}

// What waits in the inventory is claimed before the expedition ends, so that nothing is lost. The
// home island's state is entered even from the home island, which brings it back as it now stands.
Task<> ExploreAreaView::EndAndGoHome() {
  const auto rewards = co_await Explore()->ReceiveAllCanReceiveRewards();
  ExploreReceiveRewardViewEx::ShowExploreReward(rewards, {});
  co_await Explore()->TryStopRunningChapterStream();
  CloseView("ExploreMainView");
  CloseView();
  GameApp::Instance()->activeState(ClientState::STATE_BUILDFARM,
                                   FarmStateParam::Create(false, false));
}

void ExploreAreaView::onClose() {
  BasePopup::onClose();
  StopCoroutine(CoroutineManagerType::EXPLORE_AREA_VIEW_UPDATE);
  // Markers drop their callbacks, which capture this view, before their nodes are destroyed with
  // the map below.
  for (const auto& marker : _areas) {
    if (marker) marker->Dispose();
  }
  _areas.clear();
  if (_closeBtn) _closeBtn->onClick.Clear();
  if (_completedExploreBtn) _completedExploreBtn->onClick.Clear();
  // The icon may be hanging under a marker. It has to return to the view before the map is
  // destroyed, or it would be destroyed along with its parent.
  _runningIcon->SetParent(gameobject, Keep::Local);
  _runningIcon->SetActive(false);
  if (_areaEntity) _areaEntity->Destroy();
  _areaEntity = {};
}

}  // namespace thornvale
