#pragma once
// The memory game on the simulated phone, opened by the shell's creator as the village's chooser opens
// it, and played by taps on its cards. The test knows where each picture lies from the symbol that each
// card on the screen is made of, as a child knows it from having looked.

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/memory_game.hpp"
#include "game/com/utils/elements_cookie.hpp"
#include "game/document_statics.hpp"
#include "runtime/clip.hpp"

namespace brisella {

class MemoryTest : public ShellTest {
 protected:
  static constexpr double arrivalMs = 3000;  // the curtain opens
  static constexpr double pairDoneMs = 900;  // a pair's pause, shrink and burst
  static constexpr double levelEndMs = memoryGame::levelEndMs + 200;
  static constexpr const char* memoStore = "VORN_STORE_MEMOair.com.vornmedia.brisella";
  static constexpr const char* catcherStore = "VORN_STORE_ZUMBOair.com.vornmedia.brisella";

  explicit MemoryTest(sim::PlayOptions options = {}) : ShellTest(withoutHouseAds(std::move(options))) {
    wait(100);
  }

  void enter(bool tutorial = false) {
    Repository::showMemoTutorial = tutorial;
    controller().destroyIntro();
    controller().addMemoryGame();
    wait(arrivalMs);
  }
  memoryGame* game() { return sim::screenUp<memoryGame>(stage()); }
  rt::Clip& piece(const std::string& name) { return game()->myMemoryScreen->require<rt::Clip>(name); }

  bool tap(const std::string& target) {
    auto result = driver().tap(target);
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
    return result.ok;
  }
  // A finger takes a moment between two cards; meanwhile the card just tapped has turned.
  static constexpr double betweenTapsMs = 200;
  void tapCard(std::size_t index) {
    tap("card" + std::to_string(index + 1));
    wait(betweenTapsMs);
  }
  // The cards of the level on the screen, "card1", "card2", ... in dealing order.
  std::vector<rt::Clip*> cards() {
    std::vector<rt::Clip*> dealt;
    while (auto* card = game()->myMemoryScreen->child<rt::Clip>("card" + std::to_string(dealt.size() + 1)))
      dealt.push_back(card);
    return dealt;
  }
  // The picture on a card: the number of the symbol it is made of.
  static int design(const rt::Clip& card) {
    return std::stoi(card.symbolName().substr(std::string_view(memoryGame::cardStem).size()));
  }
  // The indices of the two cards of each picture, in dealing order.
  std::vector<std::pair<std::size_t, std::size_t>> pairs() {
    std::map<int, std::vector<std::size_t>> byDesign;
    const auto dealt = cards();
    for (std::size_t i = 0; i < dealt.size(); ++i) byDesign[design(*dealt[i])].push_back(i);
    std::vector<std::pair<std::size_t, std::size_t>> found;
    found.reserve(byDesign.size());
    for (auto& [design, at] : byDesign) found.emplace_back(at.at(0), at.at(1));
    return found;
  }
  // Finds every pair of the level, then waits for the level's end.
  void winLevel() {
    for (auto [a, b] : pairs()) {
      tapCard(a);
      tapCard(b);
      wait(pairDoneMs);
    }
    wait(levelEndMs);
  }
  // Plays the three levels through, tapping each panel's button on to the next.
  void winGame() {
    for (int level = 1; level <= Repository::maxLevels; ++level) {
      winLevel();
      if (level < Repository::maxLevels) tap("myWinPanel/startBtn");
    }
  }
  int counterTotal() const { return DocumentStatics::myCookieElements->total(); }
  nlohmann::json storedDate(const char* store) {
    auto text = host.phone.store.read(store);
    return text ? nlohmann::json::parse(*text).value("last_reward_date", nlohmann::json()) : nlohmann::json();
  }
  int dateRequests() const {
    const auto& asked = host.phone.web.requests;
    return static_cast<int>(std::count_if(
        asked.begin(), asked.end(), [](const std::string& url) { return url.ends_with("date_v2.php"); }));
  }
};

}  // namespace brisella
