/*
 * Registers the classes of the blind boxes and gives their tab an icon that is worked out from the
 * shelf. The icon goes from the tab's row to the box on sale, on to its package and then to the
 * card packs in its contents.
 */
#include "activities/blind_box/blind_box_activity_module.h"
#include "activities/blind_box/blind_box_module.h"
#include "activities/blind_box/views/blind_box_activity_view.h"
#include "activities/blind_box/views/blind_box_icons.h"
#include "activities/operating/operating_tabs.h"
#include "core/class_registry.h"
#include "core/game_app.h"
#include "tables/GiftBag.h"
#include "tables/OperatingCenter.h"
#include "tables/PhotoCard.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kBlindBoxPage[] = "BlindBoxActivityView";
constexpr int kCardPackBox = 2;  // The blind box that holds card packs.

// The last card pack that the box of card packs holds stands for the box on its tab.
std::string BlindBoxTabIcon(const OperatingCenter_Data& row) {
  if (row.OpenViewKey != kBlindBoxPage || row.Params != kCardPackBox) return "";
  const auto boxes = GameApp::Resolve<BlindBoxActivityModule>();
  // Each step passes null on, so a missing module, a sold out box or an absent package yields no
  // pack icon and no failure.
  const auto shelf = boxes ? boxes->GetIAPStorer(row.Params) : nullptr;
  const auto package = shelf ? boxes->GetBlindBoxActivity(*shelf) : nullptr;
  std::string icon;
  for (const AssetsEntry& item : CovertToMultAssets(package ? package->itemContent : "")) {
    // Only assets of this type have ids that belong to the card pack table; others are not looked
    // up there.
    const auto pack =
        item.type == AssetsType::JouneryPhotos ? PhotoCard_CardPack::Get(item.id) : nullptr;
    if (pack) icon = pack->Icon;
  }
  return icon;
}

}  // namespace

void RegisterBlindBox(ClassRegistry& registry) {
  registry.Add<BlindBoxActivityImp>();
  // Also registered under its interface, so that users of IBlindBoxActivityImp need not know the
  // module.
  registry.Add<BlindBoxActivityModule, IBlindBoxActivityImp>();
  registry.Add<BlindBoxModule, BlindBoxImp>();
  registry.Add<BlindBoxActivityView>();
  registry.Add<BlindBoxItem>();
  registry.Add<BuyElves>();
  registry.Add<BlindBoxIcon>();
  registry.Add<BlindBoxPhotoNewIcon>();
  OperatingTabs::Instance().Add("BlindBoxActivityModule", {.icon = BlindBoxTabIcon});
}

}  // namespace thornvale
