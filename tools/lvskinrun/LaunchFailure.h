// Why the launcher stops before the program ran: one message for the
// person starting it, and the launcher's exit status. Portable.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace lanvero::lvskinrun {

// Exit statuses of the launcher itself; once the program ran, the
// launcher's status is the program's.
inline constexpr int kExitNotStarted = 1;  // the program could not be started skinned
inline constexpr int kExitUsage = 2;       // a usage error, or a skin that cannot be worn

class LaunchFailure : public std::exception {
 public:
  explicit LaunchFailure(std::wstring message, int exitStatus = kExitNotStarted)
      : message_(std::move(message)), exitStatus_(exitStatus) {}

  const std::wstring& Message() const { return message_; }
  int ExitStatus() const { return exitStatus_; }
  const char* what() const noexcept override { return "lvskinrun: launch failure"; }

 private:
  std::wstring message_;
  int exitStatus_;
};

}  // namespace lanvero::lvskinrun
