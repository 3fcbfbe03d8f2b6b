/*
 * Builds the whole game on a simulated phone, connects a driver to it and takes it down again. The
 * constructor chooses the data folder, then decides who answers web requests: the bundled site
 * through a handler, or a real HTTP client. Art and sounds are loaded before the game starts. The
 * driver's hooks read the game's global Repository state and the stage, so they are of use only
 * while the runtime lives.
 */
#include "support/game_host.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/code_igniter.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/village_screen.hpp"
#include "game/document_statics.hpp"
#include "game/settings.hpp"
#include "game/start.hpp"
#include "runtime/stage.hpp"
#include "support/game_view.hpp"

namespace sim {
namespace {

constexpr std::string_view adConfigFolder = "SistemReclameXML/";

// Fills the caller's TempDir when no folder was given, so that object must already be constructed;
// GameHost declares ownData_ before dataDir_ for this reason.
std::filesystem::path chooseData(const PlayOptions& options, std::optional<TempDir>& own) {
  if (options.dataDir) {
    std::filesystem::create_directories(*options.dataDir);
    return *options.dataDir;
  }
  own.emplace("brisella-play");
  return own->path();
}

SimOptions phoneOptions(const PlayOptions& options, const std::filesystem::path& data) {
  SimOptions s;
  s.width = options.width;
  s.height = options.height;
  s.seed = options.seed;
  s.dataDir = data;
  s.online = !options.offline;
  return s;
}

// The title's quit dialog lies on the stage itself (the village's lies inside the controller), and its
// yes ends the app.
bool confirmsQuittingTheApp(const rt::DisplayObject& object) {
  // The walk goes from the object upwards, so a label inside the button counts as well, while the
  // dialog's other buttons reach the dialog with this still false.
  bool onYes = false;
  for (const rt::DisplayObject* at = &object; at; at = at->parent()) {
    if (at->name() == "yesBtn") onYes = true;
    auto* clip = dynamic_cast<const rt::Clip*>(at);
    if (onYes && clip && clip->symbolName() == quitDialogSymbol)
      return dynamic_cast<const rt::Stage*>(clip->parent()) != nullptr;
  }
  return false;
}

// The two screens that no house leads to are reached from the village at rest, as a house leads away:
// the controller makes the next screen, then removes the village.
Driver::Result openFromVillage(rt::Stage& stage, std::string_view screen) {
  using brisella::codeIgniter, brisella::Repository;
  auto* controller = controllerOn(stage);
  auto* village = screenUp<brisella::villageScreen>(stage);
  bool atRest = controller && village && Repository::GAME_STATE == "villageScreen" &&
                !Repository::isSelected && !Repository::panelIsOpen;
  if (!atRest) return Driver::Result::fail("open works from the village at rest");
  void (codeIgniter::*creator)() = screen == "hair"   ? &codeIgniter::addHairScreen
                                   : screen == "quiz" ? &codeIgniter::addMiniGameScreen
                                                      : nullptr;
  // Both refusals come before the first call that changes the game, so a failed command leaves the
  // village as it was.
  if (!creator) return Driver::Result::fail("the village cannot open " + std::string(screen));
  rt::DeliveryScope scope;  // what the village leaves behind goes once this step is over
  village->destroyVillage();
  (controller->*creator)();
  controller->destroyVillage();
  return {};
}

// The open hook keeps a reference to the stage, so the driver must not be used after the runtime
// is gone.
void hookGame(Driver& driver, rt::Stage& stage) {
  driver.hooks.open = [&stage](std::string_view screen) { return openFromVillage(stage, screen); };
  driver.hooks.state = [] {
    nlohmann::json state = brisella::Repository::values();
    state["myFreeElements"] = brisella::DocumentStatics::myFreeElements;
    return state;
  };
  driver.hooks.screenName = [] { return brisella::Repository::GAME_STATE; };
  driver.hooks.avoid = confirmsQuittingTheApp;
}

// Starts from the last byte, the most significant: 44 AC 00 00 in hex gives 0xAC44, which is
// 44100.
std::uint64_t littleEndian(const unsigned char* p, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

}  // namespace

double oggLengthMs(const std::filesystem::path& file) {
  // The identification header gives the sample rate; the last page's granule position gives the number
  // of samples.
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const unsigned char vorbis[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  auto id = std::search(bytes.begin(), bytes.end(), std::begin(vorbis), std::end(vorbis));
  // The rate follows the 7-byte marker, 4 bytes of version and 1 of channel count, so it fills
  // bytes 12 to 15. An unreadable file leaves no bytes and ends here too.
  if (id == bytes.end() || bytes.end() - id < 16) return 0;
  std::uint64_t rate = littleEndian(&*(id + 12), 4);
  const unsigned char page[] = {'O', 'g', 'g', 'S'};
  auto last = std::find_end(bytes.begin(), bytes.end(), std::begin(page), std::end(page));
  if (last == bytes.end() || bytes.end() - last < 14 || rate == 0) return 0;
  // The granule position starts 6 bytes into the page and is 8 long, hence the 14 above. With
  // 66150 samples at 44100 a second the result is 1500 ms.
  std::uint64_t samples = littleEndian(&*(last + 6), 8);
  return 1000.0 * static_cast<double>(samples) / static_cast<double>(rate);
}

// Members are built in the order of their declaration: the phone needs the data folder, and the
// site's clock reads the phone whenever it is called.
GameHost::GameHost(PlayOptions options)
    : dataDir_(chooseData(options, ownData_)),
      phone(phoneOptions(options, dataDir_)),
      site(brisella::Settings::fromBuild().site, options.assets / "site", "dailyreward/date_v2.php",
           [this] { return phone.localTime(); }) {
  phone.apps.apps = options.installedApps;
  brisella::Settings settings = brisella::Settings::fromBuild();
  settings.ads = options.ads;
  settings.tracking = options.tracking;
  if (options.site) {
    settings.site = *options.site;
    realHttp = std::make_unique<desktop::CurlHttp>(nullptr);
    phone.setHttp(realHttp.get(), [this] { realHttp->poll(); });
  } else {
    // The two switches are copied because the handler outlives the constructor's options.
    phone.web.handler = [this, houseAds = options.houseAds,
                         promotion = options.promotion](const std::string& url) {
      // The refusals must come before the bundled site is asked, or it would answer. They carry
      // status 404, as from a server that lacks the page; an address the site does not know gets
      // 0, as from no server at all.
      if (!houseAds && url.find(adConfigFolder) != std::string::npos)
        return SimHttp::failure(404, "no ad configuration here");
      if (!promotion && url.find("/moregames/") != std::string::npos)
        return SimHttp::failure(404, "not found");
      auto reply = site.answer(url);
      return reply ? *reply : SimHttp::failure(0, "no such host: " + url);
    };
  }
  runtime = std::make_unique<rt::Runtime>(phone);
  rt::Library& library = runtime->library();
  library.loadFolder(options.assets / "art");
  library.loadSounds(options.assets / "sounds");
  // With an error code, a missing folder gives an empty loop here instead of an exception.
  std::error_code missing;
  for (auto& entry : std::filesystem::directory_iterator(options.assets / "sounds", missing)) {
    if (entry.path().extension() == ".ogg")
      phone.audio.add(entry.path().stem().string(), oggLengthMs(entry.path()));
  }
  driver = std::make_unique<Driver>(phone, *runtime, options.site ? nullptr : &site, options.seed);
  hookGame(*driver, runtime->stage());
  // Comes after the library is loaded and the hooks are set, so the driver can be used as soon as
  // the constructor returns.
  brisella::startGame(*runtime, settings);
  phone.settle();
}

void GameHost::close() {
  // A second call does nothing, so a test may close the game itself before the destructor does.
  if (!runtime) return;
  // The game is told of the background and given time to settle while everything still exists. The
  // driver goes before the runtime it refers to; the phone and the data folder remain for a test
  // to inspect.
  runtime->setActive(false);
  phone.settle();
  driver.reset();
  runtime.reset();
}

GameHost::~GameHost() {
  close();
}

}  // namespace sim
