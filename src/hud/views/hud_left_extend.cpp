// The column of offers under the head of the top bar.
#include <algorithm>

#include "core/log.h"
#include "hud/views/hud_main.h"
#include "sdk/ads/main_ad_button.h"
#include "tables/Hud.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kLastColumnRow = 103;
constexpr int kShownAtOnce = 3;

}  // namespace

void hud_main::InitLeftExtend() {
  _adButton->OnActive = {this, &hud_main::SetActive};
  InitLeftExtendOrders();
}

void hud_main::InitLeftExtendOrders() {
  _leftExtendOrders.clear();
  for (const auto& row : Hud_main_left_extend::All()) {
    if (row->id > kLastColumnRow) continue;
    _leftExtendOrders.push_back({row->priority, false, Find(row->nodeName)});
  }
  std::ranges::stable_sort(_leftExtendOrders, std::greater{}, &LeftExtendOrder::priority);
}

// The three entries of highest priority that ask to show are shown, and every other is hidden.
void hud_main::SetActive(Handle<Node> go, bool show) {
  int shown = 0;
  for (LeftExtendOrder& entry : _leftExtendOrders) {
    if (entry.go == go) entry.active = show;
    const bool visible = shown < kShownAtOnce && entry.active;
    if (entry.go && entry.go->ActiveSelf() != visible) entry.go->SetActive(visible);
    if (visible) ++shown;
  }
}

void hud_main::OnOpenLeftExtend() {
  try {
    _adButton->InitUI(Find("MainAdView"));
    if (_leftExtendOrders.empty()) InitLeftExtendOrders();
  } catch (const std::exception& error) {
    Log::Warning("{0}", error.what());
  }
}

void hud_main::OnCloseLeftExtend() {
  _leftExtendOrders.clear();
  _adButton->onClose();
}

}  // namespace thornvale
