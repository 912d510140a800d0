/*
 * Turns setting text into alignments and paddings, reporting text it cannot use through
 * Setting::Fail.
 */
#include "engine/widgets/alignment.h"

#include <sstream>

#include "engine/assets/setting.h"

namespace engine {

void ParseSetting(const Setting& setting, Alignment& value) {
  // Clears what the caller had, so an axis left unnamed is not kept from before; of two words for
  // one axis, the later wins.
  value = {};
  std::istringstream words(setting.text);
  for (std::string word; words >> word;) {
    if (word == "left" || word == "right") {
      value.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      value.y = word == "top";
    } else if (word != "center") {
      setting.Fail("expected left, right, top, bottom or center");
    }
  }
}

void ParseSetting(const Setting& setting, Padding& value) {
  const std::vector<double> numbers = ParseNumbers(setting, 1, 4);
  if (numbers.size() == 3) setting.Fail("expected one, two or four numbers");
  // Wraps round the numbers given: "4 6" puts 4 on left and right, 6 on bottom and top.
  auto side = [&](size_t index) { return static_cast<float>(numbers[index % numbers.size()]); };
  value = {side(0), side(1), side(2), side(3)};
}

}  // namespace engine
