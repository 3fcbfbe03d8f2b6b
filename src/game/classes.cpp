/*
 * Fills the runtime library's table from symbol class names to C++ classes. Each call pairs a type
 * with a string, and the includes are needed because the template works on the full class. The
 * string is what ties a class to the art, so renaming a C++ class must leave its string alone, and
 * a new clip needs both its header and its line here.
 */
#include "game/classes.hpp"

#include "game/clips/casca_1842.hpp"
#include "game/clips/photo_flare.hpp"
#include "game/clips/symbol13_2214.hpp"
#include "game/clips/symbol47_1562.hpp"
#include "game/clips/symbol51_1979.hpp"
#include "game/com/particle_effect/star_burst.hpp"
#include "game/com/screens/cleanup_screen.hpp"
#include "game/com/screens/decoration_screen.hpp"
#include "game/com/screens/dressup_screen.hpp"
#include "game/com/screens/hair_screen.hpp"
#include "game/com/screens/intro_screen.hpp"
#include "game/com/screens/jacuzzi_screen.hpp"
#include "game/com/screens/manicure_anim_screen.hpp"
#include "game/com/screens/manicure_screen.hpp"
#include "game/com/screens/mini_game_screen.hpp"
#include "game/com/screens/photo_screen.hpp"
#include "game/com/screens/player_select_screen.hpp"
#include "game/com/screens/shop_screen.hpp"
#include "game/com/screens/spa_screen.hpp"
#include "game/com/screens/village_screen.hpp"
#include "game/com/utils/basic_buton.hpp"
#include "game/com/utils/custom_slider_horizontal.hpp"
#include "game/com/utils/custom_slider_vertical.hpp"
#include "game/com/utils/menu_class.hpp"
#include "game/com/utils/special_slider.hpp"
#include "game/tranzition_anim.hpp"
#include "game/vorn_store/roulette/roulette_clip.hpp"
#include "game/vorn_store/roulette/roulette_prize_popup_container.hpp"
#include "runtime/library.hpp"

namespace brisella {

// One line a class, each on its own: screens and widgets add theirs as they arrive.
void bindClasses() {
  // The compiler does not compare the string with the type, so a misspelt name still builds.
  rt::Library::bindClass<CustomSliderVertical>("CustomSliderVertical");
  rt::Library::bindClass<CustomSliderHorizontal>("CustomSliderHorizontal");
  rt::Library::bindClass<specialSlider>("specialSlider");
  rt::Library::bindClass<menuClass>("menuClass");
  rt::Library::bindClass<introScreen>("introScreen");
  rt::Library::bindClass<playerSelectScreen>("playerSelectScreen");
  rt::Library::bindClass<BasicButon>("BasicButon");
  // This class brings the frame scripts that hide the ad banner when the cover starts, allow it
  // back after the reveal and keep Repository::transitionIsOpen up to date.
  rt::Library::bindClass<Symbol47_1562>("Symbol47_1562");
  // The two flares are bound one by one because they differ in the frame that reports "blitzDone":
  // 23 for the first, 10 for the second. Crossing the names would make the long flare report at
  // frame 10. Their base PhotoFlare has no line, as its constructor is protected and takes that
  // frame.
  rt::Library::bindClass<Symbol34_1561>("Symbol34_1561");
  rt::Library::bindClass<Symbol34_1717>("Symbol34_1717");
  rt::Library::bindClass<tranzitionAnim>("tranzitionAnim");
  rt::Library::bindClass<StarOn>("StarOn");
  rt::Library::bindClass<StarAnim>("StarAnim");
  rt::Library::bindClass<villageScreen>("villageScreen");
  // The class stops walks at fixed frames, such as 101 for "makeup", so it fits only the timeline
  // those numbers were taken from.
  rt::Library::bindClass<Symbol13_2214>("Symbol13_2214");
  rt::Library::bindClass<dressupScreen>("dressupScreen");
  rt::Library::bindClass<photoScreen>("photoScreen");
  rt::Library::bindClass<decorationScreen>("decorationScreen");
  rt::Library::bindClass<spaScreen>("spaScreen");
  rt::Library::bindClass<jacuzziScreen>("jacuzziScreen");
  rt::Library::bindClass<cleanupScreen>("cleanupScreen");
  rt::Library::bindClass<hairScreen>("hairScreen");
  rt::Library::bindClass<manicureAnimScreen>("manicureAnimScreen");
  // Its script at frame 60 sends "cascaDown", so the number depends on this symbol's timeline as
  // well.
  rt::Library::bindClass<casca_1842>("casca_1842");
  rt::Library::bindClass<manicureScreen>("manicureScreen");
  rt::Library::bindClass<miniGameScreen>("miniGameScreen");
  rt::Library::bindClass<Symbol51_1979>("Symbol51_1979");
  rt::Library::bindClass<shopScreen>("shopScreen");
  // Nine separate types, each under its own name; the digit in the type and the one in the string
  // must agree.
  rt::Library::bindClass<myBoxRulette1>("myBoxRulette1");
  rt::Library::bindClass<myBoxRulette2>("myBoxRulette2");
  rt::Library::bindClass<myBoxRulette3>("myBoxRulette3");
  rt::Library::bindClass<myBoxRulette4>("myBoxRulette4");
  rt::Library::bindClass<myBoxRulette5>("myBoxRulette5");
  rt::Library::bindClass<myBoxRulette6>("myBoxRulette6");
  rt::Library::bindClass<myBoxRulette7>("myBoxRulette7");
  rt::Library::bindClass<myBoxRulette8>("myBoxRulette8");
  rt::Library::bindClass<myBoxRulette9>("myBoxRulette9");
  rt::Library::bindClass<ContainerPopupMc>("ContainerPopupMc");
  rt::Library::bindClass<ContainerPopupMc2>("ContainerPopupMc2");
}

}  // namespace brisella
