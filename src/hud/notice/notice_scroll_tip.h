#pragma once

#include "ui/layer_bases.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class NoticeScrollData;
class NoticeScrollDataModuleImpl;
class UITweener;
struct BroadcastConfig_BroadcastCommon;

// The banner that scrolls notices across the top of the island: the bar unrolls, the icon of an
// official or activity notice pops in and spins, the text passes as many times as the notice asks,
// and the bar rolls up again.
class NoticeScrollTip : public BaseBlocker {
 public:
  // The banner stays open but out of sight while the notices are paused.
  void Pause();
  void Resume();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void onClose() override;
  void subscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;

 private:
  void ReadSettings();
  void ShowUIByType(int isopen);
  void PlayTween(Handle<Image> icon, Handle<UITweener> tweenRot);
  void PopIcon(Handle<Image> icon, Handle<UITweener> tweenRot);
  void PlayScroll();
  void RollUp();
  void ScrollEnd();
  void CheckNextNotice();
  void SetStartX();
  void ResetTween();
  void SetTextColor(float alpha);
  void KillNoticeTweens();
  void OnTouch();
  void playerCloseBtnHandler();
  void OnClickCloseNextNotice();
  Ref<NoticeScrollDataModuleImpl> Module() const;

  Handle<Node> OfficialRoot, officialBg, PlayerRoot, playerBg, scrollObj;
  Handle<Image> officialIcon1, officialIcon2;
  Handle<UITweener> officialIcon1TweenRot, officialIcon2TweenRot;
  Handle<Text> officialText, playerText;
  Handle<Button> playerCloseBtn, m_closeNextNoticeBtn;

  Ref<NoticeScrollData> noticedata;
  float StartX = 0, EndX = 0;
  int ScrollNum = 5, curScrollNum = 0, curNoticeType = 0;
  float scrollSpeed = 1, scrollDelay = 1, PlaySpeed = 1000;
  float NoticeShowEffectTime = 1, TextRecoveryTime = 1, TextTapAlpha = 0.6f, NoticeScrollSpeed = 1,
        NoticeDelay = 1, PlayerScrollSpeed = 1, PlayerDelay = 1;
  Ref<Tween> showeffectTweener, hideeffectTweener, scrollTweener, TextRecoveryTweener;
  Ref<BroadcastConfig_BroadcastCommon> m_BroadcastConfig_Broadcast;
  float m_showCloseBtnTime = 0;
  bool _next = false;
};

// Picks the entry of the player's language from an official text that holds one per language.
std::string ParseLanguage(const std::string& originStr);

}  // namespace thornvale
