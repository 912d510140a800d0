#pragma once

#include <vector>

#include "ui/layer_bases.h"

namespace thornvale {

class ExploreAreaStream;
class IExploreEvent;
struct Explore_Event;

// An event waiting on the map: a tap runs it.
class ExploreEventPointView : public Component {
 public:
  void Init(Ref<IExploreEvent> event);
  int Id() const;
  void Dispose();
  // Shrinks away and is gone.
  void Delete();

 private:
  void OnBtnClicked();

  Handle<Button> _btn;
  Ref<IExploreEvent> _event;
  Handle<Image> _icon;
};

// Places an event's point on the map.
struct ExploreSlotMachineViewUtil {
  // None, and the error logged, when the event's place cannot be read.
  static Handle<ExploreEventPointView> SpawnOnceEvent(const Handle<ExploreEventPointView>& templ,
                                                      Ref<IExploreEvent> event);
  // Throws for a place that is not two numbers joined by "_".
  static Vec2 GetEventPosition(const IExploreEvent* event);
};

// The events that wait in one area of the expedition, over its view, paged area by area. It stands
// among the popups, just over the expedition's own view, and lets taps beside its points through.
class ExploreEventView : public BasePopup {
 public:
  static constexpr char EVENT_SPAWN_EFFECT[] = "Prefab/Effect/uitx_suijishijian";

  Ref<ExploreAreaStream> CurSelectExploreAreaStream() const { return _curSelectExploreAreaStream; }
  // Throws for none.
  void SetCurSelectExploreAreaStream(Ref<ExploreAreaStream> area);
  void AddNewEvent(Ref<IExploreEvent> event) { PlayRadarEffectBeforeSpawnEvent(std::move(event)); }
  // A sweep where the event's point is about to stand, then the point.
  Task<> PlayRadarEffectBeforeSpawnEvent(Ref<IExploreEvent> event);
  static int GetAreaStreamEventCount(const ExploreAreaStream* areaStream);
  // The events won in an area and not used yet, in the order they were won.
  static std::vector<Ref<IExploreEvent>> WaitingEvents(const ExploreAreaStream& area);
  // The layer is part of the expedition's view, which the back key leaves as a whole.
  void OnEscape() override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void PageTo(Ref<ExploreAreaStream> area);
  void Refresh(const Ref<ExploreAreaStream>& areaStream);
  void SpawnPoint(const Ref<IExploreEvent>& event);
  void DelEvent(const Ref<Explore_Event>& row);
  // The first live point shown for that event row.
  std::vector<Handle<ExploreEventPointView>>::iterator FindPoint(int id);
  void Clear();

  Handle<Button> _leftBtn;
  Handle<Button> _rightBtn;
  Handle<ExploreEventPointView> _template;
  Ref<ExploreAreaStream> _curSelectExploreAreaStream;
  // The shown points, in the order they were placed. An event won twice in an area lies there
  // twice under one id, so the points are not keyed by it: each is taken away with its area.
  std::vector<Handle<ExploreEventPointView>> _allEvents;
};

}  // namespace thornvale
