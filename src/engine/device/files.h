#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where this run keeps what it writes; made on first use. Until one is chosen it is a fresh
// temporary folder that goes when the run ends, so a test never touches the player's files.
std::filesystem::path DataFolder();
// Choose before anything is read from the folder; the choice lasts until the run ends.
void SetDataFolder(std::filesystem::path folder);
// The player's usual folder: $XDG_DATA_HOME/application, or ~/.local/share/application.
void UsePlayerDataFolder(std::string_view application);
bool IsPlayerDataFolder();

// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Leaves the old file or the new one, never a part, readable by its owner only. Makes missing
// folders; throws std::system_error. A kill midway leaves a draft beside the file, named after it
// with kDraftMark and six characters, which RemoveDrafts clears.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
inline constexpr std::string_view kDraftMark = ".draft-";
// The drafts that writes cut short by a kill left anywhere in the folder. For the start of a run,
// before anything writes there.
void RemoveDrafts(const std::filesystem::path& folder);

// Adds a line to a log that outlives the run, readable by its owner only. A kill may cut the last
// line short: that part is dropped before the next line goes on, or by DropTornLastLine.
// Makes missing folders; throws std::system_error.
void AppendLine(const std::filesystem::path& path, std::string_view line);
// Cuts the log back to its last whole line.
void DropTornLastLine(const std::filesystem::path& path);

}  // namespace engine
