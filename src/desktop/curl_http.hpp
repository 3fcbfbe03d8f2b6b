#pragma once
// The desktop's HTTP GET: addresses under the bundled site are answered by it, http and https ones go
// out through libcurl's multi interface, everything else fails. Nothing here blocks: transfers move on
// and replies, and the news of how much of a body has come, are handed over only from poll, which the
// device calls between frames. Owned by the device.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/bundled_site.hpp"
#include "runtime/device.hpp"

namespace desktop {

struct HttpLimits {
  long connectMs = 10'000;              // to reach the server
  long totalMs = 30'000;                // for the whole exchange
  std::size_t maxBodyBytes = 16 << 20;  // replies above this are cut off and fail
};

class CurlHttp : public rt::Http {
 public:
  // `site` (may be null) must outlive this object.
  explicit CurlHttp(const BundledSite* site, HttpLimits limits = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  using rt::Http::get;
  std::uint64_t get(const std::string& url, Done done, Progress progress) override;
  void cancel(std::uint64_t id) override;

  // Moves transfers on and delivers the replies that were complete when it was called.
  void poll();
  // Whether any request waits for a reply (the caller should poll again soon).
  bool busy() const { return !requests_.empty(); }

 private:
  struct Request;
  bool readyToSend();
  void start(Request& request, const std::string& url);
  void collectFinished();
  void finish(Request& request, int curlCode);
  bool report(std::uint64_t id);

  const BundledSite* site_;
  HttpLimits limits_;
  struct MultiCleanup {
    void operator()(void* multi) const;
  };
  std::unique_ptr<void, MultiCleanup> multi_;  // the CURLM handle
  std::map<std::uint64_t, std::unique_ptr<Request>> requests_;
  std::deque<std::uint64_t> ready_;  // finished, in order of finishing
  std::uint64_t nextId_ = 0;
};

}  // namespace desktop
