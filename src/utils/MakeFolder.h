#pragma once
// Make folder: asks for the new folder's name, and creates it.

#include "App.h"

namespace quorvel {

void makeFolder(App& app);

}  // namespace quorvel
