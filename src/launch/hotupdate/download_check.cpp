/*
 * Decides whether downloaded bytes can be read as the kind of file their path says they are.
 * FaultOfDownload hands them to CheckFile, which picks one check by path; the checks report a
 * fault by throwing, and FaultOfDownload turns the exception into text. Bundles are unpacked and
 * each file inside goes through CheckFile again, so the same rules hold at every depth. The parsed
 * results are thrown away.
 */
#include "launch/hotupdate/download_check.h"

#include <utf8cpp/utf8.h>
#include <nlohmann/json.hpp>

#include <span>

#include "config/rows/row_reader.h"
#include "core/ini_config_helper.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/content.h"
#include "engine/assets/setting.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "launch/hotupdate/version.h"
#include "services/resources/bundle_archive.h"
#include "services/resources/manifest_helper.h"
#include "util/json.h"
#include "util/path_helper.h"

namespace thornvale {
namespace {

// What a settings file must hold beyond being readable text; files not named in the table below
// get only the general checks.
struct RequiredSettings {
  const char* file;
  const char* section;
  std::initializer_list<const char*> lists;  // Keys whose values are JSON lists.
};

constexpr RequiredSettings kRequiredSettings[] = {
    {PathHelper::LocalMapUrl, "Map_init", {"init_tile", "init_building"}},
    {PathHelper::LocalMapUrl_1, "Map_init_1", {"init_tile", "init_building"}},
};

// Only the text is lowered, so `end` must be given in lower case: "A.PNG" ends with ".png", but
// nothing ends with ".PNG".
bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && ToLower(text.substr(text.size() - end.size())) == end;
}

std::string_view FileName(std::string_view path) { return LastPathPart(path); }

// A NUL byte or a broken UTF-8 sequence is damage on the way; the settings reader would stop at
// the first and read the rest as nothing.
void CheckText(const std::string& bytes) {
  if (bytes.find('\0') != std::string::npos || !utf8::is_valid(bytes.begin(), bytes.end()))
    throw FormatError("it is no text");
}

void CheckSettings(std::string_view path, const std::string& bytes) {
  CheckText(bytes);
  IniConfigHelper settings;
  settings.LoadConfig(bytes);
  for (const RequiredSettings& required : kRequiredSettings) {
    // The comparison uses the last part of the path, so the folder does not matter.
    if (FileName(path) != required.file) continue;
    for (const char* key : required.lists) {
      const std::optional<std::string> value = settings.Find(required.section, key);
      if (!value) throw FormatError(Format("[{0}] has no {1}", required.section, key));
      // The accept call comes first so that parse cannot throw its own error in place of the one
      // that names the key. An empty list [] passes, while 5 or {"a":1} does not.
      if (!nlohmann::json::accept(*value) || !nlohmann::json::parse(*value).is_array())
        throw FormatError(Format("[{0}] {1} is no list", required.section, key));
    }
  }
}

void CheckTable(const std::string& bytes) {
  // The count itself is dropped; the call is made for the exception that a broken table raises.
  CountTableRows(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void CheckSpriteNames(const std::string& bytes) {
  if (!nlohmann::json::accept(bytes)) throw FormatError("the sprite names are no JSON");
  const nlohmann::json names = nlohmann::json::parse(bytes);
  if (!names.is_object()) throw FormatError("the sprite names are no object");
  // Each value must be a string: {"a":"b"} passes and {"a":1} is refused.
  for (const auto& [name, path] : names.items()) {
    if (!path.is_string()) throw FormatError("the sprite " + name + " has no path");
  }
}

void CheckTemplate(const std::string& bytes) {
  // Building the template is the test, and the tree is destroyed at once so that no trial nodes
  // stay behind.
  if (const Handle<Node> tree = SpawnXml(bytes)) tree->DestroyNow();
}

void CheckPicture(const std::string& bytes) {
  if (!Bitmap::Decode(bytes)) throw FormatError("the picture does not decode");
}

// The game reads a drawing as a document before it draws it, and a document cut short may still
// draw.
void CheckDrawing(const std::string& path, const std::string& bytes) {
  // Parsing comes first so that a drawing cut short is caught as a document, even where the
  // picture would still decode.
  Setting::Parse(bytes, path);
  CheckPicture(bytes);
}

// Sprite lists, tiles, materials and the mixer are documents of settings.
bool IsSettingsDocument(std::string_view path) {
  return std::ranges::any_of(
      std::initializer_list<std::string_view>{".sprites", ".tile", ".material", ".mixer"},
      [&](std::string_view end) { return EndsWithNoCase(path, end); });
}

void CheckManifest(const std::string& bytes) {
  // A fresh helper takes the trial load, so a manifest already in use is not touched.
  MakeRef<DefaultManifestHelper>()->LoadAssetBundleManifest(bytes);
}

// Declared ahead because CheckBundle and CheckFile call each other.
void CheckFile(const std::string& path, const std::string& bytes);

void CheckBundle(const std::string& bytes) {
  for (const auto& [path, file] : ReadBundleArchive(bytes)) {
    try {
      CheckFile(path, file);
    } catch (const std::exception& error) {
      // One bad file refuses the whole bundle. The inner path is put in front, so a broken
      // icon.png reads "icon.png: the picture does not decode", and nested bundles add one path
      // for each level.
      throw FormatError(path + ": " + error.what());
    }
  }
}

// The folder prefix is matched exactly and from the start, so the path must be relative to the
// content root; the extension may be in either case.
bool IsTable(std::string_view path) {
  return path.starts_with("ExcelData") && EndsWithNoCase(path, ".bytes");
}

bool IsManifest(std::string_view path) {
  return path == PathHelper::BundleDirName() + "/" + PathHelper::BundleDirName();
}

template <class Record>
void CheckRecord(const std::string& bytes) {
  if (!JSON::TryDecode<Record>(bytes)) throw FormatError("it is no version record");
}

// The first rule that matches decides, so the exact version paths are tested before any extension.
// A kind without a rule passes once it is not empty: an .mp4 does, and so does a .bytes file
// outside ExcelData, such as the code package, which LoadHotUpdate checks when it loads it.
void CheckFile(const std::string& path, const std::string& bytes) {
  if (bytes.empty()) throw FormatError("it is empty");
  if (path == PathHelper::VersionUrl) return CheckRecord<Version>(bytes);
  if (path == PathHelper::VersionConfigUrl) return CheckRecord<VersionConfig>(bytes);
  if (EndsWithNoCase(path, ".ini")) return CheckSettings(path, bytes);
  if (IsTable(path)) return CheckTable(bytes);
  if (Contains(path, "SpriteBridge.txt")) return CheckSpriteNames(bytes);
  if (EndsWithNoCase(path, ".xml")) return CheckTemplate(bytes);
  if (IsSettingsDocument(path)) return static_cast<void>(Setting::Parse(bytes, path));
  if (EndsWithNoCase(path, ".svg")) return CheckDrawing(path, bytes);
  if (EndsWithNoCase(path, ".u3d")) return CheckBundle(bytes);
  if (IsManifest(path)) return CheckManifest(bytes);
  for (const char* picture : {".png", ".jpg", ".jpeg"}) {
    if (EndsWithNoCase(path, picture)) return CheckPicture(bytes);
  }
}

}  // namespace

// Gives nothing when the file reads well, else the reason. Faults raised by the parsers themselves
// are caught here too, as long as they derive from std::exception, so FetchFile sees them as a
// refusal and not as an exception.
std::optional<std::string> FaultOfDownload(const std::string& path, const std::string& bytes) {
  try {
    CheckFile(path, bytes);
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace thornvale
