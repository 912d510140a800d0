#pragma once

#include <vector>

#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The languages of the game, English first; choosing another stores it and starts the game again.
class ChooseLanguageView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void AddRow(const Ref<Gamelanguage_language_language>& row);
  void Choose(int id);

  std::vector<Ref<Gamelanguage_language_language>> languages;
};

}  // namespace thornvale
