#pragma once
// menuClass: the drop-down menu that most screens carry as `menuBtn`. Closed, it shows its toggle and the
// back button; open, a column of rate, shop, sound, photo and back buttons slides out below the toggle
// over a backdrop. It asks the shell for the shop and rate panels, switches the sound, and takes a
// snapshot of its screen into the gallery behind the screen's camera flare. The back button belongs to
// the screen, which subscribes its own leave step to it. Owned by its screen.
//
// While the menu is closed its faded buttons take no taps: they are hidden once faded and ignored while
// they fade. A snapshot hides the screen's controls and gives each back the visibility it had.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class menuClass : public rt::Clip {
 public:
  static constexpr double dif = 95;             // spacing of the open column
  static constexpr double slideSeconds = 0.5;   // the buttons' slide
  static constexpr double backdropSeconds = 1;  // the backdrop's fade
  static constexpr double noBannerLift = 90;    // closed buttons rest higher without a banner
  static constexpr double noticeMs = 3000;      // the saved-picture notice stays this long

  // The running catcher game's way out; it sets this while it runs. The back button calls it there.
  static inline rt::Action catcherGameBack;

  menuClass();

  bool menuClicked = false;  // open

  // Closes the menu (also the backdrop's tap).
  void hideButtons();

 private:
  void onJoinStage(rt::Event& event);
  void onControlTap(rt::Event& event);
  void onBackdropTap(rt::Event& event);
  void showButtons();
  void requestPanel(std::string_view eventName);
  rt::EventDispatcher* panelTarget();
  // The column buttons that fade while the menu is closed.
  static bool fades(std::string_view name);

  // The photo button and the snapshot that follows the flare.
  void requestPhoto();
  void onFlareDone(rt::Event& event);
  void takeSnapshot();
  void showNotice(bool saved);
  void endNotice();

  rt::Clip& control(std::string_view name) const { return require<rt::Clip>(name); }

  std::map<std::string, double, std::less<>> iy_;  // each child's y as placed in the art
  std::weak_ptr<rt::Clip> flare_;                  // the flare of a photo request, until it is done
  std::weak_ptr<rt::Clip> savingScreen_;           // the saved-picture notice while it shows
  rt::TimeoutId noticeTimeout_ = 0;                // the latest notice's
};

}  // namespace brisella
