/*
 * Asks GLib for the user's folders and appends the game's own folder name; neither path is created
 * here.
 */
#include "desktop/folders.hpp"

#include <glib.h>

namespace desktop {
namespace {

constexpr const char* gameFolder = "Brisella";

}  // namespace

std::filesystem::path dataFolder() {
  return std::filesystem::path(g_get_user_data_dir()) / gameFolder;
}

std::filesystem::path picturesFolder() {
  const gchar* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  std::filesystem::path base =
      pictures ? std::filesystem::path(pictures) : std::filesystem::path(g_get_home_dir()) / "Pictures";
  return base / gameFolder;
}

std::string localStamp() {
  // The caller owns both the time object and the text from GLib, so both are released once `out`
  // holds a copy.
  GDateTime* now = g_date_time_new_now_local();
  gchar* text = g_date_time_format(now, "%Y%m%d-%H%M%S");
  std::string out = text ? text : "0";
  g_free(text);
  g_date_time_unref(now);
  return out;
}

}  // namespace desktop
