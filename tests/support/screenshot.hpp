#pragma once
// Screenshots for tests and the playtest tool: the visible screen composed through the game's own
// renderer, written as PNG.

#include <filesystem>
#include <memory>

#include "runtime/bitmap.hpp"
#include "runtime/runtime.hpp"

namespace sim {

// The whole screen as the device would show it now.
std::shared_ptr<rt::BitmapData> screenshot(rt::Runtime& runtime);
// Writes the picture as a PNG file; false when the file cannot be written.
bool savePng(const rt::BitmapData& picture, const std::filesystem::path& file);

}  // namespace sim
