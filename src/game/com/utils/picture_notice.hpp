#pragma once
// The saved-picture notice: the library clip `pictureSavedScreen` on top of a screen, resting on the
// frame that tells whether the picture went into the gallery ("saved") or could not be saved
// ("notSaved"). Every screen that takes pictures shows it this way; each times the notice's leaving
// itself, after `shownMs`, with fadeAway.

#include <memory>
#include <string_view>

namespace rt {
class Clip;
class Container;
}  // namespace rt

namespace brisella {

struct PictureNotice {
  static constexpr std::string_view symbol = "pictureSavedScreen";
  static constexpr std::string_view savedLabel = "saved";
  static constexpr std::string_view notSavedLabel = "notSaved";
  static constexpr double shownMs = 3000;
  static constexpr double fadeSeconds = 1;

  // Puts `notice` (a new one when there is none) on top of `screen` on the frame of the outcome, and
  // returns it.
  static std::shared_ptr<rt::Clip> show(rt::Container& screen, bool saved,
                                        std::shared_ptr<rt::Clip> notice = nullptr);
  // Fades the notice out over `fadeSeconds`, then takes it from the parent it then has.
  static void fadeAway(rt::Clip& notice);
};

}  // namespace brisella
