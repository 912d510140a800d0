#pragma once

#include <span>

#include "core/event_object.h"
#include "engine/base/callback.h"
#include "engine/base/named_enum.h"
#include "engine/scene/node.h"
#include "services/activities/activity_type.h"

namespace thornvale {

class BaseHud;
class EventSystem;

// Which entrance an activity icon is. An icon of an island instance answers with the instance's id,
// which need not be a member.
ENGINE_ENUM(ActivityIconKey, None = 0, BoatChampion = 1, ShipChampion = 2, AnglingChampion = 3,
            OnlineReward = 4, Rebate1 = 5, Rebate2 = 6, Rebate3 = 7, QuenloLibrary = 8,
            AccountTask = 9, ValentineDay = 10, EasterDay = 11, ElfTemple = 12, ElfGift = 13,
            AdorablePetSanctuary = 14, SevenClick = 15, HarvestDay = 16, ProduceDay = 17,
            HomeLike = 18, ShareIcon = 19, RankingActivity = 20, DuplicateButterfly = 200001,
            DuplicateShenling = 201001, DuplicateEMAMA = 202001, DuplicateNanGua = 203001);

// The picture, the time left and the red dot of a strip icon drawn from the open button's
// template. Binding them also makes a tap on the icon's own button call `onClick`.
struct OpenButtonParts {
  Handle<Node> _icon, _timeText, redobj;
};
OpenButtonParts BindOpenButton(const Handle<Node>& icon, Callback<> onClick);

// What a HUD layer asks of each entrance that it hosts: whether it is open and wants a red dot. The
// host initializes it when it opens, asks every half second and disposes it when it closes.
class IIconView {
 public:
  virtual ~IIconView() = default;
  virtual bool IsOpen() const = 0;
  virtual void Initialize(BaseHud& baseView) = 0;
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
  virtual bool IsRedState() const = 0;
  virtual void Dispose() = 0;
};

// An entrance that the strip files under its key.
class IActivityIconView : public IIconView {
 public:
  virtual ActivityIconKey Key() const = 0;
};

// The base of the activity icons. Derived icons call the base's Initialize before their own set-up
// and its Dispose before their own teardown; Dispose may run twice, at the host's closing and when
// the icon is destroyed.
class ActivityIconBaseView : public Component, public IActivityIconView, public EventObserver {
 public:
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsRedState() const override { return _isRedState; }
  void OnUpdate(float, float) override {}
  void handleEvent(const EventObject&) override {}

  // The activity runs and the player may take part.
  static bool IsUnlock(ActivityType activityType);
  // The player's level reaches that of the last row of the activity on that island.
  static bool IsUnlock(ActivityType activityType, int instanceid);
  static bool IsUnlock(RegistActivityType registerActivityType);
  // A view, a guide, a film or a level-up is in the way of a view that opens by itself.
  static bool SomethingInTheWay();
  // The activity registry keeps an icon's node for good, but its state callback only until the next
  // list of the activities comes; from then on it shows the node whenever the activity runs, also
  // where the icon has nothing left to offer, untouched and leading nowhere. An icon that asks more
  // than a running activity hands its callback in again with each list, and hears the state at
  // once.
  static void RejoinActivityRegistry(ActivityType activityType,
                                     const Callback<void(ActivityState)>& callback);

 protected:
  // Subscribe here to every event that handleEvent hears, with no sender.
  virtual void SubscribeEvents(EventSystem&) {}
  virtual void UnSubscribeEvents(EventSystem&) {}
  // Each once, however often the icon is initialized.
  void SubscribeAll(EventSystem& events, std::span<const EventId> ids);
  void UnSubscribeAll(EventSystem& events, std::span<const EventId> ids);
  void OnDestroy() override { Dispose(); }

  Ref<BaseHud> parent;
  bool _isRedState = false;
};

// The base of the gift icons, which have no key: open while their node is.
class GiftIconBaseView : public Component, public IIconView, public EventObserver {
 public:
  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsRedState() const override { return _isRedState; }
  void OnUpdate(float, float) override {}
  void handleEvent(const EventObject&) override {}

 protected:
  virtual void SubscribeEvents(EventSystem&) {}
  virtual void UnSubscribeEvents(EventSystem&) {}
  void OnDestroy() override { Dispose(); }

  Ref<BaseHud> parent;
  bool _isRedState = false;
};

// Shows or hides an icon of a row, which lays itself out again and tells the strip to place its
// gifts anew.
void ShowInStrip(Handle<Node> icon, bool shown);

// The component of the node that keeps the contract, and the contract; null when it has none.
template <class Contract>
Contract* ContractOf(Handle<Node> node, Handle<Component>& component) {
  if (!node) return nullptr;
  for (const Handle<Component>& candidate : node->GetAll<Component>()) {
    if (auto* contract = dynamic_cast<Contract*>(candidate.get())) {
      component = candidate;
      return contract;
    }
  }
  return nullptr;
}

}  // namespace thornvale
