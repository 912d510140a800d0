#pragma once

#include <initializer_list>

#include "core/constants/c_const.h"
#include "services/entities/entity_service_extension.h"

// What the tags over the map do alike.
namespace thornvale::TagTools {

// Clear of the roof, in canvas units.
inline constexpr float kRoofGap = CConst::Tile_Height * 100;

// The tag of that serial id while it is shown, if it is of that kind.
template <class Logic>
Handle<Logic> Shown(int serialId) {
  const Handle<Entity> entity = Injected<IEntityService>()->GetEntity(serialId);
  return entity ? HandleCast<Logic>(entity->Logic()) : nullptr;
}

// Whether `tag` still shows the showing of that serial id: a pooled tag may have moved on by the
// time a delay or a reply comes back to it.
template <class Logic>
bool StillShows(const Logic* tag, int serialId) {
  return Shown<Logic>(serialId) == tag;
}

void HideIfShown(int serialId);
// Shows the named children of `parent`, and hides its others.
void ShowOnly(const Handle<Node>& parent, std::initializer_list<std::string_view> names);
// Plays the template's opening tween again, if it has one.
void PopIn(const Handle<Node>& tag);
// Leads to the card that spares the player the ads.
void OpenAdVipOffer();

}  // namespace thornvale::TagTools
