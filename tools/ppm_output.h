// tools/ppm_output.h: binary PPM (P6) files.
#pragma once

#include <functional>
#include <string>

// Writes a width × height picture whose rows, top first, `fillRow(y, out)`
// puts into `out` as 3 × width bytes of red, green, blue; one row is held
// at a time. False when the file cannot be written.
bool WritePpm(const std::string& path, int width, int height,
              const std::function<void(int y, unsigned char* out)>& fillRow);
