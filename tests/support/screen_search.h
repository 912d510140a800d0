#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

// Finding things on the screen as a player would: only what is switched on counts.
namespace thornvale::screen_search {

// A path starts with the key of an open view, or with any step. Each step goes to any depth:
//   Name       the nodes of that name        *      the direct children
//   =Wheat     the labels that read so       ..     the parent
//   Step[2]    only the third of what the step found
std::vector<Handle<Node>> FindAll(const std::string& path);

// Not faded out, and at least partly on the screen.
bool IsVisible(const Handle<Node>& node);
Vec2 ScreenCentre(const Handle<Node>& node);
// Of the label on the node, or else of the first one below it.
std::optional<std::string> TextOf(const Handle<Node>& node);
std::vector<std::string> VisibleTexts();
// A text as it reads on the screen, without the tags that style it.
std::string AsShown(const std::string& text);
std::vector<std::string> OpenViews();
// A toast on the screen stands over the node.
bool ToastOver(const Handle<Node>& node);

// A toast that has come to rest, and a text of the frontmost window that it stands over: of the
// popup or dialog on top, or else of the HUD.
struct CoveredText {
  std::string toast;
  Handle<Node> label;
};
std::vector<CoveredText> TextsUnderRestingToasts();

}  // namespace thornvale::screen_search
