/*
 * Keeps small typed values as one JSON object in memory, loaded from preferences.json when the
 * store is made. Setting or erasing only changes the memory and marks it as changed; Save and the
 * store's destructor write the whole object and then clear the mark. The getters check the type of
 * the stored value and give the fallback when it differs.
 */
#include "engine/device/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/device/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

class Store {
 public:
  Store() : _path(DataFolder() / "preferences.json") {
    const auto text = ReadWholeFile(_path);
    if (!text) return;
    // Without exceptions, broken text gives a discarded value. That is no object, so it takes the
    // warning path below, as does valid JSON of another kind such as a list.
    Json stored = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (stored.is_object()) {
      _values = std::move(stored);
    } else {
      LogWarning("The preferences are damaged and start afresh: " + _path.string());
    }
  }
  ~Store() {
    std::error_code ignored;
    // Writing makes missing folders, so without this check the save would bring back a data folder
    // that has already been removed.
    if (std::filesystem::exists(_path.parent_path(), ignored)) Save();
  }

  // Null when absent.
  const Json& Get(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? _absent : *found;
  }

  void Set(std::string_view key, Json value) {
    // The types are compared as well because the integer 1 and the float 1.0 are equal as JSON.
    // Without that, SetFloat of 1 after SetInt of 1 would be skipped and GetFloat would give its
    // fallback.
    if (Get(key).type() == value.type() && Get(key) == value) return;
    _values[key] = std::move(value);
    _changed = true;
  }

  void Erase(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

  void Clear() {
    _values.clear();
    _changed = true;
  }

  void Save() {
    if (!_changed) return;
    try {
      // Bytes that are not valid UTF-8 are replaced. By default dump would throw an error of its
      // own, which the handler below does not catch.
      WriteFileAtomically(_path, _values.dump(1, ' ', false, Json::error_handler_t::replace));
      _changed = false;
    } catch (const std::system_error& error) {
      LogError(std::string("The preferences were not saved: ") + error.what());
    }
  }

 private:
  std::filesystem::path _path;
  Json _values = Json::object();
  const Json _absent;
  bool _changed = false;
};
RunLocal<Store> store;

}  // namespace

bool Preferences::HasKey(std::string_view key) { return !store->Get(key).is_null(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = store->Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json& value = store->Get(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json& value = store->Get(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  store->Set(key, value);
}
void Preferences::SetInt(std::string_view key, int value) { store->Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { store->Set(key, value); }
void Preferences::DeleteKey(std::string_view key) { store->Erase(key); }
void Preferences::DeleteAll() { store->Clear(); }
void Preferences::Save() { store->Save(); }

}  // namespace engine
