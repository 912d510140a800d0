#pragma once

#include <string>
#include <utility>

#include "buildings/tags/tag_tools.h"
#include "buildings/timed_building_data.h"
#include "core/event_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/entities/view_bind_entity.h"
#include "tables/BuildingLock.h"
#include "ui/android_phone_info.h"
#include "util/widget_extensions.h"

// What the two tags over an island's timed buildings share: the limited-time tag, which counts
// down, and the tip tag of the buildings that stay until they are kept.
namespace thornvale {

class BuildingEvent;
struct AssetsEntry;

namespace LimitedTimeTagParts {
// A cost as the tags show it: whether the player can pay it, how many they hold, and the number to
// show, which for diamonds is the discounted price.
struct Price {
  bool enough = false;
  int have = 0;
  int shown = 0;
};
Price PriceOf(const AssetsEntry& cost);
std::string PriceText(const Price& price);
// Fills the slots under `content` with the row's rewards, the count after `prefix`, and hides the
// slots left over.
void ShowRewards(const Handle<Node>& content, const BuildingLock_tile& row, const char* icon,
                 const char* count, const std::string& prefix);
// Has the building's unlock component keep it for good.
void Unlock(const Handle<BuildingEvent>& building, int tagSerialId);
// Offers what the player lacks of the row's cost; `paid` hears whether it was made up.
void PayMissing(const BuildingLock_tile& row, Callback<void(bool)> paid);
// Has the building's unlock component take the building away, once its time is up.
void Remove(const Handle<BuildingEvent>& building, const Ref<BuildingLimitedTimeData>& data);
Handle<BuildingEvent> BuildingBySid(const std::string& sid);
inline constexpr char kTimedTemplate[] = "Prefab/Farm/Tags/BuildingLimitedTimeTag_Duplicate";
inline constexpr char kUntimedTemplate[] = "Prefab/Farm/Tags/BuildingTipTag_Duplicate";
// Whether either tag shows its panel, the rewards and the price that a tap on its building opened.
bool AnyPanelOpen();
}  // namespace LimitedTimeTagParts

// The data of either tag: the building, its timed data, and whether the tag is in its normal
// state (true) or shows its panel.
class TimedBuildingTagData : public ViewBindEntityData {
 public:
  TimedBuildingTagData(Handle<Node> target, thornvale::ViewLayer layer, std::string _sid,
                       Ref<BuildingLimitedTimeData> _limitedTimeData,
                       Handle<thornvale::BuildingEvent> buildingEvent, bool _isshowNormal)
      : ViewBindEntityData(std::move(target), layer),
        isshowNormal(_isshowNormal),
        _limitedTimeData(std::move(_limitedTimeData)),
        _buildingevent(std::move(buildingEvent)) {
    sid = std::move(_sid);
  }

  const Ref<BuildingLimitedTimeData>& limitedTimeData() const { return _limitedTimeData; }
  // Looked up again by its sid once the stored one is gone.
  Handle<thornvale::BuildingEvent> BuildingEvent() {
    if (!_buildingevent) _buildingevent = LimitedTimeTagParts::BuildingBySid(sid);
    return _buildingevent;
  }

  std::string sid;
  bool isshowNormal = true;

 private:
  Ref<BuildingLimitedTimeData> _limitedTimeData;
  Handle<thornvale::BuildingEvent> _buildingevent;
};

// The parts and buttons of either tag; Data derives from TimedBuildingTagData.
template <class Data>
class TimedBuildingTagLogic : public ViewBindEntityLogic<Data> {
 protected:
  using Self = TimedBuildingTagLogic<Data>;

  void FindParts() {
    clickParent = this->Find("clickParent");
    clickCountDownTime = this->template Find<engine::Text>("clickParent/clickCountDownTime");
    rewardContent = this->Find("clickParent/rewardContent");
    consumeBtn = this->template Find<engine::Button>("clickParent/consumeBtn");
    adBtn = this->template Find<engine::Button>("clickParent/adBtn");
    noConsumeBtn = this->template Find<engine::Button>("clickParent/noConsumeBtn");
    autoParent = this->Find("autoParent");
    CountDownTime = this->template Find<engine::Text>("autoParent/CountDownTime");
    tweenNormal = this->template Find<engine::Image>("autoParent/tweenNormal");
    tweenRed = this->template Find<engine::Image>("autoParent/tweenRed");
    autoParentbtn = autoParent->template GetOrAdd<engine::Button>();
    SetOnClick(autoParentbtn, {this, &Self::autoParentbtnHandler});
    SetOnClick(consumeBtn, {this, &Self::consumeBtnHandler});
    SetOnClick(adBtn, {this, &Self::adBtnHandler});
    SetOnClick(noConsumeBtn, {this, [this] { noConsumeBtnHandler(); }});
  }

  const BuildingLock_tile& Row() const {
    return *limitedTimeTagData->limitedTimeData()->buildinglockTile;
  }
  int SerialId() const { return limitedTimeTagData->limitedTimeData()->entitySerialId; }

  void SubscribeEvent(EventSystem& eventSystem) override {
    eventSystem.subscribeEvent(LocalMessageType::LimitedTimeOnMapTap, this);
    eventSystem.subscribeEvent(LocalMessageType::LimitedTimeUnlockTap, this);
  }

  // A tap on a preview of this building opens the panel; one elsewhere on the map closes it.
  void HearTap(const EventObject& event) {
    if (event.Is(LocalMessageType::LimitedTimeUnlockTap)) {
      const auto& building = limitedTimeTagData->limitedTimeData()->buildingdata;
      if (building && event.m_eventData.Is<int>() && event.Data<int>() == building->cid)
        OpenPanel();
    } else if (event.Is(LocalMessageType::LimitedTimeOnMapTap)) {
      ClosePanel();
    }
  }

  virtual void showTagView() = 0;
  virtual void noConsumeBtnHandler() = 0;
  // The one unlock button that the building's panel offers.
  virtual void ShowUnlockButton() = 0;

  // The three buttons share one place on the panel, the free one drawn last: showing it over
  // another would let a building that asks a price, or an advert, be kept for nothing.
  void OpenPanel() {
    clickParent->SetActive(true);
    ShowUnlockButton();
    // The panel stands over the island as a popup would, so the back key puts it away first.
    if (!_backKeyHold) _backKeyHold = BackKeyPanels::Hold({this, &Self::ClosePanel});
  }
  void ClosePanel() {
    limitedTimeTagData->isshowNormal = true;
    showTagView();
  }
  // However the panel goes, the back key goes with it, so that its next press reaches what lies
  // beneath rather than a panel no longer shown.
  void HidePanel() {
    BackKeyPanels::Release(std::exchange(_backKeyHold, 0));
    clickParent->SetActive(false);
  }
  void autoParentbtnHandler() { OpenPanel(); }
  void adBtnHandler() { DoUnlockFun(); }
  void consumeBtnHandler() {
    const auto paid = [this, serialId = this->GetEntity()->Id()](bool covered) {
      if (covered && TagTools::StillShows(this, serialId)) DoUnlockFun();
    };
    LimitedTimeTagParts::PayMissing(Row(), {this, paid});
  }
  void DoUnlockFun() {
    LimitedTimeTagParts::Unlock(limitedTimeTagData->BuildingEvent(), SerialId());
  }

  void OnHide(bool isShutdown, const Payload& userData) override {
    countdown = -1;
    isInitial = 0;
    BackKeyPanels::Release(std::exchange(_backKeyHold, 0));
    ViewBindEntityLogic<Data>::OnHide(isShutdown, userData);
  }

  Ref<Data> limitedTimeTagData;
  Handle<Node> clickParent;
  Handle<engine::Text> clickCountDownTime;
  Handle<Node> rewardContent;
  Handle<engine::Button> consumeBtn, adBtn, noConsumeBtn;
  Handle<Node> autoParent;
  Handle<engine::Text> CountDownTime;
  Handle<engine::Image> tweenNormal, tweenRed;
  Handle<engine::Button> autoParentbtn;
  int countdown = -1;
  int isInitial = 0;

 private:
  int _backKeyHold = 0;
};

}  // namespace thornvale
