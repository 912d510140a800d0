/*
 * Makes sprites from a character, an SVG or PNG file, or an entry of a folder's sprite list, which
 * can name, layer and tint other pictures. Sprite::Read picks the way: a character is drawn at
 * once, a listed name goes through FromEntry, and a path without an entry goes to FromFile. Lists
 * are read on first use and kept in `lists`. Since an entry can refer to further sprites, reading
 * may nest, and `reading` holds the chain of entries so far.
 */
#include "engine/assets/sprite.h"

#include <map>

#include "engine/assets/content.h"
#include "engine/assets/pictures.h"
#include "engine/assets/setting.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kIconSize = 128;
constexpr auto kEntryAttributes = std::to_array<std::string_view>(
    {"name", "file", "sprite", "glyph", "svg", "Layer", "size", "pivot", "border", "ppu", "tint"});

// The entries of all the lists of one folder by lower-case name, each with its list's defaults.
using SpriteList = std::map<std::string, Setting>;

RunLocal<std::map<std::string, SpriteList>> lists;
// The entries being read, to catch one that is made of itself.
RunLocal<std::vector<const Setting*>> reading;

// Paths are ASCII, so a text that ends in anything else and has no folder is a character.
bool IsGlyph(const std::string& path) {
  // In UTF-8 the last byte of a character beyond ASCII is 0x80 or more; the cast is needed because
  // a plain char may be signed, which would make that byte negative.
  return !path.empty() && static_cast<uint8_t>(path.back()) >= 0x80 && !Contains(path, "/");
}

void AddEntries(const Setting& root, SpriteList& list) {
  for (Setting entry : root.children) {
    if (!entry.isElement) continue;
    // Attributes of the root serve as defaults: with a ppu of 50 there, an entry with its own ppu
    // of 200 keeps it and the others get 50.
    for (const Setting& shared : root.children) {
      if (!shared.isElement && !entry.Child(shared.name)) entry.children.push_back(shared);
    }
    for (const Setting& child : entry.children) {
      if (!std::ranges::count(kEntryAttributes, child.name)) child.Fail("there is no such setting");
    }
    const std::string name = ToLower(entry.Get<std::string>("name"));
    if (name.empty()) entry.Fail("needs a name");
    // emplace leaves an existing entry alone, so of two names that differ at most in case, the
    // first one read stays.
    list.emplace(name, std::move(entry));
  }
}

const SpriteList& ListOf(std::string_view folder) {
  const std::string key = ToLower(folder);
  if (const auto found = lists->find(key); found != lists->end()) return found->second;
  SpriteList list;
  for (const Content::File& file : Content::ReadAll(key + ".sprites")) {
    AddEntries(Setting::Parse(file.bytes, file.origin), list);
  }
  // A folder without a list is remembered with an empty one. A map keeps its elements in place
  // while others are added, which the references returned here and the pointers in `reading` rely
  // on.
  return (*lists)[key] = std::move(list);
}

void ApplyMeasures(const Setting& element, const std::string& prefix, Sprite& sprite) {
  // Each measure falls back on what the sprite already has, so one that is not given stays
  // unchanged.
  sprite.pivot = element.Get(prefix + "pivot", sprite.pivot);
  sprite.pixelsPerUnit = element.Get(prefix + "ppu", sprite.pixelsPerUnit);
  // Written as a negation so that NaN fails too; Bounds divides by this number.
  if (!(sprite.pixelsPerUnit > 0)) element.Fail("pixels per unit must be positive");
  if (const Setting* border = element.Child(prefix + "border")) {
    const std::vector<double> sides = ParseNumbers(*border, 1, 4);
    // The numbers repeat around the sides: "4 8" gives left 4, bottom 8, right 4, top 8.
    const auto side = [&](size_t i) { return static_cast<float>(sides[i % sides.size()]); };
    sprite.border = {side(0), side(1), side(2), side(3)};
  }
}

Ref<Sprite> FromSvg(const std::string& svg, const std::string& origin) {
  const Setting root = Setting::Parse(svg, origin);
  const Rect viewBox = root.Get<Rect>("viewBox");
  const auto measure = [&](std::string_view name, float fallback) {
    const std::string text = Replace(root.Get<std::string>(name), "px", "");
    // A width of "24px" gives 24; a missing one falls back on the viewBox.
    return RoundToInt(TryParseFloat(text).value_or(fallback));
  };
  const Vec2i size(measure("width", viewBox.width), measure("height", viewBox.height));
  if (size.x <= 0 || size.y <= 0) root.Fail("needs a width and height, or a viewBox");
  const Ref<Sprite> sprite = MakeRef<Sprite>(SvgTexture(svg, size, origin));
  ApplyMeasures(root, "data-", *sprite);
  return sprite;
}

Ref<Sprite> FromFile(const std::string& path) {
  if (const auto files = Content::ReadAll(path + ".svg"); !files.empty()) {
    return FromSvg(files.front().bytes, files.front().origin);
  }
  if (const auto files = Content::ReadAll(path + ".png"); !files.empty()) {
    return MakeRef<Sprite>(PngTexture(files.front().bytes, files.front().origin));
  }
  return {};
}

// The picture that an entry or a layer names, if it names one.
Ref<Sprite> NamedPicture(const Setting& element, int glyphSize) {
  if (const Setting* glyph = element.Child("glyph")) {
    return MakeRef<Sprite>(GlyphTexture(glyph->text, glyphSize));
  }
  if (const Setting* svg = element.Child("svg")) return FromSvg(svg->text, svg->where);
  // A copy, because FromEntry goes on to change the texture, measures and name of what it gets,
  // and the sprite referred to must keep its own.
  if (const Ref<Sprite> other = element.Get<Ref<Sprite>>("sprite")) return MakeRef<Sprite>(*other);
  const Setting* file = element.Child("file");
  if (!file) return {};
  const Ref<Sprite> sprite = FromFile(file->text);
  if (!sprite) file->Fail("there is no such picture");
  return sprite;
}

// A texture that is painted, in pixels from its centre.
template <class Paint>
Ref<Texture> PaintedTexture(Vec2i size, Paint paint) {
  constexpr float kDetail = 2;
  DrawList list{.width = RoundToInt(size.x * kDetail), .height = RoundToInt(size.y * kDetail)};
  // Puts the origin in the middle with y pointing up: for a size of 128 the list is 256 wide and
  // high, (0, 0) lands on (128, 128) and (64, 64) on (256, 0), the top right corner.
  Painter painter(list, {{kDetail, 0}, {0, -kDetail}, Vec2(size) * kDetail / 2.0f});
  paint(painter);
  const Ref<Texture> texture = MakeRef<Texture>(size.x, size.y, [list] { return Rasterize(list); });
  texture->detail = kDetail;
  return texture;
}

Rect Centred(Vec2 size) { return Rect::FromMinMax(-size / 2.0f, size / 2.0f); }

Ref<Sprite> FromLayers(const Setting& entry, Vec2i size) {
  return MakeRef<Sprite>(PaintedTexture(size, [&](Painter& painter) {
    for (const Setting& layer : entry.children) {
      if (layer.name != "Layer") continue;
      const Ref<Sprite> picture = NamedPicture(layer, kIconSize);
      if (!picture) layer.Fail("needs a glyph, a sprite, a file or a drawing");
      painter.SetTransform(Affine::Translation(layer.Get("pos", Vec2(0))) *
                           Affine::Rotation(layer.Get("angle", 0.0f)) *
                           Affine::Scaling(layer.Get("scale", Vec2(1))));
      painter.DrawTexture(picture->texture, Centred(picture->Size()), layer.Get("tint", kWhite));
    }
  }));
}

Ref<Sprite> FromEntry(const Setting& entry, const std::string& path) {
  const Vec2i size = entry.Get("size", Vec2i(kIconSize));
  Ref<Sprite> sprite = entry.Child("Layer") ? FromLayers(entry, size) : NamedPicture(entry, size.x);
  // An entry that names no picture describes the file at its own path, so a list can give measures
  // to a file of its folder.
  if (!sprite) sprite = FromFile(path);
  if (!sprite) entry.Fail("there is no picture for " + path);
  if (entry.Child("tint")) {
    // The right side runs before the assignment, so the painting still draws the untinted texture.
    sprite->texture = PaintedTexture(Vec2i(sprite->Size()), [&](Painter& painter) {
      painter.DrawTexture(sprite->texture, Centred(sprite->Size()), entry.Get("tint", kWhite));
    });
  }
  // Comes after the picture is made, so that the entry's measures win over the data- attributes of
  // an SVG.
  ApplyMeasures(entry, "", *sprite);
  sprite->name = entry.Get<std::string>("name");
  return sprite;
}

}  // namespace

Sprite::Sprite(Ref<Texture> texture, Vec2 pivot, float pixelsPerUnit)
    : texture(std::move(texture)), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}

Ref<Sprite> Sprite::Read(const std::string& path) {
  if (IsGlyph(path)) return MakeRef<Sprite>(GlyphTexture(path));
  const size_t slash = path.rfind('/');
  const SpriteList& list = ListOf(slash == path.npos ? "" : path.substr(0, slash));
  const auto found = list.find(ToLower(LastPathPart(path)));
  if (found == list.end()) return FromFile(path);

  const Setting& entry = found->second;
  // Entries are told apart by address. If a layer of one entry shows a second that refers back to
  // the first, this stops the endless recursion.
  if (std::ranges::count(*reading, &entry)) entry.Fail("is made of itself");
  reading->push_back(&entry);
  // A shared_ptr calls its deleter even for a null pointer, so the entry is taken off on return
  // and on an exception alike.
  const std::shared_ptr<void> leave(nullptr, [](void*) { reading->pop_back(); });
  return FromEntry(entry, path);
}

Rect Sprite::Bounds() const {
  // 200 by 100 pixels at 100 per unit with pivot (0.5, 0) reach from (-1, 0) to (1, 1).
  const Vec2 size = Size() / pixelsPerUnit;
  return Rect::FromMinMax(-size * pivot, size * (1.0f - pivot));
}

Ref<Atlas> Atlas::Read(const std::string& path) {
  const Ref<Atlas> atlas = MakeRef<Atlas>();
  atlas->_path = path;
  return atlas->SpriteNames().empty() ? nullptr : atlas;
}

Ref<Sprite> Atlas::GetSprite(std::string_view spriteName) const {
  return LoadAsset<Sprite>(_path + "/" + std::string(spriteName));
}

std::vector<std::string> Atlas::SpriteNames() const {
  std::map<std::string, std::string> names;
  for (const auto& [key, entry] : ListOf(_path)) names[key] = entry.Get<std::string>("name");
  for (const std::string& file : Content::List(_path)) {
    const std::filesystem::path inside = file.substr(_path.size() + 1);
    const bool isPicture = inside.extension() == ".svg" || inside.extension() == ".png";
    if (isPicture && !inside.has_parent_path()) {
      // emplace keeps the spelling from the sprite list when a file has the same name; the
      // lower-case keys also set the order of the result.
      names.emplace(ToLower(inside.stem().string()), inside.stem().string());
    }
  }
  std::vector<std::string> all;
  for (auto& [key, spelled] : names) all.push_back(std::move(spelled));
  return all;
}

}  // namespace engine
