/*
 * Flattens a picture onto white, encodes it as JPEG in memory and writes it to a new file in the
 * gallery's folder. Encoding comes before any file is made, so a picture that cannot be encoded
 * leaves nothing on disk. add returns true only once the bytes are written and flushed; other
 * outcomes return false.
 */
#include "desktop/jpeg_gallery.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>

#include "desktop/folders.hpp"
#include "desktop/log.hpp"

namespace desktop {
namespace {

constexpr int minQuality = 1;
constexpr int maxQuality = 100;
constexpr int folderMode = 0755;
constexpr int pictureMode = 0644;
constexpr int maxAttempts = 1000;
constexpr std::size_t maxNameLength = 64;

// Cairo's premultiplied ARGB32 words to packed RGB over white.
std::vector<guint8> rgbOverWhite(const rt::PictureView& picture) {
  std::vector<guint8> rgb(static_cast<std::size_t>(picture.width) * picture.height * 3);
  guint8* out = rgb.data();
  for (int y = 0; y < picture.height; ++y) {
    // Rows are found by stride, which may be larger than width * 4 when the rows are padded.
    const std::uint8_t* row = picture.data + static_cast<std::ptrdiff_t>(y) * picture.stride;
    for (int x = 0; x < picture.width; ++x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, row + x * 4, 4);
      // Colours are already multiplied by alpha, so adding the missing part of white is enough:
      // half-clear red with alpha 128 and red 128 has `under` 127 and becomes 255, 127, 127.
      std::uint32_t under = 255 - (pixel >> 24);
      *out++ = static_cast<guint8>(((pixel >> 16) & 0xff) + under);
      *out++ = static_cast<guint8>(((pixel >> 8) & 0xff) + under);
      *out++ = static_cast<guint8>((pixel & 0xff) + under);
    }
  }
  return rgb;
}

std::optional<std::string> encodeJpeg(const rt::PictureView& picture, int quality) {
  std::vector<guint8> rgb = rgbOverWhite(picture);
  // The pixbuf borrows these samples without copying or freeing them, so `rgb` must outlive it.
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8, picture.width,
                                               picture.height, picture.width * 3, nullptr, nullptr);
  if (!pixbuf) return std::nullopt;
  gchar* buffer = nullptr;
  gsize size = 0;
  GError* error = nullptr;
  std::string qualityText = std::to_string(std::clamp(quality, minQuality, maxQuality));
  bool saved = gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "jpeg", &error, "quality",
                                         qualityText.c_str(), nullptr);
  g_object_unref(pixbuf);
  if (!saved) {
    log("picture not encoded: {}", error ? error->message : "unknown error");
    if (error) g_error_free(error);
    return std::nullopt;
  }
  std::string bytes(buffer, size);
  g_free(buffer);
  return bytes;
}

// Keeps letters, digits and hyphens from the first 64 bytes and turns the rest into underscores,
// so no slash or dot gets into the file name: "My cat!" gives "My_cat_".
std::string plainName(std::string_view name) {
  std::string out;
  for (unsigned char c : name.substr(0, maxNameLength)) out += std::isalnum(c) || c == '-' ? char(c) : '_';
  return out.empty() ? "picture" : out;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One write may take only part of the bytes, so the loop goes on from where it stopped.
    ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return ::fsync(fd) == 0;
}

}  // namespace

bool JpegGallery::add(const rt::PictureView& picture, std::string_view name, int quality) {
  if (!picture.data || picture.width <= 0 || picture.height <= 0) return false;
  auto bytes = encodeJpeg(picture, quality);
  if (!bytes) return false;
  if (g_mkdir_with_parents(folder_.c_str(), folderMode) != 0) {
    log("picture not saved: no folder {}", folder_.string());
    return false;
  }
  std::string base = plainName(name) + "-" + localStamp();
  for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
    // Pictures with the same name in the same second get "-2", "-3" and so on after the stamp.
    std::string file = attempt == 1 ? base : fmt::format("{}-{}", base, attempt);
    std::filesystem::path path = folder_ / (file + ".jpg");
    // O_EXCL makes the check for an existing file and its creation one step, so two writers cannot
    // claim the same name.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, pictureMode);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) break;
    bool written = writeAll(fd, *bytes);
    ::close(fd);
    // A file cut short by a failed write is removed, so no broken picture stays in the gallery.
    if (written) return true;
    ::unlink(path.c_str());
    break;
  }
  log("picture {} not saved in {}", name, folder_.string());
  return false;
}

}  // namespace desktop
