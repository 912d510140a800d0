#include "ui/layer_bases.h"

#include <optional>

#include "core/constants/c_path.h"
#include "core/game.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/widgets/button.h"
#include "guide/guide_service.h"
#include "ui/click_through.h"
#include "ui/pointer_callbacks.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

// Notes when the popup first showed, so that a tap beside it soon after is taken for the second
// click of the double click that opened it. The time counts from the frame after the opening,
// however long that took: a second click made meanwhile waits in the window until then.
class OpenedAt : public Component {
 public:
  bool JustOpened() const {
    return !_shownAt || Clock::RealTime() - *_shownAt < PointerDispatcher::kRepeatClickSeconds;
  }

 protected:
  void OnEnable() override {
    _shownAt.reset();
    StartRoutine(NoteShown());
  }
  void OnDisable() override { StopRoutines(); }

 private:
  Task<> NoteShown() {
    co_await NextFrame();
    _shownAt = Clock::RealTime();
  }

  std::optional<double> _shownAt;
};

}  // namespace

void BasePopup::SetRootParent() {
  if (const Handle<Node> parent = ChangeRootParent(); parent && transform) {
    transform->SetParent(parent, Keep::World);
  }
}

void BasePopup::_afterCreate() {
  BaseUIView::_afterCreate();
  CreateBackground();
}

void BasePopup::CreateBackground() {
  const Handle<PopupType> type = gameobject->Get<PopupType>();
  const PopupClickType clickType = type ? type->ClickType : PopupClickType::CloseView;
  if (clickType == PopupClickType::UnPopEvent) return;

  const Handle<Node> background = UIUtil::InstantiateByPath(CPath::PopupBlockPrefab, gameobject);
  background->SetLocalPosition({0, 0, 0});
  background->SetAsFirstSibling();
  if (clickType == PopupClickType::CloseViewAndPassTouchEvent) {
    // The tap that closes the popup goes on to the button under it.
    background->GetOrAdd<PointerCallBack>()->SetCallBack(
        {this, [this] {
           if (Game::Guide()->HasGoingGuide() || !OnBgClick()) return;
           CloseAndClickThrough(*this, Input::PointerPosition());
         }});
  } else if (clickType != PopupClickType::PassTouchEvent) {
    // The second click of a double click on what opened the popup lands here, and must not shut it.
    const Handle<OpenedAt> opened = background->Add<OpenedAt>();
    background->GetOrAdd<Button>()->onClick.Add({this, [this, opened] {
                                                   if (!opened->JustOpened()) OnBackgroundTap();
                                                 }});
  }
}

void BasePopup::OnBackgroundTap() {
  if (!Game::Guide()->HasGoingGuide() && OnBgClick()) CloseView();
}

}  // namespace thornvale
