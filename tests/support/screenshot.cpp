/*
 * Renders the runtime's stage into a new bitmap of full-screen size, and writes bitmaps to disk
 * through cairo.
 */
#include "support/screenshot.hpp"

#include <cairo.h>

#include "runtime/stage.hpp"

namespace sim {

std::shared_ptr<rt::BitmapData> screenshot(rt::Runtime& runtime) {
  rt::Stage& stage = runtime.stage();
  auto picture = std::make_shared<rt::BitmapData>(stage.fullScreenWidth(), stage.fullScreenHeight(), false);
  runtime.render(*picture, true);
  return picture;
}

bool savePng(const rt::BitmapData& picture, const std::filesystem::path& file) {
  // A folder that cannot be made is not reported here; the PNG write below then fails and returns
  // false.
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  auto* surface = static_cast<cairo_surface_t*>(picture.surface());
  cairo_surface_flush(surface);
  return cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace sim
