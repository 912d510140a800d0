#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/local_message_type.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The help popup of the dart or the fane: a title and three help texts. Closing it, by either
// button, tells the activity's view that its guide hand may show.
class GridHelpView : public BasePopup {
 protected:
  struct Help {
    std::string title;
    std::array<std::string, 3> texts;
  };

  GridHelpView(std::string key, LocalMessageType closedEvent)
      : _key(std::move(key)), _closedEvent(closedEvent) {}

  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

  // The keys of the current group; none when the activity holds no board.
  virtual std::optional<Help> Texts() const = 0;

 private:
  std::string _key;
  LocalMessageType _closedEvent;
};

class DartActivityTipsView : public GridHelpView {
 public:
  DartActivityTipsView()
      : GridHelpView("DartActivityTipsView", LocalMessageType::DartActivityShowHand) {}

 protected:
  std::optional<Help> Texts() const override;
};

// Its texts are the fane's own whatever the group; only the title follows the group.
class FaneActivityTipsView : public GridHelpView {
 public:
  FaneActivityTipsView()
      : GridHelpView("FaneActivityTipsView", LocalMessageType::FaneActivityShowHand) {}

 protected:
  std::optional<Help> Texts() const override;
};

}  // namespace thornvale
