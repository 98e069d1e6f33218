// The PE header's machine field, read where the DOS header points, and
// nothing for bytes that are not a PE image however they fall short.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/skin/TestData.h"
#include "tools/lvskinrun/PeMachine.h"

namespace lanvero::lvskinrun {
namespace {

constexpr std::uint32_t kPeHeaderAt = 0x80;

// The first bytes of an image: "MZ", the pointer at 0x3C, "PE\0\0" and the
// machine field where it points.
std::vector<std::uint8_t> ImageHead(std::uint16_t machine, std::uint32_t peHeaderAt = kPeHeaderAt) {
  std::vector<std::uint8_t> bytes(kPeHeaderAt + 24, 0);
  bytes[0] = 'M';
  bytes[1] = 'Z';
  for (int i = 0; i < 4; ++i) bytes[0x3C + i] = static_cast<std::uint8_t>(peHeaderAt >> (8 * i));
  const std::uint8_t pe[] = {
      'P', 'E', 0, 0, static_cast<std::uint8_t>(machine), static_cast<std::uint8_t>(machine >> 8)};
  std::copy(std::begin(pe), std::end(pe), bytes.begin() + kPeHeaderAt);
  return bytes;
}

TEST(PeMachineTest, TheMachineIsReadWhereTheHeaderPointsAndNothingElseCounts) {
  EXPECT_EQ(PeMachine(ImageHead(0x014C)), Machine::I386);
  EXPECT_EQ(PeMachine(ImageHead(0x8664)), Machine::Amd64);
  EXPECT_EQ(PeMachine(ImageHead(0xAA64)), static_cast<Machine>(0xAA64));
  EXPECT_EQ(MachineName(static_cast<Machine>(0xAA64)), L"machine 0xAA64");

  std::vector<std::uint8_t> notMz = ImageHead(0x8664);
  notMz[0] = 'X';
  EXPECT_EQ(PeMachine(notMz), std::nullopt);
  std::vector<std::uint8_t> notPe = ImageHead(0x8664);
  notPe[kPeHeaderAt + 1] = 'X';
  EXPECT_EQ(PeMachine(notPe), std::nullopt);
  EXPECT_EQ(PeMachine(ImageHead(0x8664, 0xFFFFFFF0)), std::nullopt) << "a pointer beyond the bytes";
  std::vector<std::uint8_t> cutShort = ImageHead(0x8664);
  cutShort.resize(kPeHeaderAt + 5);
  EXPECT_EQ(PeMachine(cutShort), std::nullopt) << "cut short inside the machine field";
  EXPECT_EQ(PeMachine({}), std::nullopt);
}

TEST(PeMachineTest, FilesAreReadFromTheirStart) {
  const testing::ScratchFolder scratch;
  const std::vector<std::uint8_t> image = ImageHead(0x014C);
  std::ofstream(scratch.Path() / "x86.exe", std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  EXPECT_EQ(PeMachineOfFile(scratch.Path() / "x86.exe"), Machine::I386);
  EXPECT_EQ(PeMachineOfFile(scratch.Path() / "missing.exe"), std::nullopt);
}

}  // namespace
}  // namespace lanvero::lvskinrun
