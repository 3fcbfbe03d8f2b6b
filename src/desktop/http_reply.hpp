#pragma once
// How the desktop's HTTP sources phrase their replies, so the bundled site and the network fail alike.

#include <string>
#include <utility>
#include <vector>

#include "runtime/device.hpp"

namespace desktop {

// The first status that counts as a failure.
inline constexpr int firstErrorStatus = 400;

// A reply with a status: a failure from 400 on, with the body kept for whoever wants to read it.
inline rt::HttpReply statusReply(int status, std::vector<std::uint8_t> body) {
  rt::HttpReply reply;
  reply.status = status;
  reply.body = std::move(body);
  if (status >= firstErrorStatus) reply.error = "HTTP status " + std::to_string(status);
  return reply;
}

// A request that got no reply at all.
inline rt::HttpReply noReply(std::string why) {
  rt::HttpReply reply;
  reply.error = std::move(why);
  return reply;
}

}  // namespace desktop
