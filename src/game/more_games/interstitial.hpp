#pragma once
// Interstitial: the promotion's full-screen card, one picture of another of the maker's games with
// rounded corners, a yellow outline and a close button, over a dimmed screen. It reads its pictures
// from the promotion configuration, loads them one by one in the background, is ready with the first
// that loads, and opens on the first loaded picture from a start position whose game is not installed.
// A press on the picture opens the game's store link. The facade owns the one card.

#include <memory>
#include <string>
#include <vector>

#include "game/more_games/z_framework.hpp"
#include "game/more_games/z_network_controller.hpp"
#include "runtime/bitmap.hpp"

namespace brisella::more_games {

class CrossPromotion;

struct Z_Image_Ad {
  std::shared_ptr<rt::BitmapData> bitmap;
  std::string image;
  std::string link;
  std::string apk;
  int id = 0;
};

class Interstitial : public Z_CoreClip {
 public:
  static constexpr double BASE_WIDTH = 900, BASE_HEIGHT = 500;
  static constexpr double offsetX = 50, offsetY = 50;
  static constexpr double openMs = 500;
  static constexpr double overlayCloseMs = 200;
  static constexpr double closeMs = 250;

  Interstitial();

  void preload(double width, double height);
  bool isReady() const { return ready_; }
  bool isActive() const { return active_; }
  int length() const { return static_cast<int>(adList.size()); }
  void showR(rt::Container& parent);
  bool show(rt::Container& parent, int start_image_number);
  void close();
  void destroy();

  std::string xml_link;
  CrossPromotion* reference = nullptr;
  std::vector<Z_Image_Ad> adList;
  double baseWidth = BASE_WIDTH, baseHeight = BASE_HEIGHT, baseScale = 1;
  bool portrait = false;
  std::shared_ptr<rt::Clip> overlay;
  std::shared_ptr<rt::Container> container;
  // The entry on show, as the picture holder remembers it.
  std::string track_link, track_name, track_image;

 private:
  void layOut();
  void readList(const XmlDocument& document);
  void loadFrom(int position);
  void becomeReady();
  int choose(int start) const;
  void pressedPicture();
  void cycle(int position);
  void track(const std::string& what) const;

  double width_ = 0, height_ = 0;
  double restX_ = 0, restY_ = 0;
  bool laidOut_ = false;
  bool ready_ = false;
  bool active_ = false;
  std::shared_ptr<Z_CoreClip> holder_;
  std::shared_ptr<rt::Container> closeButton_;
};

}  // namespace brisella::more_games
