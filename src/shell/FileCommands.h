#pragma once
// Read and Write of the index file.

#include "App.h"
#include "Velkit.h"

namespace quorvel {

void readCommand(App& app);
void writeCommand(App& app);

// The file dialog of Read and Write, starting in the start directory: the directory and
// name it returns become the current ones. False when no name was chosen.
bool chooseIndexFile(App& app, FileMode mode);

}  // namespace quorvel
