#pragma once
// Plain display objects for tests: a Block is a container that paints a rectangle beneath its children
// and takes the pointer, as a drawn clip does; a Patch is a painted rectangle that counts for its parent,
// as a plain drawing does.

#include <memory>

#include "runtime/display.hpp"

namespace sim {

class Block : public rt::Container {
 public:
  explicit Block(rt::Rect area = {0, 0, 100, 100}) : area_(area) {}
  rt::Rect contentBounds() const override { return area_.united(Container::contentBounds()); }
  bool hitsOwnContent(rt::Point local) const override { return area_.contains(local); }

 private:
  rt::Rect area_;
};

class Patch : public rt::DisplayObject {
 public:
  explicit Patch(rt::Rect area = {0, 0, 100, 100}) : area_(area) {}
  rt::Rect contentBounds() const override { return area_; }
  bool hitsOwnContent(rt::Point local) const override { return area_.contains(local); }

 private:
  rt::Rect area_;
};

// Makes a named block over `area`, inside `parent` when given.
inline std::shared_ptr<Block> block(const std::string& name, rt::Rect area = {0, 0, 100, 100},
                                    rt::Container* parent = nullptr) {
  auto made = rt::make<Block>(area);
  made->setName(name);
  if (parent) parent->addChild(made);
  return made;
}

}  // namespace sim
