/*
 * Exercises the widget elements of the decision table under QTest: the text filter, rating cells,
 * the description dialog, criteria and option heads. A rating cell holds a value clamped to -5..+5
 * and an importance, defaulting to 0 and 3. A criterion pushes its own importance into every cell
 * added to it and forwards their changed signals. An option head scores the sum of value times
 * importance over its cells and forgets cells that are destroyed. Most tests count changed notices
 * with QSignalSpy, and modal dialogs are driven by ModalScript callbacks, with deferred deletes
 * run to prove that closed or removed widgets really go.
 */
#include "criteriaelement.h"
#include "descriptiondialog.h"
#include "headelement.h"
#include "modalscript.h"
#include "ratingelement.h"
#include "testsupport.h"
#include "textfilter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

namespace {

// The line edit of the modal description dialog that is open now.
QLineEdit *dialogEdit(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
}

// QVERIFY returns from this helper, not from the calling test, so a missing button box records the
// failure and skips the click while the caller goes on.
void pressDialogButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    box->button(which)->click();
}

} // namespace

// Each private slot is one test case, run in declaration order by QTEST_MAIN; a slot named with
// _data supplies the rows that its partner reads with QFETCH, and the partner runs once per row.
class TestElements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void textFilter_data();
    void textFilter();

    void ratingStartsEmpty();
    void ratingSetValue_data();
    void ratingSetValue();
    void ratingSetDescription_data();
    void ratingSetDescription();
    void ratingImportanceAlwaysNotifies();
    void ratingKeys_data();
    void ratingKeys();
    void ratingWheelIsInverted_data();
    void ratingWheelIsInverted();
    void dyingCellIsGoneBeforeTheChange();
    void ratingStripShowsTheScale_data();
    void ratingStripShowsTheScale();

    void descriptionDialog_data();
    void descriptionDialog();
    void descriptionDialogRefusesSemicolon();
    void descriptionDialogPrompt_data();
    void descriptionDialogPrompt();

    void criteriaSetValue_data();
    void criteriaSetValue();
    void criteriaKeepsCellsInStep();
    void criteriaDescription();
    void descriptionFieldsShowTheWholeText_data();
    void descriptionFieldsShowTheWholeText();
    void ratingButtonShowsTheDescription();
    void criteriaRemoveButton();

    void headScoreAndLists();
    void headSetValues_data();
    void headSetValues();
    void headSetDescriptions();
    void headDropsDestroyedCells();
};

void TestElements::initTestCase()
{
    // Registers the palvenor resource set in this test binary, so that resource paths such as
    // :/images/scale.png and the title button's icon load.
    Q_INIT_RESOURCE(palvenor);
}

void TestElements::textFilter_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("noSemicolon");
    QTest::addColumn<QString>("expected");

    // A high and a low surrogate that form one valid pair together, and are each invalid alone.
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    QTest::newRow("plain text stays")
            << QStringLiteral("Price & <size> \"ok\"") << false << QStringLiteral("Price & <size> \"ok\"");
    QTest::newRow("tab, line feed, carriage return stay")
            << QStringLiteral("a\tb\nc\rd") << false << QStringLiteral("a\tb\nc\rd");
    // The explicit length of 8 covers the whole literal, including its terminating null, so the
    // embedded U+0000 does not end the string early; both nulls must be dropped to give abcd.
    QTest::newRow("control characters go")
            << QString::fromUtf16(u"a\u0001b\u001Fc\u0000d", 8) << false << QStringLiteral("abcd");
    QTest::newRow("U+FFFE and U+FFFF go")
            << QString::fromUtf16(u"x\uFFFEy\uFFFFz") << false << QStringLiteral("xyz");
    QTest::newRow("surrogate pair stays") << (QStringLiteral("a") + high + low + QStringLiteral("b")) << false
                                          << (QStringLiteral("a") + high + low + QStringLiteral("b"));
    QTest::newRow("lone high surrogate goes")
            << (QStringLiteral("a") + high + QStringLiteral("b")) << false << QStringLiteral("ab");
    QTest::newRow("lone low surrogate goes") << (QStringLiteral("a") + low) << false << QStringLiteral("a");
    QTest::newRow("semicolon allowed by default") << QStringLiteral("a;b") << false << QStringLiteral("a;b");
    QTest::newRow("semicolon dropped on request") << QStringLiteral(";a;;b;") << true << QStringLiteral("ab");
}

void TestElements::textFilter()
{
    QFETCH(QString, input);
    QFETCH(bool, noSemicolon);
    QFETCH(QString, expected);
    // XmlSafe alone keeps semicolons, which is why every row with noSemicolon false expects its
    // semicolons back.
    const TextFilter::Options options = noSemicolon ? TextFilter::NoSemicolon : TextFilter::XmlSafe;
    QCOMPARE(TextFilter::clean(input, options), expected);

    // A line edit with the filter takes pasted text without what it drops.
    QLineEdit edit;
    // The edit owns the validator through its parent, and insert() is expected to go through it,
    // so pasted text must come out exactly as clean() gives it.
    edit.setValidator(new TextFilter(options, &edit));
    edit.insert(input);
    QCOMPARE(edit.text(), expected);
}

void TestElements::ratingStartsEmpty()
{
    RatingElement rating;
    QCOMPARE(rating.value(), 0);
    QCOMPARE(rating.importance(), 3);
    QCOMPARE(rating.description(), QString());
    QCOMPARE(rating.title(), QStringLiteral("TextLabel"));
    // label_2 is the cell's visible value text; it must read 0 before any value is set.
    QCOMPARE(rating.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QStringLiteral("0"));
    // Size, minimum and maximum all equal 200x120, so the cell has a fixed size that layouts
    // cannot stretch.
    QCOMPARE(rating.size(), QSize(200, 120));
    QCOMPARE(rating.minimumSize(), QSize(200, 120));
    QCOMPARE(rating.maximumSize(), QSize(200, 120));
    QVERIFY(!rating.findChild<QToolButton *>(QStringLiteral("title_button"))->icon().isNull());

    QSignalSpy changed(&rating, &RatingElement::changed);
    rating.setTitle(QStringLiteral("C2 O3"));
    QCOMPARE(rating.title(), QStringLiteral("C2 O3"));
    // Renaming a cell is not a change to the decision, so no notice may follow.
    QCOMPARE(changed.count(), 0);
}

void TestElements::ratingSetValue_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("notices");

    QTest::newRow("same value") << 0 << 0 << 0 << 0;
    QTest::newRow("in range") << 0 << 3 << 3 << 1;
    QTest::newRow("negative") << 0 << -4 << -4 << 1;
    QTest::newRow("above range clamps to +5") << 0 << 9 << 5 << 1;
    QTest::newRow("below range clamps to -5") << 0 << -12 << -5 << 1;
    // Starting at +5, an input of 9 clamps back to 5, the value already held, so nothing changes
    // and no notice is sent.
    QTest::newRow("clamped to the value it has") << 5 << 9 << 5 << 0;
}

void TestElements::ratingSetValue()
{
    QFETCH(int, start);
    QFETCH(int, input);
    QFETCH(int, expected);
    QFETCH(int, notices);

    RatingElement rating;
    rating.setValue(start);
    QSignalSpy changed(&rating, &RatingElement::changed);
    rating.setValue(input);
    QCOMPARE(rating.value(), expected);
    // The value must match in three places: the element, its slider and its label.
    QCOMPARE(rating.findChild<QSlider *>(QStringLiteral("slider"))->value(), expected);
    QCOMPARE(rating.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QString::number(expected));
    QCOMPARE(changed.count(), notices);
    // Every notice from setValue carries true as its first argument.
    for (const QList<QVariant> &arguments : qAsConst(changed))
        QCOMPARE(arguments.at(0).toBool(), true);
}

void TestElements::ratingSetDescription_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("notices");

    QTest::newRow("same text") << QStringLiteral("cheap") << QStringLiteral("cheap")
                               << QStringLiteral("cheap") << 0;
    QTest::newRow("new text") << QString() << QStringLiteral("cheap") << QStringLiteral("cheap") << 1;
    QTest::newRow("cleared") << QStringLiteral("cheap") << QString() << QString() << 1;
    // Descriptions drop semicolons, so a;b is stored as ab and still counts as one change.
    QTest::newRow("semicolon kept out") << QString() << QStringLiteral("a;b") << QStringLiteral("ab") << 1;
}

void TestElements::ratingSetDescription()
{
    QFETCH(QString, start);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(int, notices);

    RatingElement rating;
    rating.setDescription(start);
    QSignalSpy changed(&rating, &RatingElement::changed);
    rating.setDescription(input);
    QCOMPARE(rating.description(), expected);
    QCOMPARE(changed.count(), notices);
}

void TestElements::ratingImportanceAlwaysNotifies()
{
    RatingElement rating;
    QSignalSpy changed(&rating, &RatingElement::changed);
    // The importance is already 3 by default, yet setting 3 still sends a notice, unlike setValue
    // and setDescription, so two calls give two notices.
    rating.setImportance(3);
    rating.setImportance(5);
    QCOMPARE(rating.importance(), 5);
    QCOMPARE(changed.count(), 2);
}

void TestElements::ratingKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // Left and Right follow the scale as drawn; the rest act inverted.
    QTest::newRow("Left lowers") << 0 << int(Qt::Key_Left) << -1;
    QTest::newRow("Right raises") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("Right stops at +5") << 5 << int(Qt::Key_Right) << 5;
    QTest::newRow("Left stops at -5") << -5 << int(Qt::Key_Left) << -5;
    QTest::newRow("Home goes to -5") << 2 << int(Qt::Key_Home) << -5;
    QTest::newRow("End goes to +5") << -2 << int(Qt::Key_End) << 5;
    QTest::newRow("Up lowers") << 0 << int(Qt::Key_Up) << -1;
    QTest::newRow("Down raises") << 0 << int(Qt::Key_Down) << 1;
    // From -5, a single Page Down must land on +5, so one page step must cover the full span of
    // ten.
    QTest::newRow("Page Down ends at +5") << -5 << int(Qt::Key_PageDown) << 5;
    // From 2, a single Page Up must reach -5, a distance of seven.
    QTest::newRow("Page Up ends at -5") << 2 << int(Qt::Key_PageUp) << -5;
}

void TestElements::ratingKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);

    RatingElement rating;
    rating.setValue(start);
    auto *slider = rating.findChild<QSlider *>(QStringLiteral("slider"));
    // Keys go straight to the slider; the element must pick the change up from the slider and
    // update its label.
    QTest::keyClick(slider, Qt::Key(key));
    QCOMPARE(rating.value(), expected);
    QCOMPARE(rating.findChild<QLabel *>(QStringLiteral("label_2"))->text(), QString::number(expected));
}

void TestElements::ratingWheelIsInverted_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("direction");
    // A positive vertical delta of 120 is one notch away from the user, and on this inverted
    // slider it lowers the value.
    QTest::newRow("away from the user lowers") << 120 << -1;
    QTest::newRow("towards the user raises") << -120 << 1;
}

void TestElements::ratingWheelIsInverted()
{
    QFETCH(int, delta);
    QFETCH(int, direction);

    RatingElement rating;
    rating.show();
    // The window must be active, or the focus asked for next cannot be taken.
    QVERIFY(QTest::qWaitForWindowActive(&rating));
    auto *slider = rating.findChild<QSlider *>(QStringLiteral("slider"));
    // Only a slider with the keyboard focus takes the wheel.
    slider->setFocus();
    QVERIFY(slider->hasFocus());
    const QPointF centre = QRectF(slider->rect()).center();
    // One notch is built and sent straight to the slider, so its effect does not depend on the
    // cursor's real position.
    QWheelEvent wheel(centre, slider->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    // One notch scrolls as many steps as the desktop's wheel lines.
    const int steps = qMin(QApplication::wheelScrollLines(), 5);
    QCOMPARE(rating.value(), direction * steps);
    QCOMPARE(rating.findChild<QLabel *>(QStringLiteral("label_2"))->text(),
             QString::number(direction * steps));
}

// A cell that dies says so to the criterion and the option that list it,
// and then that something changed. Whoever hears the change walks those
// lists to recount: the dying cell must be gone from them by then, and the
// option's score must be without it.
void TestElements::dyingCellIsGoneBeforeTheChange()
{
    CriteriaElement criterion;
    // Every cell added to this criterion takes importance 4.
    criterion.setValue(4);
    HeadElement option;
    auto *dying = new RatingElement;
    RatingElement staying;
    QStringList heard;
    // Goes before the cells do, so that only the death under test is heard.
    QObject listener;
    // The lambda captures everything by reference; it records how many cells each list holds at
    // the moment a change is heard.
    connect(&criterion, &CriteriaElement::changed, &listener, [&] {
        heard << QStringLiteral("criterion %1 cells, option %2 cells")
                         .arg(criterion.ratings().size())
                         .arg(option.ratings().size());
        // Counting a score over a cell on its way out would crash.
        if (!option.ratings().contains(dying))
            heard << QStringLiteral("score %1").arg(option.value());
    });
    dying->setValue(5);
    staying.setValue(-2);
    for (RatingElement *cell : {dying, &staying}) {
        criterion.addRating(cell);
        option.addRating(cell);
    }
    // Both cells weigh 4, so the score is 5*4 + (-2)*4 = 20 - 8 = 12.
    QCOMPARE(option.value(), 12);
    // Adding the cells may already have sent notices; only what the deletion sends is checked.
    heard.clear();

    delete dying;
    // Exactly one notice is expected: both lists already hold only the staying cell, and the score
    // is -2*4 = -8.
    QCOMPARE(heard,
             QStringList({QStringLiteral("criterion 1 cells, option 1 cells"), QStringLiteral("score -8")}));
    QCOMPARE(criterion.ratings(), QList<RatingElement *> {&staying});
    QCOMPARE(option.values(), QStringList {QStringLiteral("-2")});
}

void TestElements::ratingStripShowsTheScale_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("lowest") << -5;
    QTest::newRow("middle") << 0;
    QTest::newRow("positive") << 3;
}

// The strip behind a cell's value is the red-yellow-green scale picture,
// laid from the strip's top-left corner: red at the left end, yellow in the
// middle, green at the right. Only the value drawn on it may differ.
void TestElements::ratingStripShowsTheScale()
{
    QFETCH(int, value);
    QWidget window;
    // The cell is parented to the window, which deletes it, and the window is 130 high so the
    // fixed 120-high cell fits with room to spare.
    auto *cell = new RatingElement(&window);
    cell->setTitle(QStringLiteral("C2 O7"));
    cell->setValue(value);
    window.resize(200, 130);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *strip = cell->findChild<QWidget *>(QStringLiteral("widget_2"));
    auto *label = cell->findChild<QLabel *>(QStringLiteral("label_2"));
    QVERIFY(strip && label);
    QCOMPARE(label->text(), QString::number(value));
    // Both images are converted to RGB32, so pixel() returns comparable values whatever formats
    // the file and the grab come in.
    const QImage scale = QImage(QStringLiteral(":/images/scale.png")).convertToFormat(QImage::Format_RGB32);
    const QImage shown = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The strip must show at least half the picture's width, so the comparison below covers a real
    // part of the scale.
    QVERIFY(shown.width() >= scale.width() / 2 && shown.height() > 0);

    // Every pixel that the value's text leaves alone is the picture's.
    QImage bare(strip->size(), QImage::Format_RGB32);
    bare.fill(Qt::black);
    // The label is drawn once over black and once over white; a pixel the text touches differs
    // from the background in at least one image, which marks the text without knowing its font or
    // colour.
    label->render(&bare, label->geometry().topLeft(), QRegion(), QWidget::DrawChildren);
    QImage withText(strip->size(), QImage::Format_RGB32);
    withText.fill(Qt::white);
    label->render(&withText, label->geometry().topLeft(), QRegion(), QWidget::DrawChildren);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool text =
                    bare.pixel(x, y) != qRgb(0, 0, 0) || withText.pixel(x, y) != qRgb(255, 255, 255);
            // Pixels are compared against the picture tiled from the top-left corner, so a strip
            // larger than the picture must repeat it.
            if (!text && shown.pixel(x, y) != scale.pixel(x % scale.width(), y % scale.height()))
                ++differing;
        }
    }
    QCOMPARE(differing, 0);

    // Known colours at known places of the first row, text or not.
    QCOMPARE(shown.pixelColor(0, 0), QColor(230, 28, 0));
    // The samples further right are checked only when the strip is wide enough to hold them.
    if (shown.width() > 87)
        QCOMPARE(shown.pixelColor(87, 0), QColor(255, 253, 0));
    if (shown.width() > 181)
        QCOMPARE(shown.pixelColor(181, 0), QColor(4, 140, 0));
}

void TestElements::descriptionDialog_data()
{
    QTest::addColumn<QString>("start");
    // QStringLiteral("") is empty but not null, so the emptied-field row clears the field and
    // types nothing, while rows with a null QString leave the start text in place.
    QTest::addColumn<QString>("typed"); // null: leave the field as it is
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("notices");

    QTest::newRow("OK with new text")
            << QString() << QStringLiteral("Very light") << true << QStringLiteral("Very light") << 1;
    QTest::newRow("OK unchanged") << QStringLiteral("Cheapest") << QString() << true
                                  << QStringLiteral("Cheapest") << 0;
    QTest::newRow("OK with emptied field")
            << QStringLiteral("Cheapest") << QStringLiteral("") << true << QString() << 1;
    QTest::newRow("Cancel") << QStringLiteral("Cheapest") << QStringLiteral("other") << false
                            << QStringLiteral("Cheapest") << 0;
    // Longer than a line edit takes by default; a file holds it, and so must OK.
    const QString longText = QString(39999, QLatin1Char('x')) + QLatin1Char('!');
    QTest::newRow("OK with 40000 characters unchanged") << longText << QString() << true << longText << 0;
}

void TestElements::descriptionDialog()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, expected);
    QFETCH(int, notices);

    RatingElement rating;
    rating.setTitle(QStringLiteral("C2 O3"));
    rating.setDescription(start);
    rating.show();

    QString shownText;
    QPointer<QWidget> dialog;
    int emitted = 0;
    ModalScript script;
    // The callback runs while the dialog's own event loop is open, which is the only time the
    // modal widget can be reached; it records the text shown on opening and ends the dialog with
    // OK or Cancel.
    script.then([&](QWidget *modal) {
        dialog = modal;
        auto *descriptionDialog = qobject_cast<DescriptionDialog *>(modal);
        QVERIFY(descriptionDialog);
        // Counts descriptionSet apart from the cell's changed signal: OK must emit it even when
        // the text is unchanged, while changed follows only real edits.
        connect(descriptionDialog, &DescriptionDialog::descriptionSet, this, [&emitted] { ++emitted; });
        QLineEdit *edit = dialogEdit(modal);
        shownText = edit->text();
        if (!typed.isNull()) {
            edit->clear();
            QTest::keyClicks(edit, typed);
        }
        pressDialogButton(modal, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    QSignalSpy changed(&rating, &RatingElement::changed);
    // Clicking the title button opens the dialog modally, so this call returns only after the
    // script has pressed a button.
    QTest::mouseClick(rating.findChild<QToolButton *>(QStringLiteral("title_button")), Qt::LeftButton);

    QVERIFY(script.finished());
    // Exactly one modal window, titled Description, may open per click.
    QCOMPARE(script.titles(), QStringList {QStringLiteral("Description")});
    QCOMPARE(shownText, start);
    QCOMPARE(emitted, accept ? 1 : 0);
    QCOMPARE(rating.description(), expected);
    QCOMPARE(changed.count(), notices);
    runDeferredDeletes();
    // QPointer turns null once the dialog is deleted; the dialog deletes itself after closing, and
    // the deferred deletes must be run before that can be seen.
    QVERIFY(dialog.isNull()); // deleted once closed
}

void TestElements::descriptionDialogRefusesSemicolon()
{
    DescriptionDialog dialog(QStringLiteral("C1 O1"), QStringLiteral("a;b"));
    QLineEdit *edit = dialogEdit(&dialog);
    // A semicolon in the starting text is dropped before it is shown, and the tooltip tells the
    // user about it.
    QCOMPARE(edit->text(), QStringLiteral("ab"));
    QVERIFY(edit->toolTip().contains(QLatin1Char(';')));

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("x;y"));
    QCOMPARE(edit->text(), QStringLiteral("xy"));
    edit->insert(QStringLiteral("1;2;3"));
    // Typed and pasted semicolons are both refused, so x;y then 1;2;3 leave xy123.
    QCOMPARE(edit->text(), QStringLiteral("xy123"));

    QSignalSpy set(&dialog, &DescriptionDialog::descriptionSet);
    dialog.accept();
    QCOMPARE(set.count(), 1);
    QCOMPARE(set.at(0).at(0).toString(), QStringLiteral("xy123"));
}

void TestElements::descriptionDialogPrompt_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("cell title") << QStringLiteral("C2 O3") << QStringLiteral("Descrption for C2 O3:");
    QTest::newRow("percent signs verbatim")
            << QStringLiteral("100% %1 %2") << QStringLiteral("Descrption for 100% %1 %2:");
}

void TestElements::descriptionDialogPrompt()
{
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    // Created on the heap, since the dialog deletes itself on close; a stack object would be
    // deleted twice.
    auto *dialog = new DescriptionDialog(title, QString());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label"))->text(), prompt);
    QCOMPARE(dialogEdit(dialog)->placeholderText(), QStringLiteral("Enter description..."));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Description"));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // Equal minimum and maximum sizes mean a fixed-size dialog.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QPointer<QDialog> guard(dialog);
    dialog->close();
    runDeferredDeletes();
    QVERIFY(guard.isNull());
}

void TestElements::criteriaSetValue_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("notices"); // the criterion's own notice plus one per cell

    QTest::newRow("unchanged") << 3 << 3 << 0;
    // Two cells are attached, so a real change gives 1 + 2 = 3 notices.
    QTest::newRow("in range") << 5 << 5 << 3;
    // Importance ranges from 1 to 5.
    QTest::newRow("zero clamps to 1") << 0 << 1 << 3;
    QTest::newRow("nine clamps to 5") << 9 << 5 << 3;
}

void TestElements::criteriaSetValue()
{
    QFETCH(int, input);
    QFETCH(int, expected);
    QFETCH(int, notices);

    CriteriaElement criterion;
    RatingElement first;
    RatingElement second;
    criterion.addRating(&first);
    criterion.addRating(&second);
    QSignalSpy changed(&criterion, &CriteriaElement::changed);
    QSignalSpy firstChanged(&first, &RatingElement::changed);

    criterion.setValue(input);
    QCOMPARE(criterion.value(), expected);
    QCOMPARE(first.importance(), expected);
    QCOMPARE(second.importance(), expected);
    QCOMPARE(changed.count(), notices);
    // Each cell's importance changes once, so a cell sends one notice, or none when the value is
    // unchanged.
    QCOMPARE(firstChanged.count(), notices ? 1 : 0);
}

void TestElements::criteriaKeepsCellsInStep()
{
    CriteriaElement criterion;
    criterion.setValue(5);
    RatingElement rating;
    criterion.addRating(&rating);
    // A cell takes the criterion's importance when added, not only on the next change.
    QCOMPARE(rating.importance(), 5); // takes the current importance at once

    // One step of the slider by the user: one notice of the criterion's own,
    // and the cell's, forwarded.
    auto *slider = criterion.findChild<QSlider *>(QStringLiteral("slider"));
    QSignalSpy changed(&criterion, &CriteriaElement::changed);
    // Unlike the rating slider, Left lowers this slider, 5 to 4.
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(criterion.value(), 4);
    QCOMPARE(rating.importance(), 4);
    QCOMPARE(changed.count(), 2);

    // A cell's own edits reach the decision through the criterion.
    changed.clear();
    rating.setValue(2);
    // A value change in the cell is forwarded once by the criterion.
    QCOMPARE(changed.count(), 1);

    // Without cells the criterion still reports its own change.
    CriteriaElement lonely;
    QSignalSpy lonelyChanged(&lonely, &CriteriaElement::changed);
    QTest::keyClick(lonely.findChild<QSlider *>(QStringLiteral("slider")), Qt::Key_Right);
    QCOMPARE(lonelyChanged.count(), 1);
}

void TestElements::descriptionFieldsShowTheWholeText_data()
{
    QTest::addColumn<bool>("option"); // else a criterion
    QTest::newRow("criterion") << false;
    QTest::newRow("option") << true;
}

// A description longer than its field starts at its beginning when it was
// set (read from a file), and the field's tooltip holds all of it.
void TestElements::descriptionFieldsShowTheWholeText()
{
    QFETCH(bool, option);
    CriteriaElement criterion;
    HeadElement head;
    // Both elements are created, but only the chosen one is shown and tested; the lambda hides
    // that one is set by setDescrption and the other by setDescription.
    QWidget *element = option ? static_cast<QWidget *>(&head) : &criterion;
    auto setDescription = [&](const QString &text) {
        if (option)
            head.setDescrption(text);
        else
            criterion.setDescription(text);
    };
    auto *edit = element->findChild<QLineEdit *>(QStringLiteral("description_edit"));
    element->show();
    QVERIFY(QTest::qWaitForWindowExposed(element));

    const QString text = QStringLiteral("Starts here, then goes on about the price, the weight, the colour "
                                        "and the shop, and ends here");
    setDescription(text);
    // Cursor at 0 means the field shows the start of a text longer than itself, not its end.
    QCOMPARE(edit->cursorPosition(), 0);
    QVERIFY(edit->toolTip().contains(text));
    // A long description's tooltip is wrapped in a paragraph that keeps its spaces and breaks
    // lines, so it does not run off the screen.
    QCOMPARE(edit->toolTip(),
             QStringLiteral("<p style=\"white-space:pre-wrap\">") + text + QStringLiteral("</p>"));

    // Typed text follows in the tooltip; a short one as it is.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("Cheap & light"));
    QCOMPARE(edit->toolTip(), QStringLiteral("Cheap & light"));
    // Typing leaves the cursor after the 13 characters of Cheap & light.
    QCOMPARE(edit->cursorPosition(), 13);
    edit->clear();
    // An emptied field has no tooltip at all.
    QCOMPARE(edit->toolTip(), QString());
}

void TestElements::ratingButtonShowsTheDescription()
{
    RatingElement rating;
    auto *button = rating.findChild<QToolButton *>(QStringLiteral("title_button"));
    const QString empty = button->toolTip();
    // With no description, the button shows a non-empty default tooltip, which must come back once
    // the description is cleared.
    QVERIFY(!empty.isEmpty());
    rating.setDescription(QStringLiteral("Seen in a shop"));
    QCOMPARE(button->toolTip(), QStringLiteral("Seen in a shop"));
    const QString longText =
            QString(30, QLatin1Char('x')) + QStringLiteral(" <b>") + QString(60, QLatin1Char('y'));
    rating.setDescription(longText);
    QCOMPARE(button->toolTip(),
             QStringLiteral("<p style=\"white-space:pre-wrap\">") + longText.toHtmlEscaped() +
                     QStringLiteral("</p>"));
    // Markup shows as typed.
    rating.setDescription(QStringLiteral("<b>bold</b>"));
    // Even this short text is wrapped in the paragraph once it holds markup, and escaped so the
    // tags show as written.
    QCOMPARE(button->toolTip(),
             QStringLiteral("<p style=\"white-space:pre-wrap\">&lt;b&gt;bold&lt;/b&gt;</p>"));
    rating.setDescription(QString());
    QCOMPARE(button->toolTip(), empty);
}

void TestElements::criteriaDescription()
{
    CriteriaElement criterion;
    QCOMPARE(criterion.size(), QSize(200, 120));
    QCOMPARE(criterion.findChild<QLineEdit *>(QStringLiteral("description_edit"))->placeholderText(),
             QStringLiteral("Enter description..."));
    QSignalSpy changed(&criterion, &CriteriaElement::changed);
    criterion.setTitle(QStringLiteral("Price"));
    // A title is not a change to the decision; only a new description is, and setting the same one
    // twice notifies once.
    QCOMPARE(changed.count(), 0);
    criterion.setDescription(QStringLiteral("Below budget"));
    QCOMPARE(changed.count(), 1);
    criterion.setDescription(QStringLiteral("Below budget"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(criterion.description(), QStringLiteral("Below budget"));

    // Typed text that no decision file could carry is kept out.
    auto *edit = criterion.findChild<QLineEdit *>(QStringLiteral("description_edit"));
    // end(false) moves the cursor to the end without selecting, so the insert appends instead of
    // replacing.
    edit->end(false);
    // The bell character, U+0007, is dropped and the exclamation mark is kept.
    edit->insert(QString::fromUtf16(u"\u0007!"));
    QCOMPARE(criterion.description(), QStringLiteral("Below budget!"));
}

void TestElements::criteriaRemoveButton()
{
    QWidget area;
    auto *criterion = new CriteriaElement(&area);
    auto *option = new HeadElement(&area);
    auto *first = new RatingElement(&area);
    auto *second = new RatingElement(&area);
    for (RatingElement *rating : {first, second}) {
        criterion->addRating(rating);
        option->addRating(rating);
    }
    area.show();
    QPointer<RatingElement> firstGuard(first);

    // The button only asks: the decision takes the criterion and its cells
    // out of the table, and keeps them while undo can bring them back.
    QSignalSpy removed(criterion, &CriteriaElement::removeClicked);
    QTest::mouseClick(criterion->findChild<QToolButton *>(QStringLiteral("toolButton")), Qt::LeftButton);
    QCOMPARE(removed.count(), 1);
    // The signal carries the criterion itself, so one handler can serve every criterion.
    QCOMPARE(removed.at(0).at(0).value<CriteriaElement *>(), criterion);
    QVERIFY(criterion->isVisible());
    QCOMPARE(criterion->ratings(), (QList<RatingElement *> {first, second}));

    criterion->removeRatings();
    // The cells are hidden at once, but only deleted later, when the event loop runs deferred
    // deletes.
    QVERIFY(first->isHidden());
    QVERIFY(second->isHidden());
    QVERIFY(criterion->ratings().isEmpty());
    // The option still lists both cells, since it drops a cell only when that cell is destroyed.
    QCOMPARE(option->ratings().size(), 2); // until the cells are really gone

    QSignalSpy changed(criterion, &CriteriaElement::changed);
    runDeferredDeletes();
    QVERIFY(firstGuard.isNull());
    QVERIFY(option->ratings().isEmpty());
    QCOMPARE(option->value(), 0);
    // Each dying cell sends one notice through the criterion, even after the criterion has let go
    // of it.
    QCOMPARE(changed.count(), 2); // each dying cell's notice still reaches the decision

    criterion->removeRatings(); // an empty list is fine
    criterion->removeRating(first); // unknown pointers too
    QVERIFY(criterion->ratings().isEmpty());
}

void TestElements::headScoreAndLists()
{
    HeadElement option;
    QCOMPARE(option.value(), 0);
    QCOMPARE(option.values(), QStringList());
    QCOMPARE(option.descriptions(), QStringList());

    RatingElement first;
    RatingElement second;
    first.setValue(4);
    first.setImportance(5);
    first.setDescription(QStringLiteral("Cheapest"));
    second.setValue(-2);
    second.setImportance(3);
    option.addRating(&first);
    option.addRating(&second);
    // The score is 4*5 + (-2)*3 = 20 - 6 = 14; the second cell keeps the default importance of 3.
    QCOMPARE(option.value(), 14);
    QCOMPARE(option.values(), QStringList({QStringLiteral("4"), QStringLiteral("-2")}));
    // A cell without a description gives a null string in its place, so the lists stay as long as
    // the cell list.
    QCOMPARE(option.descriptions(), QStringList({QStringLiteral("Cheapest"), QString()}));

    QSignalSpy changed(&option, &HeadElement::changed);
    option.setDescrption(QStringLiteral("Seen in a shop"));
    option.setDescrption(QStringLiteral("Seen in a shop"));
    QCOMPARE(changed.count(), 1);
    first.setValue(1); // ratings report through their criterion only
    // A value change in a cell does not reach the option's changed signal.
    QCOMPARE(changed.count(), 1);
}

void TestElements::headSetValues_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("right length") << 2 << QList<int> {3, -1} << QList<int> {3, -1};
    // A list whose length does not match the cell count is ignored, and every cell keeps its 1.
    QTest::newRow("too short") << 2 << QList<int> {3} << QList<int> {1, 1};
    QTest::newRow("too long") << 2 << QList<int> {1, 2, 3} << QList<int> {1, 1};
    QTest::newRow("clamped by the cells") << 2 << QList<int> {9, -9} << QList<int> {5, -5};
    QTest::newRow("empty list, no cells") << 0 << QList<int> {} << QList<int> {};
    QTest::newRow("one value, no cells") << 0 << QList<int> {2} << QList<int> {};
}

void TestElements::headSetValues()
{
    QFETCH(int, cells);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, expected);

    HeadElement option;
    // Declared after the option, so the cells are destroyed first, while the option still lives
    // and can drop them.
    std::vector<std::unique_ptr<RatingElement>> ratings;
    for (int i = 0; i < cells; ++i) {
        ratings.push_back(std::make_unique<RatingElement>());
        ratings.back()->setValue(1);
        option.addRating(ratings.back().get());
    }
    option.setValues(values);
    QList<int> actual;
    for (const auto &rating : ratings)
        actual << rating->value();
    QCOMPARE(actual, expected);
}

void TestElements::headSetDescriptions()
{
    HeadElement option;
    RatingElement first;
    RatingElement second;
    option.addRating(&first);
    option.addRating(&second);

    option.setDescriptions({QStringLiteral("only one")});
    // A list of the wrong length is ignored, so both descriptions stay null.
    QCOMPARE(option.descriptions(), QStringList({QString(), QString()}));

    QSignalSpy firstChanged(&first, &RatingElement::changed);
    QSignalSpy secondChanged(&second, &RatingElement::changed);
    option.setDescriptions({QStringLiteral("Cheapest"), QString()});
    QCOMPARE(option.descriptions(), QStringList({QStringLiteral("Cheapest"), QString()}));
    QCOMPARE(firstChanged.count(), 1);
    // Only the first cell's description changed, so only it notifies; a null that stays null is no
    // change.
    QCOMPARE(secondChanged.count(), 0); // unchanged description
}

void TestElements::headDropsDestroyedCells()
{
    HeadElement option;
    auto *first = new RatingElement;
    RatingElement second;
    first->setValue(5);
    second.setValue(2);
    option.addRating(first);
    option.addRating(&second);
    // Both cells keep the default importance of 3: 5*3 + 2*3 = 15 + 6 = 21.
    QCOMPARE(option.value(), 21);
    delete first;
    QCOMPARE(option.ratings().size(), 1);
    // After the first cell is deleted, only 2*3 = 6 remains.
    QCOMPARE(option.value(), 6);
    QCOMPARE(option.values(), QStringList {QStringLiteral("2")});
}

// Creates the QApplication the widgets need and runs every test slot; the moc include below is
// required because the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestElements)
#include "tst_elements.moc"
