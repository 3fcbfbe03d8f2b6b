/*
 * Checks that stored values survive between managers and that defaults never displace a held
 * value. Managers opened under the same name work on one record in the simulated phone's store,
 * whose write counter shows when a call really saved.
 */
#include "game/vesk/wit/data/data_manager.hpp"

#include <gtest/gtest.h>

#include "support/phone_test.hpp"

namespace vesk {
namespace {

class DataManagerTest : public sim::PhoneTest {};

TEST_F(DataManagerTest, InitDataStoresTheDefaultOnlyWhereNothingIs) {
  DataManager store("VORN_STORE_MEMOtest");
  EXPECT_EQ(store.initData("last_reward_date", 1), 1);
  int writes = phone.store.writes;
  EXPECT_EQ(store.initData("last_reward_date", 2), 1);
  EXPECT_EQ(phone.store.writes, writes) << "a held value is not written again";
  // A stored null counts as nothing held, so the default takes its place.
  store.saveData("empty", nullptr);
  EXPECT_EQ(store.initData("empty", "filled"), "filled");
}

TEST_F(DataManagerTest, ManagersOfOneNameShareOneRecord) {
  DataManager one("shared"), other("shared");
  // A key that was never saved loads as an empty result, which tests as false.
  EXPECT_FALSE(one.loadData("never"));
  one.saveData("value", {{"a", 1}});
  EXPECT_EQ(other.loadData("value"), (nlohmann::json{{"a", 1}}));
  nlohmann::json untouched = "keep";
  other.saveAndRefresh("value", untouched, 5);
  EXPECT_EQ(one.loadData("value"), 5);
  EXPECT_EQ(untouched, "keep");
}

}  // namespace
}  // namespace vesk
