// tests/fuzz/picture_mutator.h: inputs for the picture and palette fuzz
// loops: valid files changed in a few random ways (header fields set to
// edge values, bytes flipped, cut, grown, spliced) and plain random bytes.
// Everything comes from one seeded generator, so a finding reproduces.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace fuzz {

using Bytes = std::vector<unsigned char>;

// A header field of a format: where it lies and how wide it is.
struct Field {
  std::size_t offset;
  int width;  // 1, 2 or 4 bytes
};

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random(seed) {}

  Bytes Mutate(const Bytes& seed, const std::vector<Field>& fields) {
    Bytes bytes = seed;
    int changes = 1 + static_cast<int>(Below(6));
    for (int i = 0; i < changes; ++i) Change(bytes, fields);
    return bytes;
  }

  Bytes RandomBytes(std::size_t largest) {
    Bytes bytes(Below(largest + 1));
    for (auto& byte : bytes) byte = static_cast<unsigned char>(random());
    return bytes;
  }

  std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random() % bound; }
  std::uint32_t Next() { return static_cast<std::uint32_t>(random()); }

  // Numbers that sit on the edges the readers check.
  std::uint32_t EdgeValue() {
    static const std::uint32_t kEdges[] = {0,      1,      2,          3,          4,          5,
                                           63,     64,     127,        128,        0xBF,       0xC0,
                                           0xC1,   0xFF,   0x100,      317,        318,        319,
                                           320,    0x7FFF, 0x8000,     0xFFFF,     0x10000,    0x7FFFFFFF,
                                           0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFCu, 0x40000000u, 1078,   0xFFFFFF00u};
    if (Below(4) == 0) return Next();
    return kEdges[Below(sizeof kEdges / sizeof kEdges[0])];
  }

 private:
  void Change(Bytes& bytes, const std::vector<Field>& fields) {
    switch (Below(8)) {
      case 0:
        if (!bytes.empty()) bytes[Below(bytes.size())] ^= static_cast<unsigned char>(1u << Below(8));
        break;
      case 1:
        if (!bytes.empty()) bytes[Below(bytes.size())] = static_cast<unsigned char>(EdgeValue());
        break;
      case 2:
      case 3:
        if (!fields.empty()) SetField(bytes, fields[Below(fields.size())], EdgeValue());
        break;
      case 4:
        bytes.resize(Below(bytes.size() + 1));
        break;
      case 5: {
        Bytes tail = RandomBytes(64);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        break;
      }
      case 6: {
        Bytes middle = RandomBytes(16);
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(Below(bytes.size() + 1)), middle.begin(), middle.end());
        break;
      }
      default: {
        std::size_t from = Below(bytes.size() + 1);
        std::size_t count = Below(bytes.size() - from + 1);
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                    bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
      }
    }
  }

  static void SetField(Bytes& bytes, Field field, std::uint32_t value) {
    for (int i = 0; i < field.width; ++i) {
      std::size_t at = field.offset + static_cast<std::size_t>(i);
      if (at < bytes.size()) bytes[at] = static_cast<unsigned char>(value >> (8 * i));
    }
  }

  std::mt19937 random;
};

// Iterations per reader: TARVO_FUZZ_ITERATIONS when set, for longer runs.
inline long Iterations(long normal) {
  const char* text = std::getenv("TARVO_FUZZ_ITERATIONS");
  long asked = text ? std::strtol(text, nullptr, 10) : 0;
  return asked > 0 ? asked : normal;
}

// TARVO_FUZZ_SEED when set, so that a finding can be replayed.
inline std::uint32_t Seed() {
  const char* text = std::getenv("TARVO_FUZZ_SEED");
  return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 20240601u;
}

}  // namespace fuzz
