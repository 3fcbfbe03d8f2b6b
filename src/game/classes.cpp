#include "game/classes.hpp"

#include "runtime/library.hpp"

namespace brisella {

// One line a class, each on its own: screens and widgets add theirs as they arrive.
void bindClasses() {}

}  // namespace brisella
