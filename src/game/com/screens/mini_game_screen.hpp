#pragma once
// miniGameScreen: a three-question picture quiz. Each question offers three answers; after the third
// the current fairy, in her outfit, stands beside a prince who wears the looks the answers chose, while
// hearts fall over the scene. No house of the village leads here: the shell holds a creator for it, and
// the test driver opens it.
//
// The shell creates the quiz with its remover of the quiz and its creator of the village, called in the
// opposite order when the player leaves, and listens on it for nothing.

#include <memory>
#include <string>
#include <vector>

#include "runtime/callback.hpp"
#include "runtime/clip.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class Hearts;

class miniGameScreen : public rt::Clip {
 public:
  static constexpr const char* symbol = "miniGameScreen";
  static constexpr int questions = 3;
  static constexpr double growSeconds = 1;
  static constexpr double shrinkSeconds = 1;
  static constexpr double pressedScale = 1.1;
  static constexpr double afterAnswerMs = 1000;
  static constexpr double betweenQuestionsMs = 1000;
  static constexpr double leaveMs = 3000;
  static constexpr rt::Point questionAt{385, 345};
  static constexpr rt::Point persAt{73, 440};

  static std::shared_ptr<miniGameScreen> create(rt::Action onComplete, rt::Action gotoVillage);

  miniGameScreen();
  ~miniGameScreen() override;

  // Leaves the quiz, from the menu's back button or the back key.
  void backClicked();

 private:
  void onJoinStage();
  void onMoreGames();
  void showQuestion();
  void growAnswers();
  void onAnswerPress(rt::Event& event);
  void onAnswerRelease(rt::Event& event);
  void onAnswerTap(rt::Event& event);
  void answersTakeInput(bool on);
  void shrinkAll();
  void afterShrink();
  void initDoneFunction();
  void dressPers();
  void listen(bool on);

  rt::Clip& piece(std::string_view name) const { return require<rt::Clip>(name); }
  rt::Clip& backButton() const { return piece("menuBtn").require<rt::Clip>("backBtn"); }

  rt::Action onComplete;
  rt::Action gotoVillage;
  int question_ = 1;
  int answerSound_ = 1;
  std::vector<std::string> answers_;
  std::shared_ptr<rt::Clip> questionClip_;
  std::vector<std::shared_ptr<rt::Clip>> answerClips_;
  std::shared_ptr<Hearts> hearts_;
  rt::TimeoutId timer_ = 0;
  bool leaving_ = false;
};

}  // namespace brisella
