#pragma once
// CrossPromotion: the one entry to the promotion of the maker's other games. It makes and owns the
// full-screen card (`interstitial`) and the more-games panel (`moreGames`), the module-wide services
// that every part reaches through its statics, and the network watch the panels wait on. The shell
// makes one at start and keeps it for the whole run (myVorn).

#include <functional>
#include <memory>
#include <string>

#include "game/more_games/interstitial.hpp"
#include "game/more_games/module_services.hpp"
#include "game/more_games/more_games_panel.hpp"

namespace rt {
class Stage;
class Container;
}  // namespace rt
namespace vesk {
class Structure;
}

namespace brisella {
namespace more_games {

class CrossPromotion {
 public:
  static constexpr const char* version = "1.5";
  static constexpr const char* EVENT_LOADED = "event_loaded";
  static constexpr const char* EVENT_CLOSE = "event_close";
  static constexpr const char* EVENT_AVAILABLE = "event_available";
  // The module's own analytics property, apart from the game's.
  static constexpr const char* TRACK_ID = "BR-2651-12";

  static inline std::shared_ptr<Z_Assets> assets;
  static inline std::shared_ptr<APKManager> apk;
  static inline std::shared_ptr<TrackManager> tracker;

  // Configuration addresses on the maker's servers; the game uses xml_plenkr2.
  static std::string xml_google();
  static std::string xml_amazon();
  static std::string xml_test();
  static std::string xml_plenkr();
  static std::string xml_plenkr2();
  static std::string xml_dolvane();

  // The version part of a picture's address ("promo-1.2.png" gives "-12"), for tracking texts.
  static std::string getVersion(const std::string& url);

  CrossPromotion(rt::Stage& stage, std::string currentGameName = "", std::string xml_path = "");
  ~CrossPromotion();
  CrossPromotion(const CrossPromotion&) = delete;
  CrossPromotion& operator=(const CrossPromotion&) = delete;

  void preloadMoreGames(double width, double height, bool show = false, rt::Container* parent = nullptr);
  void preloadInterstitial(double width, double height, bool show = false, rt::Container* parent = nullptr,
                           int index = 0);
  bool showMoreGames(rt::Container& parent);
  bool showInterstitial(rt::Container& parent, int index);
  void closeMoreGames();
  void destroyMoreGames();
  void closeInterstitial();
  void destoryInterstitial();
  void fakeLoaderInterstitial(rt::Container& parent, const std::function<void()>& end_function,
                              double time = 4);

  // Every tracking label of the module.
  std::string label() const { return "From:" + currentGameName; }

  std::shared_ptr<Interstitial> interstitial;
  std::shared_ptr<MoreGames> moreGames;
  std::shared_ptr<vesk::Structure> structure;
  std::unique_ptr<FakeLoader> fake_loader;
  std::string currentGameName;
  bool has_faked = false;

 private:
  // Keeps the waiting calls of the preloads from outliving the facade.
  std::shared_ptr<rt::Object> life_;
};

}  // namespace more_games

using more_games::CrossPromotion;

}  // namespace brisella
