#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "engine/flow/flowchart.h"

namespace thornvale {

// Plays scripted story scenes.
class FlowchartHelper {
 public:
  static bool IsFlowchart();
  static bool IsMovieModel();
  static constexpr const char* BLOCK_MAIN_NAME = "main";

  // Plays the block "main" of the scene at that path, and calls back when it has run. A scene in
  // movie mode puts the HUD away and plays under "MovieView". Throws for an empty path, and for a
  // scene without the block (which then stays shown).
  static void Spawn(const std::string& path, Callback<> completed);
  static Handle<engine::Flowchart> Spawn(const std::string& path, bool isMovieModel,
                                         Callback<> onComplete);
  // Takes the scene of that path away again; nothing for a path that plays none.
  static void Delete(const std::string& path);
  // When the sequence line last saw a scene playing, on the server's clock; 0 for long ago.
  static int64_t& mFlowchartTime();
  // On while a dialogue line may start a scene of its own.
  static bool& mIsShowFunguns();
};

}  // namespace thornvale
