// A listener belongs to the object that made it: when that object has gone and another one comes to
// live at the very same address, the newcomer's subscription is its own.

#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "runtime/event.hpp"

namespace {

struct Owner : rt::Object {
  int heard = 0;
  void hear(rt::Event&) { ++heard; }
};

TEST(EventOwner, AnObjectBornWhereAReleasedOneLivedGetsItsOwnSubscription) {
  auto source = rt::make<rt::EventDispatcher>();
  alignas(Owner) unsigned char place[sizeof(Owner)];
  auto* first = new (place) Owner;
  source->addEventListener("ping", rt::Listener(first, &Owner::hear));
  first->~Owner();  // gone, its entry still on the source
  auto* second = new (place) Owner;
  source->addEventListener("ping", rt::Listener(second, &Owner::hear));
  source->dispatch("ping");
  EXPECT_EQ(second->heard, 1);
  second->~Owner();
}

}  // namespace
