// support/coded_pixels.cpp: CodeWindow, coded pixels read a window at a time.
#include "support/coded_pixels.h"

#include <cstring>
#include <new>

#include "platform/files.h"

namespace {
// Large enough that refills are rare, small beside any picture worth it.
constexpr std::size_t kWindowBytes = 64 * 1024;
}  // namespace

CodeWindow::CodeWindow(const unsigned char* data, std::size_t size)
    : next(data), end(data ? data + size : nullptr), total(data ? size : 0) {}

CodeWindow::CodeWindow(platform::FileReader& source, std::uint64_t offset)
    : file(&source), total(source.Size() > offset ? source.Size() - offset : 0), fileOffset(offset) {}

bool CodeWindow::ReadMore() {
  if (file == nullptr || fileOffset >= file->Size()) return false;
  std::size_t kept = static_cast<std::size_t>(end - next);
  if (kept == capacity) {
    // The bytes still to use fill the window: widen it.
    std::size_t wider = capacity == 0 ? kWindowBytes : capacity * 2;
    if (wider <= capacity) return false;
    std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[wider]);
    if (!grown) return false;
    if (kept) std::memcpy(grown.get(), next, kept);
    buffer = std::move(grown);
    capacity = wider;
  } else if (kept) {
    std::memmove(buffer.get(), next, kept);
  }
  std::size_t got = file->ReadAt(fileOffset, buffer.get() + kept, capacity - kept);
  fileOffset += got;
  next = buffer.get();
  end = buffer.get() + kept + got;
  return got > 0;
}
