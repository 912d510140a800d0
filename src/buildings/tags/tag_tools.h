#pragma once

#include <initializer_list>
#include <string_view>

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
// While the named parts of `tag` pop up, a press where they will stand is not the ground's behind:
// a quick click on a price that has just been asked for came before its top half had grown, and
// the fog behind took it. Called in each frame of the tag.
void KeepItsPlaceWhileItGrows(const Handle<Node>& tag,
                              std::initializer_list<std::string_view> parts);
// Leads to the card that spares the player the ads.
void OpenAdVipOffer();

// How long a tag that goes by itself stays up. Its time does not run out under a finger that holds
// one of its buttons: a player who took their time to read the tag presses it in its last moment,
// and the release is the click they meant. And a click that comes as the tag goes was meant for it,
// not for what stood behind, so where the tag stood takes no click for a moment.
class ShowTime {
 public:
  void Start(float seconds) { _left = seconds; }
  void Stop() { _left = 0; }
  bool Running() const { return _left > 0; }
  // Counts off a frame of `tag`; true in the frame that its time runs out. `parts` name what of
  // the tag stands on the screen.
  bool RunsOut(const Handle<Node>& tag, float elapsed,
               std::initializer_list<std::string_view> parts);
  // Counts off a frame of a tag that stays on the screen once its time is up.
  void CountOff(float elapsed) { _left -= elapsed; }

 private:
  float _left = 0;
};

}  // namespace thornvale::TagTools
