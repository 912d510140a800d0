#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class InputField;
}

namespace thornvale {

// The rules of the player's name, shared by the rename popup and the settings.
namespace AccountName {

// In bytes of its UTF-8 form: 12 Latin letters or 4 ideographs.
inline constexpr size_t INPUT_TEXT_MAX_LENGTH = 12;
inline constexpr char RENAME_PRICE_KEY[] = "RENAME_PRICE";

// Letters and digits of any script, "_", white space and the common ideographs.
bool IsAllowed(std::string_view text);
// Whether the next rename costs diamonds: the first one, marked by a negative isPay, is free.
bool IsPay();
int Price();

// Keeps the input to allowed names that fit, putting back `lastAccepted` otherwise; true when the
// text was refused for its characters.
bool Filter(Handle<engine::InputField> input, std::string& lastAccepted);

// Whether a paid rename is first put to the player with its price, where the screen shows none.
enum class PriceQuestion { Skip, Ask };

// Checks the name and the diamonds and asks the server: true when it took the name. A shortage
// starts the diamonds' way to be got, calling `onShort`, and sends nothing; a price the player
// turned down sends nothing either, and calls `onDeclined`.
Task<bool> Save(std::string text, Callback<> onShort, PriceQuestion question = PriceQuestion::Skip,
                Callback<> onDeclined = {});

}  // namespace AccountName

}  // namespace thornvale
