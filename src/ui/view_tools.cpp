/*
 * Helpers for view code: finding nodes and widgets, placing things on the canvas, wiring buttons
 * and checking a building's upgrade needs. They keep no state and act directly on the nodes passed
 * in.
 */
#include "ui/view_tools.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/toggle.h"
#include "player/item_data_module.h"
#include "tables/BuildUpdate.h"
#include "ui/pointer_callbacks.h"
#include "ui/view_module_manager.h"
#include "util/string_extension.h"

namespace thornvale::ViewTools {

OrderedMap<std::string, Handle<Node>> collectAllGameObjects(Handle<Node> root) {
  OrderedMap<std::string, Handle<Node>> byName;
  for (const Handle<Node>& node : root->GetAllInChildren<Node>(Include::Inactive)) {
    byName.insert_or_assign(node->name, node);
  }
  return byName;
}

Handle<Node> FindByPath(Handle<Node> root, std::string_view path) {
  if (!root) return {};
  // The exact path wins; the looser search runs only when it fails.
  if (Handle<Node> exact = root->Find(path)) return exact;
  Handle<Node> node = root;
  for (const std::string& step : Split(path, '/')) {
    const Handle<Node> child = node->Find(step);
    // A direct child goes before a deeper node of the same name. With "Panel/Button" and a node
    // between the two, Panel is found directly and Button by FindDeep. A step's choice is final:
    // other branches are not tried if a later step fails.
    node = child ? child : node->FindDeep(step);
    if (!node) break;
  }
  return node;
}

Vec3 WorldToUI(Vec3 worldPos) {
  const Vec2 reference =
      ViewModuleManager::Instance().m_UICanvas()->Get<CanvasScaler>()->referenceResolution;
  const Vec2 viewport = Camera::Main()->WorldToViewport(worldPos);
  // The viewport runs from 0 to 1, so taking off 0.5 moves the origin to the centre. At a
  // reference of 1920 by 1080, (0.75, 0.5) becomes (480, 0).
  return {(viewport - 0.5f) * reference, 0};
}

void subscribeButtonEvent(Handle<Node> node, Callback<> action) {
  node->Get<Button>()->onClick.Add(std::move(action));
}

void addLongPressBtn(Handle<Node> button, Callback<> callBack, float timeInterval) {
  button->Add<LongPressButton>()->Repeat(std::move(callBack), timeInterval);
}

void setGameObjectLayer(Handle<Node> node, std::string_view layer) {
  const int number = LayerNamed(layer);
  for (const Handle<Node>& below : node->GetAllInChildren<Node>(Include::Inactive)) {
    // The list includes the node itself, which has to keep its layer.
    if (below != node) below->layer = number;
  }
}

// An index outside the list turns every toggle off.
void setToggleTab(const std::vector<Handle<Toggle>>& toggles, int index) {
  for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOn(i == index);
}

bool isLeftShow() { return Input::PointerPosition().x > static_cast<float>(Screen::Width() / 2); }

void showTip(float bgWidth, Handle<Node> target) {
  constexpr float kGap = 20;
  Vec3 position = target->LocalPosition();
  // Only x changes. A width of 300 gives 170, negative when the pointer is on the right half.
  position.x = (bgWidth / 2 + kGap) * (isLeftShow() ? -1.0f : 1.0f);
  target->SetLocalPosition(position);
}

// The upgrade rows read their needs as the upgrade does, kind, id and count, and only the items
// among them count here.
bool IsUpLevel(int cid, int level) {
  // The key is the kind followed by one digit of level: kind 1001 at level 2 reads row 10012.
  // Levels must stay within 0 to 9, or keys of neighbouring kinds coincide.
  const Ref<BuildUpdate_data> row = BuildUpdate_data::Get(cid * 10 + level);
  // Tested first because all_of holds for an empty list, which would report a level without needs
  // as ready.
  if (!row || Trim(row->StuffList).empty() || row->StuffList == "0") return false;
  const Injected<IItemDataModule> items;
  return std::ranges::all_of(CoverToMultassetsT(row->StuffList), [&](const AssetsEntry& need) {
    // Needs of other types pass unchecked, so a list of currencies alone gives true.
    return need.type != AssetsType::Item || items->getItemNumById(need.id) >= need.count;
  });
}

}  // namespace thornvale::ViewTools
