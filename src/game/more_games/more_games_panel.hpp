#pragma once
// MoreGames: the panel of the maker's other games over a dimmed screen, a white rounded card with a
// yellow outline holding the banner strip, the dragged grid of game tiles and a close button. It fetches
// the promotion configuration itself, builds itself once and says "event_loaded" when it is complete;
// from then on it opens and closes on request and says "event_close" at the end of every close. The
// facade owns the one panel.

#include <memory>
#include <string>
#include <vector>

#include "game/more_games/z_framework.hpp"
#include "game/more_games/z_network_controller.hpp"

namespace brisella::more_games {

class CrossPromotion;
class Z_Banner;
class Z_SlideList;

class MoreGames : public Z_CoreClip {
 public:
  static constexpr double baseWidth = 903;
  static constexpr double miniumHeight = 533;
  static constexpr double topYCompensation = 18;
  static constexpr double offsetX = 40, offsetY = 40;
  static constexpr double stripHeight = 192;
  static constexpr double openMs = 500;
  static constexpr double overlayCloseMs = 150;
  static constexpr double closeMs = 200;

  MoreGames();

  void start(double width, double height);
  bool isReady() const { return ready_; }
  bool isActive() const { return active_; }
  bool showMoreGames(rt::Container& parent);
  void close();
  void destroy();

  std::string xml_link;
  CrossPromotion* reference = nullptr;
  double baseScale = 1, baseHeight = miniumHeight, whiteHeight = 0, $height = 0;
  double gameWidth = 0, gameHeight = 0;
  double baseX = 0, baseY = 0;
  int gameCount = 0, addedCount = 0;
  std::shared_ptr<rt::Clip> overlay;
  std::shared_ptr<rt::Container> container;
  std::shared_ptr<Z_Banner> banner;
  std::shared_ptr<Z_SlideList> slideList;
  std::shared_ptr<rt::Container> closeButton;

 private:
  void configured(const XmlDocument& document);
  void stripReady();
  void makeTile(int index, std::shared_ptr<rt::DisplayObject> picture);
  void buildGrid();
  void complete();

  XmlDocument document_;
  std::vector<pugi::xml_node> games_;
  bool ready_ = false;
  bool active_ = false;
  bool gridBuilt_ = false;
};

}  // namespace brisella::more_games
