#ifndef CONTRIBUTIONPAINTER_H
#define CONTRIBUTIONPAINTER_H

#include "decisionanalysis.h"

#include <QColor>
#include <QRectF>
#include <QVector>

class QFontMetricsF;
class QPainter;

// Paints how much each criterion adds to or takes from every option's score:
// one bar per option, the criteria's parts stacked to the right of zero for
// positive contributions and to the left for negative ones, with the score at
// the end and a legend of the criteria below. Paints on any QPainter, so the
// same picture goes on screen, into a PDF and onto paper.
class ContributionPainter
{
public:
    explicit ContributionPainter(const DecisionSnapshot &decision);

    // The height the chart needs at width with the given font.
    qreal heightFor(qreal width, const QFontMetricsF &metrics) const;
    // Paints into rect with the painter's font; text and axis in textColour.
    void paint(QPainter *painter, const QRectF &rect, const QColor &textColour) const;

    // The look of criterion i, here and in the analysis dock: a colour from
    // a palette that colour-blind readers can tell apart, and once its
    // colours are used up a hatching.
    enum Hatch { Solid, Rising, Cross, Falling };
    static QColor criterionColour(int criterion);
    static Hatch criterionHatch(int criterion);

    // Fills rect in the look of a criterion. Hatch lines are spacing apart
    // on any device.
    static void fillCriterion(QPainter *painter, const QRectF &rect, int criterion, qreal spacing);

private:
    QVector<QRectF> legendItems(qreal width, const QFontMetricsF &metrics) const;

    DecisionSnapshot m_decision;
    DecisionAnalysis m_analysis;
};

#endif // CONTRIBUTIONPAINTER_H
