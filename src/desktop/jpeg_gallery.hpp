#pragma once
// The gallery as a folder of JPEG files. Each picture gets a file name of its own, made from the name the
// game gives and the time, and is created exclusively, so no picture ever replaces another. Owned by
// the device.

#include <filesystem>
#include <string>

#include "runtime/device.hpp"

namespace desktop {

class JpegGallery : public rt::Gallery {
 public:
  explicit JpegGallery(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // Writes the picture (composed over white, as JPEG has no transparency) at `quality` (1 to 100).
  bool add(const rt::PictureView& picture, std::string_view name, int quality) override;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace desktop
