// Reads the input as a template and makes its tree over the game's kit. A bad one is refused with
// a ContentError; anything else that it throws, and any fault, is a finding.

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto runtime = [] {
    auto made = std::make_unique<engine::Runtime>();
    engine::SetConsoleLogLevel(engine::LogKind::kException);
    return made;
  }();
  try {
    const engine::Handle<engine::Node> tree =
        engine::SpawnXml(std::string_view(reinterpret_cast<const char*>(data), size));
    if (tree) tree->Destroy();
  } catch (const engine::ContentError&) {
  }
  runtime->Step();
  return 0;
}
