#ifndef SCALELABEL_H
#define SCALELABEL_H

#include <QLabel>

// A label of a rating cell's scale ("-5", "0", "+5", the value). Thousands
// of cells say the same few texts in the same font: each text is measured
// once for every label of the program, not once per label.
class ScaleLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize sharedSize(bool minimum) const;
};

#endif // SCALELABEL_H
