#pragma once

#include <map>
#include <string>

namespace thornvale {

// A bundle that comes as one file is a zip archive of content files under their usual paths.
// This lays them over the packaged ones for the rest of the run; it throws, and changes nothing,
// when the archive is damaged.
void MountBundleArchive(const std::string& bytes);
// The archive's files by their paths; throws when it is damaged.
std::map<std::string, std::string> ReadBundleArchive(const std::string& bytes);

}  // namespace thornvale
