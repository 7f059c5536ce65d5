#pragma once

#include "App.h"

namespace quorvel {

// Write: asks for a name, offers a backup of an existing file, saves the store and reads
// the saved file back.
void writeCommand(App& app);

}  // namespace quorvel
