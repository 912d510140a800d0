#pragma once

#include "engine/base/named_enum.h"

namespace thornvale {

// The numbers are saved on the device and sent to the server.
ENGINE_ENUM(Language, Unspecified, SimpleChinese, English, Russia, Italian, German, French,
            Portuguese, Korean, Japanese, Thai, TraditionalChinese, Polish, BahasaIndonesia,
            Spanish, Filipino);

// The case in which a text is shown; `Language` leaves it as it is stored.
ENGINE_ENUM(LanguageTextMode, Language, FirstUpper, Upper);

}  // namespace thornvale
