// Which processor a Windows executable or DLL is made for, read from its
// PE header: the launcher can only load lvskin.dll into a program of its
// own architecture. Portable: no windows.h, tested natively.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace lanvero::lvskinrun {

// The header's machine field; the two the project builds for are named.
enum class Machine : std::uint16_t {
  I386 = 0x014C,   // 32-bit x86
  Amd64 = 0x8664,  // x86-64
};

// The machine of the image whose first bytes are `image`; nothing when
// they are not a PE image (no "MZ" header, no "PE" signature where it
// points, or cut short before the field).
std::optional<Machine> PeMachine(std::span<const std::uint8_t> image);
// The same for a file; nothing also when it cannot be read.
std::optional<Machine> PeMachineOfFile(const std::filesystem::path& file);

// The architecture of this build of the launcher.
constexpr Machine LauncherMachine() { return sizeof(void*) == 8 ? Machine::Amd64 : Machine::I386; }

// "32-bit (x86)", "64-bit (x86-64)", or "machine 0xAA64" for others.
std::wstring MachineName(Machine machine);

}  // namespace lanvero::lvskinrun
