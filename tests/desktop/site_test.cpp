// The bundled site answers its own addresses from its folder and the date service from its clock, and
// nothing outside the folder however the address is written.

#include <filesystem>
#include <fstream>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "temp_folder.hpp"

#include "desktop/bundled_site.hpp"
#include "desktop/curl_http.hpp"
#include "desktop/url.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* base = "http://site.test.invalid/";

// The clock handed to the site, so that date replies can be compared as fixed text. `std::tm`
// counts months from 0 and years from 1900: month 4 is May and year 100 is 2000.
std::tm fixedTime() {
  std::tm time{};
  time.tm_hour = 9;
  time.tm_min = 30;
  time.tm_sec = 5;
  time.tm_mday = 21;
  time.tm_mon = 4;  // May
  time.tm_year = 2000 - 1900;
  return time;
}

class SiteTest : public ::testing::Test {
 protected:
  // The folder `secret` lies beside `site`, so a single `..` from the site's root reaches it. Its
  // file holds the very text that no reply may carry.
  void SetUp() override {
    fs::create_directories(top_ / "site" / "ads");
    fs::create_directories(top_ / "secret");
    write(top_ / "site" / "ads" / "game.xml", "<ads/>");
    write(top_ / "secret" / "key.txt", "secret");
    // Both links have plain names inside the site and only lead out once followed, so checking the
    // written path for `..` would not catch them.
    fs::create_symlink(top_ / "secret" / "key.txt", top_ / "site" / "link.txt");
    fs::create_symlink(top_ / "secret", top_ / "site" / "linked");
  }
  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  desktop::BundledSite site() const { return {base, top_ / "site", "dailyreward/date_v2.php", fixedTime}; }
  TempFolder top_;
};

TEST_F(SiteTest, ServesItsFilesAndNothingElse) {
  auto s = site();
  // The query after `?` plays no part in finding the file: this reads ads/game.xml.
  auto reply = s.answer(std::string(base) + "ads/game.xml?0.25");
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok());
  EXPECT_EQ(reply->text(), "<ads/>");
  // Scheme and host match in any letter case. An address of another scheme or host gets no reply
  // object at all, and the host must match whole, not just as a prefix.
  EXPECT_TRUE(s.answer("HTTP://Site.Test.Invalid/ads/game.xml"));
  EXPECT_FALSE(s.answer("http://example.com/ads/game.xml"));
  EXPECT_FALSE(s.answer("https://site.test.invalid/ads/game.xml"));
  EXPECT_FALSE(s.answer("http://site.test.invalid.example.com/ads/game.xml"));

  // An address under the site's base does get a reply when nothing can be served, with status 404.
  // A folder such as `ads` counts as nothing to serve.
  auto missing = s.answer(std::string(base) + "ads/none.xml");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->ok());
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(s.answer(std::string(base) + "ads")->status, 404);
}

TEST_F(SiteTest, RefusesEveryWayOut) {
  auto s = site();
  // Escapes stand for the characters that matter here: %2e is a dot, %2F a slash, %5c a backslash
  // and %00 a NUL. Cut at the NUL, the last path would name game.xml, which exists.
  for (const char* path : {"../secret/key.txt", "ads/../../secret/key.txt", "%2e%2e/secret/key.txt",
                           "ads%2F..%2F..%2Fsecret%2Fkey.txt", "..%5csecret%5ckey.txt", "link.txt",
                           "linked/key.txt", "ads/game.xml%00.png"}) {
    auto reply = s.answer(std::string(base) + path);
    ASSERT_TRUE(reply) << path;
    EXPECT_FALSE(reply->ok()) << path;
    EXPECT_NE(reply->text(), "secret") << path;
  }
}

TEST_F(SiteTest, DateServiceCountsMonthsFromZero) {
  auto s = site();
  std::string date = std::string(base) + "dailyreward/date_v2.php";
  EXPECT_EQ(s.answer(date)->text(), "9/30/5/21/4/2000");
  // The override is returned word for word, and `nullopt` brings the clock back.
  s.overrideDate("1/2/3/4/5/2006");
  EXPECT_EQ(s.answer(date)->text(), "1/2/3/4/5/2006");
  s.overrideDate(std::nullopt);
  EXPECT_EQ(s.answer(date)->text(), "9/30/5/21/4/2000");
}

TEST_F(SiteTest, HttpAnswersSiteAddressesFromPoll) {
  auto s = site();
  // `http` keeps a pointer to `s`, which is declared first and so outlives it.
  desktop::CurlHttp http(&s);
  std::optional<rt::HttpReply> reply;
  http.get(std::string(base) + "dailyreward/date_v2.php", [&](rt::HttpReply r) { reply = std::move(r); });
  // `get` must not call back before it returns; the reply comes from `poll`, and one call is
  // enough for a site address.
  EXPECT_FALSE(reply);
  http.poll();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->text(), "9/30/5/21/4/2000");
}

// The site as shipped: every XML document reads, and every address in it is a picture the site serves or
// a page that may be opened.
TEST(ShippedSite, EveryAddressLeadsSomewhere) {
  std::string base = "http://site.brisella.invalid/";
  fs::path root = fs::path(BRISELLA_SOURCE_DIR) / "assets" / "site";
  desktop::BundledSite site(base, root, "dailyreward/date_v2.php", fixedTime);
  int pictures = 0, links = 0;
  for (auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".xml") continue;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
    for (pugi::xpath_node found : document.select_nodes("//@image | //@custom")) {
      std::string url = found.attribute().value();
      if (url.empty()) continue;
      auto reply = site.answer(url);
      ASSERT_TRUE(reply && reply->ok()) << url << " in " << entry.path();
      // XML addresses need only be served; the rest must also decode as pictures.
      if (url.ends_with(".xml")) continue;
      GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
      // Closing the loader ends the decoding, so a picture cut short fails there. The pixbuf
      // belongs to the loader and is only tested for null before the loader is released.
      bool decoded = gdk_pixbuf_loader_write(loader, reply->body.data(), reply->body.size(), nullptr) &&
                     gdk_pixbuf_loader_close(loader, nullptr) && gdk_pixbuf_loader_get_pixbuf(loader);
      g_object_unref(loader);
      EXPECT_TRUE(decoded) << url;
      ++pictures;
    }
    for (pugi::xpath_node found : document.select_nodes("//@link")) {
      EXPECT_TRUE(desktop::openableAddress(found.attribute().value())) << found.attribute().value();
      ++links;
    }
  }
  // Without these counts the test would pass with nothing checked if the folder held no XML or the
  // attributes had other names.
  EXPECT_GT(pictures, 0);
  EXPECT_GT(links, 0);
  EXPECT_TRUE(site.answer(base + "SistemReclameXML/air.com.vornmedia.brisella.xml?0.5")->ok());
  EXPECT_TRUE(site.answer(base + "moregames/moregames_config_v2.xml")->ok());
}

}  // namespace
