#include "account/profile/account_name.h"

#include "config/common_cfg.h"
#include "core/game.h"
#include "engine/base/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text/rich_text.h"
#include "player/currency_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "ui/common/tip.h"
#include "util/word_characters.h"

namespace thornvale::AccountName {
namespace {

constexpr char32_t kFirstIdeograph = 0x4e00;
constexpr char32_t kLastIdeograph = 0x9fff;

bool IsAllowedCharacter(char32_t c) {
  return IsWordCharacter(c) || IsWhiteSpace(c) || (c >= kFirstIdeograph && c <= kLastIdeograph);
}

// The caret goes back to where the refused letters were typed, not to the end of the name.
void PutBack(Handle<engine::InputField> input, const std::string& lastAccepted) {
  const auto now = static_cast<int>(engine::DecodeUtf8(input->GetText()).size());
  const auto before = static_cast<int>(engine::DecodeUtf8(lastAccepted).size());
  const int caret = input->CaretPosition() - std::max(now - before, 0);
  input->SetTextSilently(lastAccepted);
  input->SetCaretPosition(caret);
}

// The price as the server takes it: a running diamond discount does not lower a rename. The
// question names the new name and its button pays, so that the diamonds read as what that name
// costs, also when the question comes at the close of the settings, after the field has gone.
Task<bool> AgreeToPrice(std::string name) {
  const CompletionSource<bool> agreed;
  Tip::PPriceAssets(AssetsEntry::OfCurrency(CurrencyType::Di, Price()), agreed.Setter(),
                    Game::Localize("ui_rename_price_title", name),
                    Game::Localize("ui_rename_price_pay"));
  co_return co_await agreed.task();
}

}  // namespace

bool IsAllowed(std::string_view text) { return AllCodePoints(text, &IsAllowedCharacter); }

bool IsPay() {
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  return self && self->isPay >= 0;
}

int Price() { return CommonCfg::Instance().GetInt(RENAME_PRICE_KEY); }

bool Filter(Handle<engine::InputField> input, std::string& lastAccepted) {
  const std::string text = input->GetText();
  if (!IsAllowed(text)) {
    PutBack(input, lastAccepted);
    return true;
  }
  if (text.size() > INPUT_TEXT_MAX_LENGTH) PutBack(input, lastAccepted);
  lastAccepted = input->GetText();
  return false;
}

Task<bool> Save(std::string text, Callback<> onShort, PriceQuestion question,
                Callback<> onDeclined) {
  if (text.empty()) {
    Tip::T(Game::Localize("ui_accountRenameView_pleaseWriteName"));
    co_return false;
  }
  if (Trim(text).empty()) {
    Tip::T(Game::Localize("NAME_IS_NOT_NULL"));
    co_return false;
  }
  if (IsPay() && Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Di) < Price()) {
    Tip::CommonDiamondTip(Price(), onShort);
    co_return false;
  }
  if (question == PriceQuestion::Ask && IsPay() && !co_await AgreeToPrice(text)) {
    onDeclined();
    co_return false;
  }
  const bool renamed = co_await Injected<IUserDataModule>()->Rename(text);
  if (!renamed) Tip::T(Game::Localize("ui_accountRenameView_sameName"));
  co_return renamed;
}

}  // namespace thornvale::AccountName
