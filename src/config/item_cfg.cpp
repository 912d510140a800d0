/*
 * Finds an item's row by id and turns its columns into image paths, a box test or player-facing
 * text. The icon path and box test check for a missing row first; the other lookups dereference it
 * directly.
 */
#include "config/item_cfg.h"

#include "core/constants/c_const.h"
#include "core/game_app.h"
#include "player/item_type.h"
#include "services/localization/localization_service.h"

namespace thornvale {
namespace {

// The name, describe and effect columns hold localization keys, which are resolved on each call.
std::string Localized(std::string_view key) {
  return GameApp::Resolve<ILocalizationService>()->GetString(key);
}

}  // namespace

std::string ItemCfg::GetIconPath(int id) const {
  const auto item = GetById(id);
  return item ? item->icon : "";
}

bool ItemCfg::ItemIsBox(int itemId) const {
  const auto item = GetById(itemId);
  return item && ItemType{item->type} == ItemType::ItemBox;
}

std::string ItemCfg::GetBgPath(int id) const {
  return CConst::ItemQualityFrame.at(GetById(id)->quality);
}

std::string ItemCfg::GetName(int id) const { return Localized(GetById(id)->name); }

std::string ItemCfg::GetDesc(int id) const { return Localized(GetById(id)->describe); }

std::string ItemCfg::GetEffectDesc(int id) const { return Localized(GetById(id)->effect); }

}  // namespace thornvale
