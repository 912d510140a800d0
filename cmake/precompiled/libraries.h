// Precompiled for every source file.
#include <algorithm>
#include <any>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

// Instantiated here once, not in every file that uses them.
inline void InstantiateCommonTemplates() {
  // The values don't matter: calling the constructor and push_back makes the compiler generate
  // those members.
  std::vector<int> numbers{1};
  numbers.push_back(2);
  // fmt::format is a template on its argument types, so the mix of int, long, float and string is
  // the point here.
  std::vector<std::string> texts{fmt::format("{} {} {} {}", 1, 1L, 1.0f, std::string("a"))};
  texts.push_back(std::to_string(1) + "b");
  // Both maps are empty temporaries; operator[] inserts a zero for a missing key, so neither side
  // reads an absent element.
  std::map<int, int>()[0] = std::unordered_map<int, int>()[0];
}
