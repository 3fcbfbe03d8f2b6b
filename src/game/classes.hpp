#pragma once
// Binds the game's clip classes to the class names that their symbols carry in the art, so that the
// library makes each symbol as its class. Called once before the first screen is made.

namespace brisella {

void bindClasses();

}  // namespace brisella
