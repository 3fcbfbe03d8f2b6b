#include "game/classes.hpp"

#include "game/com/utils/custom_slider_horizontal.hpp"
#include "game/com/utils/custom_slider_vertical.hpp"
#include "game/com/utils/special_slider.hpp"
#include "runtime/library.hpp"

namespace brisella {

// One line a class, each on its own: screens and widgets add theirs as they arrive.
void bindClasses() {
  rt::Library::bindClass<CustomSliderVertical>("CustomSliderVertical");
  rt::Library::bindClass<CustomSliderHorizontal>("CustomSliderHorizontal");
  rt::Library::bindClass<specialSlider>("specialSlider");
}

}  // namespace brisella
