#include "startup.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <functional>

// Checks the pictures compiled into the program, read the way the program
// reads them: icons through the ICO plug-in, the rest as PNG.
class tst_Resources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPictureNamedLoads_data();
    void everyPictureNamedLoads();
    void icoFiles_data();
    void icoFiles();
    void scaleIsOpaque();
    void scaleColours_data();
    void scaleColours();
    void logo();
    void windowIconIsDrawn_data();
    void windowIconIsDrawn();
    void iconsOfferEverySize_data();
    void iconsOfferEverySize();
    void picturesForDoubleDensity_data();
    void picturesForDoubleDensity();
};

using SizeList = QList<int>;

namespace {

const SizeList appIconSizes {256, 128, 96, 64, 48, 32, 24, 16};
// 48 and 64 are the 24 of the table's buttons and the 32 of the tool bar on
// screens at 1.5 and 2 times the density.
const SizeList actionIconSizes {64, 48, 32, 24, 16};

const char *const actionIcons[] = {
        "Actions-document-new.ico",
        "Actions-document-open.ico",
        "Actions-document-save.ico",
        "Actions-document-save-as.ico",
        "roll.ico",
        "Actions-help-about.ico",
        "Actions-dialog-close.ico",
        "Actions-list-add.ico",
        "Actions-edit-delete.ico",
        "Categories-preferences-other.ico",
        "Actions-document-save-all.ico",
        "Actions-dialog-cancel.ico",
};

void addIconRows()
{
    QTest::newRow("main_icon.ico") << QStringLiteral(":/images/main_icon.ico") << appIconSizes;
    for (const char *name : actionIcons)
        QTest::newRow(name) << QStringLiteral(":/images/%1").arg(QLatin1String(name)) << actionIconSizes;
}

} // namespace

void tst_Resources::initTestCase()
{
    Q_INIT_RESOURCE(palvenor);
    QVERIFY2(QImageReader::supportedImageFormats().contains("ico"),
             "the ICO image-format plug-in is not available");
}

void tst_Resources::everyPictureNamedLoads_data()
{
    // Every picture that a form or the code names, however it spells the
    // path, found in the sources as the program's developers wrote it.
    QTest::addColumn<QString>("path");
    const QRegularExpression named(QStringLiteral(R"(:/+images/[A-Za-z0-9_@.-]+\.(?:png|ico))"));
    QSet<QString> seen;
    QDirIterator it(QStringLiteral(PALVENOR_SOURCE_DIR "/src"),
                    {QStringLiteral("*.ui"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        QRegularExpressionMatchIterator matches = named.globalMatch(QString::fromUtf8(readBytes(source)));
        while (matches.hasNext()) {
            const QString path = matches.next().captured(0);
            if (!seen.contains(path)) {
                seen.insert(path);
                QTest::newRow(qPrintable(path)) << path;
            }
        }
    }
    // The window icon and the value strip's picture at least: found by
    // name, however many slashes lead to them.
    for (const char *name : {"/images/main_icon.ico", "/images/scale.png"}) {
        QVERIFY2(std::any_of(seen.cbegin(), seen.cend(),
                             [name](const QString &path) { return path.endsWith(QLatin1String(name)); }),
                 name);
    }
}

// Whatever way the bundle stores a picture, the program must be able to
// read it back: a missing or unreadable picture is a blank button.
void tst_Resources::everyPictureNamedLoads()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(image.width() >= 16 && image.height() >= 16);
}

void tst_Resources::icoFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<SizeList>("sizes");
    addIconRows();
}

void tst_Resources::icoFiles()
{
    QFETCH(QString, path);
    QFETCH(SizeList, sizes);

    QImageReader reader(path, "ico");
    QCOMPARE(reader.imageCount(), sizes.size());
    SizeList found;
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        found.append(image.width());

        // The alpha must be real: the corners are see-through, the motif is not.
        QVERIFY(image.hasAlphaChannel());
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(argb.pixel(0, argb.height() - 1)), 0);
        bool opaque = false;
        for (int y = 0; y < argb.height() && !opaque; ++y) {
            for (int x = 0; x < argb.width() && !opaque; ++x)
                opaque = qAlpha(argb.pixel(x, y)) == 255;
        }
        QVERIFY(opaque);
    }
    QCOMPARE(found, sizes);

    // The directory: every entry 32 bits per pixel; 256 x 256 is stored as
    // PNG, as Windows expects, everything smaller as a bitmap.
    const QByteArray bytes = readBytes(path);
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    QVERIFY(bytes.size() >= 6 + 16 * sizes.size());
    QCOMPARE(qFromLittleEndian<quint16>(data + 2), quint16(1));
    QCOMPARE(int(qFromLittleEndian<quint16>(data + 4)), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const uchar *entry = data + 6 + 16 * i;
        const int size = entry[0] == 0 ? 256 : entry[0];
        QCOMPARE(size, sizes.at(i));
        QCOMPARE(qFromLittleEndian<quint16>(entry + 6), quint16(32));
        const quint32 length = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        QVERIFY(offset + length <= quint32(bytes.size()));
        const QByteArray payload = bytes.mid(int(offset), int(length));
        if (size == 256) {
            QVERIFY(payload.startsWith("\x89PNG\r\n\x1a\n"));
        } else {
            const auto *header = reinterpret_cast<const uchar *>(payload.constData());
            QCOMPARE(qFromLittleEndian<quint32>(header), quint32(40));
            QCOMPARE(qFromLittleEndian<quint16>(header + 14), quint16(32));
        }
    }
}

void tst_Resources::scaleIsOpaque()
{
    const QImage scale(QStringLiteral(":/images/scale.png"));
    QCOMPARE(scale.size(), QSize(182, 20));
    // Stored with an alpha channel, but no pixel may let the strip show through.
    QVERIFY(scale.hasAlphaChannel());
    for (int y = 0; y < scale.height(); ++y) {
        for (int x = 0; x < scale.width(); ++x)
            QCOMPARE(qAlpha(scale.pixel(x, y)), 255);
    }
}

void tst_Resources::scaleColours_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("left edge, -5") << 0 << QColor(230, 28, 0);
    QTest::newRow("column 42") << 42 << QColor(242, 137, 0);
    QTest::newRow("middle, 0") << 87 << QColor(255, 253, 0);
    QTest::newRow("column 133") << 133 << QColor(132, 199, 0);
    QTest::newRow("right edge, +5") << 181 << QColor(4, 140, 0);
}

void tst_Resources::scaleColours()
{
    QFETCH(int, column);
    QFETCH(QColor, colour);

    // Every row the same: the strip may be any height.
    const QImage scale(QStringLiteral(":/images/scale.png"));
    QCOMPARE(scale.size(), QSize(182, 20));
    for (int y = 0; y < scale.height(); ++y)
        QCOMPARE(scale.pixelColor(column, y), colour);
}

void tst_Resources::logo()
{
    const QImage logo(QStringLiteral(":/images/logo.png"));
    QCOMPARE(logo.size(), QSize(322, 40));
    QVERIFY(logo.hasAlphaChannel());
    QCOMPARE(qAlpha(logo.pixel(0, 0)), 0);
}

void tst_Resources::windowIconIsDrawn_data()
{
    QTest::addColumn<int>("size");
    for (int size : appIconSizes)
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// The icon the window shows is the program's own at every size the
// desktop asks for, not an empty one from a path that reaches nothing.
void tst_Resources::windowIconIsDrawn()
{
    QFETCH(int, size);
    setApplicationIdentity(QStringLiteral("1.0.0.0"));
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    // A desktop picks the sizes it shows from these.
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    const QImage drawn =
            icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(size, size));

    QImageReader reader(QStringLiteral(":/images/main_icon.ico"), "ico");
    QImage original;
    for (int i = 0; i < reader.imageCount() && original.width() != size; ++i) {
        QVERIFY(reader.jumpToImage(i));
        original = reader.read();
    }
    QCOMPARE(original.width(), size);
    QCOMPARE(drawn, original.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void tst_Resources::iconsOfferEverySize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<SizeList>("sizes");
    addIconRows();
}

void tst_Resources::iconsOfferEverySize()
{
    QFETCH(QString, path);
    QFETCH(SizeList, sizes);

    QIcon icon;
    icon.addFile(path, QSize(), QIcon::Normal, QIcon::Off);
    QVERIFY(!icon.isNull());
    SizeList available;
    for (const QSize &size : icon.availableSizes(QIcon::Normal, QIcon::Off)) {
        QCOMPARE(size.width(), size.height());
        available.append(size.width());
    }
    std::sort(available.begin(), available.end(), std::greater<int>());
    QCOMPARE(available, sizes);
}

void tst_Resources::picturesForDoubleDensity_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("logo") << QStringLiteral("logo");
    QTest::newRow("scale") << QStringLiteral("scale");
}

// Every picture has a twin at twice the size that Qt recognises by its name,
// and shows the same: each 2 x 2 block matches its pixel of the original.
void tst_Resources::picturesForDoubleDensity()
{
    QFETCH(QString, name);
    const QImage single(QStringLiteral(":/images/%1.png").arg(name));
    QImageReader reader(QStringLiteral(":/images/%1@2x.png").arg(name));
    const QImage twice = reader.read();
    QVERIFY2(!twice.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QCOMPARE(twice.size(), single.size() * 2);

    const QImage a = single.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = twice.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int far = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = b.pixel(2 * x + dx, 2 * y + dy);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    sum[3] += qAlpha(p);
                }
            }
            const QRgb p = a.pixel(x, y);
            const int difference =
                    std::max({std::abs(sum[0] / 4 - qRed(p)), std::abs(sum[1] / 4 - qGreen(p)),
                              std::abs(sum[2] / 4 - qBlue(p)), std::abs(sum[3] / 4 - qAlpha(p))});
            // Anti-aliased edges fall differently at two sizes.
            if (difference > 40)
                ++far;
        }
    }
    QVERIFY2(far * 100 <= a.width() * a.height(), qPrintable(QString::number(far)));
}

QTEST_MAIN(tst_Resources)
#include "tst_resources.moc"
