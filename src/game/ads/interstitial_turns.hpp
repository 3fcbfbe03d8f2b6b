#pragma once
// The turn list of interstitials: from each network's priority and cap, the order in which the
// networks take their turns in a run. Built once when the ad configuration arrives and consumed from
// its head by the ad manager.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brisella {

struct AdNetworkRecord {
  std::int32_t priority = 0;
  std::int32_t cap = 0;  // turns in the run; 0 or less: none
  std::string name;      // "adMob", "adColony", "adBuddiz", "custom"
};

// Sorted by priority compared as decimal text, so 10 comes before 2 and negative priorities first;
// networks of equal priority keep the order given. Priority 0 leaves a network out.
std::vector<AdNetworkRecord> arrangeByOrder(std::vector<AdNetworkRecord> records);

// Where the builders write their developer log lines; empty: nowhere.
using TurnTrace = std::function<void(const std::string&)>;

// Each network's turns in a row, in arranged order.
std::vector<std::string> createPriorityArray(const std::vector<AdNetworkRecord>& arranged,
                                             const TurnTrace& trace = {});
// One turn of each network with turns left per pass, until the caps are used up.
std::vector<std::string> createAlternativeArray(std::vector<AdNetworkRecord> arranged);
// The alternating list in a random order; `random` is uniform in [0, 1).
std::vector<std::string> createRandomArray(const std::vector<AdNetworkRecord>& arranged,
                                           const std::function<double()>& random,
                                           const TurnTrace& trace = {});

// The list for a mode ("priority", "alternative", "random"); any other mode has no turns.
std::vector<std::string> generateInterstitialArray(const std::string& mode,
                                                   const std::vector<AdNetworkRecord>& records,
                                                   const std::function<double()>& random,
                                                   const TurnTrace& trace = {});

// Slot by slot, a uniformly random order of `count` items: each item in turn goes to a free slot
// drawn at random. Returns, for each slot, the index of the item placed there.
std::vector<std::size_t> shuffledOrder(std::size_t count, const std::function<double()>& random);

}  // namespace brisella
