/*
 * Lists the languages of the table and restarts the game in the one chosen. The rows are read when
 * the view is set up, the items are rebuilt at each opening, and a tap leads to a confirmation
 * before anything is stored.
 */
#include "account/settings/views/choose_language_view.h"

#include "core/storage_service.h"
#include "engine/widgets/scroll_view.h"
#include "services/localization/localization_service.h"
#include "tables/Gamelanguage.h"
#include "ui/common/tip.h"
#include "ui/screen_mask_view.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "ChooseLanguageView";
constexpr char languageItemPath[] = "Prefab/UI/Setting/LanguageItem";
// Compared with the table's ID, which Choose also casts to Language, so the table and the enum
// must use the same numbers.
constexpr int kEnglish = 2;
// Despite the column's name, a row is shown when its Hiding is 1.
constexpr int kListed = 1;

int Current() { return static_cast<int>(Game::LocalizationService()->GetLanguage()); }

}  // namespace

void ChooseLanguageView::InitUI() {
  OnClick("Close", {this, [] { CloseView(kKey); }});
  languages.clear();
  for (const auto& row : Gamelanguage_language_language::All()) languages.push_back(row);
}

void ChooseLanguageView::onOpen(const Payload&) {
  const Handle<ScrollView> list = Find<ScrollView>("SV");
  list->SetHorizontalPosition(0);
  list->SetVerticalPosition(0);
  // Removes the items of an earlier opening, which would otherwise be listed twice.
  ClearItem();
  // Two passes put English first and keep the table's order for the rest: listed IDs 1, 2, 3
  // appear as 2, 1, 3.
  for (const auto& row : languages) {
    if (row->Hiding == kListed && row->ID == kEnglish) AddRow(row);
  }
  for (const auto& row : languages) {
    if (row->Hiding == kListed && row->ID != kEnglish) AddRow(row);
  }
}

void ChooseLanguageView::AddRow(const Ref<Gamelanguage_language_language>& row) {
  const Handle<Node> item = AddItem(languageItemPath, Find<ScrollView>("SV")->content);
  SetGray(item->Get<Image>(), row->ID != Current());
  item->GetInChildren<Text>()->SetText(Game::Localize(row->LanguageKey));
  const int id = row->ID;
  SetOnClick(item->Get<Button>(), {this, [this, id] { Choose(id); }});
}

void ChooseLanguageView::Choose(int id) {
  if (id == Current()) return;
  Tip::P2(Game::Localize("language_Confirmed"),
          {kNoOwner,
           [id] {
             // The choice is applied and saved before the restart, which ends this run.
             Game::LocalizationService()->SetLanguage(static_cast<Language>(id));
             Game::Storage()->ConfigureSave("Language", std::to_string(id));
             RestartGame();
           }},
          {}, "btn_ok", Game::Localize("btn_cancel"), Game::Localize("14"));
}

}  // namespace thornvale
