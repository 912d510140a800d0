#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The files of the game: several folders laid over each other into one namespace of paths, which
// are matched without regard to case. Where two roots hold a path, the earlier root wins.
class Content {
 public:
  // The folders under content/ beside the program, then packed/.
  static std::vector<std::filesystem::path> DefaultRoots();
  static void AddRoot(const std::filesystem::path& folder);
  // A root that wins over all others. Adding it again notices files that are new in it.
  static void AddRootFirst(const std::filesystem::path& folder);
  // A file held in memory, which wins over the roots.
  static void AddFile(std::string_view path, std::string bytes);

  // Paths here include the extension.
  static bool Exists(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  // Where it is on disk; empty for none and for a file in memory.
  static std::filesystem::path Locate(std::string_view path);

  struct File {
    std::string origin;  // For messages.
    std::string bytes;
  };
  // Every root's file of that path, the winning one first.
  static std::vector<File> ReadAll(std::string_view path);
  // The paths of all files in and below a folder, sorted.
  static std::vector<std::string> List(std::string_view folder);
  static bool HasFolder(std::string_view folder);
  // The path in the case that its file has.
  static std::string Spelling(std::string_view path);
  // Of the files whose path is `stem` and an extension: {".png", ".xml"}.
  static std::vector<std::string> Extensions(std::string_view stem);
};

// "c" of "a/b/c".
std::string_view LastPathPart(std::string_view path);

}  // namespace engine
