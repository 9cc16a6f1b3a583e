/*
 * Switches the application palette and then measures text contrast in the main window, the about
 * dialog and a description dialog. checkWidgets visits every shown label, line edit and dialog
 * button. It pairs the colour its palette gives the text with the colour behind it, and check
 * records each pair below Contrast::MinimumForText as a Finding. checkLogo does the same for each
 * opaque pixel of the about dialog's picture. report joins the findings into one failure message.
 * Before any of this, contrastMeasure checks Contrast::ratio and Contrast::legible against worked
 * figures.
 */
#include "aboutdialog.h"
#include "contrast.h"
#include "descriptiondialog.h"
#include "mainwindow.h"
#include "startup.h"
#include "tabelement.h"
#include "testsupport.h"
#include "windowdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

// Renders the program under light and dark palettes and measures the
// contrast of every text against what is behind it: 4.5:1 at least, as the
// Web Content Accessibility Guidelines ask of body text.
class tst_Legibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contrastMeasure_data();
    void contrastMeasure();
    void textStaysLegible_data();
    void textStaysLegible();
};

namespace {

// Unlike the accessibility data, one criterion and one option have non-empty descriptions, which
// gives more text to measure wherever the page shows them.
const char TwoByTwo[] = R"(<?xml version="1.0"?>
<DECISION TITLE="New laptop">
    <CRITERIA TITLE="Price" DESCRIPTION="Below budget" VALUE="5"/>
    <CRITERIA TITLE="Weight" DESCRIPTION="" VALUE="2"/>
    <OPTION TITLE="Model A" DESCRIPTION="" DESCRIPTIONS=";" VALUES="4;-5"/>
    <OPTION TITLE="Model B" DESCRIPTION="Seen in a shop" DESCRIPTIONS=";" VALUES="-2;5"/>
</DECISION>
)";

// Only the Active and Inactive groups are set. Disabled keeps whatever a default-constructed
// QPalette holds.
QPalette darkPalette(const QColor &window, const QColor &base, const QColor &text, const QColor &link)
{
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Link, link);
        palette.setColor(group, QPalette::LinkVisited, link.darker(120));
        palette.setColor(group, QPalette::Highlight, link);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        // The placeholder is the text colour at alpha 110 of 255, so its contrast depends on
        // blending, which check performs.
        QColor placeholder = text;
        placeholder.setAlpha(110);
        palette.setColor(group, QPalette::PlaceholderText, placeholder);
        palette.setColor(group, QPalette::Light, window.lighter(150));
        palette.setColor(group, QPalette::Midlight, window.lighter(125));
        palette.setColor(group, QPalette::Mid, window.darker(120));
        palette.setColor(group, QPalette::Dark, window.darker(150));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    return palette;
}

// Where a widget's text shows: the first ancestor that fills its background,
// or the window.
QColor backgroundBehind(const QWidget *widget)
{
    // Starts at the parent. The loop stops at a window even when autoFillBackground is off. A
    // widget with no parent falls back to its own background role.
    const QWidget *filler = widget->parentWidget();
    while (filler && !filler->autoFillBackground() && !filler->isWindow())
        filler = filler->parentWidget();
    if (!filler)
        filler = widget;
    return filler->palette().color(filler->backgroundRole());
}

struct Finding
{
    QString what;
    double ratio;
};

void check(QList<Finding> &low, const QString &what, const QColor &text, const QColor &background)
{
    // The text colour is first composited over the background, so a translucent colour such as the
    // placeholder is measured as it would appear.
    const double ratio = Contrast::ratio(Contrast::over(text, background), background);
    if (ratio < Contrast::MinimumForText)
        low.append({what, ratio});
}

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 \"%2\"")
            .arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
}

// The texts of every shown label, field and button below root, with the
// colours that the style paints them in.
void checkWidgets(QWidget *root, QList<Finding> &low)
{
    // findChildren reaches every descendant, not only direct children. Hidden widgets are skipped
    // because nothing of theirs is seen.
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            QColor background = backgroundBehind(label);
            // The value of a rating sits on the scale picture: measure
            // against the picture where the label is.
            if (label->parentWidget()->inherits("ScaleStrip")) {
                const QImage strip = label->parentWidget()->grab().toImage();
                background = strip.pixelColor(strip.width() / 2, 0);
            }
            check(low, describe(label), label->palette().color(label->foregroundRole()), background);
            // Rich text holding an anchor also paints the link colour, which is measured as a
            // separate finding.
            if (label->text().contains(QLatin1String("<a ")))
                check(low, describe(label) + QStringLiteral(" link"), label->palette().color(QPalette::Link),
                      background);
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            const QColor base = edit->palette().color(QPalette::Base);
            check(low, describe(edit), edit->palette().color(QPalette::Text), base);
            if (!edit->placeholderText().isEmpty())
                check(low, describe(edit) + QStringLiteral(" placeholder"),
                      edit->palette().color(QPalette::PlaceholderText), base);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Only buttons with text inside a QDialogButtonBox are measured, against the palette's
            // Button colour.
            if (!button->text().isEmpty() && button->parentWidget()->inherits("QDialogButtonBox"))
                check(low, describe(button), button->palette().color(QPalette::ButtonText),
                      button->palette().color(QPalette::Button));
        }
    }
}

// Every fully opaque pixel of the logo as shown, against the dialog.
void checkLogo(AboutDialog *about, QList<Finding> &low)
{
    // The picture is shown by the label named date_label.
    auto *logo = about->findChild<QLabel *>(QStringLiteral("date_label"));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    const QPixmap shown = logo->pixmap(Qt::ReturnByValue);
#else
    const QPixmap shown = logo->pixmap();
#endif
    const QImage picture = shown.toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!picture.isNull());
    const QColor background = about->palette().color(about->backgroundRole());
    // 21 is the highest ratio there is, black against white, so every measured pixel can only
    // lower it.
    double worst = 21;
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Partly transparent edge pixels are skipped, since their colour depends on what they
            // blend with.
            if (pixel.alpha() < 255)
                continue;
            ++opaque;
            worst = std::min(worst, Contrast::ratio(pixel, background));
        }
    }
    // More than 1000 opaque pixels shows that a real picture was measured and not an empty one.
    QVERIFY(opaque > 1000);
    if (worst < Contrast::MinimumForText)
        low.append({QStringLiteral("logo"), worst});
}

QString report(const QList<Finding> &low)
{
    QStringList lines;
    for (const Finding &finding : low)
        lines << QStringLiteral("%1: %2").arg(finding.what).arg(finding.ratio, 0, 'f', 2);
    return lines.join(QStringLiteral("; "));
}

} // namespace

void tst_Legibility::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    useThrowawaySettings();
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
}

// The measure itself, against figures worked out by hand.
void tst_Legibility::contrastMeasure_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("expected");
    // Black on white gives 21 and equal colours give 1. Grey 0x767676 on white gives 4.54, just
    // over the minimum; the blue link on 0x353535 gives 3.10, below it.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("same colours") << QColor(0x35, 0x35, 0x35) << QColor(0x35, 0x35, 0x35) << 1.0;
    QTest::newRow("mid grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("blue link on dark grey") << QColor(42, 130, 218) << QColor(0x35, 0x35, 0x35) << 3.10;
}

void tst_Legibility::contrastMeasure()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, expected);
    // The order of the two arguments must not change the ratio.
    QVERIFY(qAbs(Contrast::ratio(a, b) - expected) < 0.01);
    QVERIFY(qAbs(Contrast::ratio(b, a) - expected) < 0.01);
    // Made legible, it reaches the minimum and stays in its own hue family.
    const QColor adjusted = Contrast::legible(a, b);
    // A colour that is already legible comes back unchanged. Otherwise, as for the blue link, the
    // result must land in [MinimumForText, MinimumForText + 1). Identical colours are skipped.
    if (expected >= Contrast::MinimumForText) {
        QCOMPARE(adjusted, a);
    } else if (a != b) {
        QVERIFY(Contrast::ratio(adjusted, b) >= Contrast::MinimumForText);
        QVERIFY(Contrast::ratio(adjusted, b) < Contrast::MinimumForText + 1);
    }
}

void tst_Legibility::textStaysLegible_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("the style's light palette") << QApplication::style()->standardPalette();
    QTest::newRow("dark grey") << darkPalette(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a), Qt::white,
                                              QColor(42, 130, 218));
    QTest::newRow("dark slate") << darkPalette(QColor(0x31, 0x36, 0x3b), QColor(0x23, 0x26, 0x29),
                                               QColor(0xef, 0xf0, 0xf1), QColor(0x29, 0x80, 0xb9));
    QTest::newRow("black, pure blue links") << darkPalette(Qt::black, Qt::black, Qt::white, Qt::blue);
}

void tst_Legibility::textStaysLegible()
{
    QFETCH(QPalette, palette);

    // Built under the default palette and switched afterwards, as when the
    // desktop changes its colour scheme while the program runs.
    MainWindow window;
    QVERIFY(addDecision(window, QStringLiteral("Trip")));
    window.currentDecision()->fromXML(QString::fromUtf8(TwoByTwo));
    auto *about = new AboutDialog(&window);
    auto *description = new DescriptionDialog(QStringLiteral("C1 O1"), QString(), &window);
    window.show();
    about->show();
    description->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The old palette is restored before the verdict, because a failing QVERIFY2 returns at once
    // and would otherwise leave this palette for the next row.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    // processEvents lets the palette change reach the widgets before their colours are read.
    QCoreApplication::processEvents();

    QList<Finding> low;
    checkWidgets(&window, low);
    checkWidgets(about, low);
    checkWidgets(description, low);
    checkLogo(about, low);
    QApplication::setPalette(before);
    QVERIFY2(low.isEmpty(), qPrintable(report(low)));
}

QTEST_MAIN(tst_Legibility)
#include "tst_legibility.moc"
