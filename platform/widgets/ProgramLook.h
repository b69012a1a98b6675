#pragma once
// What every window of the program shares: the application's name and
// version and the window font. The program, the tests and the fuzzers all
// set it through here, so a layout measured in a test is the one shipped.
#include <QFont>

// The font every window uses unless it sets its own.
QFont programFont();

// Gives the running application the program's name, version and font.
void applyProgramLook();
