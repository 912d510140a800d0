/*
 * Keeps string secrets as one JSON object in memory and writes all of it whenever a change is
 * made. A save tries the desktop's keyring through libsecret first and falls back to secrets.json;
 * loading goes the other way, file first. One keyring error turns the keyring off for the run, so
 * later saves go straight to the file.
 */
#include "engine/device/protected_store.h"

#include <libsecret/secret.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/device/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// One keyring item for each data folder holds all its secrets.
class Keyring {
 public:
  Keyring() {
    _schema.name = "engine.ProtectedStore";
    // The attribute name must be the one that the lookup and the store pass. Its value, the
    // folder's path, picks the item, so storing again for the same folder replaces the item.
    _schema.attributes[0] = {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING};
  }

  std::optional<std::string> Read() {
    if (!_usable) return std::nullopt;
    GError* error = nullptr;
    gchar* text =
        secret_password_lookup_sync(&_schema, nullptr, &error, "folder", _folder.c_str(), nullptr);
    // No text and no error means that there is no item yet; the keyring then stays in use for the
    // next Write.
    if (!Check(error) || !text) return std::nullopt;
    std::string copy = text;
    secret_password_free(text);
    return copy;
  }

  bool Write(const std::string& text) {
    if (!_usable) return false;
    GError* error = nullptr;
    const std::string label = "Sign-in for " + _folder.filename().string();
    const bool stored =
        secret_password_store_sync(&_schema, SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(),
                                   nullptr, &error, "folder", _folder.c_str(), nullptr);
    return Check(error) && stored;
  }

 private:
  // After one failure the keyring is left alone for the rest of the run.
  bool Check(GError* error) {
    if (error) {
      g_error_free(error);
      _usable = false;
    }
    return _usable;
  }

  SecretSchema _schema{};
  std::filesystem::path _folder = DataFolder();
  // Both must hold, so a run in another folder never touches the player's keyring.
  bool _usable = IsPlayerDataFolder() && g_getenv("DBUS_SESSION_BUS_ADDRESS");
};

// The file exists only while it is newer than the keyring's item, so it is read first.
struct Secrets {
  Keyring keyring;
  std::filesystem::path file = DataFolder() / "secrets.json";
  Json values = Json::object();

  Secrets() {
    auto text = ReadWholeFile(file);
    if (!text) text = keyring.Read();
    // Text that does not parse, or is not an object, leaves values as the empty object.
    Json stored = Json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
    if (stored.is_object()) values = std::move(stored);
  }

  void Save() {
    const std::string text = values.dump(-1, ' ', false, Json::error_handler_t::replace);
    try {
      if (keyring.Write(text)) {
        // Must go once the keyring holds the newer values: the next run reads the file first and
        // would otherwise load old secrets. Removing a file that is not there is no error.
        std::filesystem::remove(file);
      } else {
        WriteFileAtomically(file, text);
      }
    } catch (const std::system_error& error) {
      // Also catches a failed remove, since filesystem errors are system errors. The values stay
      // in memory, and the next save writes them all again.
      LogError(std::string("The protected store was not saved: ") + error.what());
    }
  }
};
RunLocal<Secrets> secrets;

}  // namespace

std::optional<std::string> ProtectedStore::Get(std::string_view key) {
  const auto found = secrets->values.find(key);
  if (found == secrets->values.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

void ProtectedStore::Set(std::string_view key, std::string_view secret) {
  // An absent key compares unequal to any secret, even an empty one, so it is still stored.
  if (Get(key) == secret) return;
  secrets->values[key] = secret;
  secrets->Save();
}

void ProtectedStore::Delete(std::string_view key) {
  if (secrets->values.erase(std::string(key)) > 0) secrets->Save();
}

void ProtectedStore::DeleteAll() {
  secrets->values.clear();
  secrets->Save();
}

}  // namespace engine
