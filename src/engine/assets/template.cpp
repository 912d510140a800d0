/*
 * Builds node trees from XML templates and makes copies of them. A template is expanded, then
 * TreeBuilder goes over it twice: the first pass makes the nodes with their components and
 * placement, the second fills in the components' fields, when every node they may refer to exists.
 * LoadTemplate keeps each original in `templates` by lower-case path, and Spawn instantiates from
 * there. SpawnXml builds an original for one use, copies it and destroys it.
 */
#include "engine/assets/template.h"

#include <array>
#include <map>

#include "engine/assets/content.h"
#include "engine/assets/kit.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

RunLocal<std::map<std::string, Handle<Node>>> templates;

constexpr auto kRectAttributes = std::to_array<std::string_view>(
    {"size", "pivot", "anchor", "anchorMin", "anchorMax", "margin"});
// Together with the rect attributes these describe the node itself, so SettingsOf does not offer
// them to its components.
constexpr auto kOtherAttributes =
    std::to_array<std::string_view>({"name", "active", "layer", "pos", "scale", "angle", "with"});

bool IsRectAttribute(const Setting& setting) {
  return std::ranges::count(kRectAttributes, setting.name) > 0;
}

bool IsNodeAttribute(const Setting& setting) {
  return IsRectAttribute(setting) || std::ranges::count(kOtherAttributes, setting.name) > 0;
}

void ApplyAnchorWords(const Setting& anchor, Node& node) {
  // Both axes start at the centre and each word changes only its own: "top stretch-x" gives
  // anchors (0, 1) to (1, 1) and the pivot (0.5, 1).
  Vec2 min(0.5f), max(0.5f);
  for (const std::string& word : Split(anchor.text, ' ', EmptyParts::kSkip)) {
    if (word == "left" || word == "right") {
      min.x = max.x = word == "right" ? 1 : 0;
    } else if (word == "bottom" || word == "top") {
      min.y = max.y = word == "top" ? 1 : 0;
    } else if (word == "stretch" || word == "stretch-x" || word == "stretch-y") {
      if (word != "stretch-y") min.x = 0, max.x = 1;
      if (word != "stretch-x") min.y = 0, max.y = 1;
    } else if (word != "center") {
      anchor.Fail("'" + word + "' is no anchor");
    }
  }
  node.SetAnchors(min, max);
  node.SetPivot((min + max) / 2.0f);
}

// Left, bottom, right, top.
Vec4 MarginOf(const Setting& element) {
  const Setting* margin = element.Child("margin");
  if (!margin) return Vec4(0);
  const std::vector<double> numbers = ParseNumbers(*margin, 1, 4);
  // The numbers repeat around the sides, so "10 20" means 10 left and right, 20 bottom and top.
  // Three would give the top the left one's number.
  if (numbers.size() == 3) margin->Fail("expected one, two or four numbers");
  const auto side = [&](size_t i) { return numbers[i % numbers.size()]; };
  return Vec4(side(0), side(1), side(2), side(3));
}

// A stretched axis takes its extent from the margins; any other keeps them from its edge.
void ApplyRect(const Setting& element, Node& node, Vec2 position) {
  // The words come first because they set anchors and pivot alike; anchorMin, anchorMax and pivot
  // can then override them one by one.
  if (const Setting* anchor = element.Child("anchor")) ApplyAnchorWords(*anchor, node);
  node.SetAnchors(element.Get("anchorMin", node.AnchorMin()),
                  element.Get("anchorMax", node.AnchorMax()));
  node.SetPivot(element.Get("pivot", node.Pivot()));
  Vec2 size = element.Get("size", node.SizeDelta());
  const Vec4 margin = MarginOf(element);
  for (int axis = 0; axis < 2; ++axis) {
    const float before = margin[axis];
    const float after = margin[axis + 2];
    const bool stretched = node.AnchorMin()[axis] != node.AnchorMax()[axis];
    // The size is added to the span between the anchors, hence negative. Margins of 10 and 30 with
    // a pivot of 0.5 give a size of -40 and move the position by 10 * 0.5 - 30 * 0.5 = -10, which
    // leaves 10 before and 30 after.
    if (stretched) size[axis] = -before - after;
    // On an axis that is not stretched, an anchor of 0 uses only the margin before it, an anchor
    // of 1 only the one after, and 0.5 half the difference.
    const float along = stretched ? node.Pivot()[axis] : node.AnchorMin()[axis];
    position[axis] += before * (1 - along) - after * along;
  }
  node.SetSizeDelta(size);
  node.SetAnchoredPosition(position);
}

void ApplyPlacement(const Setting& element, Node& node) {
  const Vec3 position = element.Get("pos", Vec3(0));
  node.SetLocalPosition(position);
  node.SetLocalAngles({0, 0, element.Get("angle", 0.0f)});
  if (const Setting* given = element.Child("scale")) {
    Vec3 scale = element.Get("scale", Vec3(1));
    // Two numbers scale x and y alone, so z is set to 1 whatever the reading as a Vec3 put there.
    if (ParseNumbers(*given, 1, 3).size() == 2) scale.z = 1;
    node.SetLocalScale(scale);
  }
  // A node is laid out as a rect if it has one already, if its parent has one, or if the element
  // uses a rect attribute.
  const bool inRect = node.RawParent() && node.RawParent()->HasRect();
  if (node.HasRect() || inRect || std::ranges::any_of(element.children, IsRectAttribute)) {
    ApplyRect(element, node, Vec2(position));
  }
}

Component& ComponentNamed(Node& node, std::string_view name, const Setting& source) {
  const ComponentType* type = FindComponentType(name);
  if (!type) source.Fail("there is no component " + std::string(name));
  // A component of the type that is already there is reused. Configure depends on this to reach
  // the one that Shape attached, and naming a type twice does not add a second.
  for (Component* component : node.RawComponents()) {
    if (FindComponentType(*component) == type) return *component;
  }
  return *node.Attach(type->make);
}

Component* ComponentOf(Node& node, const Setting& child) {
  if (!child.isElement || !child.name.starts_with(kWithPrefix)) return nullptr;
  return &ComponentNamed(node, std::string_view(child.name).substr(kWithPrefix.size()), child);
}

bool SetField(Component& component, const Setting& setting) {
  const ComponentType* type = FindComponentType(component);
  // The type's own fields go first; `enabled` is understood for any component whose type does not
  // take it.
  if (type && type->set && type->set(component, setting)) return true;
  if (setting.name != "enabled") return false;
  bool enabled = true;
  ParseSetting(setting, enabled);
  component.SetEnabled(enabled);
  return true;
}

// The settings among an element's children: attributes, <Set.field> elements, and for each other
// tag one list of all the elements that have it.
std::vector<Setting> SettingsOf(const Setting& element) {
  const bool isNode = element.name == "Node";
  std::vector<Setting> settings;
  for (const Setting& child : element.children) {
    if (!child.isElement) {
      if (!isNode || !IsNodeAttribute(child)) settings.push_back(child);
    } else if (child.name.starts_with(kSetPrefix)) {
      settings.push_back(child);
      settings.back().name.erase(0, kSetPrefix.size());
    } else if (!isNode || (child.name != "Node" && !child.name.starts_with(kWithPrefix))) {
      // Two Item elements become one setting Item with two children, so that a vector field can
      // read them as its items.
      auto list = std::ranges::find(settings, child.name, &Setting::name);
      if (list == settings.end())
        list = settings.insert(list, {child.name, "", {}, child.where, true});
      list->children.push_back(child);
    }
  }
  return settings;
}

// Makes the whole tree first, so that fields may refer to any node of it.
class TreeBuilder {
 public:
  void Build(const Setting& root, Node& node) {
    Shape(root, node);
    for (const auto& [element, built] : _nodes) {
      // The root is left out, so its layout item is not told anything. The others are told before
      // Configure, which lets a `free` written in the template win.
      if (built != &node) TellLayout(*element, *built);
      Configure(*element, *built);
    }
  }

 private:
  void Shape(const Setting& element, Node& node) {
    // A parent is entered before its children, and the second pass keeps this order.
    _nodes.emplace_back(&element, &node);
    node.name = element.Get<std::string>("name");
    node.SetActive(element.Get("active", true));
    for (const Setting& child : element.children) {
      if (child.name != "with") {
        ComponentOf(node, child);
        continue;
      }
      for (const std::string& name : Split(child.text, ' ', EmptyParts::kSkip)) {
        ComponentNamed(node, name, child);
      }
    }
    if (const Setting* layer = element.Child("layer")) {
      node.layer = LayerNamed(layer->text);
      if (node.layer < 0) layer->Fail("there is no such layer");
    }
    // Needs the components attached above, as one of them may have given the node a rect, and must
    // precede the children, whose placement asks whether this node has one.
    ApplyPlacement(element, node);
    for (const Setting& child : element.children) {
      if (child.isElement && child.name == "Node") Shape(child, *Node::Create("", &node));
    }
  }

  // A layout group leaves alone what the template places by hand.
  static void TellLayout(const Setting& element, Node& node) {
    const bool placed =
        element.Child("anchor") || element.Child("anchorMin") || element.Child("pos");
    const Setting free{"free", placed ? "true" : "false", {}, element.where};
    const ComponentType* item = FindComponentType("LayoutItem");
    for (Component* component : node.RawComponents()) {
      if (item && FindComponentType(*component) == item) item->set(*component, free);
    }
  }

  static void Configure(const Setting& element, Node& node) {
    for (const Setting& child : element.children) {
      Component* component = ComponentOf(node, child);
      if (!component) continue;
      // Settings inside such an element go to the named component alone, unlike those below, which
      // are offered to all.
      for (const Setting& setting : SettingsOf(child)) {
        if (!SetField(*component, setting)) setting.Fail(child.name + " has no such setting");
      }
    }
    for (const Setting& setting : SettingsOf(element)) {
      const auto takesIt = [&](Component* component) { return SetField(*component, setting); };
      // any_of stops at the first component that takes the setting, so the order of the components
      // decides when several have a field of that name.
      if (std::ranges::any_of(node.RawComponents(), takesIt)) continue;
      setting.Fail(setting.isElement ? "there is no such kit element, component or setting"
                                     : "no component of " + node.name + " has this setting");
    }
    // Runs after all settings of this node have been applied.
    for (Component* component : node.RawComponents()) {
      const ComponentType* type = FindComponentType(*component);
      if (type && type->bindByName) type->bindByName(*component);
    }
  }

  // Points into the element tree given to Build, which must outlive the builder's work.
  std::vector<std::pair<const Setting*, Node*>> _nodes;
};

// `slot` is set before the tree is built, so that templates may refer to each other.
void BuildTemplate(const Setting& root, Handle<Node>& slot) {
  // Kept in a variable because the builder holds pointers to its elements until Build returns.
  const Setting expanded = ExpandTemplate(root);
  slot = SceneGraph::Get().NewNode("", nullptr, SceneGraph::kTemplates);
  try {
    TreeBuilder().Build(expanded, *slot);
  } catch (...) {
    // Removes the half-built tree before the error goes on to the caller.
    slot->DestroyNow();
    throw;
  }
}

}  // namespace

Handle<Node> LoadTemplate(std::string_view path) {
  // The reference stays valid while nested loads add further templates, since a map does not move
  // its elements.
  Handle<Node>& loaded = (*templates)[ToLower(path)];
  // This also finds a template that is still being built, so one that refers back to it gets its
  // root and does not start over.
  if (loaded) return loaded;
  const std::string file = std::string(path) + ".xml";
  const std::optional<Setting> root = Setting::Load(file);
  if (!root) return {};
  BuildTemplate(*root, loaded);
  if (!root->Child("name")) {
    // Without a name of its own the root takes the file's: cutting the spelling to the length of
    // `path` drops ".xml", so "UI/Menu.xml" gives "Menu".
    loaded->name = LastPathPart(Content::Spelling(file).substr(0, path.size()));
  }
  return loaded;
}

bool TemplateExists(std::string_view path) { return Content::Exists(std::string(path) + ".xml"); }

Handle<Node> Spawn(std::string_view path, Handle<Node> parent) {
  const Handle<Node> original = LoadTemplate(path);
  // LoadTemplate returns an empty handle for a missing file; here that is an error.
  if (!original) throw ContentError("there is no template " + std::string(path));
  return Instantiate(original, std::move(parent));
}

Handle<Node> SpawnXml(std::string_view xml, Handle<Node> parent) {
  Handle<Node> original;
  BuildTemplate(Setting::Parse(xml, "text"), original);
  const Handle<Node> copy =
      SceneGraph::Get().Copy(*original, parent.get(), Keep::Local, original->name);
  original->DestroyNow();
  return copy;
}

}  // namespace engine
