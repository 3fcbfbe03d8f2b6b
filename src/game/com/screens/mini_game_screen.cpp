/*
 * Leads the player through the questions and then shows the result their answers add up to. Each
 * question passes through showQuestion, growAnswers, onAnswerTap, shrinkAll and afterShrink,
 * linked by tween ends and by timer_, which holds one pending step at a time. When the questions
 * run out, the "tranz" clip plays and its event calls initDoneFunction, which turns the digits
 * gathered in answers_ into frames of the prince and the scene. backClicked can break in at any
 * point: it cancels timer_ and sets leaving_, which the steps started by tweens and events test.
 */
#include "game/com/screens/mini_game_screen.hpp"

#include <array>
#include <string>
#include <utility>

#include "game/clips/symbol51_1979.hpp"
#include "game/com/data/repository.hpp"
#include "game/com/particle_effect/star_burst.hpp"
#include "game/com/pers/create_pers.hpp"
#include "game/com/sounds/fx_sound.hpp"
#include "game/com/utils/hearts.hpp"
#include "game/igniter_statics.hpp"
#include "runtime/runtime.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace brisella {
namespace {

// Each answer's bubble, grown to the pressed size, stays inside the stage's 720 units.
constexpr std::array<rt::Point, 3> answerPlaces = {rt::Point{395, 650}, rt::Point{150, 800},
                                                   rt::Point{600, 825}};
constexpr int heartFrame = 1;
// Letters take places 0 to 5 and the question place 6, so this holds only while question numbers
// have a single digit.
constexpr std::size_t answerDigit = 7;  // "answer", the question, then the answer: "answer23"
constexpr const char* burstSymbol = "StarOn";

using Handler = std::pair<std::string_view, rt::Listener>;

// Subscribes the handlers to the target, or drops them.
template <std::size_t N>
void wire(rt::EventDispatcher& target, const std::array<Handler, N>& handlers, bool on) {
  // Removal is given a listener built anew from the same object and method, so it depends on such
  // listeners comparing equal.
  for (const auto& [type, listener] : handlers)
    on ? target.addEventListener(type, listener) : target.removeEventListener(type, listener);
}

}  // namespace

std::shared_ptr<miniGameScreen> miniGameScreen::create(rt::Action onComplete, rt::Action gotoVillage) {
  // The screen is itself the clip from the art, so piece() finds its parts among its own children,
  // and they are there before it joins the stage.
  auto screen = rt::Runtime::current().library().create<miniGameScreen>(symbol);
  screen->onComplete = std::move(onComplete);
  screen->gotoVillage = std::move(gotoVillage);
  return screen;
}

miniGameScreen::miniGameScreen() {
  addEventListener(rt::events::addedToStage, rt::Listener(this, &miniGameScreen::onJoinStage));
}

miniGameScreen::~miniGameScreen() = default;

void miniGameScreen::onJoinStage() {
  removeEventListener(rt::events::addedToStage, rt::Listener(this, &miniGameScreen::onJoinStage));
  Repository::GAME_STATE = "miniGame";
  piece("transitionAnim").gotoAndPlay("fadeOut");
  listen(true);
  // Not part of listen(), so backClicked leaves it in place; initDoneFunction tests leaving_ for
  // that reason.
  piece("tranz").addEventListener(Symbol51_1979::initDoneFunction,
                                  rt::Listener(this, &miniGameScreen::initDoneFunction));
  showQuestion();
}

void miniGameScreen::listen(bool on) {
  wire(backButton(), std::array{Handler{rt::events::tap, rt::Listener(this, &miniGameScreen::backClicked)}},
       on);
  wire(piece("moreGamesBtn"),
       std::array{Handler{rt::events::tap, rt::Listener(this, &miniGameScreen::onMoreGames)}}, on);
}

void miniGameScreen::onMoreGames() {
  IgniterStatics::showMoreGamesFunction();
}

// A question grows in the middle, then its three answers around it.
void miniGameScreen::showQuestion() {
  piece("bg").gotoAndStop("game");
  // These belong to the result and stay hidden until initDoneFunction and dressPers show them.
  piece("prince").setVisible(false);
  piece("set2").setVisible(false);
  piece("stickerHolder").setVisible(false);
  auto& art = rt::Runtime::current().library();
  const std::string k = std::to_string(question_);
  questionClip_ = art.create("question" + k);
  // Question and answers are all created at scale 0; the answers stay invisible until the question
  // has finished growing and growAnswers starts them.
  questionClip_->setScale(0);
  questionClip_->setPosition(questionAt.x, questionAt.y);
  piece("questionHolder").addChild(questionClip_);
  answerClips_.clear();
  for (std::size_t j = 0; j < answerPlaces.size(); ++j) {
    // The third answer of question 2 is "answer23"; onAnswerTap reads the choice back out of this
    // symbol name.
    auto answer = art.create("answer" + k + std::to_string(j + 1));
    answer->setScale(0);
    answer->setPosition(answerPlaces[j].x, answerPlaces[j].y);
    piece("answerHolder").addChild(answer);
    answerClips_.push_back(answer);
  }
  rt::tween::to(*questionClip_, growSeconds,
                {.scale = 1, .onComplete = rt::Action(*this, [this] { growAnswers(); })});
}

void miniGameScreen::growAnswers() {
  // The question's tween is not stopped by backClicked, so it may end after leaving has begun.
  if (leaving_) return;
  for (auto& answer : answerClips_) rt::tween::to(*answer, growSeconds, {.scale = 1});
  answersTakeInput(true);
}

// Switches input and the three handlers together for all the answers, so that one tap closes the
// whole question and a second answer cannot be added for it.
void miniGameScreen::answersTakeInput(bool on) {
  const std::array handlers = {
      Handler{rt::events::press, rt::Listener(this, &miniGameScreen::onAnswerPress)},
      Handler{rt::events::release, rt::Listener(this, &miniGameScreen::onAnswerRelease)},
      Handler{rt::events::tap, rt::Listener(this, &miniGameScreen::onAnswerTap)}};
  for (auto& answer : answerClips_) {
    answer->setMouseEnabled(on);
    answer->setMouseChildren(false);
    wire(*answer, handlers, on);
  }
}

void miniGameScreen::onAnswerPress(rt::Event& event) {
  if (auto* answer = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) answer->setScale(pressedScale);
}

void miniGameScreen::onAnswerRelease(rt::Event& event) {
  if (auto* answer = dynamic_cast<rt::DisplayObject*>(event.currentTarget())) answer->setScale(1);
}

void miniGameScreen::onAnswerTap(rt::Event& event) {
  auto* answer = dynamic_cast<rt::Clip*>(event.currentTarget());
  if (!answer || leaving_) return;
  // Set here as well, because the release handler is dropped below and the bubble should shrink
  // from its normal size.
  answer->setScale(1);
  auto burst = rt::Runtime::current().library().create<StarOn>(burstSymbol);
  burst->setMouseEnabled(false);
  addChild(burst);
  // The burst is a child of this screen, so the pointer's stage position has to be converted to
  // the screen's own coordinates.
  rt::Point at = globalToLocal(stage() ? stage()->pointer() : rt::Point{});
  burst->StartEmit(static_cast<int>(at.x), static_cast<int>(at.y));
  burst->StopEmit();
  // One tap is accepted for each question, so the three questions play "answerMp31", "answerMp32"
  // and "answerMp33".
  FxSound::PlaySound("answerMp3" + std::to_string(answerSound_++), 1);
  answersTakeInput(false);
  answers_.push_back(answer->symbolName().substr(answerDigit, 1));
  timer_ = rt::setTimeout(*this, afterAnswerMs, [this] { shrinkAll(); });
}

void miniGameScreen::shrinkAll() {
  // The copy lets the members be emptied below while the tweens are being set up; from then on the
  // holders keep the clips until each one removes itself at scale 0.
  std::vector<std::shared_ptr<rt::Clip>> going = answerClips_;
  going.push_back(questionClip_);
  for (auto& clip : going) {
    std::weak_ptr<rt::Clip> weak = clip;
    rt::tween::to(*clip, shrinkSeconds, {.scale = 0, .onComplete = rt::Action(*this, [weak] {
                                                       if (auto gone = weak.lock()) gone->removeFromParent();
                                                     })});
  }
  answerClips_.clear();
  questionClip_.reset();
  ++question_;
  // As long as the shrinking takes, 1 s, so the next question does not start growing over the old
  // one. A shorter wait would make them overlap.
  timer_ = rt::setTimeout(*this, betweenQuestionsMs, [this] { afterShrink(); });
}

void miniGameScreen::afterShrink() {
  timer_ = 0;
  if (leaving_) return;
  // After the third answer question_ is 4, so the transition plays, and the result waits for the
  // event it sends.
  if (question_ <= questions) return showQuestion();
  piece("tranz").gotoAndPlay(Symbol51_1979::startFrame);
}

// The result: the fairy and the prince in the looks the answers chose, under falling hearts.
void miniGameScreen::initDoneFunction() {
  if (leaving_) return;
  piece("bg").gotoAndStop("done");
  auto& set2 = piece("set2");
  set2.setVisible(true);
  dressPers();
  auto& prince = piece("prince");
  prince.setVisible(true);
  // Answers 2, 1, 3 put the prince's set0, set1 and set2 on frames 2, 1 and 3. The screen's own
  // "set2" is a different clip and takes the last answer too, frame 3.
  for (std::size_t i = 0; i < answers_.size(); ++i)
    prince.require<rt::Clip>("set" + std::to_string(i)).gotoAndStop(std::stoi(answers_[i]));
  if (answers_.size() == questions) set2.gotoAndStop(std::stoi(answers_.back()));
  // If the event comes again, the hearts already falling are kept and no second shower is added.
  if (hearts_) return;
  hearts_ = rt::make<Hearts>(heartFrame);
  // With the button at index 5 the hearts go in at 4; the clip that was there moves up to 5 and
  // the button to 6, so both stay in front of the hearts.
  addChildAt(hearts_, std::max(0, getChildIndex(piece("moreGamesBtn")) - 1));
}

void miniGameScreen::dressPers() {
  auto& holder = piece("stickerHolder");
  holder.setVisible(true);
  // Must be 1 to 3, as it names the clip to dress. All three fairies are moved to the same spot,
  // so exactly one may be visible.
  int n = Repository::persSelected;
  for (int other = 1; other <= 3; ++other) {
    auto& pers = holder.require<rt::Clip>("pers" + std::to_string(other));
    pers.setPosition(persAt.x, persAt.y);
    pers.setVisible(other == n);
  }
  createPers(holder.require<rt::Clip>("pers" + std::to_string(n)), n,
             {.keepEyes = false, .replayPainted = true});
}

void miniGameScreen::backClicked() {
  if (leaving_) return;
  leaving_ = true;
  listen(false);
  piece("transitionAnim").gotoAndPlay("fadeIn");
  if (hearts_) hearts_->removeFromParent();
  hearts_.reset();
  // Drops whatever quiz step was waiting before timer_ is used again for leaving; shrinkAll relies
  // on this, having no leaving_ test of its own.
  rt::clearTimeout(timer_);
  timer_ = rt::setTimeout(*this, leaveMs, [this] {
    // The second call removes the quiz and may let go of its last owner, so this reference keeps
    // it alive until both calls have returned.
    auto keep = self();
    gotoVillage();
    onComplete();
  });
}

}  // namespace brisella
