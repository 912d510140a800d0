/*
 * Runs the smaller views around the photo album: the introduction's pager, a large photo, notices,
 * the album switcher and two kinds of help tip. The pager keeps an index, a flag for each side
 * that has a further page, and a lock held while a slide runs. A slide or MoveToIndex reports the
 * new index through DragCallback, which the introduction view uses to light a dot and refresh its
 * arrows. The switcher fills its entries from the album module's groups, and a tap on one requests
 * that album and then closes the switcher through its owner.
 */
#include "heroes/photos/views/album_side_views.h"

#include <algorithm>
#include <cmath>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/views/gift_widgets.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "heroes/jounery_photos_module.h"
#include "heroes/photos/views/jounery_photos_detail_view.h"
#include "heroes/photos/views/jounery_photos_main_view.h"
#include "protos/activity_records.h"
#include "tables/PhotoCard.h"
#include "ui/input/swipe_turn.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// The name stands over the bar of an open album, and in the middle of a closed one's card.
constexpr Vec2 kOpenNamePlace{160, -20};
constexpr Vec2 kClosedNamePlace{160, -47};

Ref<JouneryPhotosModule> Album() { return Injected<JouneryPhotosModule>(); }

}  // namespace

// A step back from the first page keeps the index but still slides: the owner's reset at each
// opening brings the pages home.
void JouneryIntroduceDrag::Awake() {
  // Both values are needed before MoveData, which clamps the index with _total and returns at once
  // while isAnimEnd is false.
  _total = Total();
  isAnimEnd = true;
  MoveData(1);
}

int JouneryIntroduceDrag::CurrentIndex() {
  ClampIndex();
  return _curindex;
}

void JouneryIntroduceDrag::ClampIndex() {
  // The inner max keeps the upper bound at 0 when there are no pages, because std::clamp needs a
  // low bound no greater than the high one. With four pages the index stays within 0 to 3.
  _curindex = std::clamp(_curindex, 0, std::max(_total - 1, 0));
}

void JouneryIntroduceDrag::MoveData(int step) {
  // A step asked for during a slide is dropped, not queued.
  if (!isAnimEnd) return;
  direction = step;
  ClampIndex();
  _canLeft = _curindex > 0;
  _canRight = _curindex < _total - 1;
  Slide();
}

void JouneryIntroduceDrag::Slide() {
  if (!isAnimEnd || direction == 0) return;
  // Only 1 means back: the left arrow sends 1, the right arrow -1, and a swipe 1 or 2. With a
  // directionLength of 1920, a step on from page 0 makes the index 1 and shifts each page by
  // -1920.
  const bool back = direction == 1;
  _curindex += back ? -1 : 1;
  const float offset = back ? directionLength : -directionLength;
  ClampIndex();
  _canLeft = _curindex > 0;
  _canRight = _curindex < _total - 1;
  // The flags already describe the new page here, so the listener can refresh its arrows at once,
  // before the pages have moved.
  if (DragCallback) DragCallback(_curindex);
  // The lock is taken because each target is reckoned from the page's present position; a second
  // slide begun halfway would leave the pages between their places. The last page's tween releases
  // it.
  isAnimEnd = false;
  for (size_t i = 0; i < _actitems.size(); ++i) {
    const Handle<Node>& page = _actitems[i];
    const auto tween = TweenLocalMoveX(page, page->LocalPosition().x + offset, kSlideSeconds);
    if (IsLastPage(i)) tween->OnComplete({this, &JouneryIntroduceDrag::SlideEnded});
  }
}

// A swipe longer than the least distance turns the page, if there is one that way.
void JouneryIntroduceDrag::OnPointerUp(PointerEvent& event) {
  const SwipeTurn turn = SwipeTurnOf(_dragX, event.position.x, _dragDistance, _canLeft, _canRight);
  if (turn == SwipeTurn::None) return;
  direction = turn == SwipeTurn::On ? 2 : 1;
  Slide();
}

void JouneryIntroduceDrag::resetPosition() {
  _total = Total();
  _curindex = _actitems.empty() ? _total - 1 : 0;
  _canLeft = _curindex > 0;
  _canRight = _curindex < _total - 1;
  // With no pages there is no tween to release the lock, so it must start free.
  isAnimEnd = _actitems.empty();
  for (size_t i = 0; i < _actitems.size(); ++i) {
    // Pages go to absolute places, whatever offsets earlier slides left: with a directionLength of
    // 1920, page 2 lands at 3840.
    const auto tween =
        TweenLocalMoveX(_actitems[i], static_cast<float>(i) * directionLength, kSlideSeconds);
    if (IsLastPage(i)) tween->OnComplete({this, &JouneryIntroduceDrag::SlideEnded});
  }
}

// Sets the index, clamped to the pages there are, and tells the listener; it starts no slide.
void JouneryIntroduceDrag::MoveToIndex(int index) {
  _curindex = index;
  ClampIndex();
  _canLeft = _curindex > 0;
  _canRight = _curindex < _total - 1;
  if (DragCallback) DragCallback(_curindex);
}

void JouneryPhotosIntrView::InitUI() {
  _drag = Find("Pages")->Get<JouneryIntroduceDrag>();
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("LeftBtn", {this, [this] {
                        _drag->MoveData(1);
                        RefreshButtons();
                      }});
  OnClick("RightBtn", {this, [this] {
                         _drag->MoveData(-1);
                         RefreshButtons();
                       }});
}

void JouneryPhotosIntrView::onOpen(const Payload&) {
  _drag->DragCallback = {this, &JouneryPhotosIntrView::OnPage};
  _dots.clear();
  for (int i = 0; i < _drag->Total(); ++i) {
    const auto dot = AddItem<ActivityGiftDotItem>(_countDotPath, Find("Dot"));
    dot->SetChoose(false);
    _dots.push_back(dot);
  }
  // This settles the flags that RefreshButtons reads next, so the order matters. It does not call
  // DragCallback.
  _drag->resetPosition();
  RefreshButtons();
}

// No dot is lit until the first page change.
void JouneryPhotosIntrView::OnPage(int index) {
  for (size_t i = 0; i < _dots.size(); ++i) _dots[i]->SetChoose(static_cast<int>(i) == index);
  RefreshButtons();
}

void JouneryPhotosIntrView::RefreshButtons() {
  SelfSetActive(Find("LeftBtn"), _drag->CanLeft());
  SelfSetActive(Find("RightBtn"), _drag->CanRight());
}

void JouneryPhotosIntrView::onClose() {
  // The callback is dropped before the dots, so a late page change cannot reach a list that is
  // being emptied.
  _drag->DragCallback = {};
  _dots.clear();
  ClearItem();
  BaseDialog::onClose();
}

void JouneryPhotosOverView::InitUI() {
  OnClick("BG", {this, [this] { CloseView(); }});
}

void JouneryPhotosOverView::onOpen(const Payload& arg) {
  // Without a card in the payload the item is left as it stands.
  const auto card = arg.GetOr<Ref<protos::PhotoCardBean>>();
  if (card) Find("JouneryPageItem")->GetOrAdd<JouneryPageItem>()->SetData(card, true);
}

void JouneryPhotosTimeUp::InitUI() {
  OnClick("TimeUpBtn", {this, [this] {
                          CloseView();
                          OpenView("JouneryPhotosMainView");
                        }});
}

// The login's popups show it: they go on, and the tasks they hold back come, once it has gone.
void JouneryPhotosTimeUp::onClose() {
  Injected<IEnterGamePopupImpl>()->PopupNext();
  BasePopup::onClose();
}

void JouneryPhotosNewView::onOpen(const Payload&) {
  SetOnClick(Find<Button>("confirmBtn"), {this, [] {}});
}

void JouneryPhotosNewView::onClose() {
  SetOnClick(Find<Button>("confirmBtn"), {});
  BaseDialog::onClose();
}

void JouneryAlumnTipItem::SetData(const Ref<PhotoCard_Config>& config, int,
                                  const Ref<protos::PhotoGroupBean>& bean) {
  _bean = bean;
  if (config) {
    Find<Text>("TipText")->SetText(Game::Localize(config->Name));
    LoadSprite(Find<Image>("Icon"), config->Icon);
  }
  // An album with no photos shows an empty bar instead of dividing by zero. The cast keeps the
  // fraction: 3 of 12 gives 0.25, where integer division would give 0.
  Find<Slider>("Bar")->SetValue(
      bean->maxNum == 0 ? 0 : static_cast<float>(bean->curNum) / bean->maxNum);
  Find<Text>("BarText")->SetText(std::to_string(bean->curNum) + "/" + std::to_string(bean->maxNum));
  Find("TipText")->SetAnchoredPosition(bean->isOpen ? kOpenNamePlace : kClosedNamePlace);
  for (const char* shown : {"Bar", "StateText", "StateBg"})
    SelfSetActive(Find(shown), bean->isOpen);
  SelfSetActive(Find("DisableState"), !bean->isOpen);
  SetOnClick(Find<Button>("Btn"), {this, &JouneryAlumnTipItem::OnTap});
}

void JouneryAlumnTipItem::OnTap() {
  Album()->RequestPhoto(_bean->aid);
  if (_tip) _tip->CloseTip();
}

// Entries of albums that left the list stay.
void JouneryAlumnTip::InitData(Ref<JouneryPhotosMainView> owner) {
  _mainScript = std::move(owner);
  const Handle<Node> content = _mainScript->Find("VolumnContent");
  int count = 0;
  for (const auto& bean : Album()->GetAllGroup()) {
    // Indexing the map creates an empty handle for an aid not met before, and only then is an
    // entry built. Later calls refill the same entry, so the list can be refreshed without
    // duplicates.
    Handle<JouneryAlumnTipItem>& entry = items[bean->aid];
    if (!entry) {
      entry = _mainScript->AddItem<JouneryAlumnTipItem>(
          "Prefab/UI/JouneryPhotos/JouneryAlumnTipItem", content);
    }
    entry->SetOwner(Handle<JouneryAlumnTip>(this));
    entry->SetData(PhotoCard_Config::Get(bean->groupId), count++, bean);
  }
  // Up to three entries the box fits them exactly, so three give 510; from four on it stays at 680
  // however many there are.
  const float height = count > kMostUnscrolled ? kTallest : kEntryHeight * count;
  _mainScript->Find("VolumnAlbumItem")->SetSize({kWidth, height});
}

void JouneryAlumnTip::OnPointerDown(PointerEvent&) {
  if (_mainScript) _mainScript->Find("VolumnAlbumItem")->SetActive(true);
}

void JouneryAlumnTip::CloseTip() {
  if (_mainScript) _mainScript->OnVolumnClose();
}

void JouneryTipText::OnPointerClick(PointerEvent&) {
  if (!_tips) return;
  _tips->SetActive(true);
  StartRoutine(HideLater());
}

Task<> JouneryTipText::HideLater() {
  co_await Delay(kShownSeconds);
  // The node is tested again because it may have gone during the wait.
  if (_tips) _tips->SetActive(false);
}

void JouneryTipText::OnClose() {
  if (_tips) _tips->SetActive(false);
}

void JouneryTipGift::OnPointerDown(PointerEvent&) {
  if (_tips) _tips->SetActive(true);
}

void JouneryTipGift::OnPointerUp(PointerEvent&) {
  if (_tips) _tips->SetActive(false);
}

}  // namespace thornvale
