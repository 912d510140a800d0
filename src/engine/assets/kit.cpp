/*
 * Rewrites a template's tree of settings so that its kit elements, includes and components become
 * nodes. Expand decides what an element stands for and passes kit elements and includes to
 * ExpandUse, which fills in the definition's parameters, expands the body, and lays the attributes
 * and child elements of the use over it. The two call each other down the tree, and a trail of the
 * definitions being expanded goes with them, so that none expands into itself without end.
 * Definitions are parsed once and then kept.
 */
#include "engine/assets/kit.h"

#include <algorithm>
#include <map>

#include "engine/assets/content.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

using Arguments = std::map<std::string, std::string>;
// The files whose expansion is under way.
using Trail = std::vector<std::string>;

// An empty value records that there is no such file, so a definition that is added to the content
// after the first look for it is not noticed.
RunLocal<std::map<std::string, std::optional<Setting>>> definitions;

const Setting* Definition(const std::string& path) {
  auto found = definitions->find(path);
  if (found == definitions->end()) found = definitions->emplace(path, Setting::Load(path)).first;
  return found->second ? &*found->second : nullptr;
}

// "a=b" and "a!=b" compare; anything else holds unless it is empty, "false" or "0".
bool Holds(const std::string& condition) {
  const size_t equals = condition.find('=');
  if (equals == condition.npos) {
    return !condition.empty() && condition != "false" && condition != "0";
  }
  const bool negated = equals > 0 && condition[equals - 1] == '!';
  // For "a!=b" the equals sign is at 2 and negated is true, so the left side is cut to one
  // character: "a" differs from "b", and the condition holds.
  return (condition.substr(0, equals - negated) == condition.substr(equals + 1)) != negated;
}

// An element may carry both conditions, and either one is enough to drop it.
bool IsDropped(const Setting& element) {
  const Setting* when = element.Child("if");
  const Setting* unless = element.Child("unless");
  return (when && !Holds(when->text)) || (unless && Holds(unless->text));
}

void Substitute(Setting& setting, const Arguments& arguments) {
  for (size_t open = 0; (open = setting.text.find('{', open)) != std::string::npos;) {
    const size_t close = setting.text.find('}', open);
    // A brace that is never closed names no argument: the text stays as written.
    if (close == std::string::npos) break;
    const auto argument = arguments.find(setting.text.substr(open + 1, close - open - 1));
    if (argument == arguments.end()) {
      // Only the brace is skipped, so an argument further in is still found: "{x{a}}" first looks
      // for "x{a", then for "a".
      ++open;
      continue;
    }
    setting.text.replace(open, close - open + 1, argument->second);
    // Steps over the inserted value. Braces inside an argument are thus not filled in again, and a
    // value that contains its own name cannot loop forever.
    open += argument->second.size();
  }
  // The order matters: the conditions must have their arguments filled in before they are judged,
  // and are removed from the elements that stay only afterwards, so that they do not end up as
  // attributes of a node.
  for (Setting& child : setting.children) Substitute(child, arguments);
  std::erase_if(setting.children, IsDropped);
  for (Setting& child : setting.children) {
    std::erase_if(child.children,
                  [](const Setting& each) { return each.name == "if" || each.name == "unless"; });
  }
}

// Puts the nodes in the place of the first <Slot/>.
bool FillSlot(Setting& parent, const std::vector<Setting>& nodes) {
  for (auto child = parent.children.begin(); child != parent.children.end(); ++child) {
    if (child->isElement && child->name == "Slot") {
      // Erasing and inserting invalidate the iterators of this list, so the search has to end
      // here. An empty list of nodes just removes the slot.
      child = parent.children.erase(child);
      parent.children.insert(child, nodes.begin(), nodes.end());
      return true;
    }
    if (FillSlot(*child, nodes)) return true;
  }
  return false;
}

// A slot among the children of a use travels with the nodes, so that the definition around that
// use can have it filled in turn.
bool IsNodeOrSlot(const Setting& setting) {
  return setting.isElement && (setting.name == "Node" || setting.name == "Slot");
}

// Replaces an attribute of the same name, except for "with", of which an element may gather
// several.
void SetAttribute(Setting& element, Setting attribute) {
  std::erase_if(element.children, [&](const Setting& old) {
    return !old.isElement && old.name == attribute.name && old.name != "with";
  });
  element.children.push_back(std::move(attribute));
}

Setting Expand(const Setting& element, const Trail& trail);

// The root element of a definition, with the arguments of `use` filled in.
Setting BodyOf(const Setting& definition, const Setting& use, Arguments& arguments) {
  // Any other root is itself the body. It has no parameters, so the attributes of the use are laid
  // over the node instead.
  if (definition.name != "Kit") return definition;
  for (const Setting& parameter : definition.children) {
    if (parameter.isElement) continue;
    const Setting* given = use.Child(parameter.name);
    arguments[parameter.name] = given ? given->text : parameter.text;
  }
  Setting filled = definition;
  Substitute(filled, arguments);
  // Parameters have done their work by now. Elements dropped by their conditions are gone too, so
  // a kit may list several alternatives as long as one remains.
  std::erase_if(filled.children, [](const Setting& child) { return !child.isElement; });
  if (filled.children.size() != 1) definition.Fail("must hold exactly one element");
  return std::move(filled.children.front());
}

Setting ExpandUse(const Setting& use, const std::string& path, const Trail& trail) {
  Arguments arguments;
  Setting body = BodyOf(*Definition(path), use, arguments);
  // "Kit/Button.xml" names its node "Button". A name given at the use replaces this one below,
  // unless "name" is a parameter of the kit.
  if (!body.Child("name")) {
    const std::string_view file = LastPathPart(path);
    body.children.push_back({"name", std::string(file.substr(0, file.rfind('.'))), {}, use.where});
  }
  Trail inner = trail;
  inner.push_back(path);
  Setting node = Expand(body, inner);

  std::vector<Setting> nodes;
  for (const Setting& child : use.children) {
    if (child.isElement) {
      // These children were written where the kit is used, not inside its definition, so they
      // expand with the outer trail and may use the same kit again. Results that are not nodes,
      // such as components, go straight to the node and not into the slot.
      Setting expanded = Expand(child, trail);
      (IsNodeOrSlot(expanded) ? nodes : node.children).push_back(std::move(expanded));
    } else if (!arguments.contains(child.name) &&
               !(use.name == "Include" && child.name == "template")) {
      SetAttribute(node, child);
    }
  }
  if (!FillSlot(node, nodes)) {
    node.children.insert(node.children.end(), nodes.begin(), nodes.end());
  }
  return node;
}

Setting Expand(const Setting& element, const Trail& trail) {
  if (!element.isElement || element.name.starts_with(kWithPrefix) ||
      element.name.starts_with(kSetPrefix)) {
    return element;
  }
  const auto isOpen = [&](const std::string& path) { return std::ranges::count(trail, path) > 0; };
  if (element.name == "Include") {
    const std::string path = element.Get<std::string>("template") + ".xml";
    if (!Definition(path)) element.Fail("there is no template " + path);
    if (isOpen(path)) element.Fail(path + " includes itself");
    return ExpandUse(element, path, trail);
  }
  const std::string kitPath = "Kit/" + element.name + ".xml";
  // Content ignores case but element names do not, hence the check of the spelling. A kit that is
  // already being expanded is passed over, so inside Kit/Button.xml the element Button can mean
  // the component of that name.
  if (Content::Exists(kitPath) && Content::Spelling(kitPath) == kitPath && !isOpen(kitPath)) {
    return ExpandUse(element, kitPath, trail);
  }

  // What is left is a slot, or an item of a component's list.
  const bool isComponent = FindComponentType(element.name) != nullptr;
  if (!isComponent && element.name != "Node") return element;

  // The attributes and children of a component's element go to the new node, and the component
  // itself becomes a bare child with the prefix.
  Setting node{"Node", element.text, {}, element.where, true};
  if (isComponent) {
    node.children.push_back({std::string(kWithPrefix) + element.name, "", {}, element.where, true});
  }
  if (!element.Child("name")) node.children.push_back({"name", element.name, {}, element.where});
  for (const Setting& child : element.children) node.children.push_back(Expand(child, trail));
  return node;
}

}  // namespace

Setting ExpandTemplate(const Setting& root) {
  Arguments defaults;
  // The root may be a kit as well; with an empty use, its parameters take their defaults.
  Setting node = Expand(BodyOf(root, {}, defaults), {});
  if (node.name != "Node") node.Fail("there is no such kit element or component");
  // Takes out a slot that no use has filled.
  FillSlot(node, {});
  return node;
}

}  // namespace engine
