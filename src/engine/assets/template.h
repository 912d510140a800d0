#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {

// The tree in the content file "<path>.xml" (docs/engine.md has the format), read once in a run;
// none when there is no such file. It stands outside the scene, to be copied with Instantiate.
// Throws ContentError, with file and line, for a bad one.
Handle<Node> LoadTemplate(std::string_view path);
bool TemplateExists(std::string_view path);

// A copy of the template at `path`. Throws ContentError when there is none.
Handle<Node> Spawn(std::string_view path, Handle<Node> parent = {});
// The same from XML text; the copy keeps the root's name.
Handle<Node> SpawnXml(std::string_view xml, Handle<Node> parent = {});

}  // namespace engine
