#include "game/com/pers/create_pers.hpp"

#include <string>

#include "game/com/data/repository.hpp"

namespace brisella {
namespace {

constexpr std::string_view kEyes = "ochii";
constexpr std::string_view kHolderSuffix = "Holder";

void hideItems(rt::Clip& pers, bool keepEyes) {
  for (auto& child : pers.children()) {
    if (!dynamic_cast<rt::Clip*>(child.get())) continue;  // the body and other drawings stay
    if (keepEyes && child->name() == kEyes) continue;
    child->setVisible(false);
  }
}

void showItem(rt::Clip& pers, const std::string& key, int number) {
  if (number == 0) return;
  if (auto* item = pers.getChildByName(key + std::to_string(number))) item->setVisible(true);
}

// The pictures of a stored painting are drawn smoothed, as they were when painted.
void smoothPatterns(rt::Drawing& drawing) {
  for (auto& record : drawing) {
    if (auto* line = std::get_if<rt::gfx::LineStyle>(&record); line && line->pattern)
      line->pattern->smooth = true;
  }
}

void replayPainting(rt::Clip& pers, const std::string& key, PersChoiceMap& choices) {
  rt::Clip* holder = paintHolder(pers, key);
  if (!holder) return;
  auto painting = choices.painted.find(key);
  if (painting != choices.painted.end() && painting->second.empty()) return;  // wiped: stays hidden
  clipHolder(*holder);
  holder->setVisible(true);
  if (painting == choices.painted.end()) return;  // nothing painted in this run
  smoothPatterns(painting->second);
  holder->graphics().drawGraphicsData(painting->second);
}

}  // namespace

rt::Clip* paintHolder(rt::Clip& pers, std::string_view paintedKey) {
  return pers.child<rt::Clip>(std::string(paintedKey) + std::string(kHolderSuffix));
}

// The art gives a holder its extent; paint that strayed beyond it counts for the holder's size but must
// not widen the area where paint shows.
void clipHolder(rt::Clip& holder) {
  if (const auto& extent = holder.extent()) {
    holder.setScrollRect(rt::Rect{0, 0, extent->width, extent->height});
  } else {
    holder.setScrollRect(rt::Rect{0, 0, holder.width(), holder.height()});
  }
}

void createPers(rt::Clip& pers, int character, PersDressing how) {
  PersChoiceMap& choices = Repository::persChoices(character);
  hideItems(pers, how.keepEyes);
  for (auto& key : Repository::DRESSUP_ARRAY) showItem(pers, key, choices.item(key));
  for (auto& key : Repository::makeupArray(character)) {
    if (!Repository::isPainted(key)) {
      showItem(pers, key, choices.item(key));
    } else if (how.replayPainted) {
      replayPainting(pers, key, choices);
    }
  }
}

}  // namespace brisella
