/*
 * Fills the dialogs around a merge game: win, lose, pause and the list of merge rules. The first
 * three share a template that wires the exit and new-game buttons in OpenResult, which their
 * onOpen calls first. A new game is a request with an answer: the button is switched off when
 * tapped, and the dialog closes only once the answer arrives without an error. The rules view
 * builds its rows from the Merge_Reward table.
 */
#include "modes/merge/views/merge_game_side_views.h"

#include "core/game_app.h"
#include "modes/merge/merge_game_data_module.h"
#include "modes/merge/merge_game_red_tip.h"
#include "modes/merge/views/merge_game_main_view.h"
#include "net/net_response_package.h"
#include "protos/merge.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Currency.h"
#include "tables/Merge.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

Ref<IMergeGameDataModule> Board() { return GameApp::Resolve<IMergeGameDataModule>(); }

// Reads the amount and currency out of the reward text. The amount is written even if the currency
// has no row; the icon then keeps the sprite it had.
void ShowReward(const Handle<Node>& root, const char* icon, const char* count,
                const std::string& reward) {
  const AssetsEntry first = CovertToAssets(reward);
  SetContent(root->FindDeep<Text>(count), Format("{0}", first.count));
  if (const auto row = Currency_currency::Get(first.id)) {
    LoadSprite(root->FindDeep<Image>(icon), row->ImageUrl, false);
  }
}

}  // namespace

template <class Layer>
void MergeGameResultDialog<Layer>::OpenResult(const char* nextButton) {
  // Only the pointer is kept, so the name must outlive the dialog, as a string literal does.
  _nextButton = nextButton;
  this->OnClick("Exit", {this, &MergeGameResultDialog::OnCloseBtnClicked});
  this->OnClick(nextButton, {this, &MergeGameResultDialog::OnNextBtnClicked});
  this->template Find<MergeGamePower>("PowerRoot")->Initialize(CurrencyType::Power, 0);
  // A successful new game closes the dialog with this button still off, so it has to be switched
  // on again at each opening.
  this->template Find<Button>(nextButton)->interactable = true;
  this->BindEvent(protos::TryCreateMergeGame_C::kId, {this, &MergeGameResultDialog::OnNewGame});
}

template <class Layer>
void MergeGameResultDialog<Layer>::OnNextBtnClicked() {
  PlayNormalUIBtnSound();
  const auto next = this->template Find<Button>(_nextButton);
  // Switched off before the request goes out, so a second tap cannot ask for another game. If
  // TryCreateNewGame returns false, the tip appears and the button comes back at once; otherwise
  // OnNewGame decides.
  next->interactable = false;
  if (Board()->TryCreateNewGame()) return;
  Tip::T(Game::LocalizationService()->GetRawString("tilibuzu"));
  next->interactable = true;
}

template <class Layer>
void MergeGameResultDialog<Layer>::OnNewGame(const EventObject& event) {
  // After an error the dialog stays open and the player can try again.
  if (event.Data<NetResponsePackage>().HasError()) {
    this->template Find<Button>(_nextButton)->interactable = true;
    return;
  }
  this->CloseView();
}

template <class Layer>
void MergeGameResultDialog<Layer>::OnCloseBtnClicked() {
  GoBackToIsland();
}

void MergeGameWinView::onOpen(const Payload&) {
  OpenResult("Reset");
  SetContent(Find<Text>("LevelTex"), std::to_string(Board()->Level()));
  SetContent(Find<Text>("ScoreTex"), std::to_string(Board()->GetScore()));
  Find("RewardTemplate")->SetActive(false);
}

void MergeGameWinView::onClose() {
  MergeGameResultDialog<BaseDialog>::onClose();
  Find("RewardRoot")->DestroyChildren();
}

void MergeGameLoseView::onOpen(const Payload&) {
  OpenResult("Reset");
  SetContent(Find<Text>("LevelTex"), std::to_string(Board()->Level()));
  SetContent(Find<Text>("ScoreTex"), std::to_string(Board()->GetScore()));
}

void MergeGamePauseView::onOpen(const Payload&) {
  OpenResult("Reset");
  // Closing the pause dialog only removes it, while Exit leaves for the island.
  OnClick("Close", {this, [this] { CloseView(); }});
}

// The three source cells each show the reward of data1, the product cell that of data2, so the
// player can compare what merging brings.
void MergeGameRulesItem::SetData(const Ref<Merge_Reward>& data1, const Ref<Merge_Reward>& data2) {
  for (const char* icon : {"Root/Icon1", "Root/Icon2", "Root/Icon3"}) {
    const Handle<Node> cell = Find(icon);
    LoadSprite(cell->Get<Image>(), data1->Icon, false);
    ShowReward(cell, "RewardIcon", "CountTxt", data1->Reward);
  }
  const Handle<Node> product = Find("Icon4");
  LoadSprite(product->Get<Image>(), data2->Icon, false);
  ShowReward(product, "RewardIcon", "CountTxt", data2->Reward);
}

void MergeGameRulesView::InitUI() {
  OnClick("CloseBtn", {this, [this] {
                         PlayNormalUIBtnSound();
                         CloseView();
                       }});
}

void MergeGameRulesView::onOpen(const Payload&) { CreatRuleData(); }

void MergeGameRulesView::CreatRuleData() {
  for (const auto& row : Merge_Reward::All()) {
    // A row gives a rule only if its next piece exists. A chain 1, 2, 3 whose last NextID is 0
    // gives two rules: 1 to 2 and 2 to 3.
    if (row->NextID == 0) continue;
    const auto next = Merge_Reward::Get(row->NextID);
    if (!next) continue;
    AddItem<MergeGameRulesItem>(_rulesItemPath, Find("Content"))->SetData(row, next);
  }
}

// The template's bodies stand in this source file, so other files can link only against the layers
// instantiated here. A dialog on a further layer needs its own line.
template class MergeGameResultDialog<BaseDialog>;
template class MergeGameResultDialog<BasePopup>;

}  // namespace thornvale
