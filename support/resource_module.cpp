// support/resource_module.cpp: resourceModule, none until a picture set
// loads something.
#include "support/resource_module.h"

platform::ModuleHandle resourceModule = nullptr;
