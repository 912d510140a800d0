#pragma once

#include <string>

#include "hud/guide_adjustment.h"
#include "hud/strip/icon_view.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class ActivityInfo;
class ICharacterDataModule;
class IInstanceDataModule;
class ILimitTimeActivityImp;
class ISdkService;
class PlayerData;
class RedNode;
class ScrapsIcon2;
class TimeLimitDuplicateDataModule;

// The strip's entrance of one time-limited duplicate: its award button with the activity's
// countdown, a badge of what is ready to claim, and the player's rank in it. The strip binds it to
// its activity, starts it, and removes it when it asks.
class DuplicateRankIcon : public ActivityIconBaseView {
 public:
  static constexpr char kRedPath[] = "Main.Hud_main.DuplicateActivityTask";

  void Fields(auto& visit) {
    visit("awardBtn", awardBtn);
    visit("rankBtn", rankBtn);
    visit("ranking", ranking);
    visit("redRoot", redRoot);
    visit("completenumText", completenumText);
    visit("cardBtn", cardBtn);
    visit("scrapsIcon2", scrapsIcon2);
    visit("ticketBtn", ticketBtn);
  }

  ActivityIconKey Key() const override { return static_cast<ActivityIconKey>(instanceId); }
  bool IsOpen() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void handleEvent(const EventObject& event) override;

  // Binds the icon to its duplicate; the strip calls it before Initialize, with its own object.
  void SetActivityInfo(Ref<ActivityInfo> activityinfo, Handle<Node> hudgiftandActivityView);
  Ref<ActivityInfo> activityInfo() const { return _activityInfo; }
  bool EqualsInstanceId(const Ref<ActivityInfo>& other) const;
  bool EqualsInstanceId(int otherInstanceId) const;
  // False only for an instance whose row hides its rank.
  static bool IsShowDuplicateRankIcon(int instanceid);

  int seasonId = 0;
  int instanceId = 0;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnDuplicateChangeState(ActivityState state);
  void ShowRunning();
  void ShowDelay();
  void OnClosed();
  bool IsInsideThisDuplicate() const;
  bool ShowsRankButton() const;
  void ShowAwardCountdown();
  void SetRankText();
  void CheckActivity();
  void RebindCountdowns(int timer);
  void AskForRemoval();

  void RegisterRed();
  int ReadyToClaim(const std::string& sid);
  void OnRedChange(const RedNode& node);

  void OnAwardClick();
  void OnRankClick();
  void OnCardClick();
  void OnTicketClick();
  void TryThroughAwardButton(Callback<> action);
  void OpenAward(int type, Ref<class TimeLimitDuplicateAwardViewData> data);
  void RestoreAdjustment(const Handle<engine::Button>& button);

  void refreshIcon();
  void ShowOwnedElf(const PlayerData& elf);
  void RefreshScrapsIcon2();
  void RebuildIcon();
  static int ElfOnSale(int instance);

  void BindProxies(bool bind);

  Injected<ILimitTimeActivityImp> ActivityDataService;
  Injected<TimeLimitDuplicateDataModule> DuplicateService;
  Injected<ISdkService> SdkService;
  Injected<IInstanceDataModule> InstanceDataModule;
  Injected<ICharacterDataModule> CharacterDataModule;

  Handle<engine::Button> awardBtn, rankBtn, cardBtn, ticketBtn;
  Handle<engine::Text> ranking, completenumText;
  Handle<Node> redRoot, scrapsIcon2;

  Ref<ActivityInfo> _activityInfo;
  Handle<Node> _hudgiftandActivityView;
  Ref<LimitTimeActivity_ActivityData> localActivityData;
  int _binderInstance = 0;
  Ref<PlayerData> _playerData;
  int timerId = 0;
  int _elvestimeid = 0;
  float _lastTime = 0;
  bool _bound = false;
  bool _started = false;

  static constexpr float kCheckSeconds = 1;
};

// On the icon's buttons: lets a guide bring the icon to the front of its column before it points
// at it, and puts it back afterwards.
class DuplicateRankIconAdjustment : public Component, public IGuideAdjustment {
 public:
  void Adjust() override;
  void Restore();

 private:
  Handle<Node> Cell() const;
  Handle<Node> Content() const;
  void Settle() const;

  int _siblingIndex = -1;
};

}  // namespace thornvale
