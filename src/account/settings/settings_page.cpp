#include "account/settings/settings_page.h"

#include "core/game.h"
#include "engine/widgets/image.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kSettings[] = "SettingToggleView";

// The size and place that a window has when it stands alone.
class OwnWindow : public Component {
 public:
  Vec2 size;
  Vec3 place;
};

Handle<OwnWindow> OwnWindowOf(const Handle<Node>& window) {
  if (const Handle<OwnWindow> own = window->Get<OwnWindow>()) return own;
  const Handle<OwnWindow> own = window->Add<OwnWindow>();
  own->size = window->Size();
  own->place = window->LocalPosition();
  return own;
}

}  // namespace

Handle<Node> PlaceOnSettingsPage(const Handle<Node>& window) {
  const Handle<Node> settings = Game::UI()->GetOpenedView(kSettings);
  const Handle<Node> page = settings ? settings->FindDeep("SettingParent") : Handle<Node>();
  const Handle<OwnWindow> own = OwnWindowOf(window);
  if (const Handle<Image> wood = window->Get<Image>()) wood->SetEnabled(!page);
  if (!page) {
    window->SetSize(own->size);
    window->SetLocalPosition(own->place);
    return {};
  }
  // The view's root is laid over the page, and the window over all of it.
  window->SetSize(page->Size());
  window->SetLocalPosition(Vec3(0));
  return page;
}

}  // namespace thornvale
