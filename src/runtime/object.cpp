#include "runtime/object.hpp"

#include <vector>

namespace rt {
namespace {

int deliveryDepth = 0;

std::vector<Object*>& graveyard() {
  static std::vector<Object*> objects;
  return objects;
}

}  // namespace

Object::Object() : life_(std::make_shared<char>(0)) {}

Object::~Object() = default;

void Reaper::operator()(Object* object) const {
  object->life_.reset();
  if (DeliveryScope::active()) {
    graveyard().push_back(object);
  } else {
    delete object;
  }
}

DeliveryScope::DeliveryScope() {
  ++deliveryDepth;
}

DeliveryScope::~DeliveryScope() {
  if (--deliveryDepth == 0) flush();
}

bool DeliveryScope::active() {
  return deliveryDepth > 0;
}

void DeliveryScope::flush() {
  // Freeing one object may release others; those go straight away since no delivery runs.
  while (!graveyard().empty()) {
    std::vector<Object*> dead;
    dead.swap(graveyard());
    for (Object* object : dead) delete object;
  }
}

}  // namespace rt
