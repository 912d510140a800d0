#pragma once

#include <utility>

#include "characters/reward/role_dress.h"
#include "ui/common/rewards/waiting_openings.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct CharacterStatic_Data;

class BaseCharacterData;

// Presents a newly won elf: a banner plays while its figure (a hero's picture) appears, then its
// name and words fade in. Opened with its card id, or with the pair (card id, what to do once it
// closes).
class GetElfView : public BasePopup, public CompletingView {
 public:
  using Argument = std::pair<int, Callback<>>;
  static constexpr char kDress[] = "[GetElfView Dress]";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnCloseBtnClicked();
  void ShowTheElf(int cardId);
  void ShowPicture(const Ref<CharacterStatic_Data>& config);
  void ShowWords(int cardId, const Ref<CharacterStatic_Data>& config);
  void Reveal();

  Ref<BaseCharacterData> _elfData;
  Handle<Node> _roleID;
  Callback<> _closeCallBack;
  RoleDress _dress;
  bool _closing = false;
};

}  // namespace thornvale
