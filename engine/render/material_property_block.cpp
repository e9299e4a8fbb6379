/*
 * Stores named colours, numbers and vectors in three separate tables, so one name can exist in
 * each of them independently. Setters and getters share two linear-search helpers.
 */
#include "engine/render/material_property_block.h"

#include <algorithm>

namespace Engine {
namespace {

// Overwriting in place keeps names unique and entries in first-set order, which matters because
// the defaulted equality compares the tables entry by entry.
template <class T>
void Put(std::vector<std::pair<std::string, T>>& table, const std::string& name, T value) {
  for (auto& [key, stored] : table) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  table.emplace_back(name, value);
}

// The pointer refers into the table and is valid only until the table changes; the getters copy
// the value at once.
template <class T>
const T* Look(const std::vector<std::pair<std::string, T>>& table, const std::string& name) {
  for (const auto& [key, stored] : table) {
    if (key == name) return &stored;
  }
  return nullptr;
}

}  // namespace

void MaterialPropertyBlock::SetColor(const std::string& name, Color value) { Put(_colors, name, value); }

Color MaterialPropertyBlock::GetColor(const std::string& name) const {
  const Color* found = Look(_colors, name);
  // A stored all-zero colour looks the same as a missing one here; HasColor tells them apart.
  return found != nullptr ? *found : Color{0, 0, 0, 0};
}

bool MaterialPropertyBlock::HasColor(const std::string& name) const { return Look(_colors, name) != nullptr; }

void MaterialPropertyBlock::SetFloat(const std::string& name, float value) { Put(_floats, name, value); }

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
  const float* found = Look(_floats, name);
  return found != nullptr ? *found : 0.0f;
}

bool MaterialPropertyBlock::HasFloat(const std::string& name) const { return Look(_floats, name) != nullptr; }

void MaterialPropertyBlock::SetVector(const std::string& name, Vector4 value) { Put(_vectors, name, value); }

Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
  const Vector4* found = Look(_vectors, name);
  return found != nullptr ? *found : Vector4(0, 0, 0, 0);
}

void MaterialPropertyBlock::Clear() {
  _colors.clear();
  _floats.clear();
  _vectors.clear();
}

}  // namespace Engine
