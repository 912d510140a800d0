#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "net/messages/codec.h"

// The texts that the beginner guide's local mode keeps on the device: records and lists of records
// as JSON, lists of numbers and of texts. A text that is empty or cannot be read gives nothing.
namespace thornvale::local_store {

// The JSON objects of an array, each as its own text; none if the text is no array.
std::vector<std::string> ArrayElements(std::string_view text);

template <class T>
Ref<T> DecodeOne(std::string_view text) {
  if (text.empty()) return nullptr;
  try {
    auto record = MakeRef<T>();
    protos::FromJson(*record, text);
    return record;
  } catch (const protos::CodecError&) {
    return nullptr;
  }
}

template <class T>
std::vector<Ref<T>> DecodeList(std::string_view text) {
  std::vector<Ref<T>> records;
  for (const std::string& element : ArrayElements(text)) {
    if (auto record = DecodeOne<T>(element)) records.push_back(std::move(record));
  }
  return records;
}

template <class T>
std::string EncodeList(const std::vector<Ref<T>>& records) {
  std::string text = "[";
  for (const auto& record : records) {
    if (!record) continue;
    if (text.size() > 1) text += ',';
    text += protos::ToJson(*record);
  }
  return text + "]";
}

std::vector<int> DecodeNumbers(std::string_view text);
std::string EncodeNumbers(const std::vector<int>& numbers);
std::vector<std::string> DecodeTexts(std::string_view text);
std::string EncodeTexts(const std::vector<std::string>& texts);

}  // namespace thornvale::local_store
