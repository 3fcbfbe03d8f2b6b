#pragma once
// Callbacks of the promotion module that outlive a request: each runs only while its owner lives, so a
// reply or a timer that comes after the owner has gone does nothing.

#include <functional>
#include <memory>

#include "runtime/object.hpp"

namespace brisella::more_games {

template <class... Args, class Fn>
std::function<void(Args...)> bound(const rt::Object& owner, Fn fn) {
  return [life = owner.life(), fn = std::move(fn)](Args... args) {
    if (!life.expired()) fn(args...);
  };
}

}  // namespace brisella::more_games
