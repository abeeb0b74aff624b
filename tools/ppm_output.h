// tools/ppm_output.h: binary PPM (P6) files.
#pragma once

#include <string>
#include <vector>

// Writes width × height pixels of red, green, blue bytes. False when the
// file cannot be written.
bool WritePpm(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb);
