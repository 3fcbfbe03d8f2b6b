#pragma once
// Z_Banner: the picture band across the top of the more-games panel. It shows the configured banners
// in turn, each for ten seconds, loading each picture when its turn first comes and keeping it; a
// picture that fails is replaced for good by the module's default banner with the entry's own link. Its
// first show makes it ready. A press opens the link of the picture on show.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "game/more_games/z_framework.hpp"

namespace brisella::more_games {

class MoreGames;

class Z_Banner : public rt::Container {
 public:
  static constexpr const char* EVENT_READY = "banner_ready";
  static constexpr double showMs = 10000;
  static constexpr double offlineRetryMs = 3000;

  Z_Banner(double width, double height);

  // Takes the `banner_config` elements and starts the rotation; false when the list cannot be read.
  bool addXML(const std::vector<pugi::xml_node>& list);
  void loadImage(int index);
  void gotoURL();
  bool isReady() const { return ready_; }

  bool active = false;
  MoreGames* moregames = nullptr;
  std::string currentURL;
  std::string currentApk;
  std::string currentImage;
  double $width, $height;

 private:
  struct Entry {
    std::string image, link, apk;
  };
  struct Slot {
    std::shared_ptr<rt::DisplayObject> picture;
    std::string link, apk, image;
  };
  void showNext();
  void showEntry(int index);
  void addBanner(int index, std::shared_ptr<rt::DisplayObject> picture);
  void track(const std::string& what) const;

  std::shared_ptr<Z_CoreClip> holder_;
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
  int bannerIndex_ = 0;
  bool ready_ = false;
  bool countdownFree_ = true;
};

}  // namespace brisella::more_games
