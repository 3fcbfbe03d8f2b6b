/*
 * Runs GET requests without blocking and hands over results only from poll. Each request sits in
 * requests_ under its id from get until its reply is delivered or it is cancelled. Answers from
 * the site and early failures go straight to ready_; the others pass through libcurl, and
 * collectFinished and finish move them there. Handlers may call get or cancel, so poll and report
 * look ids up again after each handler instead of keeping references.
 */
#include "desktop/curl_http.hpp"

#include <optional>
#include <vector>

#include <curl/curl.h>

#include "desktop/http_reply.hpp"
#include "desktop/url.hpp"

namespace desktop {
namespace {

constexpr long maxRedirects = 5;
constexpr const char* allowedProtocols = "http,https";

struct EasyCleanup {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

bool webAddress(const std::string& url) {
  auto parts = splitUrl(url);
  return parts && (parts->scheme == "http" || parts->scheme == "https") && !parts->authority.empty();
}

// The length that the reply's headers give its body, if they give one.
std::optional<std::uint64_t> announcedLength(CURL* easy) {
  curl_off_t length = -1;
  if (!easy || curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length < 0)
    return std::nullopt;
  return static_cast<std::uint64_t>(length);
}

void initialiseCurlOnce() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}

}  // namespace

// libcurl keeps raw pointers to this object and its error buffer, so it lives on the heap and must
// not move while a transfer runs. easy is set only while the handle is in the multi handle.
struct CurlHttp::Request {
  std::uint64_t id = 0;
  Done done;
  Progress progress;
  std::unique_ptr<CURL, EasyCleanup> easy;
  std::vector<std::uint8_t> body;
  std::uint64_t received = 0;  // bytes of the body so far
  std::uint64_t reported = 0;  // what the progress handler last heard
  std::optional<std::uint64_t> total;
  std::size_t maxBody = 0;
  bool oversized = false;
  std::string errorText = std::string(CURL_ERROR_SIZE, '\0');
  rt::HttpReply reply;

  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<Request*>(self);
    std::size_t bytes = size * count;
    // Checked before the bytes are added, so the body never exceeds the limit even when no length
    // was announced.
    if (request.body.size() + bytes > request.maxBody) {
      request.oversized = true;
      return 0;  // a short count makes libcurl abort the transfer
    }
    request.body.insert(request.body.end(), data, data + bytes);
    // Counted apart from body, because finish moves the body away before the last progress report.
    request.received += bytes;
    if (!request.total) request.total = announcedLength(request.easy.get());
    return bytes;
  }
};

void CurlHttp::MultiCleanup::operator()(void* multi) const {
  curl_multi_cleanup(multi);
}

CurlHttp::CurlHttp(const BundledSite* site, HttpLimits limits) : site_(site), limits_(limits) {}

// libcurl is set up with the first request that leaves the program: setting up its TLS libraries costs
// some megabytes, and a game that only asks its bundled site never needs them.
bool CurlHttp::readyToSend() {
  if (multi_) return true;
  initialiseCurlOnce();
  // If this fails, multi_ stays null and the next request tries again.
  multi_.reset(curl_multi_init());
  return multi_ != nullptr;
}

CurlHttp::~CurlHttp() {
  // Each easy handle must leave the multi handle before it is cleaned up. The members are then
  // destroyed in reverse order, so the requests go before multi_.
  for (auto& [id, request] : requests_)
    if (request->easy) curl_multi_remove_handle(multi_.get(), request->easy.get());
}

std::uint64_t CurlHttp::get(const std::string& url, Done done, Progress progress) {
  // Ids start at 1 and are not reused, so a late cancel cannot hit a newer request.
  std::uint64_t id = ++nextId_;
  // Stored before it starts, since start gives libcurl this object's address. No handler is called
  // from within get, even when the reply is already known.
  auto& request = *requests_.emplace(id, std::make_unique<Request>()).first->second;
  request.id = id;
  request.done = std::move(done);
  request.progress = std::move(progress);
  if (auto answer = site_ ? site_->answer(url) : std::nullopt) {
    request.reply = std::move(*answer);
    // The bundled site's body is all there at once.
    request.received = request.reply.body.size();
    request.total = request.received;
    ready_.push_back(id);
  } else if (!webAddress(url) || !readyToSend()) {
    request.reply = noReply("not an http or https address: " + url);
    ready_.push_back(id);
  } else {
    start(request, url);
    // Without an easy handle, start has failed and left the reason in the reply, which goes out at
    // the next poll.
    if (!request.easy) ready_.push_back(id);
  }
  return id;
}

void CurlHttp::start(Request& request, const std::string& url) {
  std::unique_ptr<CURL, EasyCleanup> easy(curl_easy_init());
  CURL* e = easy.get();
  // These settings must succeed: without the protocol lists, a redirect could lead to something
  // other than http or https.
  bool set = e && curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, allowedProtocols) == CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols) == CURLE_OK;
  if (!set) {
    request.reply = noReply("cannot request " + url);
    return;
  }
  request.maxBody = limits_.maxBodyBytes;
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, maxRedirects);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalMs);
  // Refuses a body whose announced length is too large; receive stops one that only turns out so.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Request::receive);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &request);
  // Lets collectFinished get from a finished handle back to its request.
  curl_easy_setopt(e, CURLOPT_PRIVATE, &request);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, request.errorText.data());
  if (curl_multi_add_handle(multi_.get(), e) != CURLM_OK) {
    request.reply = noReply("cannot request " + url);
    return;
  }
  request.easy = std::move(easy);
}

void CurlHttp::cancel(std::uint64_t id) {
  auto found = requests_.find(id);
  if (found == requests_.end()) return;
  if (found->second->easy) curl_multi_remove_handle(multi_.get(), found->second->easy.get());
  // The id may still stand in ready_; poll skips it when report finds no such request.
  requests_.erase(found);
}

void CurlHttp::poll() {
  if (multi_) {
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    collectFinished();
  }
  // Only what is ready now: a reply that a handler's new request gets waits for the next poll.
  std::size_t due = ready_.size();
  // Ids are gathered first, because a progress handler may change requests_ during the walk.
  std::vector<std::uint64_t> inFlight;
  for (const auto& [id, request] : requests_)
    if (request->received != request->reported) inFlight.push_back(id);
  for (std::uint64_t id : inFlight) report(id);
  for (; due > 0 && !ready_.empty(); --due) {
    std::uint64_t id = ready_.front();
    ready_.pop_front();
    if (!report(id)) continue;  // cancelled, perhaps by its own progress handler
    auto found = requests_.find(id);
    // Taken out of the map before done runs, so the handler may cancel this id or start new
    // requests while the object stays alive here.
    std::unique_ptr<Request> request = std::move(found->second);
    requests_.erase(found);
    if (request->done) request->done(std::move(request->reply));
  }
}

// Tells the request's progress handler what has come since it last heard; false when the request is gone.
bool CurlHttp::report(std::uint64_t id) {
  auto found = requests_.find(id);
  if (found == requests_.end()) return false;
  Request& request = *found->second;
  if (!request.progress || request.received == request.reported) return true;
  // Noted before the call, so that a handler that itself calls poll does not hear the same count
  // again.
  request.reported = request.received;
  // A copy: the handler may cancel the request, and the handler with it.
  Progress progress = request.progress;
  progress({request.received, request.total});
  return requests_.count(id) > 0;
}

void CurlHttp::collectFinished() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_.get(), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Request* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // Copied now, because the message is no longer valid once its handle is removed.
    int code = message->data.result;
    curl_multi_remove_handle(multi_.get(), message->easy_handle);
    finish(*request, code);
  }
}

void CurlHttp::finish(Request& request, int curlCode) {
  long status = 0;
  curl_easy_getinfo(request.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  auto code = static_cast<CURLcode>(curlCode);
  // Tested first, because a transfer that receive stopped also ends with a libcurl error, whose
  // text would hide the real cause.
  if (request.oversized || code == CURLE_FILESIZE_EXCEEDED) {
    request.reply = noReply("reply larger than " + std::to_string(limits_.maxBodyBytes) + " bytes");
    // The status is kept if the headers had come; otherwise it is 0.
    request.reply.status = static_cast<int>(status);
  } else if (code != CURLE_OK) {
    std::string detail = request.errorText;
    request.reply = noReply(detail.empty() ? curl_easy_strerror(code) : detail);
    request.reply.status = static_cast<int>(status);
  } else if (status == 0) {
    request.reply = noReply("no HTTP status in the reply");
  } else {
    request.reply = statusReply(static_cast<int>(status), std::move(request.body));
  }
  // Only now, as the status above was read from this handle.
  request.easy.reset();
  ready_.push_back(request.id);
}

}  // namespace desktop
