#pragma once
// Where the program finds its art, sounds and bundled site: beside the installed program (its share
// folder, found from the program's own place so that any working folder will do), or else the source
// folder the build tree was made from, so that the program runs from the build tree without installing.

#include <filesystem>

namespace desktop {

const std::filesystem::path& assetsFolder();

}  // namespace desktop
