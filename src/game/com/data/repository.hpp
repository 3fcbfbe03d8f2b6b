#pragma once
// Repository: the game's build settings, the run-time state that several screens share, and the content
// tables of the dress-up studio, the treatments and the memory game. Everything is static and read and
// written by name; nothing of it is saved (the saved records copy what must last into it at start-up).
// `reset` gives every member its value at the start of a run, so each start begins alike.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "game/com/data/pers_choice_map.hpp"
#include "game/com/data/step_object.hpp"

namespace rt {
class Stage;
}

namespace brisella {

// The shared numbers, flags and texts with their values at the start of a run. One list declares them,
// resets them and shows them to the test driver, so the three can never drift apart.
#define BRISELLA_SHARED_STATE(X)         \
  X(double, ratio, 0)                    \
  X(double, FX_VOLUME, 1)                \
  X(double, MUSIC_VOLUME, 0.5)           \
  X(std::string, GAME_STATE, "spa")      \
  X(std::string, SCREEN_TYPE, "dressup") \
  X(bool, showBanner, true)              \
  X(bool, tutorialAvailable, true)       \
  X(bool, firstIntro, true)              \
  X(bool, panelIsOpen, false)            \
  X(double, changeDist, 0)               \
  X(bool, transitionIsOpen, false)       \
  X(bool, isLoaded, false)               \
  X(bool, showTutorial, true)            \
  X(bool, isSelected, false)             \
  X(bool, showMG, false)                 \
  X(double, myPosX, 0)                   \
  X(std::string, myHouse, "start")       \
  X(int, lastFrame, 1)                   \
  X(int, persSelected, 1)                \
  X(bool, showMemoTutorial, true)        \
  X(bool, stopSound, false)              \
  X(bool, SHOP_STATE, false)             \
  X(bool, popupOpen, false)              \
  X(std::string, symbolName, {})         \
  X(std::string, myElement, {})          \
  X(int, myNumber, 0)

// Thumbnail width and spacing of one category in the dress-up item strip.
struct WidthRow {
  std::string nume;
  int width;
  int distance;
};

struct Repository {
  // Build settings. `ads` and `tracking` come from the build (Settings) when a run starts.
  static inline bool ads = true;
  static inline bool tracking = true;
  static inline const std::string TRACK_ID = "BR-2651-7";
  static inline const std::string GAME_ID = "air.com.vornmedia.brisella";
  static inline const std::string PUBLISHER_URL = "market://search?q=pub:Vorn+Media";
  static inline const std::string GAME_URL = "market://details?id=" + GAME_ID;
  static constexpr double GAME_WIDTH = 720;
  static constexpr double GAME_HEIGHT = 1280;
  static constexpr int BasicButonDistance = 400;  // buttons above this are lifted when ads are off
  static constexpr int freeElements = 5;          // usable items a category starts with
  static constexpr int elementsWidth = 100;
  static constexpr int distanceBetweenObject = 20;
  static constexpr int shapesLevels = 10;  // memory-card designs
  static constexpr int maxLevels = 3;      // memory-game levels

  // Shared state.
  static inline rt::Stage* STAGE_REF = nullptr;  // the stage; the runtime owns it
#define BRISELLA_DECLARE_STATE(type, name, initial) static inline type name = initial;
  BRISELLA_SHARED_STATE(BRISELLA_DECLARE_STATE)
#undef BRISELLA_DECLARE_STATE
  static inline PersChoiceMap PERS1, PERS2, PERS3;
  static inline std::vector<std::string> TOTAL_ELEMENTS_ARRAY;

  // Category tables.
  static const std::vector<std::string> DRESSUP_ARRAY;
  static const std::vector<std::string> MAKEUP_ARRAY1;
  static const std::vector<std::string> MAKEUP_ARRAY2;
  static const std::vector<std::string> MAKEUP_ARRAY3;
  static const std::vector<std::string> COLORING_ELEMENTS;
  static const std::vector<std::string> specialElementsArray;
  static const std::vector<WidthRow> specialWidthArray;

  // Memory-card grids: column x and row y positions of levels 1 to 3.
  static const std::vector<double> memoryPozX1, memoryPozY1;
  static const std::vector<double> memoryPozX2, memoryPozY2;
  static const std::vector<double> memoryPozX3, memoryPozY3;

  // Treatment step tables.
  static const std::vector<StepObject> spaSteps;
  static const std::vector<StepObject> jacuzziSteps;
  static const std::vector<StepObject> cleanupSteps;
  static const std::vector<StepObject> hairSteps;
  static const std::vector<StepObject> manicureSteps;

  // A memory-grid list by its name ("memoryPozX2"); throws std::out_of_range for any other name.
  static const std::vector<double>& memoryGrid(std::string_view name);
  // The make-up keys, the letter ("A", "B", "C") and the choices of character 1, 2 or 3.
  static const std::vector<std::string>& makeupArray(int pers);
  static std::string_view persLetter(int pers);
  static PersChoiceMap& persChoices(int pers);
  // Whether a make-up key is painted rather than chosen: a painted stem followed by a character letter.
  static bool isPainted(std::string_view key);
  // The strip layout of a category key without letter; the defaults when it has no row.
  static WidthRow widthOf(std::string_view key);

  // Every shared member takes its value of the start of a run; the build settings are left alone.
  static void reset();
  // Every number, flag and text, build settings included, under its own name.
  static nlohmann::json values();
};

}  // namespace brisella
