/*
 * Checks that the tracker forwards screens and actions to the phone's analytics only once started,
 * and only for the simple kind. The simulated analytics keeps each entry, so order and property
 * can be compared.
 */
#include "game/com/utils/track_manager.hpp"

#include <gtest/gtest.h>

#include "support/phone_test.hpp"

namespace brisella {
namespace {

class TrackManagerTest : public sim::PhoneTest {
 protected:
  const std::vector<sim::SimAnalytics::Entry>& sent() { return phone.tracker.entries; }
};

TEST_F(TrackManagerTest, ViewsAndEventsPassUnchangedToTheStartedProperty) {
  TrackManager tracker{std::string(TrackManager::simple)};
  // A view sent before start is dropped, not queued: after start the list holds just the two later
  // entries.
  tracker.trackScreen("early");
  EXPECT_TRUE(sent().empty()) << "nothing goes out before start";
  tracker.start(stage(), "UA-1");
  tracker.trackAction("Player Level: ", "185");
  tracker.trackScreen("air.com.vornmedia.brisella/intro");
  ASSERT_EQ(sent().size(), 2u);
  EXPECT_EQ(sent()[0].property, "UA-1");
  EXPECT_EQ(sent()[0].category, "Player Level: ");
  EXPECT_EQ(sent()[0].action, "185");
  EXPECT_EQ(sent()[1].property, "UA-1");
  EXPECT_EQ(sent()[1].screen, "air.com.vornmedia.brisella/intro");
}

TEST_F(TrackManagerTest, AnotherKindOfTrackingSendsNothing) {
  TrackManager tracker{"advanced"};
  tracker.start(stage(), "UA-1");
  tracker.trackScreen("a");
  tracker.trackAction("b", "c");
  EXPECT_TRUE(sent().empty());
  // The id is kept even though this kind sends nothing.
  EXPECT_EQ(tracker.current_id(), "UA-1");
}

}  // namespace
}  // namespace brisella
