#pragma once
// manicureScreen: the nail designer's screen. The designer itself is its base, manicureEngine; this
// class adds the arrival, the question before leaving and the way out, which leads only to the village.
//
// The shell creates it when the hand-care treatment goes on to the nail designer and owns it; it listens
// for no event of it and sends it the device back key as backKey.

#include <memory>

#include "game/com/screens/manicure_engine.hpp"
#include "runtime/callback.hpp"
#include "runtime/timing.hpp"

namespace brisella {

class manicureScreen : public manicureEngine {
 public:
  static constexpr const char* symbol = "manicureScreen";
  static constexpr const char* quitDialogSymbol = "confirmQuitScreenManicure";
  static constexpr double leaveMs = 1500;  // the cover before the village comes

  // Makes the designer from the art with the shell's creator of the village, its remover of this screen
  // and its creator of the hand-care treatment, which the designer never calls: it leads on only to the
  // village, after removing itself.
  static std::shared_ptr<manicureScreen> create(rt::Action gotoVillage, rt::Action onComplete,
                                                rt::Action gotoManicureAnim);

  manicureScreen();

  // Asks whether to leave, from the menu's back button; once at a time.
  void backClicked();
  // The device back key: it answers an open question with no, brings a nail close up back to its hand,
  // and otherwise asks whether to leave.
  void backKey();

 private:
  void onJoinStage(rt::Event& event);
  void onMoreGames();
  void onYes();
  void onNo();
  void closeQuitDialog();
  void leave();

  rt::Action gotoVillage;
  rt::Action onComplete;
  rt::Action gotoManicureAnim;

  std::shared_ptr<rt::Clip> quitDialog_;
  bool leaving_ = false;
};

}  // namespace brisella
