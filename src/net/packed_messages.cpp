/*
 * Joins encoded messages into one protobuf message, each as an entry of the same repeated bytes
 * field, and splits them again in the same order. Entries carry no type, so the reader must know
 * it.
 */
#include "net/packed_messages.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

namespace thornvale {
namespace {

constexpr int kListEntryField = 1;

}  // namespace

Bytes PackMessages(const std::vector<Ref<protos::Message>>& messages) {
  std::string packed;
  protozero::pbf_writer writer(packed);
  for (const auto& message : messages) {
    const Bytes bytes = protos::Serialize(*message);
    writer.add_bytes(kListEntryField, std::string(bytes.begin(), bytes.end()));
  }
  return {packed.begin(), packed.end()};
}

std::vector<Bytes> UnpackMessages(const Bytes& packed) {
  std::vector<Bytes> messages;
  protozero::pbf_reader reader(reinterpret_cast<const char*>(packed.data()), packed.size());
  // Fields with another number or wire type are skipped, and empty input gives an empty list.
  while (reader.next(kListEntryField, protozero::pbf_wire_type::length_delimited)) {
    const protozero::data_view bytes = reader.get_view();
    // The view points into `packed`, so the bytes are copied out.
    messages.emplace_back(bytes.data(), bytes.data() + bytes.size());
  }
  return messages;
}

}  // namespace thornvale
