#pragma once

#include <QFont>

namespace kalvenor {

// The question and the answer are set in a proportional Japanese Gothic face at 12 pt. The face
// the window was drawn with exists on Windows; elsewhere the common Japanese Gothic faces follow
// it by name, so that no desktop's fallback choice decides the look. A face too tall for the
// answer's line is stepped down until its text fits.
QFont LabelFont();

// Where a line's baseline sits in a label of the given height, from the label's top, on a whole
// pixel of the screen. The line stands where a top-aligned label would put it, unless that cuts
// its ink: a face whose line box is much taller than its em would lose its descenders in the
// shorter answer label, so there the line is raised just enough.
qreal LineBaseline(const QFont& font, const QString& line, int labelHeight, qreal devicePixelRatio);

// The buttons' captions are in a Japanese UI Gothic at a fixed size, named for the same reason.
QFont ButtonFont();

}  // namespace kalvenor
