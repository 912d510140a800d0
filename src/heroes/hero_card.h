#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

struct Character_PropertyData;
struct CharacterStatic_Data;

// The parts of a hero card in a card slot's layout: a frame for each talent, each holding the
// portrait, level, name and quality; and three rows of what the hero's work drops.
namespace HeroCard {

// Shows the frame of the card's talent and hides the others; null, with the others hidden, for a
// talent beyond the frames.
Handle<Node> ShowTalentFrame(const std::vector<Handle<Node>>& frames, int talent);
// Portrait, quality and name in the frame; the level text is the caller's. When the card names no
// picture that exists, `noPicture` is called once the stand-in shows.
void FillFrame(Handle<Node> frame, const CharacterStatic_Data& card,
               const Character_PropertyData& property, std::function<void()> noPicture = {});
// Each of the first three drops, ranked by the hero's own rate, shown with its extra rate added:
// the seed's icon and "rate%" in the row's text of that name. Rows beyond the drops get an empty
// text.
void FillDropRows(const std::vector<Handle<Node>>& rows, const Character_PropertyData& property,
                  const std::string& rateText);

// The chance that the hero's work brings the item, in percent: its own rate and its extra rate
// for that item, either of which may be missing.
int DropChance(const Character_PropertyData& property, int item);

// Logs the error of a worker whose row names fewer than the three drops that a card shows.
void ReportFewDrops(std::string_view owner, std::string_view step, int cid, int cardId,
                    size_t drops);

}  // namespace HeroCard
}  // namespace thornvale
