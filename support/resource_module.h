// support/resource_module.h: the module whose resources the picture and
// palette loaders search. The picture set sets it before each load.
#pragma once

#include "platform/handles.h"

extern platform::ModuleHandle resourceModule;
