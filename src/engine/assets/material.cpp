/*
 * Reads materials from their files and stores values under property names, passing each value on
 * to the member of the look that its property drives. SetFloat and SetColor do this by visiting
 * the look's fields with a LookSetter, which picks the member by name and type. Reading a file
 * goes through the same two methods.
 */
#include "engine/assets/material.h"

#include "engine/assets/setting.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

RunLocal<Ref<Material>> grey;

// Sets the member of a look that has a given name and type.
template <class Value>
struct LookSetter {
  std::string_view wanted;
  Value value;

  void operator()(std::string_view name, Value& member) const {
    if (name == wanted) member = value;
  }
  // Members of another type end up here, so a float never reaches a colour or a flag, even where
  // the name fits.
  void operator()(std::string_view, auto&) const {}
};

}  // namespace

Ref<Material> Material::Read(const std::string& path) {
  std::optional<Setting> file = Setting::Load(path + ".material");
  if (!file) return {};
  const Ref<Material> material = MakeRef<Material>();
  // The copy keeps the property elements, which the next line takes out so that ReadSetting sees
  // only the attributes meant for the look.
  const std::vector<Setting> children = file->children;
  std::erase_if(file->children, [](const Setting& child) { return child.isElement; });
  ReadSetting(*file, material->look);
  for (const Setting& property : children) {
    if (!property.isElement) continue;
    const auto name = property.Get<std::string>("name");
    // Must come before the values: the setters look up the driven member in the stored property.
    material->_properties[name].drives = property.Get<std::string>("drives");
    if (property.Child("value")) material->SetFloat(name, property.Get<float>("value"));
    if (property.Child("color")) material->SetColor(name, property.Get<Color>("color"));
  }
  return material;
}

// Made at the first request and then shared, so a change to it shows wherever it is used.
Ref<Material> Material::Grey() {
  if (!*grey) {
    *grey = MakeRef<Material>();
    (*grey)->name = "Grey";
    (*grey)->look.saturation = 0;
  }
  return *grey;
}

Ref<Material> Material::Clone() const { return MakeRef<Material>(*this); }

bool Material::HasProperty(std::string_view property) const {
  return _properties.contains(property);
}

float Material::GetFloat(std::string_view property) const {
  const auto found = _properties.find(property);
  return found == _properties.end() ? 0 : found->second.number;
}

// A name not seen before is added, and HasProperty holds for it from then on.
void Material::SetFloat(std::string_view property, float value) {
  Property& stored = _properties[std::string(property)];
  stored.number = value;
  ForEachField(look, LookSetter<float>{stored.drives, value});
}

Color Material::GetColor(std::string_view property) const {
  const auto found = _properties.find(property);
  return found == _properties.end() ? kWhite : found->second.color;
}

void Material::SetColor(std::string_view property, Color value) {
  Property& stored = _properties[std::string(property)];
  stored.color = value;
  ForEachField(look, LookSetter<Color>{stored.drives, value});
}

}  // namespace engine
