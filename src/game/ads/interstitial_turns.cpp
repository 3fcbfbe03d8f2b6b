/*
 * Turns network records into a flat list of names, one per turn. generateInterstitialArray first
 * arranges the records, then hands them to the builder for the mode; the random builder shuffles
 * the alternating list. The functions share no state, and randomness and logging come in as
 * callbacks.
 */
#include "game/ads/interstitial_turns.hpp"

#include <algorithm>
#include <optional>

namespace brisella {
namespace {

constexpr std::string_view priorityMode = "priority";
constexpr std::string_view alternativeMode = "alternative";
constexpr std::string_view randomMode = "random";

// Maps a draw to a slot: 0.74 with 4 slots gives 2. The upper bound keeps a draw of 1 in range.
// count must be above 0, or count - 1 wraps around.
std::size_t slotOf(double draw, std::size_t count) {
  return std::min(count - 1, static_cast<std::size_t>(draw * static_cast<double>(count)));
}

void say(const TurnTrace& trace, const std::string& line) {
  if (trace) trace(line);
}

}  // namespace

std::vector<AdNetworkRecord> arrangeByOrder(std::vector<AdNetworkRecord> records) {
  std::stable_sort(records.begin(), records.end(), [](const AdNetworkRecord& a, const AdNetworkRecord& b) {
    // Text order also puts -1 before -2.
    return std::to_string(a.priority) < std::to_string(b.priority);
  });
  std::erase_if(records, [](const AdNetworkRecord& r) { return r.priority == 0; });
  return records;
}

// Caps of 2 for A and 1 for B give A, A, B. A cap of 0 or less adds nothing.
std::vector<std::string> createPriorityArray(const std::vector<AdNetworkRecord>& arranged,
                                             const TurnTrace& trace) {
  std::vector<std::string> turns;
  say(trace, "interstitialArrayObjects.length " + std::to_string(arranged.size()));
  for (const auto& record : arranged) {
    say(trace, "k " + std::to_string(record.cap));
    // The count still to append, written before each append.
    for (std::int32_t k = record.cap; k > 0; --k) {
      say(trace, "k " + std::to_string(k));
      turns.push_back(record.name);
    }
  }
  return turns;
}

// The records are taken by value because their caps serve as countdowns. Caps A 3, B 1, C 2 give
// A, B, C, then A, C, then A; the next pass appends nothing and ends the loop.
std::vector<std::string> createAlternativeArray(std::vector<AdNetworkRecord> arranged) {
  std::vector<std::string> turns;
  for (bool appended = true; appended;) {
    appended = false;
    for (auto& record : arranged) {
      if (record.cap <= 0) continue;
      turns.push_back(record.name);
      --record.cap;
      appended = true;
    }
  }
  return turns;
}

std::vector<std::string> createRandomArray(const std::vector<AdNetworkRecord>& arranged,
                                           const std::function<double()>& random, const TurnTrace& trace) {
  std::vector<std::string> alternating = createAlternativeArray(arranged);
  std::vector<std::string> turns;
  for (std::size_t index : shuffledOrder(alternating.size(), random)) turns.push_back(alternating[index]);
  for (const auto& turn : turns) say(trace, "interstitialArrayFinal random " + turn);
  return turns;
}

std::vector<std::string> generateInterstitialArray(const std::string& mode,
                                                   const std::vector<AdNetworkRecord>& records,
                                                   const std::function<double()>& random,
                                                   const TurnTrace& trace) {
  if (mode == priorityMode) return createPriorityArray(arrangeByOrder(records), trace);
  if (mode == alternativeMode) return createAlternativeArray(arrangeByOrder(records));
  if (mode == randomMode) return createRandomArray(arrangeByOrder(records), random, trace);
  return {};
}

// A draw that hits a taken slot is repeated without limit, so `random` must be able to reach every
// slot. For 3 items, draws 0.5, 0.4, 0.9, 0.1 put item 0 in slot 1, reject slot 1 for item 1 and
// use slot 2, then put item 2 in slot 0: the result is 2, 0, 1.
std::vector<std::size_t> shuffledOrder(std::size_t count, const std::function<double()>& random) {
  std::vector<std::optional<std::size_t>> slots(count);
  for (std::size_t item = 0; item < count; ++item) {
    std::size_t slot = slotOf(random(), count);
    while (slots[slot]) slot = slotOf(random(), count);
    slots[slot] = item;
  }
  std::vector<std::size_t> order;
  order.reserve(count);
  // As many items as slots were placed, each in a free one, so every slot holds a value here.
  for (auto& slot : slots) order.push_back(*slot);
  return order;
}

}  // namespace brisella
