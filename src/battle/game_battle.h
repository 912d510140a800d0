#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/event_subscriber.h"
#include "engine/scene/node.h"

namespace thornvale {

// A kind of battle, driven by the battle scene's controller.
class GameBattle : public EventSubscriber {
 public:
  virtual void _OnStart() {}
  virtual void _OnEnable() {}
  virtual void _OnUpdate(float /*deltaTime*/, double /*realtimeSinceStartup*/, int64_t /*frames*/) {
  }
  virtual void _OnLateUpdate(float /*deltaTime*/, double /*realtimeSinceStartup*/,
                             int64_t /*frames*/) {}
  virtual void _OnDisable() {}
  virtual void _OnDestroy() {}
  virtual void _OnPause(bool isPause) { IsPause = isPause; }
  virtual void _OnStop() {}

  bool IsPause = false;
};

// Marks the scene component that holds a battle kind's references to its scene objects.
class IGameBattleMonoBinder : public Component {};

// An ordered list that it owns; an absent value is not taken, and one value may be taken twice.
template <class T>
class GameBattleCollection : public RefCounted {
 public:
  void Add(Ref<T> value) {
    if (value) mList.push_back(std::move(value));
  }
  // The first time it is held.
  void Remove(const Ref<T>& value) {
    if (const auto found = std::ranges::find(mList, value); found != mList.end())
      mList.erase(found);
  }
  void Clear() { mList.clear(); }

  std::vector<Ref<T>> mList;
};

// The running battles, in the order they were started.
class GameBattleManager : public GameBattleCollection<GameBattle> {
 public:
  // The binder on the first root of the loaded scenes that has one and bears that name.
  static Handle<IGameBattleMonoBinder> FindGameBattleMonoBinder(std::string_view name);

  template <class T>
  Ref<T> _StartBattle() {
    auto battle = MakeRef<T>();
    battle->_OnStart();
    mList.push_back(battle);
    return battle;
  }
  // The first running battle of exactly that kind.
  template <class T>
  Ref<T> Find() const {
    for (const auto& battle : mList) {
      const GameBattle& kind = *battle;
      if (typeid(kind) == typeid(T)) return RefCast<T>(battle);
    }
    return nullptr;
  }
  template <class T>
  void _Stop() {
    if (const auto battle = Find<T>()) battle->_OnStop();
  }
  template <class T>
  void _Pause() {
    if (const auto battle = Find<T>()) battle->_OnPause(true);
  }
  template <class T>
  void _Continue() {
    if (const auto battle = Find<T>()) battle->_OnPause(false);
  }

  void _OnEnable();
  void _OnUpdate(float deltaTime, double realtimeSinceStartup, int64_t frames);
  void _OnLateUpdate(float deltaTime, double realtimeSinceStartup, int64_t frames);
  void _OnDisable();
  void _OnPause(bool isPause);
  // Each battle hears it once; then the list is empty.
  void _OnDestroy();
  void _OnStop();
  void Dispose() { Clear(); }

 private:
  template <class Hook>
  void ForEach(Hook hook) {
    const size_t count = mList.size();
    for (size_t i = 0; i < count && i < mList.size(); ++i) hook(*mList[i]);
  }
};

}  // namespace thornvale
