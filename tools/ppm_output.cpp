// tools/ppm_output.cpp: WritePpm.
#include "tools/ppm_output.h"

#include <cstdio>
#include <vector>

// Writes the P6 header, then for each line has fillRow fill one reused row buffer and writes it,
// stopping at the first failed write.
bool WritePpm(const std::string& path, int width, int height,
              const std::function<void(int y, unsigned char* out)>& fillRow) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
  bool ok = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0;
  for (int y = 0; ok && y < height; ++y) {
    fillRow(y, row.data());
    ok = std::fwrite(row.data(), 1, row.size(), file) == row.size();
  }
  // Closes the file even after a failure; a failed close also returns false.
  return std::fclose(file) == 0 && ok;
}
