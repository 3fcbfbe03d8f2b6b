#pragma once
// The promotion module's shared services, made once by the facade and reached through its statics:
// the installed-apps check (APKManager), the module's own analytics (TrackManager, a property apart from
// the game's), the module's art (Z_Assets) and a timed dimming overlay with a spinner (FakeLoader).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/bitmap.hpp"
#include "runtime/display.hpp"
#include "runtime/text.hpp"

namespace rt {
class Stage;
}
namespace vesk {
class Overlay;
class Core;
class ScreenManager;
}  // namespace vesk

namespace brisella::more_games {

class CrossPromotion;

// Which promoted apps the player has installed, read once at the start; a device without the service
// has none installed.
class APKManager {
 public:
  APKManager();
  bool isReady() const { return ready_; }
  bool hasApp(const std::string& myapp) const;
  // Launches an installed app; false when it is not listed or the launch failed.
  bool run(const std::string& apk) const;
  const std::vector<std::string>& userApps() const { return userApps_; }

 private:
  std::vector<std::string> userApps_;
  bool ready_ = false;
};

class TrackManager {
 public:
  void start(rt::Stage& stage, const std::string& track_id);
  void trackScreen(std::string_view screenName) const;
  void trackAction(std::string_view type, std::string_view action) const;
  void trackGameAccess(std::string_view game_name, std::string_view origin_game,
                       std::string_view location) const;
  void trackError(std::string_view msg) const;
  const std::string& current_id() const { return current_id_; }

 private:
  bool started_ = false;
  std::string current_id_;
};

// The module's art. Every call makes a new copy, so each use has its own.
class Z_Assets {
 public:
  static constexpr const char* buttonFontName = "ButtonFont";
  static constexpr const char* boxTitleFontName = "BoxTitleFont";

  Z_Assets();

  // The fonts, by the names the module knows them by.
  static rt::TextFormat font(std::string_view name, double size, std::uint32_t colour);

  std::shared_ptr<rt::DisplayObject> precache_button_background() const;
  std::shared_ptr<rt::DisplayObject> precache_playbutton_background() const;
  std::shared_ptr<rt::DisplayObject> default_img() const;
  std::shared_ptr<rt::DisplayObject> close_button() const;
  std::shared_ptr<rt::DisplayObject> default_banner() const;
  std::shared_ptr<rt::DisplayObject> new_ribbon() const;
  std::shared_ptr<rt::DisplayObject> play_text() const;
  std::shared_ptr<rt::DisplayObject> spinner() const;

  std::shared_ptr<rt::BitmapData> precache_free_text;  // the install label
  double pc_btn_background_x = 0;
  double pc_play_x = 0;
  double pc_play_y = 0;
  double pc_free_x = 0;
};

// A dimmed screen with a spinner for a fixed time, on the facade's own framework display.
class FakeLoader {
 public:
  explicit FakeLoader(CrossPromotion& crossPromo);
  ~FakeLoader();
  void start(const std::function<void()>& end_function, double time = 4);

 private:
  CrossPromotion& crossPromo_;
  std::shared_ptr<vesk::Overlay> overlay_;
  std::shared_ptr<rt::DisplayObject> loader_class_;
};

}  // namespace brisella::more_games
