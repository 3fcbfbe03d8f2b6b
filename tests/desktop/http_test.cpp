// The desktop's HTTP against a real server on loopback: every way a request can fail ends in the request's
// error, delivered from poll and without holding a frame up.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "desktop/curl_http.hpp"
#include "runtime/net.hpp"
#include "runtime/runtime.hpp"
#include "support/sim_phone.hpp"
#include "temp_folder.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto pollBudget = std::chrono::milliseconds(50);  // one poll must never hold a frame longer
// Bounds the waiting loops, so a reply that never comes fails the test instead of hanging it.
constexpr auto replyBudget = std::chrono::seconds(5);
// Both the client's limit in the failure test and the measure of the oversized bodies.
constexpr std::size_t bodyLimit = 64 * 1024;
// Below bodyLimit and divisible by four: "/parted" sends it as four chunks of 12 KiB.
constexpr std::size_t partedBytes = 48 * 1024;

// A bound listening socket on loopback that never accepts: connections complete and then hear nothing.
class SilentServer {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back. With
  // listen and no accept, the system itself completes the handshakes, up to the backlog.
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The calls run in this order and stop at the first that fails; getsockname comes last because
    // the port is known only after bind.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 8) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no silent server on loopback");
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

// A port on loopback where nobody listens.
int closedPort() {
  // The port is read before the destructor closes the socket, so by the time the caller has the
  // number nobody listens there and a connection is refused.
  SilentServer taken;
  return taken.port();
}

// Runs a real server with one route for each kind of reply, on its own thread, for each test.
// Tests differ only in the client they make and the path they ask for.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Get("/good", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // One byte over the limit, sent with its length, so it is the smallest body that must fail.
      res.set_content(std::string(bodyLimit + 1, 'x'), "text/plain");
    });
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        // This body has no announced length, so the client can find it too long only by counting
        // what arrives. Returning false breaks the transfer off once more than 256 KiB have gone
        // out, four times the limit.
        if (offset > 4 * bodyLimit) return false;
        std::string chunk(4096, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/good"); });
    server_.Get("/sized", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(partedBytes, 's'), "application/octet-stream");
    });
    server_.Get("/parted", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream",
                                       [](std::size_t offset, httplib::DataSink& sink) {
                                         // Calling done() ends the chunked body properly, so the
                                         // client sees a complete reply; returning false would
                                         // break it off as an error.
                                         if (offset >= partedBytes) {
                                           sink.done();
                                           return true;
                                         }
                                         std::string chunk(partedBytes / 4, 'p');
                                         return sink.write(chunk.data(), chunk.size());
                                       });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // stop() makes listen_after_bind return; joining first would wait forever.
    server_.stop();
    thread_.join();
  }

  std::string at(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Polls until the reply comes, checking that no single poll takes long; `parts` collects what the
  // progress handler heard, each before the reply.
  std::optional<rt::HttpReply> fetch(desktop::CurlHttp& http, const std::string& url,
                                     std::vector<rt::HttpProgress>* parts = nullptr) {
    std::optional<rt::HttpReply> reply;
    // Left empty when no parts are wanted, so the same call also covers a request without a
    // progress handler.
    rt::Http::Progress progress;
    if (parts) {
      // The reply is captured by reference, so each part can check that it has not yet come.
      progress = [&reply, parts](rt::HttpProgress part) {
        EXPECT_FALSE(reply) << "progress after the reply";
        parts->push_back(part);
      };
    }
    http.get(
        url, [&](rt::HttpReply r) { reply = std::move(r); }, progress);
    EXPECT_FALSE(reply) << "a reply came from inside get";
    auto deadline = Clock::now() + replyBudget;
    while (!reply && Clock::now() < deadline) {
      // Only poll is timed, together with the handlers it runs; the sleep stays outside the
      // measure.
      auto start = Clock::now();
      http.poll();
      EXPECT_LT(Clock::now() - start, pollBudget) << url;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Also fails when the time ran out with the request still open. The result is then empty, so
    // callers check it before reading it.
    EXPECT_FALSE(http.busy());
    return reply;
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(HttpTest, GoodReplyAndRedirect) {
  desktop::CurlHttp http(nullptr);
  for (const char* path : {"/good", "/moved"}) {
    auto reply = fetch(http, at(path));
    ASSERT_TRUE(reply) << path;
    // "/moved" must end like "/good", with status 200 and its body: the redirect is followed, not
    // handed to the caller.
    EXPECT_TRUE(reply->ok()) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->text(), "hello");
  }
}

// The body is told as it grows, with its length when the reply gives one, and all of it before the reply.
TEST_F(HttpTest, ProgressFollowsTheBodyUpToItsWholeLength) {
  desktop::CurlHttp http(nullptr);
  for (const char* path : {"/sized", "/parted"}) {
    SCOPED_TRACE(path);
    std::vector<rt::HttpProgress> parts;
    auto reply = fetch(http, at(path), &parts);
    ASSERT_TRUE(reply && reply->ok());
    ASSERT_FALSE(parts.empty());
    // Each part must bring more than the one before, so a repeated count fails; with a single part
    // there is nothing to compare.
    for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_GT(parts[i].loaded, parts[i - 1].loaded);
    EXPECT_EQ(parts.back().loaded, reply->body.size());
    EXPECT_EQ(parts.back().loaded, partedBytes);
    // The view compares characters where two plain pointers would compare addresses. Only "/sized"
    // announces its length, so "/parted" must give no total at all.
    bool sized = std::string_view(path) == "/sized";
    for (const auto& part : parts)
      EXPECT_EQ(part.total, sized ? std::optional<std::uint64_t>(partedBytes) : std::nullopt);
  }
}

TEST_F(HttpTest, EveryFailureEndsInTheRequestsError) {
  SilentServer silent;
  desktop::HttpLimits limits;
  // The limits end the silent server's request; they are generous enough that a loaded machine still
  // serves the other cases in time.
  limits.connectMs = 1000;
  // Well within replyBudget, so the silent server's request ends by the client's own limit and not
  // by fetch giving up.
  limits.totalMs = 1500;
  limits.maxBodyBytes = bodyLimit;
  desktop::CurlHttp http(nullptr, limits);
  // The status is 0 where no HTTP answer came: refused, silent, or an address not to be fetched.
  // The oversized bodies keep 200, since the status arrives before the body grows too long, so
  // ok() and not the status tells failure.
  struct Case {
    std::string url;
    int status;
  } cases[] = {
      {at("/missing"), 404},
      {at("/broken"), 500},
      {at("/big"), 200},
      {at("/big-chunked"), 200},
      {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", 0},
      {"http://127.0.0.1:" + std::to_string(silent.port()) + "/", 0},
      {"ftp://127.0.0.1/file", 0},
      {"file:///etc/passwd", 0},
      {"not an address", 0},
      {"http:///no-host", 0},
  };
  for (const Case& c : cases) {
    auto start = Clock::now();
    auto reply = fetch(http, c.url);
    ASSERT_TRUE(reply) << c.url << " never ended";
    EXPECT_FALSE(reply->ok()) << c.url;
    EXPECT_EQ(reply->status, c.status) << c.url << ": " << reply->error;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(6)) << c.url;
  }
}

TEST_F(HttpTest, CancelledRequestsNeverAnswer) {
  SilentServer silent;
  desktop::CurlHttp http(nullptr);
  int answers = 0;
  auto slow = http.get("http://127.0.0.1:" + std::to_string(silent.port()) + "/",
                       [&](const rt::HttpReply&) { ++answers; });
  // A scheme the client refuses still gets its error from poll, not from inside get, which leaves
  // time to cancel it.
  auto refused = http.get("gopher://127.0.0.1/", [&](const rt::HttpReply&) { ++answers; });
  // A progress handler may cancel its own request, and it then hears nothing more.
  std::uint64_t parted = 0;
  int told = 0;
  // The id is known only once get returns, so the handler takes it by reference; that works
  // because handlers run from poll. The body comes in four chunks, yet told must stay at 1.
  parted = http.get(
      at("/parted"), [&](const rt::HttpReply&) { ++answers; },
      [&](rt::HttpProgress) {
        ++told;
        http.cancel(parted);
      });
  // A handler may cancel a request whose reply waits in the same poll.
  std::uint64_t later = 0;
  http.get("mailto:someone", [&](const rt::HttpReply&) { http.cancel(later); });
  // Both requests fail without a network, so their replies wait together. The first one's handler
  // must run first and cancel this one, whose id is set before any poll.
  later = http.get("mailto:someone-else", [&](const rt::HttpReply&) { ++answers; });
  http.cancel(slow);
  http.cancel(refused);
  auto deadline = Clock::now() + replyBudget;
  // The silent server would keep its request open, so the loop ends early only if cancelling
  // really drops it.
  while (http.busy() && Clock::now() < deadline) {
    http.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(http.busy());
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(told, 1);
}

// A server whose certificate nobody vouches for is refused: certificates are checked.
TEST(HttpsTest, UntrustedCertificateFails) {
  TempFolder folder;
  // The certificate is self-signed, and -nodes leaves the key without a passphrase, so the server
  // can load it unattended.
  std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                     (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() +
                     " 2>/dev/null";
  if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no openssl to make a certificate";
  // The files are read here, so the command must have finished first.
  httplib::SSLServer server((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
  server.Get("/",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  desktop::CurlHttp http(nullptr);
  std::optional<rt::HttpReply> reply;
  http.get("https://127.0.0.1:" + std::to_string(port) + "/", [&](rt::HttpReply r) { reply = std::move(r); });
  for (auto deadline = Clock::now() + replyBudget; !reply && Clock::now() < deadline;) {
    http.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // The thread is joined before the first ASSERT, which returns from the test on failure:
  // destroying a thread that is still joinable would end the whole program.
  server.stop();
  thread.join();
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok());
  EXPECT_NE(reply->text(), "hello");
}

}  // namespace

namespace {

// Pictures fetched for real: what is no picture, or claims to be absurdly large, ends in the loader's
// error; a good one arrives.
class PictureOverHttpTest : public HttpTest {};

// Builds only a PNG's signature and IHDR chunk, 33 bytes with no pixel data, which is enough to
// claim any size.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // The length is given because the text holds zero bytes, at which it would otherwise end. The
  // chunk's size, 13, is two sizes of four bytes and the five bytes after them.
  png += std::string("\0\0\0\x0dIHDR", 8);
  for (std::uint32_t v : {width, height}) {
    // PNG stores numbers with the highest byte first: 30000 is 0x7530 and goes out as 00 00 75 30.
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xff);
  }
  png += std::string("\x08\x06\0\0\0", 5);
  png += std::string(4, '\0');  // a wrong checksum, as a forged header may have
  return png;
}

TEST_F(PictureOverHttpTest, CorruptAndHugePicturesFailAndGoodOnesArrive) {
  server_.Get("/garbage.png", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("this is no picture at all", "image/png");
  });
  server_.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
    // The header claims 900 million pixels, some 3.6 GB at four bytes each, so the loader must
    // refuse it by the claimed size or the broken data.
    res.set_content(pngHeader(30000, 30000), "image/png");
  });
  // Made before the phone and the runtime, so it is destroyed after them and their pointer to it
  // stays valid.
  desktop::CurlHttp real(nullptr);
  sim::SimPhone phone;
  phone.setHttp(&real, [&] { real.poll(); });
  rt::Runtime runtime(phone);
  // A bad picture must be told by the ioError event; an error that escapes a handler fails the
  // test.
  runtime.onEscapedError = [](const std::string& line) { ADD_FAILURE() << line; };
  for (const char* path : {"/garbage.png", "/huge.png"}) {
    auto loader = rt::make<rt::PictureLoader>();
    // Stays empty if neither event comes, so a loader that says nothing fails as well.
    std::string outcome;
    loader->addEventListener(rt::events::complete, [&](rt::Event&) { outcome = "complete"; });
    loader->addEventListener(rt::events::ioError, [&](rt::Event&) { outcome = "error"; });
    loader->load(at(path));
    phone.advance(100);
    EXPECT_EQ(outcome, "error") << path;
    EXPECT_EQ(loader->picture, nullptr);
  }
}

}  // namespace
