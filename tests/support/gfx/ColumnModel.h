#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Vantor {

/// A glTF document of a square column two units tall in three rings of four vertices, skinned to
/// two joints ("Base", and "Top" one unit up, which moves the top ring), with one blend shape
/// ("Lean") that pushes the top ring along glTF's +X, and a red clay material.
std::string ColumnModel();

/// The bytes of a text, for loaders that take memory.
std::span<const uint8_t> TextBytes(const std::string& text);

} // namespace Vantor
