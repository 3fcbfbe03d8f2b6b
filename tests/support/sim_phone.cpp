/*
 * Runs a phone on virtual time: sounds, scripted replies and notices are stored with the moment
 * they end or fall due, and nothing happens until the clock is moved. SimPhone::advance steps the
 * clock from one due moment to the next and lets the runtime, or poll when there is no runtime,
 * handle what has come due. Real HTTP requests are the exception: they finish in real time, so
 * advance holds the virtual clock still while it waits, then feeds their replies through the same
 * pending table as scripted ones. The parts share one Clock, and network changes go through the
 * phone's notice queue.
 */
#include "support/sim_phone.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "runtime/runtime.hpp"

namespace sim {
namespace {

// Stands for "no end" or "nothing due": std::min prefers a finite moment to it, and a loop up to a
// finite target stops at it.
constexpr double infinity = std::numeric_limits<double>::infinity();
// A runtime that keeps something due at one moment this many times over is looping, not working.
constexpr int stepsAtOneMomentLimit = 100000;
// How long advance waits, in real time, for real requests to finish.
constexpr auto realRequestPatience = std::chrono::seconds(30);
// The pause between two looks at the real requests, so that waiting does not spin the processor.
constexpr auto realRequestNap = std::chrono::milliseconds(2);
// 1 June 2024, 10:00: a fixed day, so runs are repeatable.
constexpr std::time_t defaultWallClock = 1717236000;

}  // namespace

// ---- sound

std::uint64_t SimSound::play(std::string_view name, int loops, double volume, double startMs) {
  std::string key(name);
  played.push_back(key);
  auto length = lengths_.find(key);
  double each = length != lengths_.end() ? length->second : defaultLengthMs;
  // The start wraps within one length and shortens the whole play. With a length of 1000, 3 loops
  // and a start of 2500 at clock 100, the offset is 500 and the end is 100 + 3000 - 500 = 2600. A
  // loop count below 1 plays once.
  double offset = each > 0 ? std::fmod(std::max(0.0, startMs), each) : 0;
  double end = loops >= endless ? infinity : clock_.nowMs + std::max(1, loops) * each - offset;
  channels_[++lastChannel_] = Channel{key, loops, volume, clock_.nowMs, end, offset, each, false};
  return lastChannel_;
}

double SimSound::position(std::uint64_t channel) {
  auto found = channels_.find(channel);
  if (found == channels_.end()) return 0;
  const Channel& c = found->second;
  // Time past the end does not count. In a play of 3 loops of 1000 begun at clock 100 with offset
  // 500, clock 700 gives 700 - 100 + 500 = 1100, which is 100 into the second loop.
  double played = std::min(clock_.nowMs, c.endMs) - c.startMs + c.offsetMs;
  return c.lengthMs > 0 ? std::fmod(played, c.lengthMs) : 0;
}

void SimSound::stop(std::uint64_t channel) {
  auto found = channels_.find(channel);
  if (found != channels_.end()) found->second.stopped = true;
}

void SimSound::setVolume(std::uint64_t channel, double volume) {
  auto found = channels_.find(channel);
  if (found != channels_.end()) found->second.volume = volume;
}

bool SimSound::playing(std::uint64_t channel) {
  auto found = channels_.find(channel);
  return found != channels_.end() && !found->second.stopped && clock_.nowMs < found->second.endMs;
}

const SimSound::Channel* SimSound::channel(std::uint64_t id) const {
  auto found = channels_.find(id);
  return found == channels_.end() ? nullptr : &found->second;
}

std::vector<std::string> SimSound::playingNow() const {
  std::vector<std::string> names;
  // Channel ids only rise and the map is sorted by id, so this walk is in order of play.
  for (auto& [id, c] : channels_) {
    if (!c.stopped && clock_.nowMs < c.endMs) names.push_back(c.name);
  }
  return names;
}

void SimSound::forgetEnded() {
  // A dropped id is not handed out again, because lastChannel_ keeps counting; channel() then
  // returns null for it and position() returns 0.
  std::erase_if(channels_, [&](const auto& entry) {
    return entry.second.stopped || clock_.nowMs >= entry.second.endMs;
  });
}

// ---- records

std::filesystem::path SimRecords::fileOf(const std::string& name) const {
  std::string safe = name;
  // A slash would otherwise lead into a subfolder: "a/b" is kept as a_b.json.
  std::replace(safe.begin(), safe.end(), '/', '_');
  return *folder_ / (safe + ".json");
}

std::optional<std::string> SimRecords::read(const std::string& name) {
  if (!folder_) {
    auto found = memory_.find(name);
    if (found == memory_.end()) return std::nullopt;
    return found->second;
  }
  std::ifstream in(fileOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void SimRecords::put(const std::string& name, const std::string& text) {
  if (!folder_) {
    memory_[name] = text;
    return;
  }
  std::filesystem::create_directories(*folder_);
  std::ofstream(fileOf(name), std::ios::binary) << text;
}

bool SimRecords::write(const std::string& name, const std::string& text) {
  if (refuseWrites) return false;
  ++writes;
  if (!folder_) {
    memory_[name] = text;
    return true;
  }
  // Written beside the record and moved over it, so a record is never half written.
  std::filesystem::create_directories(*folder_);
  auto file = fileOf(name);
  auto temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code failed;
  std::filesystem::rename(temporary, file, failed);
  return !failed;
}

void SimRecords::setAside(const std::string& name) {
  auto text = read(name);
  if (!text) return;
  // The bytes are kept here with or without a folder, so a test can check them the same way in
  // both cases.
  setAsideTexts.emplace_back(name, *text);
  if (!folder_) {
    memory_.erase(name);
    return;
  }
  auto file = fileOf(name);
  auto aside = file;
  aside += ".damaged";
  // Earlier damaged copies are not overwritten: the first is ".damaged", the next ".damaged-2",
  // then ".damaged-3".
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = file;
    aside += ".damaged-" + std::to_string(n);
  }
  std::filesystem::rename(file, aside);
}

// ---- network

std::uint64_t SimNetwork::watch(std::function<void(bool)> onChange) {
  watchers_[++lastId_] = std::move(onChange);
  return lastId_;
}

void SimNetwork::set(bool online) {
  if (online == online_) return;
  online_ = online;
  // The new state is captured by value, so going off and on again before a poll tells the watchers
  // both changes in order, although online() already gives the latest.
  queue_.post([this, online] {
    // Watchers may unwatch one another while hearing the news.
    std::vector<std::uint64_t> ids;
    for (auto& [id, fn] : watchers_) ids.push_back(id);
    for (auto id : ids) {
      auto found = watchers_.find(id);
      if (found == watchers_.end()) continue;
      // A copy, because a watcher that unwatches itself erases the stored function while it is
      // running.
      auto fn = found->second;
      fn(online);
    }
  });
}

// ---- HTTP

rt::HttpReply SimHttp::failure(int status, std::string error) {
  rt::HttpReply reply;
  reply.status = status;
  reply.error = std::move(error);
  return reply;
}

void SimHttp::serveText(const std::string& url, const std::string& text, int status) {
  rt::HttpReply reply;
  reply.status = status;
  reply.body.assign(text.begin(), text.end());
  if (status < 200 || status > 299) reply.error = "HTTP status " + std::to_string(status);
  served_[url] = std::move(reply);
}

// Being offline comes before everything else, then a served address, then the handler, and at last
// a 404.
rt::HttpReply SimHttp::answer(const std::string& url) const {
  if (!network_.online()) return failure(0, "the network cannot be reached");
  auto found = served_.find(url);
  if (found != served_.end()) return found->second;
  if (handler) return handler(url);
  return failure(404, "HTTP status 404");
}

std::uint64_t SimHttp::get(const std::string& url, Done done, Progress progress) {
  std::uint64_t id = ++lastId_;
  requests.push_back(url);
  if (realHttp_ && network_.online()) {
    // The real reply and its progress are queued like scripted ones, so they too reach the game from poll.
    auto realId = realHttp_->get(
        url,
        [this, id](rt::HttpReply reply) {
          // A cancelled request is no longer in real_, so a reply that still comes in is dropped.
          auto found = real_.find(id);
          if (found == real_.end()) return;
          real_.erase(found);
          auto& pending = pending_[id];
          pending.due = clock_.nowMs;
          pending.reply = std::move(reply);
        },
        [this, id](rt::HttpProgress part) {
          if (real_.count(id) > 0) pending_[id].parts.push_back({clock_.nowMs, part});
        });
    real_[id] = RealRequest{url, realId};
    // The due time stays infinite until the real reply sets it to the current clock. Parts that
    // arrive earlier are still delivered, since nextDue looks at the first part before the reply.
    pending_[id] = Pending{url, infinity, std::move(done), {}, std::move(progress)};
    return id;
  }
  // The answer is fixed at the time of the request; going offline or serving another reply during
  // the latency does not change it.
  rt::HttpReply reply = answer(url);
  auto parts = partsOf(reply);
  double due = parts.empty() ? clock_.nowMs + latencyMs : parts.back().due;
  pending_[id] = Pending{url, due, std::move(done), std::move(reply), std::move(progress), std::move(parts)};
  return id;
}

// Splits the body into progress steps. With 2500 bytes, pieceBytes 1000, latencyMs 100 and pieceMs
// 50, a request at clock 0 gets 1000 at 100, 2000 at 150 and 2500 at 200. An empty body gives no
// parts, and get then uses the plain latency.
std::deque<SimHttp::Part> SimHttp::partsOf(const rt::HttpReply& reply) const {
  std::deque<Part> parts;
  std::uint64_t size = reply.body.size();
  std::optional<std::uint64_t> total = saysLength ? std::optional(size) : std::nullopt;
  std::uint64_t step = pieceBytes > 0 ? pieceBytes : std::max<std::uint64_t>(size, 1);
  double due = clock_.nowMs + latencyMs;
  for (std::uint64_t loaded = 0; loaded < size; due += pieceMs) {
    loaded = std::min(size, loaded + step);
    parts.push_back({due, {loaded, total}});
  }
  return parts;
}

// Neither progress nor done is called after this. An id that has already been delivered is unknown
// here and is not listed as cancelled.
void SimHttp::cancel(std::uint64_t id) {
  auto found = pending_.find(id);
  if (found == pending_.end()) return;
  cancelled.push_back(found->second.url);
  pending_.erase(found);
  auto real = real_.find(id);
  if (real != real_.end()) {
    if (realHttp_) realHttp_->cancel(real->second.realId);
    real_.erase(real);
  }
}

void SimHttp::setReal(rt::Http* real, std::function<void()> pump) {
  realHttp_ = real;
  pump_ = std::move(pump);
}

double SimHttp::nextDueMs() const {
  double due = infinity;
  for (auto& [id, p] : pending_) due = std::min(due, p.nextDue());
  return due;
}

void SimHttp::pumpReal() {
  if (pump_ && !real_.empty()) pump_();
}

void SimHttp::deliver() {
  pumpReal();
  // In order of due time, then of request; each part or reply is taken off before its handler runs.
  for (;;) {
    // The search starts afresh each round, because a handler may add or cancel requests. The
    // strict comparison keeps the lower id when two are due together. A request made by a handler
    // with no latency is delivered within this same call.
    auto next = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      double due = it->second.nextDue();
      if (due <= clock_.nowMs && (next == pending_.end() || due < next->second.nextDue())) next = it;
    }
    if (next == pending_.end()) return;
    if (!next->second.parts.empty()) {
      rt::HttpProgress part = next->second.parts.front().progress;
      next->second.parts.pop_front();
      // A copy: the handler may cancel the request, and the handler with it.
      if (Progress progress = next->second.progress) progress(part);
      continue;
    }
    Pending taken = std::move(next->second);
    pending_.erase(next);
    if (taken.done) taken.done(std::move(taken.reply));
  }
}

// ---- the phone

SimPhone::SimPhone(SimOptions options)
    : store(options.dataDir),
      network(notices, options.online),
      photos(options.dataDir ? std::optional(*options.dataDir / "gallery") : std::nullopt),
      options_(options),
      width_(options.width),
      height_(options.height),
      rng_(options.seed),
      wallAtZero_(defaultWallClock) {}

SimPhone::~SimPhone() = default;

std::tm SimPhone::localTime() {
  std::time_t now = wallAtZero_ + static_cast<std::time_t>(clock.nowMs / 1000);
  std::tm local{};
  gmtime_r(&now, &local);  // the phone's local time, whatever zone the machine is in
  return local;
}

void SimPhone::setLocalTime(const std::tm& local) {
  std::tm copy = local;
  // Takes off the seconds the virtual clock has already run, so localTime gives back the time just
  // set. Set at 60000 ms, the base lies 60 seconds before the given time. The copy is needed
  // because timegm may normalise the fields it is passed.
  wallAtZero_ = timegm(&copy) - static_cast<std::time_t>(clock.nowMs / 1000);
}

double SimPhone::random() {
  constexpr double unit = 1.0 / static_cast<double>(std::uint64_t{1} << 53);
  // The top 53 bits fit a double exactly, so the result is at least 0 and stays below 1; scaling
  // all 64 bits could round up to 1.
  return static_cast<double>(rng_() >> 11) * unit;
}

bool SimPhone::openUrl(const std::string& url) {
  static const char* const allowed[] = {"http://", "https://", "market://", "itms-apps://"};
  // Only the start of the address is compared, and case matters. Other addresses are refused and
  // not recorded.
  bool outside = std::any_of(std::begin(allowed), std::end(allowed),
                             [&](const char* scheme) { return url.rfind(scheme, 0) == 0; });
  if (outside) opened.push_back(url);
  return outside;
}

void SimPhone::log(std::string_view line) {
  logLines.emplace_back(line);
  if (echoLog) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void SimPhone::poll() {
  // Notices go first, so a network change is heard before the replies that are due at the same
  // moment.
  notices.deliver();
  web.deliver();
}

void SimPhone::resize(int widthPx, int heightPx) {
  width_ = widthPx;
  height_ = heightPx;
  if (rt::Runtime::exists()) rt::Runtime::current().resize(widthPx, heightPx);
}

double SimPhone::nextDueMs() const {
  double due = web.nextDueMs();
  // Queued notices carry no time of their own; they count as due right now.
  if (!notices.empty()) due = std::min(due, clock.nowMs);
  if (rt::Runtime::exists()) due = std::min(due, rt::Runtime::current().nextDueMs());
  return due;
}

void SimPhone::runUntil(double targetMs) {
  int stepsHere = 0;
  for (double due = nextDueMs(); due <= targetMs; due = nextDueMs()) {
    // Something overdue runs at the current time, so the clock never steps back. From 0 to a
    // target of 100 with work due at 30 and 80, the clock stops at 30 and 80, then ends at 100.
    double at = std::max(clock.nowMs, due);
    // Counts rounds in which the clock stands still; any step forward resets the count.
    stepsHere = at == clock.nowMs ? stepsHere + 1 : 0;
    if (stepsHere > stepsAtOneMomentLimit) {
      throw std::runtime_error("the runtime keeps something due at " + std::to_string(at) + " ms");
    }
    clock.nowMs = at;
    if (rt::Runtime::exists()) {
      rt::Runtime::current().advance();
    } else {
      poll();
    }
  }
  clock.nowMs = std::max(clock.nowMs, targetMs);
}

void SimPhone::waitForReal() {
  auto giveUp = std::chrono::steady_clock::now() + realRequestPatience;
  while (web.waitingForReal()) {
    if (std::chrono::steady_clock::now() > giveUp) {
      log("real requests still in flight after waiting; going on without them");
      return;
    }
    // Unfinished real requests have no finite due time, so runUntil alone would not go round to
    // collect them.
    web.pumpReal();
    // Sleeps only when the pump has brought nothing that can be delivered at once.
    if (web.nextDueMs() > clock.nowMs) std::this_thread::sleep_for(realRequestNap);
    runUntil(clock.nowMs);
  }
}

void SimPhone::advance(double ms) {
  // A negative step counts as 0.
  runUntil(clock.nowMs + std::max(0.0, ms));
  waitForReal();
  runUntil(clock.nowMs);
}

}  // namespace sim
