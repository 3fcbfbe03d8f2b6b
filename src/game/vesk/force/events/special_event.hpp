#pragma once
// SpecialEvent: the framework's event that carries one value of any kind (a list, an object, a text, a
// popup); sending it on again keeps the value.

#include <any>
#include <memory>
#include <string>

#include "runtime/event.hpp"

namespace vesk {

class SpecialEvent : public rt::Event {
 public:
  SpecialEvent(std::string type, std::any parameter, bool bubbles = false, bool cancelable = false)
      : rt::Event(std::move(type), bubbles, cancelable), parameter(std::move(parameter)) {}
  std::unique_ptr<rt::Event> clone() const override { return std::make_unique<SpecialEvent>(*this); }

  std::any parameter;
};

// The list of values that a framework event carries.
using Parameters = std::vector<std::any>;

}  // namespace vesk
