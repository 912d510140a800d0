#include "ui/built_views.h"

#include "tables/AssetsUtil.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// The path of a view's row that stands for a feature that this game does not have.
constexpr char kClosedFeature[] = "ClosedFeature";

}  // namespace

bool IsViewBuilt(const std::string& key) {
  const auto row = AssetsUtil_Ui::Get(key);
  return row && row->Path != kClosedFeature;
}

bool ShowIfBuilt(Handle<Node> button, const std::string& key) {
  const bool built = IsViewBuilt(key);
  SelfSetActive(button, built);
  return built;
}

}  // namespace thornvale
