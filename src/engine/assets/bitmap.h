#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Not premultiplied.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// Pixels in memory, the top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  // From the bytes of a PNG, JPEG or SVG file.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  static std::optional<Bitmap> DecodeSvg(std::string_view svg, int width, int height);

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  Bitmap Resized(int newWidth, int newHeight) const;
  Bitmap Blurred(int radius) const;
  // The shape grown by `radius` pixels, in white, on a canvas larger by `radius` on each side.
  Bitmap Grown(int radius) const;
  bool SavePng(const std::filesystem::path& file) const;
  // The bytes of a PNG file; none when it cannot be made.
  std::vector<uint8_t> EncodePng() const;
};

}  // namespace engine
