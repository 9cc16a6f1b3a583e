#ifndef DRAWING_H
#define DRAWING_H

#include <QImage>

// The toolbar and button pictures; each reads at 16, 24 and 32 pixels.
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

// The maker's wordmark on a transparent 322 x 40 canvas.
QImage drawLogo();

// The rating scale, red through yellow to green, 182 x 20 and opaque.
QImage drawScale();

#endif // DRAWING_H
