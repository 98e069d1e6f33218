#include "tools/lvskinrun/PeMachine.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace lanvero::lvskinrun {
namespace {

// Offsets of the DOS header's pointer to the PE header, and of the machine
// field behind the "PE\0\0" signature.
constexpr size_t kPeOffsetField = 0x3C;
constexpr size_t kSignatureSize = 4;
// Headers begin within the first page or so; a pointer beyond this is not
// one a loader would follow.
constexpr size_t kHeaderReadLimit = 64 * 1024;

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, size_t at, size_t size) {
  std::uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

}  // namespace

std::optional<Machine> PeMachine(std::span<const std::uint8_t> image) {
  if (image.size() < kPeOffsetField + 4 || image[0] != 'M' || image[1] != 'Z') return std::nullopt;
  const size_t peHeader = ReadLittleEndian(image, kPeOffsetField, 4);
  if (peHeader > image.size() || image.size() - peHeader < kSignatureSize + 2) return std::nullopt;
  const std::uint8_t signature[kSignatureSize] = {'P', 'E', 0, 0};
  if (!std::equal(signature, signature + kSignatureSize, image.begin() + peHeader)) return std::nullopt;
  return static_cast<Machine>(ReadLittleEndian(image, peHeader + kSignatureSize, 2));
}

std::optional<Machine> PeMachineOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> head(kHeaderReadLimit);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  return PeMachine(head);
}

std::wstring MachineName(Machine machine) {
  switch (machine) {
    case Machine::I386: return L"32-bit (x86)";
    case Machine::Amd64: return L"64-bit (x86-64)";
  }
  wchar_t number[16];
  std::swprintf(number, 16, L"0x%04X", static_cast<unsigned>(machine));
  return std::wstring(L"machine ") + number;
}

}  // namespace lanvero::lvskinrun
