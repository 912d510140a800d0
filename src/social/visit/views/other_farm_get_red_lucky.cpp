/*
 * Shows the first asset of the payload, an amount of 30 as "X30"; the list must hold at least one,
 * as at(0) throws otherwise.
 */
#include "social/visit/views/other_farm_get_red_lucky.h"

#include "protos/assets.h"
#include "ui/view_kit.h"

namespace thornvale {

void OtherFarmGetRedLucky::InitUI() {
  OnClick("confirmBtn", {this, [this] { CloseView(); }});
}

void OtherFarmGetRedLucky::onOpen(const Payload& arg) {
  const auto assets = arg.Get<std::vector<Ref<protos::Assets>>>();
  SetContent(Find<Text>("numText"), Format("X{0}", assets.at(0)->AssetsNum));
}

}  // namespace thornvale
