#pragma once
// Read and Write of the index file.

#include "App.h"

namespace quorvel {

void readCommand(App& app);
void writeCommand(App& app);

}  // namespace quorvel
