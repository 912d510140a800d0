/*
 * Finds a field of an update or removal section by its C++ type and, if given, its name, for the
 * templates that feed the data modules. Each section type gets one index of field offsets, built
 * on first use, and a lookup adds the offset to the address of the section at hand.
 */
#include "core/synced_data_module.h"

#include <typeindex>
#include <unordered_map>

#include "core/log.h"
#include "engine/base/fields.h"
#include "engine/base/text.h"
#include "protos/envelope.h"

namespace thornvale {
namespace {

// Where the fields of a section lie, by their type. Every reply asks once for each synced module.
template <class Section>
class FieldIndex {
 public:
  FieldIndex() {
    // A field has the same offset in every object of the type, so measuring one sample is enough.
    Section sample;
    ForEachField(sample, [&](std::string_view name, const auto& field) {
      // Fields of one type keep the order in which they are visited, which decides the one taken
      // when no name is given.
      _fields[typeid(field)].push_back({name, BytesOf(field) - BytesOf(sample)});
    });
  }

  const void* Find(const Section& section, const std::type_info& type,
                   std::string_view name) const {
    // The type must match exactly, since the caller casts the untyped pointer straight back to it.
    if (const auto found = _fields.find(type); found != _fields.end()) {
      for (const Field& field : found->second) {
        if (name.empty() || EqualsIgnoreCase(field.name, name))
          return BytesOf(section) + field.offset;
      }
    }
    Log::Error("common proto file. update property is not contain this property. type:" +
               ToLower(TypeName(type)));
    // The module templates take null as nothing to apply and return before their hooks.
    return nullptr;
  }

 private:
  struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
  };

  static const char* BytesOf(const auto& object) { return reinterpret_cast<const char*>(&object); }

  std::unordered_map<std::type_index, std::vector<Field>> _fields;
};

}  // namespace

const void* SyncedDataModule::FindField(const protos::Updates& section, const std::type_info& type,
                                        std::string_view name) {
  // Static, so the fields are walked once and not for every module and reply.
  static const FieldIndex<protos::Updates> kIndex;
  return kIndex.Find(section, type, name);
}

const void* SyncedDataModule::FindField(const protos::Removes& section, const std::type_info& type,
                                        std::string_view name) {
  static const FieldIndex<protos::Removes> kIndex;
  return kIndex.Find(section, type, name);
}

}  // namespace thornvale
