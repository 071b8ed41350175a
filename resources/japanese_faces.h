#pragma once

#include <QStringList>

namespace kalvenor {

// The Japanese Gothic faces the programs set their texts in, by name, most wanted first: the
// free faces of the Linux distributions, the first of them the one the Debian package depends
// on. Naming them outright keeps a desktop's default from turning Japanese into a Chinese or
// Latin face. A window that has a look of its own puts the faces it was drawn with before these.
QStringList JapaneseFaces();

// The whole application's texts in the Japanese faces: naming them first sets a window's texts
// in one face, and spares Qt a search through every installed face for the characters a Latin
// default face lacks, a sixth of the worksheet window's start.
void UseJapaneseFaces();

}  // namespace kalvenor
