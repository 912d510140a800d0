/*
 * Writes titles, texts and sprites straight into named child nodes and turns button clicks into
 * callbacks held by the popup. PopUpCommonView keeps its whole data in a member that is emptied at
 * opening, so it must be opened before it is filled. The popups built on OneOffPopup keep no copy
 * of what is shown; they play an opening tween and give up their game object at closing.
 */
#include "ui/common/confirm/icon_popups.h"

#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "ui/ui_pool.h"
#include "ui/view_kit.h"

namespace thornvale {

void PopUpCommonView::InitUI() {
  // Reads commondata at the click, not at the wiring, so a later SetData changes what the button
  // runs.
  OnClick("GoButton", {this, [this] { commondata.callbackAction(); }});
  OnClick("closeButton", {this, [this] {
                            // Tied to this button alone: onClose does not run closeAction.
                            commondata.closeAction();
                            CloseView();
                          }});
}

void PopUpCommonView::SetData(const PopUpCommonData& data) {
  commondata = data;
  Find<Text>("titleText")->SetText(data.title);
  Find<Text>("Des")->SetText(data.desc);
  Find<Text>("GoBtnText")->SetText(data.btnText);
  if (data.iconSprite) Find<Image>("IconImage")->sprite = data.iconSprite;
}

void OneOffPopup::InitUI() {
  OnClick("closeButton", {this, [this] { CloseView(); }});
}

void OneOffPopup::onOpen(const Payload&) {
  // Read before the shrinking, since it is the size to end at. A template at scale 1 goes from 0.1
  // to 1.2 in 0.3 seconds, then back to 1 in 0.15.
  const Vec3 scale = transform->LocalScale();
  transform->SetLocalScale(0.1f);
  TweenSequence(transform)
      ->Append(TweenScale(transform, scale * 1.2f, 0.3f))
      ->Append(TweenScale(transform, scale, 0.15f));
}

void OneOffPopup::onClose() {
  BasePopup::onClose();
  UIPool::Discard(gameobject);
}

// Leaves out the base's scaling and fades instead. InitUI wires no close button here, so the touch
// seen in OnUpdate does the closing.
void PopToast_1Icon1Text::onOpen(const Payload&) {
  _openedInFrame = Clock::FrameCount();
  const Handle<CanvasGroup> group = gameobject->GetOrAdd<CanvasGroup>();
  group->alpha = 0;
  TweenFade(group, 1, 0.5f);
}

void PopToast_1Icon1Text::OnUpdate(float, float) {
  // The touch that opened it does not count.
  if (Clock::FrameCount() > _openedInFrame && Input::PointerWentUp()) CloseView();
}

void PopToast_1Icon1Text::SetTitle(const std::string& text) {
  Find<Text>("BackGround/Title")->SetText(text);
}

void PopToast_1Icon1Text::SetIcon(Ref<Sprite> sprite) {
  Find<Image>("BackGround/Icon")->sprite = std::move(sprite);
}

void PopToast_1Icon1Text::SetDesc(const std::string& text) {
  Find<Text>("BackGround/Content")->SetText(text);
}

// Moves the background with the title, icon and content under it; the root stays put.
void PopToast_1Icon1Text::UpdatePos(Vec3 position) { Find("BackGround")->SetPosition(position); }

void PopUpCommonView_1Icon1Text::SetTitle(const std::string& title) {
  Find<Text>("titleText")->SetText(title);
}

void PopUpCommonView_1Icon1Text::SetDesc(const std::string& desc) {
  Find<Text>("ContentText")->SetText(desc);
}

void PopUpCommonView_1Icon1Text::SetIcon(Ref<Sprite> sprite) {
  const Handle<Image> icon = Find<Image>("ImageIcon");
  icon->sprite = std::move(sprite);
  // Has to follow the assignment, as the size is taken from the sprite.
  icon->SetNativeSize();
}

void PopUpCommonView_2Icon1Text::InitUI() {
  // Wires closeButton, which this override would otherwise lose.
  OneOffPopup::InitUI();
  OnClick("GoButton", {this, [this] {
                         // Runs before CloseView because onClose empties it.
                         mClickEvent();
                         CloseView();
                       }});
}

void PopUpCommonView_2Icon1Text::onClose() {
  mClickEvent = {};
  OneOffPopup::onClose();
}

void PopUpCommonView_2Icon1Text::SetTitle(const std::string& titleKey) {
  // Hands SetTips a key, while the one-icon popup writes its string as given.
  SetTips(Find<Text>("titleText"), titleKey);
}

void PopUpCommonView_2Icon1Text::SetDesc(const std::string& descKey) {
  SetTips(Find<Text>("ContentText"), descKey);
}

void PopUpCommonView_2Icon1Text::SetIconMid(Ref<Sprite> sprite) { ShowIn("Mid", sprite); }

void PopUpCommonView_2Icon1Text::SetIconLeftRight(Ref<Sprite> left, Ref<Sprite> right) {
  ShowIn("Left", left);
  ShowIn("Right", right);
}

void PopUpCommonView_2Icon1Text::ShowIn(const std::string& frame, Ref<Sprite> sprite) {
  // A null sprite hides its frame. The test comes before the move below, which would leave nothing
  // to test.
  Find(frame)->SetActive(static_cast<bool>(sprite));
  Find<Image>(frame + "/Icon")->sprite = std::move(sprite);
}

}  // namespace thornvale
