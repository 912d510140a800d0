#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "ui/tip_direction.h"
#include "util/assets_entry.h"

namespace thornvale {

// Skip has a go-to button, the ShowItem kinds a grid of cells, and UpgradeLimit a from and a to.
ENGINE_ENUM(TipType, Skip = 1, ShowDesc = 2, ShowItem = 3, ShowItem2 = 4, UpgradeLimit = 5);
ENGINE_ENUM(TipBg, TipBg1 = 0, TipBg2 = 1, TipBg3 = 2, TipBg4 = 3);
// A Click tip closes by itself, a Pressed one at the release; only code opens an AutoShow one.
ENGINE_ENUM(TipTrigger, Click = 0, Pressed = 1, AutoShow = 2);

// What a hover tip says, and how it opens.
struct TipData {
  TipType Type = TipType::ShowDesc;
  TipTrigger Trigger = TipTrigger::Click;
  TipDirection Direction = TipDirection::Up;
  thornvale::TipBg TipBg = thornvale::TipBg::TipBg1;
  // The gap between the tip and what it explains.
  float PosOffect = 0;
  std::vector<DisplayAssetsEntry> TipAssets;
  std::string TitleKey;
  std::string ContentKey;
  // These win over the keys.
  std::string Title;
  std::string Content;
  Callback<> ShowCallBack;
  // After a go-to that led somewhere.
  Callback<> ClickCallBack;
  Callback<> CloseCallBack;

  void Fields(auto& visit) {
    visit("Type", Type);
    visit("Trigger", Trigger);
    visit("Direction", Direction);
    visit("TipBg", TipBg);
    visit("PosOffect", PosOffect);
    visit("TitleKey", TitleKey);
    visit("ContentKey", ContentKey);
  }
};

}  // namespace thornvale
