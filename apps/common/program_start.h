#pragma once

// What the windowed programs do alike before they open a window or answer on the command line.

#include <QString>

#include <cstdio>

namespace kalvenor {

// The organisation, the program's name (its settings and data folders follow it) and the
// version, set before anything reads them.
void NameProgram(const QString& name);

// The text as the terminal's own encoding has it.
void Print(std::FILE* stream, const QString& text);

// Whether there is a screen to open a window on. Over ssh or in a script there is none, and one
// line says more than Qt's failure to reach a display would.
bool HasScreen();

}  // namespace kalvenor
