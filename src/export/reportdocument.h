#ifndef REPORTDOCUMENT_H
#define REPORTDOCUMENT_H

#include "decisionanalysis.h"
#include "decisionconfidence.h"
#include "groupcomparison.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVector>

#include <optional>

class QPagedPaintDevice;
class QTextDocument;

// The report of a decision: its title and date, the verdict and ranking
// (with how sure each option is to be best, computed here), the table with
// every rating on its scale colour, the contribution chart, the nearest
// changes that would alter the best option, and all descriptions; while
// people's copies are compared, the group's figures too.
// As a web page, or laid out on the pages of a PDF file or a printer.
class ReportDocument
{
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)

public:
    explicit ReportDocument(const DecisionSnapshot &decision,
                            const QDateTime &created = QDateTime::currentDateTime());

    // Adds the section on a group comparison whose page is this decision,
    // computing its group confidence when it is not there yet.
    void setGroup(const GroupComparison &group);

    // A page of its own for browsers, UTF-8, with the chart as a picture.
    QString toHtml() const;
    // The PDF file, on pages of the given size. Empty when it cannot be made.
    QByteArray toPdf(const QPageSize &pageSize) const;
    // Lays the report out on the pages of device, whose page layout is
    // already set, and paints it. False when the device cannot be painted.
    bool print(QPagedPaintDevice *device) const;

    // Letter where that is the custom, A4 everywhere else.
    static QPageSize pageSize(const QLocale &locale);
    // The locale whose paper applies: the environment's paper setting where
    // there is one, otherwise the system's locale.
    static QLocale paperLocale();
    // The paper the report is exported and printed on: that of
    // paperLocale().
    static QPageSize paperSize();
    // The report's page, exported or printed alike: paperSize(), upright,
    // with the report's margins.
    static QPageLayout pageLayout();
    static QMarginsF pageMargins() { return QMarginsF(15, 15, 15, 15); } // millimetres

private:
    enum class Flavour { Browser, Pages };

    QString html(Flavour flavour, int optionsPerTable) const;
    QString headSection(Flavour flavour) const;
    QString verdictSection(Flavour flavour) const;
    QString tableSection(int optionsPerTable) const;
    QString chartSection(Flavour flavour) const;
    QString changesSection(Flavour flavour) const;
    QString groupSection(Flavour flavour) const;
    QString descriptionsSection(Flavour flavour) const;
    void placeChart(QTextDocument *document) const;
    static QVector<qreal> contentBottoms(const QTextDocument &document, int pages);
    static QVector<QRectF> tableRects(const QTextDocument &document);
    static bool hyphenateBrokenWords(QTextDocument *document);
    static bool keepHeadingsWithNext(QTextDocument *document);
    QString optionList(const QVector<int> &options, bool browser) const;

    DecisionSnapshot m_decision;
    DecisionAnalysis m_analysis;
    DecisionConfidence m_confidence;
    QDateTime m_created;
    std::optional<GroupComparison> m_group;
};

#endif // REPORTDOCUMENT_H
