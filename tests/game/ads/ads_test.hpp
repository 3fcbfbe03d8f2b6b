#pragma once
// The base of the ad tests: the ad manager alone on a simulated phone with the game's art, and an ad
// server whose files a test writes. Addresses are looked up without their query, as the server does.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ads/ad_manager.hpp"
#include "game/settings.hpp"
#include "runtime/stage.hpp"
#include "support/phone_test.hpp"
#include "support/png_bytes.hpp"

namespace brisella {

using sim::pngBytes;

class AdsTest : public sim::PhoneTest {
 protected:
  static inline const std::string gameId = "test.game";

  explicit AdsTest(sim::SimOptions options = {}) : PhoneTest(std::move(options)) {
    runtime.library().loadFolder(std::filesystem::path(BRISELLA_ASSETS_DIR) / "art");
    phone.web.handler = [this](const std::string& url) {
      ++asked[path(url)];
      auto found = files.find(path(url));
      if (found == files.end()) return sim::SimHttp::failure(404, "not found: " + url);
      rt::HttpReply reply;
      reply.status = 200;
      reply.body = found->second;
      return reply;
    };
    manager = rt::make<adManager>();
  }
  ~AdsTest() override { manager.reset(); }

  static std::string site() { return Settings::current().site; }
  static std::string path(const std::string& url) { return url.substr(0, url.find('?')); }
  void put(const std::string& address, const std::string& text) {
    files[address] = {text.begin(), text.end()};
  }
  void put(const std::string& address, std::vector<std::uint8_t> bytes) { files[address] = std::move(bytes); }
  void putConfig(const std::string& xml) { put(site() + "SistemReclameXML/" + gameId + ".xml", xml); }

  // A configuration with the given attributes of its two elements.
  static std::string config(const std::string& banner, const std::string& interstitial) {
    return "<ads><testMode>false</testMode><banner " + banner + "/><interstitial " + interstitial +
           "/></ads>";
  }
  // A list of own ads: `body` holds its elements.
  static std::string list(const std::string& body) { return "<list>" + body + "</list>"; }
  static std::string entry(const std::string& name, const std::string& image, const std::string& link) {
    return "<" + name + " image=\"" + image + "\" link=\"" + link + "\"/>";
  }

  void start() {
    manager->init(stage(), gameId);
    advance(0);
    advance(0);
  }
  int logged(const std::string& text) const {
    int n = 0;
    for (const auto& line : phone.logLines) n += line.find(text) != std::string::npos;
    return n;
  }
  // A tap at a point of the stage, in screen pixels.
  void tapAt(rt::Point stagePoint) {
    rt::Point px = stage().screenMatrix().apply(stagePoint);
    runtime.pointerDown(0, px.x, px.y);
    runtime.pointerUp(0, px.x, px.y);
  }
  void tapOn(const rt::DisplayObject& object) {
    rt::Rect box = object.getBounds(nullptr);
    tapAt({box.x + box.width / 2, box.y + box.height / 2});
  }

  std::map<std::string, std::vector<std::uint8_t>> files;
  std::map<std::string, int> asked;
  std::shared_ptr<adManager> manager;
};

}  // namespace brisella
