#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../shell/shell_test.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/screens/mini_game_screen.hpp"
#include "game/com/utils/hearts.hpp"

namespace brisella {
namespace {

// The quiz, opened from the village as the test driver opens it, and answered by taps.
class QuizTest : public ShellTest {
 protected:
  static constexpr double arrivalMs = 3200;   // the curtain opens, the question and its answers grow
  static constexpr double answeredMs = 3100;  // the pause, the shrink and the next question's growth
  static constexpr double resultMs = 2000;    // the heart swells and the scene changes beneath it

  QuizTest() : ShellTest(withoutHouseAds()) {
    wait(100);
    controller().destroyIntro();
    controller().addVillage();
    wait(3500);
    auto opened = driver().open("quiz");
    if (!opened.ok) ADD_FAILURE() << opened.error;
    wait(codeIgniter::leaveMs + arrivalMs);
  }
  miniGameScreen* quiz() { return sim::screenUp<miniGameScreen>(stage()); }
  // The falling hearts of the result, while they show.
  Hearts* hearts() { return quiz()->child<Hearts>("hearts"); }
  rt::Clip& piece(const std::string& name) { return quiz()->require<rt::Clip>(name); }
  bool tap(const std::string& target) {
    auto result = driver().tap(target);
    if (!result.ok) ADD_FAILURE() << target << ": " << result.error;
    return result.ok;
  }
  std::vector<std::string> answerSounds() const {
    std::vector<std::string> heard;
    for (const auto& name : host.phone.audio.played)
      if (name.starts_with("answerMp3")) heard.push_back(name);
    return heard;
  }
};

TEST_F(QuizTest, ThreeAnswersDressThePrinceBesideTheFairyUnderFallingHearts) {
  ASSERT_NE(quiz(), nullptr);
  EXPECT_EQ(Repository::GAME_STATE, "miniGame");
  EXPECT_FALSE(piece("stickerHolder").visible());
  EXPECT_FALSE(piece("prince").visible());
  EXPECT_EQ(piece("bg").currentFrame(), piece("bg").frameOf("game"));

  std::size_t given = 0;
  for (const char* answer : {"answer12", "answer23", "answer31"}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(tap(answer));
    driver().tap(answer);
    EXPECT_EQ(answerSounds().size(), ++given) << "the answers stop taking taps at the first";
    wait(answeredMs);
  }
  EXPECT_EQ(answerSounds(), (std::vector<std::string>{"answerMp31", "answerMp32", "answerMp33"}));
  wait(resultMs);
  EXPECT_EQ(piece("bg").currentFrame(), piece("bg").frameOf("done"));
  auto& prince = piece("prince");
  EXPECT_TRUE(prince.visible());
  EXPECT_EQ(prince.require<rt::Clip>("set0").currentFrame(), 2);
  EXPECT_EQ(prince.require<rt::Clip>("set1").currentFrame(), 3);
  EXPECT_EQ(prince.require<rt::Clip>("set2").currentFrame(), 1);
  EXPECT_EQ(piece("set2").currentFrame(), 1);
  EXPECT_TRUE(piece("set2").visible());
  // The prince wears the answers' looks; the current fairy, in her outfit, stands alone.
  auto& holder = piece("stickerHolder");
  int n = Repository::persSelected;
  for (int other = 1; other <= 3; ++other)
    EXPECT_EQ(holder.require<rt::Clip>("pers" + std::to_string(other)).visible(), other == n);
  auto& pers = holder.require<rt::Clip>("pers" + std::to_string(n));
  EXPECT_EQ(pers.x(), miniGameScreen::persAt.x);
  EXPECT_TRUE(pers.require<rt::Clip>("dress" + std::to_string(n)).visible());
  ASSERT_NE(hearts(), nullptr);
  EXPECT_EQ(quiz()->getChildIndex(*hearts()), quiz()->getChildIndex(piece("moreGamesBtn")) - 2);
  EXPECT_GT(hearts()->numChildren(), 0);
}

// Each fairy comes to the result in her own dress; the back key leaves the quiz.
TEST_F(QuizTest, EachFairyComesToTheResultInHerOwnDress) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    Repository::persSelected = n;
    for (const char* answer : {"answer13", "answer22", "answer32"}) {
      tap(answer);
      wait(answeredMs);
    }
    wait(resultMs);
    auto& pers = piece("stickerHolder").require<rt::Clip>("pers" + std::to_string(n));
    EXPECT_TRUE(pers.visible());
    for (int dress = 1; dress <= 3; ++dress)
      EXPECT_EQ(pers.require<rt::Clip>("dress" + std::to_string(dress)).visible(), dress == n);
    back();
    wait(codeIgniter::leaveMs + 200);
    ASSERT_EQ(quiz(), nullptr);
    wait(3500);
    ASSERT_TRUE(driver().open("quiz").ok);
    wait(codeIgniter::leaveMs + arrivalMs);
  }
}

// Hearts come every sixth tick and each goes when its own seven-second fall ends; leaving stops them.
TEST_F(QuizTest, HeartsFallForSevenSecondsEachAndStopWhenThePlayerLeaves) {
  for (const char* answer : {"answer11", "answer21", "answer33"}) {
    tap(answer);
    wait(answeredMs);
  }
  wait(resultMs);
  Hearts* falling = hearts();
  ASSERT_NE(falling, nullptr);
  constexpr double fallMs = Hearts::fallSeconds * 1000;
  wait(fallMs + 2000);
  int perFall = static_cast<int>(fallMs / (6 * sim::Driver::frameMs)) + 2;
  EXPECT_LE(falling->numChildren(), perFall);
  EXPECT_GE(falling->numChildren(), perFall - 4);
  for (const auto& heart : falling->children()) {
    EXPECT_TRUE(heart->name().starts_with("inima_"));
    EXPECT_GE(heart->x(), Hearts::minX);
    EXPECT_LE(heart->x(), Hearts::maxX);
  }
  std::weak_ptr<rt::DisplayObject> weak = falling->self();
  tap("menuBtn/backBtn");
  EXPECT_EQ(hearts(), nullptr);
  wait(codeIgniter::leaveMs + 200);
  EXPECT_EQ(quiz(), nullptr);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(Repository::GAME_STATE, "villageScreen");
}

}  // namespace
}  // namespace brisella
