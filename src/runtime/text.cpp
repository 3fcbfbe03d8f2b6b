/*
 * Turns plain text or a small HTML-like markup into Pango markup, then measures, hit-tests and
 * draws it in a text box. Both kinds of text end up in pango_, so a single layout path serves
 * them, while text_ keeps the bare characters. The setters here finish in changed(), which raises
 * version_; layout() compares that number with the one it last built for and rebuilds the kept
 * PangoLayout only when they differ. Measuring, line counting and drawing go through layout(), so
 * any new state that affects the layout has to raise version_ too.
 */
#include "runtime/text.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <vector>

#include "runtime/fonts.hpp"

namespace rt {
namespace {

std::atomic<std::uint64_t> nextFieldId{1};

PangoLayout* layoutOf(void* l) {
  return static_cast<PangoLayout*>(l);
}

std::string escaped(std::string_view text) {
  gchar* e = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
  std::string out(e);
  g_free(e);
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// One tag of the rich-text markup, as written.
struct Tag {
  std::string name;  // lower case
  bool closing = false;
  std::map<std::string, std::string> attributes;  // names in lower case
};

// Reads the tag that opens at text[at] == '<'; nothing when the '<' opens no tag.
std::optional<Tag> readTag(std::string_view text, std::size_t at, std::size_t& end) {
  char quote = 0;  // a '>' inside a quoted attribute value does not end the tag
  // The same quote character that opened a value must close it. An unclosed quote runs to the end
  // of the text, and the '<' is then taken as a plain character.
  for (end = at + 1; end < text.size() && (quote || text[end] != '>'); ++end) {
    if (quote ? text[end] == quote : text[end] == '"' || text[end] == '\'') quote = quote ? 0 : text[end];
  }
  if (end >= text.size()) return std::nullopt;
  std::string_view body = text.substr(at + 1, end - at - 1);
  Tag tag;
  if (!body.empty() && body.front() == '/') tag.closing = true, body.remove_prefix(1);
  if (!body.empty() && body.back() == '/') body.remove_suffix(1);
  std::size_t i = 0;
  while (i < body.size() && std::isalpha(static_cast<unsigned char>(body[i]))) ++i;
  // A tag name is letters only, followed by a space or the tag's end. Thus "<3>" and "<h1>" are no
  // tags here and show up as written.
  if (i == 0 || (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])))) return std::nullopt;
  tag.name = lower(body.substr(0, i));
  while (i < body.size()) {
    while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    std::size_t nameStart = i;
    while (i < body.size() && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    std::string name = lower(body.substr(nameStart, i - nameStart));
    if (i >= body.size() || body[i] != '=') continue;
    ++i;
    // An unquoted value ends at the next space: in size=20 color=#ff0000 the first value is "20".
    char quote = i < body.size() && (body[i] == '"' || body[i] == '\'') ? body[i++] : ' ';
    std::size_t valueStart = i;
    while (i < body.size() && body[i] != quote) ++i;
    tag.attributes[name] = std::string(body.substr(valueStart, i - valueStart));
    if (i < body.size()) ++i;
  }
  return tag;
}

// Decodes the entity at text[at] == '&' into UTF-8; nothing when it is no entity we know.
std::optional<std::string> readEntity(std::string_view text, std::size_t at, std::size_t& end) {
  static const std::map<std::string, std::string, std::less<>> named = {
      {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00a0"}};
  end = text.find(';', at);
  // The length limit also keeps std::stoul below from overflowing: the name has at most 9
  // characters, so at most 8 decimal or 7 hex digits follow the '#' or '#x'.
  if (end == std::string_view::npos || end - at > 10) return std::nullopt;
  std::string_view name = text.substr(at + 1, end - at - 1);
  if (auto it = named.find(name); it != named.end()) return it->second;
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  bool hex = name[1] == 'x' || name[1] == 'X';
  std::string digits(name.substr(hex ? 2 : 1));
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [&](unsigned char c) {
        return hex ? std::isxdigit(c) : std::isdigit(c);
      })) {
    return std::nullopt;
  }
  unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
  // Zero, surrogates and numbers above 0x10FFFF are refused, and the reference then stays in the
  // text as written. A good one such as "&#65;" gives code 65 and returns "A".
  if (code == 0 || !g_unichar_validate(static_cast<gunichar>(code))) return std::nullopt;
  char utf8[8];
  int n = g_unichar_to_utf8(static_cast<gunichar>(code), utf8);
  return std::string(utf8, n);
}

bool isHexColour(const std::string& c) {
  return c.size() == 7 && c[0] == '#' &&
         std::all_of(c.begin() + 1, c.end(), [](unsigned char x) { return std::isxdigit(x); });
}

// Turns the rich-text markup into Pango markup, keeping the plain characters and the first alignment.
class MarkupConverter {
 public:
  // These two grow in step: plain holds the characters a reader sees, pango the same characters
  // escaped and wrapped in elements.
  std::string pango, plain;
  std::optional<TextAlign> align;

  void convert(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      std::size_t end = i;
      if (text[i] == '<') {
        if (auto tag = readTag(text, i, end)) {
          apply(*tag);
          i = end + 1;
          continue;
        }
      } else if (text[i] == '&') {
        if (auto entity = readEntity(text, i, end)) {
          addText(*entity);
          i = end + 1;
          continue;
        }
      }
      // Searching from i + 1 steps over a '<' or '&' that opened nothing, so the loop moves on by
      // at least one character. "a < b" is added as "a " and then "< b".
      std::size_t next = text.find_first_of("<&", i + 1);
      addText(text.substr(i, (next == std::string_view::npos ? text.size() : next) - i));
      i = next == std::string_view::npos ? text.size() : next;
    }
    while (!open_.empty()) closeTop();
  }

 private:
  // Takes decoded characters: for "&lt;" it receives "<", adds "<" to plain and "&lt;" to pango.
  // Passing text that is already escaped would escape it twice.
  void addText(std::string_view s) {
    plain += s;
    pango += escaped(s);
  }
  void lineBreak() {
    plain += '\n';
    pango += '\n';
  }
  void openElement(const std::string& tagName, const std::string& pangoOpen, const std::string& pangoClose) {
    pango += pangoOpen;
    open_.push_back({tagName, pangoClose});
  }
  void closeTop() {
    pango += open_.back().second;
    open_.pop_back();
  }
  // Closes elements down to and including the last one of the name; a stray closing tag does nothing.
  void close(const std::string& tagName) {
    auto it = std::find_if(open_.rbegin(), open_.rend(), [&](auto& e) { return e.first == tagName; });
    if (it == open_.rend()) return;
    // Pango needs properly nested elements, so inner ones close first. For "<b><i>x</b>" the stack
    // is b, i; the match is b, keep is 0, and "</i></b>" is written. A later "</i>" finds nothing
    // to close.
    std::size_t keep = static_cast<std::size_t>(open_.rend() - it) - 1;
    while (open_.size() > keep) closeTop();
  }

  // Tags not named here vanish while the text inside them stays. Paragraphs are never put on the
  // stack, so a closing "p" has no effect.
  void apply(const Tag& tag) {
    if (tag.name == "br") return lineBreak();
    if (tag.closing) return close(tag.name);
    if (tag.name == "b") return openElement("b", "<b>", "</b>");
    if (tag.name == "i") return openElement("i", "<i>", "</i>");
    if (tag.name == "u") return openElement("u", "<u>", "</u>");
    if (tag.name == "font") return openElement("font", "<span" + fontAttributes(tag) + ">", "</span>");
    if (tag.name == "p") {
      // Breaks only between paragraphs: "<p>a</p><p>b</p>" becomes "a", a line break, "b", with no
      // blank line at the start.
      if (!plain.empty() && plain.back() != '\n') lineBreak();
      // A paragraph without an align attribute leaves this unset, so a later one can still decide.
      // A value other than center or right counts as left.
      if (!align) align = alignOf(tag);
    }
  }

  static std::optional<TextAlign> alignOf(const Tag& tag) {
    auto it = tag.attributes.find("align");
    if (it == tag.attributes.end()) return std::nullopt;
    std::string a = lower(it->second);
    if (a == "center") return TextAlign::Center;
    if (a == "right") return TextAlign::Right;
    return TextAlign::Left;
  }

  static std::string fontAttributes(const Tag& tag) {
    std::string out;
    auto get = [&](const char* name) -> std::string {
      auto it = tag.attributes.find(name);
      return it == tag.attributes.end() ? std::string() : it->second;
    };
    // The colour goes into the markup unescaped, so nothing but '#' and six hex digits may pass;
    // "red" or "#f80" is ignored.
    if (std::string c = get("color"); isHexColour(c)) out += " foreground=\"" + c + "\"";
    if (std::string s = get("size"); !s.empty()) {
      char* rest = nullptr;
      double size = std::strtod(s.c_str(), &rest);
      // strtod reads the leading number, so "20px" counts as 20, and text without a number gives 0
      // and is dropped. The upper limit keeps the scaled value within an int: 12.5 becomes 12800.
      if (size > 0 && size < 1000)
        out += " size=\"" + std::to_string(static_cast<int>(size * PANGO_SCALE)) + "\"";
    }
    if (std::string f = get("face"); !f.empty()) out += " font_family=\"" + escaped(f) + "\"";
    return out;
  }

  // Innermost element last; convert() empties it at the end, so the markup is balanced even when
  // the input is not.
  std::vector<std::pair<std::string, std::string>> open_;  // tag name, Pango closing text
};

}  // namespace

TextField::TextField() : id_(nextFieldId++) {}

TextField::~TextField() {
  if (layout_) g_object_unref(layoutOf(layout_));
}

void TextField::setText(std::string text) {
  // Equal text is not enough to stop here: after the markup "<b>Hi</b>", setting "Hi" must still
  // drop the bold and the markup's alignment.
  if (markup_.empty() && text == text_) return;
  text_ = std::move(text);
  markup_.clear();
  markupAlign_.reset();
  pango_ = escaped(text_);
  changed();
}

void TextField::setHtmlText(const std::string& markup) {
  MarkupConverter converter;
  converter.convert(markup);
  markup_ = markup;
  text_ = std::move(converter.plain);
  pango_ = std::move(converter.pango);
  markupAlign_ = converter.align;
  changed();
}

void TextField::setFormat(const TextFormat& f) {
  if (f == format_) return;
  format_ = f;
  changed();
}

// With auto-size on, changed() fits the box again at once: the height given here is replaced, and
// the width lasts only when words wrap.
void TextField::setBox(double width, double height) {
  boxWidth_ = std::max(0.0, width);
  boxHeight_ = std::max(0.0, height);
  changed();
}

void TextField::setWordWrap(bool w) {
  if (w == wordWrap_) return;
  wordWrap_ = w;
  changed();
}

void TextField::setAutoSize(bool a) {
  if (a == autoSize_) return;
  autoSize_ = a;
  changed();
}

void TextField::changed() {
  // Must come before fitBox(), which measures through layout() and would otherwise get the old
  // text's size.
  ++version_;
  if (autoSize_) fitBox();
  invalidate();
}

// When words wrap, the width is an input to the layout and only the height follows the text.
// Unwrapped, the layout ignores the box width, so changing it below leaves the layout just
// measured valid. Example: centred, the box going from 200 to 100 wide gives a shift of 50, and
// the middle stays put.
void TextField::fitBox() {
  double height = textHeight() + 2 * gutter;
  if (!wordWrap_) {
    double width = textWidth() + 2 * gutter;
    TextAlign a = alignment();
    // The edge that the alignment names stays where it is.
    double shift = a == TextAlign::Center  ? (boxWidth_ - width) / 2
                   : a == TextAlign::Right ? boxWidth_ - width
                                           : 0;
    boxWidth_ = width;
    if (shift != 0) setX(x() + shift * scaleX());
  }
  boxHeight_ = height;
}

TextAlign TextField::alignment() const {
  return markupAlign_.value_or(format_.align);
}

// The field owns the returned layout and releases it in its destructor; callers only borrow it.
void* TextField::layout() const {
  if (layout_ && layoutVersion_ == version_) return layout_;
  if (!layout_) layout_ = pango_layout_new(fonts::context());
  PangoLayout* l = layoutOf(layout_);
  pango_layout_context_changed(l);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, format_.font.c_str());
  pango_font_description_set_weight(font, format_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, std::max(1.0, format_.size) * PANGO_SCALE);
  pango_layout_set_font_description(l, font);
  pango_font_description_free(font);
  pango_layout_set_spacing(l, static_cast<int>(format_.leading * PANGO_SCALE));
  double inner = std::max(1.0, boxWidth_ - 2 * gutter);
  // A width of -1 means no limit, so lines end only at line breaks in the text.
  pango_layout_set_width(l, wordWrap_ ? static_cast<int>(inner * PANGO_SCALE) : -1);
  pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
  TextAlign a = alignment();
  pango_layout_set_alignment(l, a == TextAlign::Center  ? PANGO_ALIGN_CENTER
                                : a == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                        : PANGO_ALIGN_LEFT);
  pango_layout_set_markup(l, pango_.c_str(), static_cast<int>(pango_.size()));
  layoutVersion_ = version_;
  return layout_;
}

double TextField::textWidth() const {
  PangoRectangle logical;
  pango_layout_get_extents(layoutOf(layout()), nullptr, &logical);
  return text_.empty() ? 0 : static_cast<double>(logical.width) / PANGO_SCALE;
}

double TextField::textHeight() const {
  PangoRectangle logical;
  pango_layout_get_extents(layoutOf(layout()), nullptr, &logical);
  // Pango gives an empty layout the height of a line, hence the explicit 0; numLines() has no such
  // case.
  return text_.empty() ? 0 : static_cast<double>(logical.height) / PANGO_SCALE;
}

int TextField::numLines() const {
  return pango_layout_get_line_count(layoutOf(layout()));
}

Rect TextField::contentBounds() const {
  return {0, 0, boxWidth_, boxHeight_};
}

bool TextField::hitsOwnContent(Point local) const {
  return contentBounds().contains(local);
}

void TextField::draw(void* cairo) const {
  auto* cr = static_cast<cairo_t*>(cairo);
  PangoLayout* l = layoutOf(layout());
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
  cairo_clip(cr);
  double x = gutter;
  if (!wordWrap_) {
    // Unwrapped lines align among themselves; the block as a whole aligns in the box here.
    double room = boxWidth_ - 2 * gutter - textWidth();
    TextAlign a = alignment();
    x += a == TextAlign::Center ? room / 2 : a == TextAlign::Right ? room : 0;
  }
  // Unwrapped, the block is placed by its own extents; wrapped, Pango has aligned each line inside the
  // layout's width already, and the layout's origin is the box's inner edge.
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  double origin = wordWrap_ ? 0 : static_cast<double>(logical.x) / PANGO_SCALE;
  cairo_move_to(cr, x - origin, gutter);
  std::uint32_t c = format_.color;
  // The colour is packed as 0xRRGGBB: 0xff8000 gives 1, about 0.5 and 0. Spans with a foreground
  // of their own override it.
  cairo_set_source_rgb(cr, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0);
  pango_cairo_show_layout(cr, l);
  cairo_restore(cr);
}

}  // namespace rt
