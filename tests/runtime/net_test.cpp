/*
 * Drives the loaders and the monitor against a simulated web and network and checks which events
 * they send, and in what order. A test sets what the web serves, starts a request, then calls
 * advance so that simulated time passes and the reply can arrive. The listeners that listen
 * attaches turn events into short words in one list, heard, shared by the sources a test listens
 * to. A test that goes through several cases therefore clears heard between them, and a test with
 * several loaders reads from it what they sent together.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/net.hpp"
#include "support/phone_test.hpp"
#include "support/png_bytes.hpp"

namespace {

using namespace rt;
using Words = std::vector<std::string>;

const std::string page = "http://site.test/page.txt";
const std::string image = "http://site.test/icon.png";

using sim::pngBytes;

class NetTest : public sim::PhoneTest {
 protected:
  // Records every loader event by type, with its value where it has one.
  void listen(EventDispatcher& source) {
    // Progress is not among these types, so a body arriving in pieces adds no words here; the test
    // that wants them adds its own listener.
    for (auto type : {events::httpStatus, events::complete, events::ioError, events::status}) {
      source.addEventListener(type, [this](Event& e) {
        std::string word = e.type();
        if (auto* v = e.as<ValueEvent>()) {
          // any_cast on a pointer gives null unless the held type matches exactly, so a bool is
          // not taken for an int and a value of another type leaves the bare event name. An int
          // 404 gives "httpStatus 404", a true gives "status up".
          if (auto* n = std::any_cast<int>(&v->value)) word += " " + std::to_string(*n);
          if (auto* b = std::any_cast<bool>(&v->value)) word += *b ? " up" : " down";
        }
        heard.push_back(word);
      });
    }
  }
  // A picture of that size at `image`.
  std::vector<std::uint8_t> servePicture(int width, int height) {
    rt::HttpReply reply;
    reply.status = 200;
    reply.body = pngBytes(width, height);
    phone.web.serve(image, reply);
    // The caller gets the very bytes that are served, to decode directly or to work out piece
    // sizes from their length.
    return reply.body;
  }
  Words heard;
};

TEST_F(NetTest, ALoaderSendsTheStatusThenTheText) {
  phone.web.serveText(page, "hello");
  auto loader = rt::make<UrlLoader>();
  listen(*loader);
  loader->load(page);
  EXPECT_TRUE(heard.empty());  // never from inside the call
  EXPECT_TRUE(loader->loading());
  advance(0);
  EXPECT_EQ(heard, (Words{"httpStatus 200", "complete"}));
  EXPECT_EQ(loader->data, "hello");
  EXPECT_FALSE(loader->loading());
}

TEST_F(NetTest, FailedLoadsSendAnIoError) {
  struct Case {
    const char* what;
    bool online;
    int status;
    Words heard;
  };
  // In the last case the web would answer 200, but with the phone offline that reply is never
  // reached and the status told is 0.
  const Case cases[] = {
      {"an error status", true, 404, {"httpStatus 404", "ioError"}},
      {"a server error", true, 500, {"httpStatus 500", "ioError"}},
      {"off the network", false, 200, {"httpStatus 0", "ioError"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The loaders of all cases write to the same list, so words of the case before would spoil the
    // comparison.
    heard.clear();
    phone.setOnline(c.online);
    phone.web.serveText(page, "body", c.status);
    auto loader = rt::make<UrlLoader>();
    listen(*loader);
    loader->load(page);
    advance(0);
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(loader->error.empty());
  }
}

TEST_F(NetTest, AClosedReleasedOrReplacedRequestSendsNothing) {
  phone.web.serveText(page, "first");
  phone.web.serveText("http://site.test/other.txt", "second");
  // The delay keeps all the requests in flight while they are closed, released or replaced below.
  phone.web.latencyMs = 100;
  auto closed = rt::make<UrlLoader>();
  auto released = rt::make<UrlLoader>();
  auto replaced = rt::make<UrlLoader>();
  listen(*closed);
  listen(*released);
  listen(*replaced);
  closed->load(page);
  released->load(page);
  replaced->load(page);
  // A second load on the same loader takes the place of the first, whose reply must not be told
  // any more.
  replaced->load("http://site.test/other.txt");
  closed->close();
  released.reset();
  advance(500);
  // Three loaders write here, so a single pair of words shows that just one of the four requests
  // was told.
  EXPECT_EQ(heard, (Words{"httpStatus 200", "complete"}));
  EXPECT_EQ(replaced->data, "second");
  // One entry each for the closed loader, the released one and the first request of the replaced
  // one; the other address was not cancelled.
  EXPECT_EQ(phone.web.cancelled, (Words{page, page, page}));
  EXPECT_EQ(phone.web.inFlight(), 0u);
}

TEST_F(NetTest, AnErrorInOneReplyHandlerLetsTheOthersArrive) {
  Words errors;
  // An exception thrown by a listener ends up here as a line of text instead of leaving advance.
  runtime.onEscapedError = [&](const std::string& line) { errors.push_back(line); };
  phone.web.serveText(page, "text");
  auto broken = rt::make<UrlLoader>();
  auto fine = rt::make<UrlLoader>();
  broken->addEventListener(events::complete,
                           [](Event&) { throw std::runtime_error("broken reply handler"); });
  // Only the second loader is listened to, so heard holds its events alone.
  listen(*fine);
  broken->load(page);
  fine->load(page);
  advance(0);
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("broken reply handler"), std::string::npos);
  EXPECT_EQ(heard, (Words{"httpStatus 200", "complete"}));
}

TEST_F(NetTest, PicturesLoadFromBytesOrAnAddress) {
  auto png = servePicture(4, 3);
  phone.web.serveText("http://site.test/broken.png", "not a picture");
  phone.web.serveText("http://site.test/missing.png", "", 404);

  auto fromBytes = rt::make<PictureLoader>();
  listen(*fromBytes);
  fromBytes->loadBytes(png);
  EXPECT_TRUE(heard.empty());  // decoded on the next turn
  advance(0);
  // A picture loader sends no httpStatus, neither here nor for the addresses below, where a 404 is
  // heard as a lone ioError.
  EXPECT_EQ(heard, Words{"complete"});
  ASSERT_TRUE(fromBytes->picture);
  EXPECT_EQ(fromBytes->picture->width(), 4);
  EXPECT_EQ(fromBytes->picture->height(), 3);

  for (const std::string& address :
       {image, std::string("http://site.test/broken.png"), std::string("http://site.test/missing.png")}) {
    heard.clear();
    auto loader = rt::make<PictureLoader>();
    listen(*loader);
    loader->load(address);
    advance(0);
    EXPECT_EQ(heard, address == image ? Words{"complete"} : Words{"ioError"}) << address;
    EXPECT_EQ(static_cast<bool>(loader->picture), address == image) << address;
    // Finding the words at position 0 means the message starts with them. Only broken.png arrives
    // but is no picture; missing.png fails as well, with a different message.
    bool undecodable = loader->error.rfind("could not decode", 0) == 0;
    EXPECT_EQ(undecodable, address.ends_with("broken.png")) << loader->error;
  }

  heard.clear();
  auto gone = rt::make<PictureLoader>();
  listen(*gone);
  gone->loadBytes(png);
  // The decoding is still due on the next turn when the loader goes; it must neither keep the
  // loader telling events nor reach a listener.
  gone.reset();
  advance(100);
  EXPECT_TRUE(heard.empty());
}

// Both loaders tell each part of a body as it comes, with the whole length where the reply gives one,
// before the body's own events; a loader closed meanwhile tells nothing more.
TEST_F(NetTest, LoadersTellTheBodyAsItArrivesUntilTheyAreClosed) {
  auto png = servePicture(40, 30);
  phone.web.serveText(page, "0123456789");
  // Ten bytes in pieces of four make 4, 4 and 2, arriving at 0, 100 and 200 ms. So two have been
  // told after 150 ms and all three after 250.
  phone.web.pieceBytes = 4;
  phone.web.pieceMs = 100;
  auto told = [this](EventDispatcher& source) {
    source.addEventListener(events::progress, [this](Event& e) {
      auto* part = e.as<ProgressEvent>();
      // A failed ASSERT returns from this lambda only, which is enough to keep the null pointer
      // from being read below.
      ASSERT_NE(part, nullptr);
      heard.push_back(std::to_string(part->bytesLoaded) + " of " +
                      (part->bytesTotal ? std::to_string(*part->bytesTotal) : "?"));
    });
  };

  auto text = rt::make<UrlLoader>();
  listen(*text);
  told(*text);
  text->load(page);
  advance(150);
  EXPECT_EQ(heard, (Words{"4 of 10", "8 of 10"}));
  advance(100);
  EXPECT_EQ(heard, (Words{"4 of 10", "8 of 10", "10 of 10", "httpStatus 200", "complete"}));

  heard.clear();
  // Without a stated length bytesTotal is empty, and the listener writes a question mark for it.
  phone.web.saysLength = false;
  // Just over half the picture, so it takes exactly two pieces whether its length is odd or even:
  // 101 bytes come as 51 and 50, 100 as 51 and 49.
  phone.web.pieceBytes = png.size() / 2 + 1;
  auto picture = rt::make<PictureLoader>();
  listen(*picture);
  told(*picture);
  picture->load(image);
  advance(100);
  EXPECT_EQ(heard, (Words{std::to_string(png.size() / 2 + 1) + " of ?", std::to_string(png.size()) + " of ?",
                          "complete"}));

  heard.clear();
  auto closed = rt::make<PictureLoader>();
  told(*closed);
  closed->load(image);
  advance(0);
  // The first piece has come by now and the second is due at 100 ms, so closing here cuts the body
  // in the middle.
  closed->close();
  advance(500);
  EXPECT_EQ(heard, Words{std::to_string(png.size() / 2 + 1) + " of ?"});
  EXPECT_EQ(phone.web.inFlight(), 0u);
}

TEST_F(NetTest, AMonitorReportsTheFirstProbeAndEveryChange) {
  const std::string probe = "http://site.test/";
  phone.web.serveText(probe, "ok");
  auto monitor = rt::make<UrlMonitor>(probe);
  monitor->pollInterval = 1000;
  listen(*monitor);
  monitor->start();
  advance(0);
  EXPECT_EQ(heard, Words{"status up"});
  EXPECT_TRUE(monitor->available());

  advance(2500);  // probes again without news
  EXPECT_EQ(heard, Words{"status up"});
  // Probes went out at 0, 1000 and 2000 ms; the time now is 2500.
  EXPECT_EQ(phone.web.requests.size(), 3u);

  phone.web.serveText(probe, "", 503);
  // Covers the probe at 3000 ms, the first to meet the 503.
  advance(1000);
  EXPECT_EQ(heard, (Words{"status up", "status down"}));

  phone.web.serveText(probe, "ok");
  // The monitor already reports down, so losing the network adds no word; only the return does.
  phone.setOnline(false);
  advance(0);
  phone.setOnline(true);  // the change is heard at once, not at the next poll interval
  advance(0);
  EXPECT_EQ(heard, (Words{"status up", "status down", "status up"}));

  // Counted here instead of written as a number, since the network changes above may bring probes
  // of their own.
  auto asked = phone.web.requests.size();
  monitor->stop();
  advance(5000);
  EXPECT_EQ(phone.web.requests.size(), asked);
  // Stopping ends the polling and also takes the monitor off the network's list of watchers.
  EXPECT_EQ(phone.network.watchers(), 0u);
}

TEST_F(NetTest, AMonitorOffTheNetworkAnswersWithoutAsking) {
  phone.setOnline(false);
  // Lets the change settle before the monitor exists, so that it starts out offline rather than
  // hearing of the loss.
  advance(0);
  auto monitor = rt::make<UrlMonitor>("http://site.test/");
  listen(*monitor);
  monitor->start();
  EXPECT_TRUE(heard.empty());
  advance(0);
  EXPECT_EQ(heard, Words{"status down"});
  // The answer comes from the network state alone, yet still on a later turn and not from inside
  // start.
  EXPECT_TRUE(phone.web.requests.empty());
}

}  // namespace
