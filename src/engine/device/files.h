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
// folders; throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
