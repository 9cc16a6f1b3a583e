#ifndef DRAWING_H
#define DRAWING_H

#include <QImage>

// The toolbar and button pictures; each reads at 16, 24 and 32 pixels, and
// at 48 and 64 for screens at 1.5 and 2 times the density.
enum class Motif {
    DocumentNew,
    DocumentOpen,
    DocumentSave,
    DocumentSaveAs,
    DocumentSaveAll,
    Die,
    About,
    Close,
    Add,
    Delete,
    Preferences,
    Cancel,
};

QImage drawMotif(Motif motif, int size);

// The application's icon, green balance scales, at any size up to 256.
QImage drawAppIcon(int size);

// The maker's wordmark on a transparent 322 x 40 canvas, times scale.
QImage drawLogo(int scale = 1);

// The rating scale, red through yellow to green, 182 x 20 times scale and
// opaque.
QImage drawScale(int scale = 1);

#endif // DRAWING_H
