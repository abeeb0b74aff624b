// support/file_extension.h: how the picture and palette loaders tell files
// from resource names.
#pragma once

// True when the text from the last '.' of `name` equals `extension` (".PCX"
// and the like), ignoring case. A name without a dot has no extension.
bool HasExtension(const char* name, const char* extension);
