#include "runtime/fonts.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "runtime/log.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace rt::fonts {
namespace {

// Where the Debian packages fonts-quicksand and fonts-leckerli-one put their files.
constexpr std::array<const char*, 3> kFontFiles = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
    "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf",
};
// Families and styles to look up through the system's configuration when the files are elsewhere.
constexpr std::array<const char*, 3> kFontPatterns = {"Quicksand:bold", "Quicksand:regular", "Leckerli One"};

// The file of a font found through the system's configuration, when it is the family asked for.
std::optional<std::string> systemFontFile(const char* pattern) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, wanted, &result);
  std::optional<std::string> file;
  FcChar8 *path = nullptr, *family = nullptr, *wantedFamily = nullptr;
  if (found && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch &&
      FcPatternGetString(wanted, FC_FAMILY, 0, &wantedFamily) == FcResultMatch &&
      FcStrCmpIgnoreCase(family, wantedFamily) == 0) {
    file = reinterpret_cast<const char*>(path);
  }
  if (found) FcPatternDestroy(found);
  FcPatternDestroy(wanted);
  return file;
}

bool addFonts(FcConfig* config) {
  int added = 0;
  for (std::size_t i = 0; i < kFontFiles.size(); ++i) {
    std::optional<std::string> file;
    if (std::filesystem::exists(kFontFiles[i])) file = kFontFiles[i];
    if (!file) file = systemFontFile(kFontPatterns[i]);
    if (file && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file->c_str()))) ++added;
  }
  return added == static_cast<int>(kFontFiles.size());
}

struct Fonts {
  FcConfig* config = nullptr;
  PangoFontMap* map = nullptr;
  PangoContext* context = nullptr;
  bool own = false;

  Fonts() {
#if defined(__SANITIZE_ADDRESS__)
    // Fontconfig keeps what it reads of the font files for as long as the program runs.
    __lsan::ScopedDisabler keptForGood;
#endif
    // Pango reads the system's configuration too (on a thread of its own, unless it is read already);
    // reading it here keeps that in one place.
    FcInit();
    config = FcConfigCreate();
    own = addFonts(config);
    map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (own) {
      pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    } else {
      log("the game's fonts are missing; the system's fonts stand in");
    }
    context = pango_font_map_create_context(map);
    pango_cairo_context_set_resolution(context, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
  }
  // At exit, so that leak checkers see the font map and its caches go.
  ~Fonts() {
    g_object_unref(context);
    pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(map));
    g_object_unref(map);
    FcConfigDestroy(config);
  }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
};

Fonts& theFonts() {
  static Fonts fonts;
  return fonts;
}

}  // namespace

PangoContext* context() {
  return theFonts().context;
}
bool ownFontsLoaded() {
  return theFonts().own;
}

}  // namespace rt::fonts
