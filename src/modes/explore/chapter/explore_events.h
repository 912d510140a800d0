#pragma once

#include <map>
#include <string>

#include "core/payload.h"
#include "core/prelude.h"
#include "modes/explore/explore_types.h"

namespace protos {
struct UseEvent_S;
}

namespace thornvale {

struct Explore_Event;

// What an event's view is opened with. Each kind fills the answer it waits for: `answer` (yes or
// no), `fightAnswer` (the fight's win flag and yes or no) or, for a rare find, `seen`.
struct ExploreEventViewArg {
  Ref<Explore_Event> row;
  // The server's count (rare, plot) or the player's value (requirement).
  int count = 0;
  Callback<void(bool)> answer;
  Callback<void(bool, bool)> fightAnswer;
  Callback<> seen;
};

// An encounter that a won area-event grid brings: asked of the player in its view, and reported
// to the server when the answer is yes.
class IExploreEvent : public RefCounted {
 public:
  virtual ExploreEventType EventType() const = 0;
  virtual Ref<Explore_Event> EventData() const = 0;
  virtual void SetEventData(Ref<Explore_Event> row) = 0;
  // True when the use went to the server.
  virtual Task<bool> Run(Payload context) = 0;
  virtual void Dispose() = 0;
};

class BaseExploreEvent : public IExploreEvent {
 public:
  ExploreEventType EventType() const override;
  Ref<Explore_Event> EventData() const override { return _eventData; }
  void SetEventData(Ref<Explore_Event> row) override { _eventData = std::move(row); }
  Task<bool> Run(Payload context) override;
  void Dispose() override { _eventFinishedCallBack = {}; }
  void SetFinishedCallBack(Callback<> callBack) { _eventFinishedCallBack = std::move(callBack); }

 protected:
  // The extra flag sent with the use.
  virtual bool GetCustomParam() const { return false; }
  virtual Task<bool> DoRun(Payload context) = 0;
  // Opens the kind's view and waits for its answer.
  Task<bool> AskInView(std::string viewKey, int count = 0);

 private:
  Task<bool> RunGuarded(Payload context);
  void OnUsed(const Ref<protos::UseEvent_S>& reply);

  Callback<> _eventFinishedCallBack;
  Ref<Explore_Event> _eventData;
};

class ANoneArgExploreEvent : public BaseExploreEvent {
 protected:
  Task<bool> DoRun(Payload) override { return DoRun(); }
  virtual Task<bool> DoRun() = 0;
};

class AdsExploreEvent : public ANoneArgExploreEvent {
 protected:
  Task<bool> DoRun() override;
};

// Its use is reported whatever the player answers.
class RareExploreEvent : public ANoneArgExploreEvent {
 public:
  Task<int> GetCurCountFromServer();

 protected:
  Task<bool> DoRun() override;
};

class RewardExploreEvent : public ANoneArgExploreEvent {
 protected:
  Task<bool> DoRun() override;
};

class PlotExploreEvent : public ANoneArgExploreEvent {
 public:
  Task<int> GetCurCountFromServer();

 protected:
  Task<bool> DoRun() override;
};

class RequirementExploreEvent : public ANoneArgExploreEvent {
 public:
  // The player's value for the row's requirement; throws for a requirement it cannot read.
  int getCurCountFromRequirementType() const;

 protected:
  Task<bool> DoRun() override;
};

class InteractiveExploreEvent : public ANoneArgExploreEvent {
 protected:
  Task<bool> DoRun() override;
};

class FightingExploreEvent : public ANoneArgExploreEvent {
 protected:
  bool GetCustomParam() const override { return _isWin; }
  Task<bool> DoRun() override;

 private:
  bool _isWin = false;
};

struct Explore_EventEx {
  // The row's award by item id, counts of one id added up; throws for a malformed entry.
  static std::map<int, int> GetReward(const Explore_Event& data);
};

}  // namespace thornvale
