/*
 * Resolves a path one step at a time: the first step picks an open view or else searches the
 * scene, and each later step starts from every node the last one found. Visibility and centres are
 * judged by a node's area on the screen, taken from its canvas or through the main camera. The
 * check of resting toasts joins these parts, pairing a plate at rest with the visible labels of
 * the frontmost window beneath it. No state is kept between calls.
 */
#include "tests/support/screen_search.h"

#include "core/class_registry.h"
#include "core/serializable_data.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_check.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/rich_text.h"
#include "ui/base_ui_view.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/ui_service.h"

namespace thornvale::screen_search {
namespace {

using Nodes = std::vector<Handle<Node>>;

// Compared with the product of the groups' alphas, not with a single one.
constexpr float kFaintest = 0.05f;

// A label switched off counts as no label. An empty text is still a text, unlike nullopt.
std::optional<std::string> OwnText(const Handle<Node>& node) {
  if (const auto label = node->Get<Text>(); label && label->Enabled()) return label->GetText();
  if (const auto label = node->Get<WorldText>(); label && label->Enabled()) return label->GetText();
  return std::nullopt;
}

// "=Wheat" needs the whole text to be "Wheat", and a node without a label never matches it. A
// plain step also accepts the name of a copy, so "Seed1" finds "Seed1(Clone)".
bool Matches(const Handle<Node>& node, const std::string& step) {
  if (step.starts_with('=')) return OwnText(node) == step.substr(1);
  return node->name == step || node->name == step + "(Clone)";
}

Nodes ActiveNodes() {
  Nodes nodes = FindAllInScene<Node>();
  std::erase_if(nodes, [](const Handle<Node>& node) { return node->IsDoomed(); });
  return nodes;
}

// "*" looks one level down, ".." one up, and other steps at any depth. The start node itself is
// dropped, so a step always moves on. The parent is returned without the checks for active and
// doomed nodes that the others pass.
Nodes Reachable(const Handle<Node>& from, const std::string& step) {
  if (step == "..") return from->Parent() ? Nodes{from->Parent()} : Nodes();
  Nodes nodes = step == "*" ? from->Children() : from->GetAllInChildren<Node>();
  std::erase_if(nodes, [&](const Handle<Node>& node) {
    return node == from || !node->ActiveInTree() || node->IsDoomed() ||
           (step != "*" && !Matches(node, step));
  });
  return nodes;
}

// An open view's key wins over nodes of the same name elsewhere. While such a view is inactive,
// the step finds nothing rather than falling back to the scene.
Nodes FirstStep(const std::string& step) {
  if (const auto ui = UIManager::Instance(); ui && ui->IsOpened(step)) {
    const Handle<Node> view = ui->GetOpenedView(step);
    return view && view->ActiveInTree() ? Nodes{view} : Nodes();
  }
  Nodes nodes = ActiveNodes();
  std::erase_if(nodes, [&](const Handle<Node>& node) { return !Matches(node, step); });
  return nodes;
}

// Takes a trailing "[n]" off the step.
std::optional<int> TakeIndex(std::string& step) {
  // In "Step[2]" the bracket is at 4, so one character from 5 is parsed and "Step" is left. When
  // the brackets hold no number, the step stays whole and is matched as it stands.
  const size_t bracket = step.rfind('[');
  if (!step.ends_with(']') || bracket == std::string::npos) return std::nullopt;
  const auto index = TryParseInt(step.substr(bracket + 1, step.size() - bracket - 2));
  if (index) step.erase(bracket);
  return index;
}

// A node outside a canvas gives only the point where its position falls, with no width or height.
// That branch needs a main camera, which IsVisible checks for before it calls this.
Rect AreaOnScreen(const Handle<Node>& node) {
  if (node->GetInParents<Canvas>()) return ScreenRect(node);
  const Vec3 point = Camera::Main()->WorldToScreen(node->Position());
  return {point.x, point.y, 0, 0};
}

Nodes ActiveChildren(const Handle<Node>& layer) {
  Nodes children = layer ? layer->Children() : Nodes();
  std::erase_if(children, [](const Handle<Node>& child) { return !child->ActiveInTree(); });
  return children;
}

// The window on top, or else the HUD's views, which stand side by side.
Nodes FrontmostWindow(const IUIService& ui) {
  // Popup is asked before Dialog, so an active popup keeps the dialogs out of the result. The last
  // active child counts as the top one.
  for (const ViewLayer layer : {ViewLayer::Popup, ViewLayer::Dialog}) {
    if (const Nodes views = ActiveChildren(ui.GetLayerNode(layer)); !views.empty())
      return {views.back()};
  }
  Nodes hud;
  for (const ViewLayer layer : {ViewLayer::Hud, ViewLayer::HudMiddle, ViewLayer::HudCurrency}) {
    std::ranges::copy(ActiveChildren(ui.GetLayerNode(layer)), std::back_inserter(hud));
  }
  return hud;
}

// Its plate, once it has risen to where its template has it rest.
Handle<Node> RestingPlate(const Handle<Node>& toast) {
  const Handle<Node> plate = toast->Find("Plate");
  if (!toast->ActiveInTree() || !toast->Get<ToastTip>() || !plate) return {};
  // Both comparisons below are exact, so a plate off its mark or not at full scale is not at rest.
  // The target is rounded first, and is 200 where the toast gives no UniEndY.
  const float rest = std::round(SerializableData::GetFloat(toast, "UniEndY", 200));
  const bool resting = plate->LocalPosition().y == rest && plate->LocalScale().x == 1;
  return resting ? plate : Handle<Node>();
}

}  // namespace

Nodes FindAll(const std::string& path) {
  std::optional<Nodes> found;
  for (std::string step : Split(path, '/')) {
    const std::optional<int> index = TakeIndex(step);
    Nodes next = found ? Nodes() : FirstStep(step);
    for (const Handle<Node>& from : found.value_or(Nodes())) {
      for (const Handle<Node>& node : Reachable(from, step)) {
        // Nested starting nodes can reach the same descendant. It is kept once, or an index on the
        // step would count it twice.
        if (std::ranges::count(next, node) == 0) next.push_back(node);
      }
    }
    // An index out of range leaves an empty list, not an unset one, so the next step finds nothing
    // instead of beginning again with FirstStep.
    if (index) next = *index >= 0 && *index < std::ssize(next) ? Nodes{next[*index]} : Nodes();
    found = std::move(next);
  }
  return *found;
}

bool IsVisible(const Handle<Node>& node) {
  if (!node || !node->ActiveInTree() || node->WorldScale().x == 0) return false;
  if (!node->GetInParents<Canvas>() && !Camera::Main()) return false;
  float alpha = 1;
  for (Handle<Node> above = node; above; above = above->Parent()) {
    // Fading multiplies up the tree: two groups at 0.2 give 0.04, below kFaintest, though either
    // alone would show.
    if (const auto group = above->Get<CanvasGroup>(); group && group->Enabled())
      alpha *= group->alpha;
  }
  const Rect area = AreaOnScreen(node);
  // Touching an edge is not enough: on a screen 1920 wide, an area that starts at x 1920 or ends
  // at 0 is off it.
  return alpha > kFaintest && area.x < Screen::Size().x && area.y < Screen::Size().y &&
         area.x + area.width > 0 && area.y + area.height > 0;
}

Vec2 ScreenCentre(const Handle<Node>& node) {
  const Rect area = AreaOnScreen(node);
  return {area.x + area.width / 2, area.y + area.height / 2};
}

std::optional<std::string> TextOf(const Handle<Node>& node) {
  for (const Handle<Node>& below : node->GetAllInChildren<Node>()) {
    // The first label wins even if its text is empty.
    if (auto text = OwnText(below)) return text;
  }
  return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Handle<Node>& node : ActiveNodes()) {
    const std::optional<std::string> text = OwnText(node);
    if (text && !text->empty() && IsVisible(node)) texts.push_back(*text);
  }
  return texts;
}

std::string AsShown(const std::string& text) {
  std::u32string letters;
  for (const engine::StyledChar& letter : engine::ParseRichText(text, 1)) letters += letter.code;
  return engine::EncodeUtf8(letters);
}

std::vector<std::string> OpenViews() {
  const auto ui = UIManager::Instance();
  std::vector<std::string> keys = ClassRegistry::Instance().Names(typeid(BaseUIView));
  // Without a UI manager every key is erased, so the result is empty.
  std::erase_if(keys, [&](const std::string& key) { return !ui || !ui->IsOpened(key); });
  return keys;
}

bool ToastOver(const Handle<Node>& node) {
  const auto ui = UIManager::Instance();
  if (!ui || !node) return false;
  const Rect covered = ScreenRect(node);
  for (const Handle<Node>& toast : ui->ToastNode()->Children()) {
    const Handle<Node> plate = toast->Find("Plate");
    // Counts a toast still on its way too, unlike TextsUnderRestingToasts.
    if (toast->ActiveInTree() && plate && ScreenRect(plate).Overlaps(covered)) return true;
  }
  return false;
}

std::vector<CoveredText> TextsUnderRestingToasts() {
  const auto ui = UIManager::Instance();
  // A view of the layer above the toasts, such as a reward shown, shades them with the rest.
  if (!ui || !ActiveChildren(ui->GetLayerNode(ViewLayer::Panel)).empty()) return {};
  // Holds one entry for each pair of toast and label, so a label under two plates is listed twice.
  std::vector<CoveredText> covered;
  for (const Handle<Node>& toast : ui->ToastNode()->Children()) {
    const Handle<Node> plate = RestingPlate(toast);
    if (!plate) continue;
    const std::string shown = TextOf(plate).value_or("");
    for (const Handle<Node>& label : FindTextsUnder(ScreenRect(plate), FrontmostWindow(*ui))) {
      const std::optional<std::string> text = OwnText(label);
      if (text && !Trim(*text).empty() && IsVisible(label)) covered.push_back({shown, label});
    }
  }
  return covered;
}

}  // namespace thornvale::screen_search
