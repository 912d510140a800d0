#include "ui/layer_bases.h"

#include "core/constants/c_path.h"
#include "core/game.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "services/guide/guide_service.h"
#include "ui/click_through.h"
#include "ui/opened_at.h"
#include "ui/pointer_callbacks.h"
#include "util/ui_util.h"

namespace thornvale {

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
    OnTapBeside(background->GetOrAdd<Button>(), {this, &BasePopup::OnBackgroundTap});
  }
}

void BasePopup::OnBackgroundTap() {
  if (Game::Guide()->HasGoingGuide() || !OnBgClick()) return;
  // A page that stands in a frame of tabs goes with its frame, as at the back key: shut alone, it
  // would leave the frame empty over the screen, to take the next tap for one beside it.
  if (const Ref<ITabView> host = view) return host->OnEscape(*this);
  CloseView();
}

}  // namespace thornvale
