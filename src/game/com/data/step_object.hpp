#pragma once
// One row of a treatment's step table: how one tool of the treatment behaves. The tables live in
// Repository; the treatment engine finds a row by its tool name.

#include <string>

namespace brisella {

struct StepObject {
  std::string nume;  // the tool's name; its button, mask and check mark are named after it
  bool flip = false;
  bool animBtn = false;
  bool animDown = false;
  double dragRotation = 0;  // degrees
  bool animDraged = false;
  std::string specialAnimation = "none";  // "none", "trail" or "removeObject"
  int animationType = 1;                  // tool kind: 1 to 5 or 7
};

}  // namespace brisella
