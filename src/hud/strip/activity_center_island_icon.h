#pragma once

#include <optional>

#include "hud/strip/icon_view.h"
#include "tables/fwd.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class ActivityGiftDuplicateModule;
class ActivityInfo;
class IInstanceDataModule;
class ILimitTimeActivityImp;

// The strip's entrance of one island's offers while its time-limited activity runs there: the
// island's picture, the activity's countdown, and a tap that opens the island's gifts in the hub.
// The strip binds it to the activity of the island the player stands on; at home it stays hidden.
class ActivityCenterIslandIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) {
    visit("_iconRoot", _iconRoot);
    visit("_duplicateActivityBtn", _duplicateActivityBtn);
    visit("_timeText", _timeText);
  }

  ActivityIconKey Key() const override { return static_cast<ActivityIconKey>(_instanceID); }
  bool IsOpen() const override;
  bool IsRedState() const override { return false; }
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void handleEvent(const EventObject& event) override;

  // Binds the icon to one island's activity, with the strip's own object for the guides' binder.
  void SetActivityInfo(Ref<ActivityInfo> activityInfo, Handle<Node> hudgiftandActivityView);
  void SetActivityState();
  void SetIcon();
  void OnDuplicateChangeState(ActivityState state);
  void PlayPartical();
  int InstanceId() const { return _instanceID; }

  // The picture of each island among the children of the icon's root; another island keeps the
  // picture shown before.
  static std::optional<int> ArtworkOf(int instanceId);

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnActivityCenterIslandBtnClick();
  void Register(bool on);
  void Show(bool shown, bool tellGifts);
  bool ShowsHere() const;

  Handle<Node> _iconRoot;
  Handle<engine::Button> _duplicateActivityBtn;
  Handle<engine::Text> _timeText;
  Injected<ILimitTimeActivityImp> _activityDataService;
  Injected<IInstanceDataModule> _instances;
  Injected<ActivityGiftDuplicateModule> _instanceGifts;

  Ref<ActivityInfo> _activityInfo;
  Ref<LimitTimeActivity_ActivityData> localActivityData;
  int _instanceID = 0;
  int _index = 0;
  ActivityState _state = ActivityState::Close;
  Callback<void(ActivityState)> _onState;
  bool _registered = false;
};

}  // namespace thornvale
