// Holds the codec against the Protocol Buffers library, which is given the same compiled schema.

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "net/messages/codec.h"
#include "net/messages/message_type.h"

namespace {

namespace stock = google::protobuf;
using Field = stock::FieldDescriptor;
using nlohmann::json;

// Walks each message type by the library's own descriptors, so a type added to the schema is
// tested without new code here. The pool is declared before the factory, so the factory is
// destroyed first, while the descriptors it built its prototypes from still exist.
class StockRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    // The schema is looked for beside the executable, so the test does not depend on the folder it
    // is started from.
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::ifstream file(programFolder / "generated/protocol.descriptors", std::ios::binary);
    stock::FileDescriptorSet files;
    ASSERT_TRUE(files.ParseFromIstream(&file));
    // BuildFile returns null when an import has not been built yet, so the set must list each file
    // after those it depends on.
    for (const auto& proto : files.file()) ASSERT_TRUE(_pool.BuildFile(proto));
  }

  // The message relies on the factory's prototype and must be gone before the fixture is.
  std::unique_ptr<stock::Message> NewStock(const protos::MessageType& type) {
    const auto* descriptor = _pool.FindMessageTypeByName("protos." + std::string(type.name));
    return std::unique_ptr<stock::Message>(_factory.GetPrototype(descriptor)->New());
  }

  // Gives every field a value other than its default. Returns what ToJson should make of it.
  json Fill(stock::Message& message) {
    json expected = json::object();
    _enclosing.push_back(message.GetDescriptor());
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
      const Field* field = message.GetDescriptor()->field(i);
      // The entry is made before the check for nesting, so a field that is skipped there still
      // stands in the expected JSON: null for a single record, an empty array for a repeated one.
      json& value = expected[field->name()];
      if (field->is_repeated()) value = json::array();
      // A record that holds its own kind does so once.
      if (std::ranges::count(_enclosing, field->message_type()) > 1) continue;
      // Values in a braced list are evaluated left to right, so the two random elements stand in
      // the JSON in the order they were appended.
      value = field->is_repeated() ? json::array({Put(message, field), Put(message, field)})
                                   : Put(message, field);
    }
    _enclosing.pop_back();
    return expected;
  }

 private:
  // Sets a single field or appends to a repeated one.
  json Put(stock::Message& message, const Field* field) {
    using stock::Reflection;
    const Reflection* access = message.GetReflection();
    const auto put = [&](auto set, auto add, auto value) {
      (access->*(field->is_repeated() ? add : set))(&message, field, value);
      return json(value);
    };
    // Reading the random bits as signed gives negative numbers too, which exercises the sign
    // handling of the integer fields.
    const auto number = static_cast<int64_t>(_random());
    switch (field->cpp_type()) {
      case Field::CPPTYPE_INT32:
        return put(&Reflection::SetInt32, &Reflection::AddInt32, static_cast<int32_t>(number));
      case Field::CPPTYPE_INT64:
        return put(&Reflection::SetInt64, &Reflection::AddInt64, number);
      case Field::CPPTYPE_FLOAT:
        // The remainder keeps the value between -998.75 and 999.25, where a quarter is exact in a
        // float, so the JSON can be compared for equality; 1234 gives 234.25. The quarter also
        // keeps it from being 0.
        return put(&Reflection::SetFloat, &Reflection::AddFloat, number % 1000 + 0.25f);
      case Field::CPPTYPE_BOOL:
        // A random bool would often hit the default, so the opposite of the default is taken.
        return put(&Reflection::SetBool, &Reflection::AddBool, !field->default_value_bool());
      case Field::CPPTYPE_STRING: {
        const std::string text = "麦 " + std::to_string(number);
        const json written = put(&Reflection::SetString, &Reflection::AddString, text);
        // ToJson shows a bytes field only as its length. The character takes three bytes and the
        // space one, so a number of 12 gives 6.
        return field->type() == Field::TYPE_BYTES ? json(text.size()) : written;
      }
      default:
        return Fill(field->is_repeated() ? *access->AddMessage(&message, field)
                                         : *access->MutableMessage(&message, field));
    }
  }

  stock::DescriptorPool _pool;
  stock::DynamicMessageFactory _factory;
  std::vector<const stock::Descriptor*> _enclosing;
  std::mt19937_64 _random{1};
};

TEST_F(StockRoundTrip, EveryFilledMessageIsReadAndWrittenAlike) {
  // With no types the loop below would pass without testing anything.
  ASSERT_FALSE(protos::AllMessageTypes().empty());
  for (const protos::MessageType* type : protos::AllMessageTypes()) {
    SCOPED_TRACE(type->name);
    const auto theirs = NewStock(*type);
    const json values = Fill(*theirs);
    const std::string text = theirs->SerializeAsString();
    const protos::Bytes bytes(text.begin(), text.end());

    const auto ours = type->create();
    protos::ParseInto(*ours, bytes);
    EXPECT_EQ(json::parse(protos::ToJson(*ours)), values);
    EXPECT_EQ(ours->UnknownFields(), "");

    const auto copy = type->create();
    // Writing the copy rather than the message that was read tests CopyFields and Serialize
    // together: a field lost by either changes the bytes. The fields must also come in the order
    // in which the library writes them.
    protos::CopyFields(*ours, *copy);
    EXPECT_EQ(protos::Serialize(*copy), bytes);
  }
}

TEST_F(StockRoundTrip, EveryNewMessageWritesItsRequiredFieldsAndNoOthers) {
  for (const protos::MessageType* type : protos::AllMessageTypes()) {
    SCOPED_TRACE(type->name);
    const protos::Bytes bytes = protos::Serialize(*type->create());
    const auto theirs = NewStock(*type);
    // Parsing fails when a required field is missing, so this proves that the required ones were
    // written; the loop below proves that nothing else was.
    ASSERT_TRUE(theirs->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));

    std::vector<const Field*> written;
    theirs->GetReflection()->ListFields(*theirs, &written);
    for (const Field* field : written) EXPECT_TRUE(field->is_required()) << field->name();
  }
}

}  // namespace
