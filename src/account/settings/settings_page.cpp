#include "account/settings/settings_page.h"

#include "core/game.h"
#include "engine/widgets/image.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kSettings[] = "SettingToggleView";
// The planks on a window's top edge, under this name in each view of a tab.
constexpr char kTitle[] = "TitleBar";

// The size and place that a window has when it stands alone.
class OwnWindow : public Component {
 public:
  Vec2 size;
  Vec3 place;
  Vec2 titlePlace;
};

Handle<OwnWindow> OwnWindowOf(const Handle<Node>& window) {
  if (const Handle<OwnWindow> own = window->Get<OwnWindow>()) return own;
  const Handle<OwnWindow> own = window->Add<OwnWindow>();
  own->size = window->Size();
  own->place = window->LocalPosition();
  if (const Handle<Node> title = window->Find(kTitle)) own->titlePlace = title->AnchoredPosition();
  return own;
}

// On the page the title stands over the middle of the settings' frame, as a window's title does,
// not over the page's middle, which lies beside the tabs.
void PlaceTitle(const Handle<Node>& window, const OwnWindow& own, const Handle<Node>& page) {
  const Handle<Node> title = window->Find(kTitle);
  if (!title) return;
  const float besideTheTabs = page ? page->LocalPosition().x : 0;
  title->SetAnchoredPosition(own.titlePlace - Vec2(besideTheTabs, 0));
}

}  // namespace

Handle<Node> PlaceOnSettingsPage(const Handle<Node>& window) {
  const Handle<Node> settings = Game::UI()->GetOpenedView(kSettings);
  const Handle<Node> page = settings ? settings->FindDeep("SettingParent") : Handle<Node>();
  const Handle<OwnWindow> own = OwnWindowOf(window);
  if (const Handle<Image> wood = window->Get<Image>()) wood->SetEnabled(!page);
  PlaceTitle(window, *own, page);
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
