#pragma once
// The base of the shared widgets' tests: a simulated phone whose library holds the widgets' stand-in
// art, with the game's classes bound and the shared state as at the start of a run.

#include <filesystem>

#include "game/classes.hpp"
#include "game/com/data/repository.hpp"
#include "game/document_statics.hpp"
#include "runtime/scheduler.hpp"
#include "support/phone_test.hpp"

namespace brisella {

class WidgetTest : public sim::PhoneTest {
 protected:
  explicit WidgetTest(sim::SimOptions options = {}) : sim::PhoneTest(std::move(options)) {
    Repository::reset();
    Repository::STAGE_REF = &stage();
    DocumentStatics::wr = 720;
    DocumentStatics::hr = 1280;
    bindClasses();
    runtime.library().loadFolder(std::filesystem::path(BRISELLA_SOURCE_DIR) / "tests/fixtures/widgets");
    phone.audio.add("buttonSound", 300);
  }
  ~WidgetTest() override { Repository::reset(); }

  rt::Library& art() { return runtime.library(); }
  // Lets exactly `n` frame ticks pass.
  void frames(int n) {
    auto until = runtime.scheduler().ticks() + n;
    while (runtime.scheduler().ticks() < until) advance(1);
  }
};

}  // namespace brisella
