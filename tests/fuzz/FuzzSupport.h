#pragma once
// The process-wide set-up of the fuzz targets that need an application
// object (windows, message boxes), with the checks they all share.
#include "tests/fuzz/FuzzChecks.h"

// Creates the QApplication on the offscreen platform, with the program's
// look, and makes a fresh temporary directory the working directory, once
// per process.
void initFuzzProcess(int* argc, char*** argv);
