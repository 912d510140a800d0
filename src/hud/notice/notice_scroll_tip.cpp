/*
 * Drives the banner as a chain of tween callbacks. ShowUIByType fills the bar and starts it
 * through PlayTween, PlayScroll and ScrollEnd call each other once per pass, and RollUp leads to
 * CheckNextNotice, which takes the next notice from the shared data module or closes the view. The
 * notice on screen, its finished passes and the stored tweens are the state of that chain, so a
 * fresh start kills the old tweens first. A pause only hides the view; _next tells Resume whether
 * the chain ran out meanwhile, so that it moves on instead of replaying.
 */
#include "hud/notice/notice_scroll_tip.h"

#include <map>

#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "services/localization/localization_service.h"
#include "tables/BroadcastConfig.h"
#include "ui/tween/ui_tweener.h"
#include "ui/view_kit.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "NoticeScrollTip";
// The key of the English text in an official message, used when the player's language has no
// entry.
constexpr int kEnglish = 2;
constexpr float kUnrollSeconds = 0.3f;
constexpr float kIconSeconds = 0.2f;
// The icon grows from nothing to this size, overshooting, and then settles at 1.
constexpr float kIconPop = 1.8f;
constexpr float kIconShrink = 0.2f;
constexpr float kStartInset = 100;

}  // namespace

// A text that is not such a map is shown as it is.
std::string ParseLanguage(const std::string& originStr) {
  // With {"2":"Hello","5":"Hallo"}, language 5 gets "Hallo" and language 7 falls back to "Hello".
  const auto texts = JSON::TryDecode<std::map<int, std::string>>(originStr);
  if (!texts || texts->empty()) return originStr;
  const int language = static_cast<int>(Game::LocalizationService()->GetLanguage());
  if (const auto own = texts->find(language); own != texts->end()) return own->second;
  if (const auto english = texts->find(kEnglish); english != texts->end()) return english->second;
  // Without English either, the entry with the lowest key is taken, as the map is ordered; the
  // check for an empty map above keeps begin() valid.
  return texts->begin()->second;
}

Ref<NoticeScrollDataModuleImpl> NoticeScrollTip::Module() const {
  return Injected<NoticeScrollDataModuleImpl>();
}

void NoticeScrollTip::InitUI() {
  OfficialRoot = Find("OfficialRoot");
  officialBg = Find("officialBg");
  officialIcon1 = Find<Image>("officialIcon1");
  officialIcon2 = Find<Image>("officialIcon2");
  officialIcon1TweenRot = Find<UITweener>("officialIcon1");
  officialIcon2TweenRot = Find<UITweener>("officialIcon2");
  officialText = Find<Text>("officialText");
  PlayerRoot = Find("PlayerRoot");
  playerBg = Find("playerBg");
  playerText = Find<Text>("playerText");
  playerCloseBtn = OnClick("playerCloseBtn", {this, &NoticeScrollTip::playerCloseBtnHandler});
  m_closeNextNoticeBtn = Find<Button>("CloseNextNoticeBtn");
  SelfSetActive(m_closeNextNoticeBtn->GetNode(), false);
  m_BroadcastConfig_Broadcast = BroadcastConfig_BroadcastCommon::Get(1);
  // Without the settings row the wait is 0, so the first update already shows the button.
  m_showCloseBtnTime = m_BroadcastConfig_Broadcast
                           ? static_cast<float>(m_BroadcastConfig_Broadcast->closeBtnStartTime)
                           : 0;
}

void NoticeScrollTip::onOpen(const Payload& arg) {
  noticedata = arg.As<NoticeScrollData>();
  ReadSettings();
  if (!noticedata) {
    CloseView();
    return;
  }
  // Either the module as a whole or this one notice may be held. The view then opens hidden, and
  // Resume starts the notice from its first pass.
  if (Module()->pause() || noticedata->pause) {
    Pause();
  } else {
    ShowUIByType(0);
  }
  SetTextColor(TextTapAlpha);
  // Bound on the paused path too, so the button works once the banner comes back; onClose unbinds
  // it.
  SetOnClick(m_closeNextNoticeBtn, {this, &NoticeScrollTip::OnClickCloseNextNotice});
}

// The scroll speed ends up as a divisor in PlayScroll, so it must stay above zero.
void NoticeScrollTip::ReadSettings() {
  const auto read = [this](const char* key) {
    return SerializableData::GetFloat(transform, key, 1);
  };
  TextTapAlpha = SerializableData::GetFloat(transform, "TextTapAlpha", 0.6f);
  TextRecoveryTime = read("TextRecoveryTime");
  NoticeShowEffectTime = read("NoticeShowEffectTime");
  NoticeScrollSpeed = read("NoticeScrollSpeed");
  NoticeDelay = read("NoticeDelay");
  PlayerScrollSpeed = read("PlayerScrollSpeed");
  PlayerDelay = read("PlayerDelay");
}

void NoticeScrollTip::OnUpdate(float elapseSeconds, float) {
  m_showCloseBtnTime -= elapseSeconds;
  if (m_showCloseBtnTime <= 0) SelfSetActive(m_closeNextNoticeBtn->GetNode(), true);
}

void NoticeScrollTip::onClose() {
  BaseBlocker::onClose();
  ResetTween();
  curScrollNum = 0;
  KillNoticeTweens();
  if (TextRecoveryTweener) TextRecoveryTweener->Kill();
  SetOnClick(m_closeNextNoticeBtn, {});
}

void NoticeScrollTip::subscribeEvents(EventSystem& events) {
  BaseBlocker::subscribeEvents(events);
  BindEvent(LocalMessageType::TouchScreen);
}

void NoticeScrollTip::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::TouchScreen)) OnTouch();
}

void NoticeScrollTip::Pause() {
  // Cleared here so that it can only become true if the roll-up ends during the pause.
  _next = false;
  SelfSetActive(gameobject, false);
}

void NoticeScrollTip::Resume() {
  SelfSetActive(gameobject, true);
  // True when CheckNextNotice was stopped by the pause: the notice had finished, so the step is
  // taken up again. Otherwise the notice replays from its first pass.
  if (_next) {
    CheckNextNotice();
  } else {
    ShowUIByType(0);
  }
}

void NoticeScrollTip::KillNoticeTweens() {
  // A tween left from the notice before would go on moving the bar, icon or text under the new
  // one, and its callback could start a second chain.
  for (Ref<Tween>* tween : {&showeffectTweener, &hideeffectTweener, &scrollTweener}) {
    if (*tween) (*tween)->Kill();
    *tween = nullptr;
  }
}

void NoticeScrollTip::ShowUIByType(int) {
  KillNoticeTweens();
  SetTextColor(TextTapAlpha);
  SelfSetActive(OfficialRoot, false);
  SelfSetActive(PlayerRoot, false);
  PlaySpeed = noticedata->playspeed;
  curNoticeType = noticedata->noticeScrollType;
  ScrollNum = noticedata->showCount;
  curScrollNum = 0;
  SelfSetActive(officialIcon1->GetNode(), false);
  SelfSetActive(officialIcon2->GetNode(), false);
  // Notices about players use this bar and text as well; PlayerRoot stays off for every type.
  SelfSetActive(OfficialRoot, true);

  const bool official = noticedata->IsOfType(NoticeScrollType::OfficialType);
  // Only official messages may carry one text per language; the others are already worded when
  // they get here.
  officialText->SetText(official ? ParseLanguage(noticedata->message) : noticedata->message);
  // The layout has to be rebuilt before EndX is taken, or the width would still be that of the
  // previous text.
  RebuildLayout(officialText->GetNode());
  scrollObj = officialText->GetNode();
  SelfSetActive(scrollObj, false);
  StartX = officialBg->Size().x - kStartInset;
  // Minus the text's own width, so that a pass ends only when its tail has left the bar.
  EndX = -scrollObj->Size().x;
  SetStartX();
  scrollSpeed = NoticeScrollSpeed;
  scrollDelay = NoticeDelay;

  if (noticedata->IsOfType(NoticeScrollType::ActivityOpenType)) {
    PlayTween(officialIcon2, officialIcon2TweenRot);
  } else if (official) {
    PlayTween(officialIcon1, officialIcon1TweenRot);
  } else {
    PlayTween({}, {});
  }
}

void NoticeScrollTip::SetStartX() {
  scrollObj->SetAnchoredPosition({StartX, scrollObj->AnchoredPosition().y});
}

void NoticeScrollTip::PlayTween(Handle<Image> icon, Handle<UITweener> tweenRot) {
  ResetTween();
  officialBg->SetLocalScale(Vec3(0, 1, 0));
  // Notices about players have no icon, and neither does a call with an empty handle; the text
  // then starts as soon as the bar is open.
  const bool withIcon = !noticedata->IsOfType(NoticeScrollType::PlayerSelfType) && icon;
  if (withIcon) {
    icon->GetNode()->SetLocalScale(Vec3(0));
    icon->GetNode()->SetActive(true);
  }
  showeffectTweener =
      TweenScaleX(officialBg, 1, kUnrollSeconds)->OnComplete({this, [=, this] {
                                                                if (withIcon) {
                                                                  PopIcon(icon, tweenRot);
                                                                } else {
                                                                  PlayScroll();
                                                                }
                                                              }});
}

void NoticeScrollTip::PopIcon(Handle<Image> icon, Handle<UITweener> tweenRot) {
  const Handle<Node> node = icon->GetNode();
  showeffectTweener =
      TweenScale(node, Vec3(kIconPop, kIconPop, 0), kIconSeconds)
          ->OnComplete({this, [=, this] {
                          // The last step before the text, run at once when the icon has no spin
                          // and otherwise when the spin finishes.
                          const auto settle = Callback<>(this, [=, this] {
                            showeffectTweener =
                                TweenScale(node, Vec3(1, 1, 0), kIconSeconds)
                                    ->OnComplete({this, &NoticeScrollTip::PlayScroll});
                          });
                          if (!tweenRot) return settle();
                          // Set before the spin starts, so its end cannot be missed. ResetTween
                          // has already cleared the callback of an earlier notice.
                          tweenRot->SetOnFinished(settle);
                          tweenRot->PlayForward();
                        }});
}

void NoticeScrollTip::PlayScroll() {
  // With a count of 2, the first pass starts at once, the second after scrollDelay, and the third
  // call falls through to hiding the bar. A count of 0 hides it without any pass.
  if (curScrollNum < ScrollNum) {
    SelfSetActive(scrollObj, true);
    SetStartX();
    // Distance over speed keeps the pace equal for short and long texts: from 600 to -300 at speed
    // 100 and PlaySpeed 1 takes 9 seconds, and PlaySpeed 2 halves that.
    const float seconds = (StartX - EndX) / scrollSpeed / PlaySpeed;
    scrollTweener = TweenAnchoredMoveX(scrollObj, EndX, seconds)
                        ->SetEase(Ease::Linear)
                        ->SetDelay(curScrollNum == 0 ? 0 : scrollDelay)
                        ->OnComplete({this, &NoticeScrollTip::ScrollEnd});
    return;
  }
  if (noticedata->IsOfType(NoticeScrollType::PlayerSelfType)) return RollUp();
  const Handle<Image> icon =
      noticedata->IsOfType(NoticeScrollType::OfficialType) ? officialIcon1 : officialIcon2;
  // The icon shrinks and disappears before the bar rolls up, so it is not squeezed along with it.
  hideeffectTweener = TweenScale(icon->GetNode(), Vec3(kIconShrink, kIconShrink, 0), kIconSeconds)
                          ->OnComplete({this, [this, icon] {
                                          SelfSetActive(icon->GetNode(), false);
                                          RollUp();
                                        }});
}

void NoticeScrollTip::RollUp() {
  hideeffectTweener = TweenScaleX(officialBg, 0, kUnrollSeconds)
                          ->OnComplete({this, &NoticeScrollTip::CheckNextNotice});
}

// The first pass counts as shown, so that a restart does not show the notice again today.
void NoticeScrollTip::ScrollEnd() {
  ++curScrollNum;
  const auto module = Module();
  if (curScrollNum == 1) {
    // Looked up without inserting, so a notice that has no record does not gain one. Later passes
    // leave the record alone.
    if (const auto record = module->LocalStorageNoticeData.find(noticedata->id);
        record != module->LocalStorageNoticeData.end()) {
      record->second.curCount = curScrollNum;
      record->second.lastShowTime = TimeUtil::CurrentLocalTime();
      module->SaveRecords();
    }
  }
  PlayScroll();
}

void NoticeScrollTip::CheckNextNotice() {
  // Set before the pause check, so that Resume knows this step is still due.
  _next = true;
  const auto module = Module();
  if (module->pause()) return;
  // The module is told of the end before it is asked for the head of its queue.
  module->playend(noticedata);
  const auto next = module->GetNoticeScrollData();
  if (!next) {
    CloseView();
    return;
  }
  noticedata = next;
  ShowUIByType(0);
}

void NoticeScrollTip::ResetTween() {
  for (const Handle<UITweener>& tween : {officialIcon1TweenRot, officialIcon2TweenRot}) {
    if (!tween) continue;
    // Otherwise the settle step of an earlier notice could fire during a later spin.
    tween->onFinished.Clear();
    tween->ResetToBeginning();
  }
}

// The bar stays as the template tints it; a touch does not dim the text.
void NoticeScrollTip::SetTextColor(float) {
  for (const Handle<Image>& image :
       {officialBg ? officialBg->Get<Image>() : Handle<Image>(), officialIcon1, officialIcon2,
        playerBg ? playerBg->Get<Image>() : Handle<Image>()}) {
    if (image) image->color = Color(1, 1, 1, 1);
  }
}

void NoticeScrollTip::OnTouch() {
  if (TextRecoveryTweener) TextRecoveryTweener->Kill();
  SetTextColor(TextTapAlpha);
  TextRecoveryTweener =
      DelayedCall(TextRecoveryTime, {this, [this] { SetTextColor(TextTapAlpha); }});
}

void NoticeScrollTip::playerCloseBtnHandler() {
  if (noticedata && noticedata->IsOfType(NoticeScrollType::PlayerSelfType)) {
    // Removes every entry with this id, not just the notice on screen. The notice may be null here
    // if the banner was opened without one.
    std::erase_if(Module()->PlayPlayerNoticeDataList,
                  [id = noticedata->id](const auto& notice) { return notice->id == id; });
  }
  CloseView(kKey);
}

void NoticeScrollTip::OnClickCloseNextNotice() {
  // Kept on the module, so the choice outlives this view.
  Module()->IsCloseNextNotice = true;
  CloseView(kKey);
}

}  // namespace thornvale
