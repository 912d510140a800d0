/*
 * Types out the closing text and waits for taps: the first completes the text, the next runs the
 * opener's callback and closes the view. The signs to go on appear when the typing ends or is cut
 * short.
 */
#include "guide/views/story_over_view.h"

#include "core/game.h"
#include "core/storage_service.h"
#include "guide/views/type_text_component.h"

namespace thornvale {

void StoryOverView::InitUI() {
  _content = Find<TypeTextComponent>("Content");
  _btn = Find<Button>("Btn");
  _img = Find<Image>("Btn");
  _continueicon = Find("continueicon");
  _hand = Find("Hand");
  _content->SetOnComplete({this, &StoryOverView::OnComplete});
}

void StoryOverView::onOpen(const Payload& arg) {
  _act = arg.GetOr<Callback<>>();
  isOver = false;
  Game::Storage()->UserSave(StorageTag::StoryOverView, true);
  _content->SetText(Game::Localize(kText), kSpeed);
  _btn->onClick.Add({this, &StoryOverView::OnClickHandle});
  ShowGoOn(false);
}

void StoryOverView::onClose() {
  // onOpen adds the handler anew, so one left here would answer a tap twice after reopening.
  _btn->onClick.Clear();
  BaseBlocker::onClose();
}

void StoryOverView::OnComplete() { ShowGoOn(true); }

void StoryOverView::OnClickHandle() {
  if (isOver) {
    // Emptying _act before the call keeps the callback from running twice.
    if (const Callback<> act = std::exchange(_act, nullptr)) act();
    CloseView(kKey);
    return;
  }
  _content->SkipTypeText();
  ShowGoOn(true);
  isOver = true;
}

void StoryOverView::ShowGoOn(bool shown) {
  _continueicon->SetActive(shown);
  _hand->SetActive(shown);
}

}  // namespace thornvale
