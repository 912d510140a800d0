#pragma once

#include <deque>

#include "hud/strip/icon_view.h"
#include "protos/fwd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace thornvale {

class CheckAnim;

// The Scura board's entrance on the home buttons' layer: today's orders against the daily limit,
// a red count of those ready to hand in, and for each order that the server reports changed a tip
// of three seconds, with a way to the board for a ready one and to its work for one in progress.
class TimeLimitIcon : public ActivityIconBaseView {
 public:
  void Fields(auto& visit) {
    visit("timeLimitActivityObj", timeLimitActivityObj);
    visit("timeLimitActivityBtn", timeLimitActivityBtn);
    visit("timeLimitActivityTxt", timeLimitActivityTxt);
    visit("timeLimitActivityImgRe", timeLimitActivityImgRe);
    visit("timeLimitActivityEndIconObj", timeLimitActivityEndIconObj);
    visit("timeLimitTimeTxt", timeLimitTimeTxt);
    visit("redObj", redObj);
    visit("taskTips", taskTips);
    visit("taskRoot", taskRoot);
    visit("taskIconImg", taskIconImg);
    visit("taskNumTxt", taskNumTxt);
    visit("taskCompleteImg", taskCompleteImg);
    visit("taskDescTxt", taskDescTxt);
    visit("taskSkipBtn", taskSkipBtn);
    visit("nextRoot", nextRoot);
    visit("nextIconImg", nextIconImg);
    visit("nextNumTxt", nextNumTxt);
    visit("nextCompleteImg", nextCompleteImg);
    visit("nextDescTxt", nextDescTxt);
    visit("nextSkipBtn", nextSkipBtn);
  }

  ActivityIconKey Key() const override { return ActivityIconKey::QuenloLibrary; }
  bool IsOpen() const override;
  bool IsRedState() const override;
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void handleEvent(const EventObject& event) override;

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void SetLimitActivityBtn();
  void SeverRewardNum();
  void SetRed(int rewardnum);
  void ShowCount();
  void OpenTips();
  void ShowTip(Handle<Node> root, Handle<engine::Image> icon, Handle<engine::Text> count,
               Handle<engine::Text> desc);
  void CloseTips();
  void OnTipOver();
  void OnTimeLimitActivityBtnClick();
  void OnSkipClick();
  void OnNextClick();
  void OnTimeLimitActivityChangeState(ActivityState) {}

  Handle<Node> timeLimitActivityObj;
  Handle<engine::Button> timeLimitActivityBtn;
  Handle<engine::Text> timeLimitActivityTxt;
  Handle<engine::Image> timeLimitActivityImgRe;
  Handle<CheckAnim> timeLimitActivityEndIconObj;
  Handle<engine::Text> timeLimitTimeTxt;
  Handle<Node> redObj, taskTips, taskRoot, nextRoot;
  Handle<engine::Image> taskIconImg, taskCompleteImg, nextIconImg, nextCompleteImg;
  Handle<engine::Text> taskNumTxt, taskDescTxt, nextNumTxt, nextDescTxt;
  Handle<engine::Button> taskSkipBtn, nextSkipBtn;

  // The orders waiting for their tip, shared by every entrance.
  static std::deque<Ref<protos::QuenloLibraryTaskBean>> taskBeans;
  Ref<protos::QuenloLibraryTaskBean> taskBean;
  int timerId = 0;
};

}  // namespace thornvale
