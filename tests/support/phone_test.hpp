#pragma once
// The base of tests that run the runtime: a simulated phone with a runtime on it. An error that escapes a
// handler fails the test; a test that expects one replaces `runtime.onEscapedError`.

#include <string>

#include <gtest/gtest.h>

#include "runtime/runtime.hpp"
#include "support/sim_phone.hpp"

namespace sim {

class PhoneTest : public ::testing::Test {
 protected:
  explicit PhoneTest(SimOptions options = {}) : phone(std::move(options)), runtime(phone) {
    runtime.onEscapedError = [](const std::string& line) { ADD_FAILURE() << line; };
  }

  void advance(double ms) { phone.advance(ms); }
  rt::Stage& stage() { return runtime.stage(); }

  SimPhone phone;
  rt::Runtime runtime;
};

}  // namespace sim
