#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/constants/c_const_enums.h"
#include "core/payload.h"
#include "core/prelude.h"
#include "core/singleton.h"
#include "world/regions/unlock_const.h"

namespace thornvale {

class BuildingEvent;
struct Ground_tile;

// What a tap on a building does, by the tap behaviour of its row in the ground table. The
// buildings keep the behaviours that lead to no one feature; a feature adds its own from its
// register.cpp. A building of a behaviour that none answers gets the plain tap of a building.
class BuildingTaps : public Singleton<BuildingTaps> {
 public:
  using Behaviour = CConst::BuildingTapBehaviour;
  // The building tapped, and the row of the ground table that its cell names.
  using Answer = void (*)(Handle<BuildingEvent> building, const Ground_tile& row);
  // Whether the building squashes, sounds and shows its name before the answer runs.
  enum class Feedback { None, First };
  struct Tap {
    Answer answer;
    Feedback feedback;
  };

  BuildingTaps();

  // Throws for a behaviour that is answered twice.
  void Add(Behaviour behaviour, Answer answer, Feedback feedback = Feedback::None);
  // Null for a behaviour that none answers.
  const Tap* Find(Behaviour behaviour) const;

 private:
  std::map<Behaviour, Tap> _taps;
};

// What the answers to a tap have in common.
//
// Lets the view wait for its turn in the sequence line, and gives the step's serial number.
int QueueView(const std::string& key, Payload param = {}, std::string tag = {});
// The same, but at once during a guide, which holds the line itself.
void OpenInTurn(const std::string& key, Payload param = {}, std::string tag = {});
// The group of the running guide; empty without one.
std::string RunningGuideGroup();
// For the view that is about to open to go back to.
void RememberZoom();
// Whether the feature is open; if not, the building shows what opening it takes, `lift` above its
// top.
bool IsOpenElseTag(UnlockConst::UnlockID feature, Handle<BuildingEvent> building, float lift);
// Whether the feature is open; if not, the notice of the level that opens it, or else the
// building's tag of what opening it takes.
bool IsOpenElseNotice(UnlockConst::UnlockID feature, Handle<BuildingEvent> building);
// Opens the view of an activity that is open, else toasts the text of the key.
void OpenOrToast(bool isOpen, const std::string& view, Payload param, std::string_view closedKey);

}  // namespace thornvale
