/*
 * Fills the widgets of a hero card from table rows. ShowTalentFrame picks the frame that FillFrame
 * can then fill, with the portrait loading on its own. FillDropRows and DropChance add the same
 * two rates, so the percentage on a row matches the computed chance. Nothing is kept between
 * calls.
 */
#include "heroes/hero_card.h"

#include <algorithm>
#include <functional>

#include "core/game.h"
#include "core/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "services/resources/resource_service_extension.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "ui/common/asset_icons.h"
#include "ui/view_tools.h"
#include "util/node_extensions.h"
#include "util/sprite_loading.h"
#include "util/string_extension.h"

namespace thornvale::HeroCard {
namespace {

// Also the threshold in ReportFewDrops, whose message table needs one entry for each count below
// it.
constexpr size_t kDropRows = 3;

// The path and callback are taken by value because the coroutine can outlive the caller's
// arguments. The first load only tells whether the picture exists.
Task<> LoadPortrait(Handle<Image> portrait, std::string path, std::function<void()> noPicture) {
  bool exists = false;
  if (!path.empty()) exists = co_await ResourceServiceExtension::LoadSpriteAsync(path) != nullptr;
  co_await LoadSprite(portrait, path);
  if (!exists && noPicture) noPicture();
}

}  // namespace

Handle<Node> ShowTalentFrame(const std::vector<Handle<Node>>& frames, int talent) {
  Handle<Node> shown;
  for (size_t index = 0; index < frames.size(); ++index) {
    // Talents count from 1: talent 2 shows frames[1], and talent 0 matches no frame.
    const bool show = static_cast<int>(index) == talent - 1;
    SelfSetActive(frames[index], show);
    if (show) shown = frames[index];
  }
  return shown;
}

void FillFrame(Handle<Node> frame, const CharacterStatic_Data& card,
               const Character_PropertyData& property, std::function<void()> noPicture) {
  LoadQuality2(ViewTools::FindByPath(frame, "QualityImage")->Get<Image>(), card.QualityLevel);
  // Not awaited, so FillFrame does not wait for the picture.
  LoadPortrait(ViewTools::FindByPath(frame, "MaskImage/IconImage")->Get<Image>(), card.RoleImage,
               std::move(noPicture));
  // A layout may have either text or both; the quality and icon nodes must exist.
  for (const char* name : {"NameText", "NameText_2"}) {
    if (const Handle<Node> text = ViewTools::FindByPath(frame, name))
      text->Get<Text>()->SetText(Game::Localize(property.CardName));
  }
}

void FillDropRows(const std::vector<Handle<Node>>& rows, const Character_PropertyData& property,
                  const std::string& rateText) {
  // Ranked by the hero's own rates; each shows with its extra.
  std::vector<IdValue> drops = ConvertToAssetList(property.Guarant);
  // Sorted before the extras are added, so the shown numbers need not descend: own rates 50 and 40
  // with extras 0 and 20 show as 50% and 60%. Ties keep table order.
  std::ranges::stable_sort(drops, std::greater(), &IdValue::value);
  const std::vector<IdValue> extras = ConvertToAssetList(property.ExtraDropProb);
  for (IdValue& drop : drops) drop.value += FindById(extras, drop.id).value;
  for (size_t index = 0; index < rows.size() && index < kDropRows; ++index) {
    const Handle<Text> rate = ViewTools::FindByPath(rows[index], rateText)->Get<Text>();
    if (index >= drops.size()) {
      rate->SetText("");
      continue;
    }
    LoadSprite(ViewTools::FindByPath(rows[index], "SeedImage")->Get<Image>(), drops[index].id);
    rate->SetText(std::to_string(drops[index].value) + "%");
  }
}

// Unlike the rows, this counts an item listed only among the extras: no own rate and an extra of
// 15 give 15.
int DropChance(const Character_PropertyData& property, int item) {
  return FindById(ConvertToAssetList(property.Guarant), item).value +
         FindById(ConvertToAssetList(property.ExtraDropProb), item).value;
}

void ReportFewDrops(std::string_view owner, std::string_view step, int cid, int cardId,
                    size_t drops) {
  static constexpr const char* kShortages[] = {"guarantList.Count==0", "guarantList.Count == 1",
                                               "guarantList.Count == 2"};
  // Also keeps the index into kShortages within 0 to 2.
  if (drops >= kDropRows) return;
  Log::Error("{0}.{1}() cid:{2}, cardId:{3}, {4}", owner, step, cid, cardId, kShortages[drops]);
}

}  // namespace thornvale::HeroCard
