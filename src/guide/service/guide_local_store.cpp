/*
 * Turns stored JSON text into lists and back; each decoder here reads through ParseArray, which
 * gives an empty array for unusable text.
 */
#include "guide/service/guide_local_store.h"

#include "util/json.h"

namespace thornvale::local_store {
namespace {

JsonValue ParseArray(std::string_view text) {
  if (text.empty()) return JsonValue::array();
  // With exceptions off, malformed text parses to a discarded value, which is no array and so
  // becomes an empty one below.
  JsonValue json = JsonValue::parse(text, nullptr, false);
  return json.is_array() ? json : JsonValue::array();
}

}  // namespace

std::vector<std::string> ArrayElements(std::string_view text) {
  std::vector<std::string> elements;
  for (const JsonValue& element : ParseArray(text)) elements.push_back(element.dump());
  return elements;
}

std::vector<int> DecodeNumbers(std::string_view text) {
  std::vector<int> numbers;
  for (const JsonValue& element : ParseArray(text)) {
    // Elements of another kind are dropped, not converted: [1, 2.5, "3", 4] gives 1 and 4.
    if (element.is_number_integer()) numbers.push_back(element.get<int>());
  }
  return numbers;
}

std::string EncodeNumbers(const std::vector<int>& numbers) { return JsonValue(numbers).dump(); }

std::vector<std::string> DecodeTexts(std::string_view text) {
  std::vector<std::string> texts;
  for (const JsonValue& element : ParseArray(text)) {
    if (element.is_string()) texts.push_back(element.get<std::string>());
  }
  return texts;
}

std::string EncodeTexts(const std::vector<std::string>& texts) { return JsonValue(texts).dump(); }

}  // namespace thornvale::local_store
