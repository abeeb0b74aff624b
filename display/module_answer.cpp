// display/module_answer.cpp: writing and reading the mode helper's answer.
//
// An answer is "TRVM", the title (one length byte, then its characters), the
// record count (four bytes, least significant first), then per record: the
// hardware flag (one byte, signed), width, height and depth (four bytes
// each, signed, least significant first), the card description and the
// renderer name (each one length byte, then its characters). Nothing
// follows the last record. Texts hold no NUL.
#include "display/module_answer.h"

#include <cstring>

namespace {

constexpr unsigned char kMagic[4] = {'T', 'R', 'V', 'M'};

void PutNumber(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

void PutText(std::vector<unsigned char>& out, const std::string& text, std::size_t bound) {
  std::size_t length = text.size() < bound ? text.size() : bound;
  out.push_back(static_cast<unsigned char>(length));
  out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

// Reads forward through an answer; every read checks the bytes left first.
class AnswerReader {
 public:
  AnswerReader(const unsigned char* data, std::size_t size) : at(data), left(size) {}

  bool Bytes(const unsigned char* expected, std::size_t count) {
    if (left < count || std::memcmp(at, expected, count) != 0) return false;
    Skip(count);
    return true;
  }
  bool Number(std::uint32_t& value) {
    if (left < 4) return false;
    value = static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
            static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
    Skip(4);
    return true;
  }
  bool Signed(std::int32_t& value) {
    std::uint32_t bits = 0;
    if (!Number(bits)) return false;
    std::memcpy(&value, &bits, sizeof value);  // two's complement, as the module stored it
    return true;
  }
  bool Byte(unsigned char& value) {
    if (left < 1) return false;
    value = *at;
    Skip(1);
    return true;
  }
  bool Text(std::string& text, std::size_t bound) {
    unsigned char length = 0;
    if (!Byte(length) || length > bound || left < length) return false;
    if (std::memchr(at, '\0', length) != nullptr) return false;
    text.assign(reinterpret_cast<const char*>(at), length);
    Skip(length);
    return true;
  }
  bool AtEnd() const { return left == 0; }
  std::size_t Left() const { return left; }

 private:
  void Skip(std::size_t count) {
    at += count;
    left -= count;
  }
  const unsigned char* at;
  std::size_t left;
};

// The fewest bytes a record can take: flag, three numbers, two empty texts.
constexpr std::size_t kSmallestRecord = 1 + 12 + 1 + 1;

bool ReadMode(AnswerReader& reader, OfferedMode& mode) {
  unsigned char hardware = 0;
  if (!reader.Byte(hardware)) return false;
  mode.hardware = static_cast<signed char>(hardware);  // sign-extended, as from the record
  return reader.Signed(mode.width) && reader.Signed(mode.height) && reader.Signed(mode.depth) &&
         reader.Text(mode.cardDesc, kMaxModeText) && reader.Text(mode.rendererName, kMaxModeText);
}

bool ReadOffer(AnswerReader& reader, ModuleOffer& offer) {
  std::uint32_t count = 0;
  if (!reader.Bytes(kMagic, sizeof kMagic) || !reader.Text(offer.title, kMaxModuleTitle) || !reader.Number(count))
    return false;
  // The count is checked against the bound and the bytes that are really
  // there before anything is reserved for it.
  if (count == 0 || count > kMaxModeRecords || count > reader.Left() / kSmallestRecord) return false;
  offer.modes.resize(count);
  for (OfferedMode& mode : offer.modes) {
    if (!ReadMode(reader, mode)) return false;
  }
  return reader.AtEnd();
}

}  // namespace

std::vector<unsigned char> NoOfferAnswer() { return {}; }

std::vector<unsigned char> OfferAnswer(const ModuleOffer& offer) {
  if (offer.modes.empty() || offer.modes.size() > kMaxModeRecords) return NoOfferAnswer();
  std::vector<unsigned char> out(kMagic, kMagic + sizeof kMagic);
  PutText(out, offer.title, kMaxModuleTitle);
  PutNumber(out, static_cast<std::uint32_t>(offer.modes.size()));
  for (const OfferedMode& mode : offer.modes) {
    out.push_back(static_cast<unsigned char>(static_cast<signed char>(mode.hardware)));
    PutNumber(out, static_cast<std::uint32_t>(mode.width));
    PutNumber(out, static_cast<std::uint32_t>(mode.height));
    PutNumber(out, static_cast<std::uint32_t>(mode.depth));
    PutText(out, mode.cardDesc, kMaxModeText);
    PutText(out, mode.rendererName, kMaxModeText);
  }
  return out;
}

bool ReadModuleAnswer(const unsigned char* data, std::size_t size, ModuleOffer& offer) {
  offer = ModuleOffer{};
  if (data == nullptr || size == 0 || size > kMaxModuleAnswerBytes) return false;
  AnswerReader reader(data, size);
  if (ReadOffer(reader, offer)) return true;
  offer = ModuleOffer{};
  return false;
}
