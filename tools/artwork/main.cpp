// Draws every picture that Palvenor carries: the icons, the logo and the
// rating scale, plus the launcher icons for Linux desktops.
//
//   palvenor-artwork RESOURCES_DIR [--preview SHEET_DIR]
//
// With --preview it also reads the written files back and lays them out,
// enlarged, on a light and a dark background, to check how they read.

#include "drawing.h"
#include "icofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTextStream>

#include <array>

namespace {

// Listed largest first; encodeIco stores the 256 image as PNG and the others as bitmaps.
const QList<int> appIconSizes {256, 128, 96, 64, 48, 32, 24, 16};
// 48 and 64 serve screens at 1.5 and 2 times the density: the tool bar draws
// at 32, the buttons of the table at 24.
const QList<int> actionIconSizes {64, 48, 32, 24, 16};
// Each size gets its own directory below linux/icons.
const QList<int> launcherSizes {16, 24, 32, 48, 64, 96, 128, 256};

struct ActionIcon
{
    const char *fileName;
    Motif motif;
};

// The order decides the preview: the first six files go on one sheet and the last six on another.
const std::array<ActionIcon, 12> actionIcons {{
        {"Actions-document-new.ico", Motif::DocumentNew},
        {"Actions-document-open.ico", Motif::DocumentOpen},
        {"Actions-document-save.ico", Motif::DocumentSave},
        {"Actions-document-save-as.ico", Motif::DocumentSaveAs},
        {"roll.ico", Motif::Die},
        {"Actions-help-about.ico", Motif::About},
        {"Actions-dialog-close.ico", Motif::Close},
        {"Actions-list-add.ico", Motif::Add},
        {"Actions-edit-delete.ico", Motif::Delete},
        {"Categories-preferences-other.ico", Motif::Preferences},
        {"Actions-document-save-all.ico", Motif::DocumentSaveAll},
        {"Actions-dialog-cancel.ico", Motif::Cancel},
}};

bool writeFile(const QString &path, const QByteArray &data)
{
    // Creates any missing parent directories; failing here returns false without a message.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // Truncate stops an older, longer file from leaving bytes past the new data; a short write
    // counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()) {
        QTextStream(stderr) << "Cannot write " << path << ": " << file.errorString() << '\n';
        return false;
    }
    return true;
}

bool writeArtwork(const QDir &resources)
{
    const QDir images(resources.filePath(QStringLiteral("images")));

    QList<QImage> appIcons;
    for (int size : appIconSizes)
        appIcons.append(drawAppIcon(size));
    // The application icon file is always attempted.
    bool ok = writeFile(images.filePath(QStringLiteral("main_icon.ico")), encodeIco(appIcons));

    for (const ActionIcon &icon : actionIcons) {
        QList<QImage> sizes;
        for (int size : actionIconSizes)
            sizes.append(drawMotif(icon.motif, size));
        // Once ok is false, the && skips writeFile, so nothing more is written after the first
        // failure.
        ok = ok && writeFile(images.filePath(QLatin1String(icon.fileName)), encodeIco(sizes));
    }

    ok = ok && writeFile(images.filePath(QStringLiteral("logo.png")), encodePng(drawLogo()));
    ok = ok && writeFile(images.filePath(QStringLiteral("scale.png")), encodePng(drawScale()));
    // Qt takes a picture named "@2x" as one for screens at twice the density.
    ok = ok && writeFile(images.filePath(QStringLiteral("logo@2x.png")), encodePng(drawLogo(2)));
    ok = ok && writeFile(images.filePath(QStringLiteral("scale@2x.png")), encodePng(drawScale(2)));

    for (int size : launcherSizes) {
        const QString path =
                resources.filePath(QStringLiteral("linux/icons/%1x%1/org.korvell.Palvenor.png").arg(size));
        ok = ok && writeFile(path, encodePng(drawAppIcon(size)));
    }
    return ok;
}

// Reads every image in a multi-image file such as an ICO; for a single PNG jumpToNextImage fails
// and the list holds one image. An unreadable file gives an empty list.
QList<QImage> readAll(const QString &path)
{
    QImageReader reader(path);
    QList<QImage> result;
    QImage image;
    while (reader.read(&image)) {
        result.append(image);
        if (!reader.jumpToNextImage())
            break;
    }
    return result;
}

// One row per file: each image at its own size and enlarged, on a light and
// on a dark background.
// A file with more than four images takes several rows.
bool writeSheet(const QDir &images, const QStringList &files, const QString &sheetPath)
{
    // Images go on rows of at most four, so the five action icon sizes take two rows and the eight
    // application icon sizes two rows of four.
    QList<QList<QImage>> rows;
    for (const QString &file : files) {
        const QList<QImage> all = readAll(images.filePath(file));
        for (int i = 0; i < all.size(); i += 4)
            rows.append(all.mid(i, 4));
    }

    const int margin = 8;
    const auto zoomFor = [](const QImage &image) {
        // Icons up to 32 pixels are shown six times larger, up to 64 three times; wider pictures
        // no taller than 40, such as logo.png, are doubled and the rest shown as they are.
        return image.width() <= 32 ? 6 : image.width() <= 64 ? 3 : image.height() <= 40 ? 2 : 1;
    };
    int width = 0;
    int height = margin;
    for (const QList<QImage> &row : rows) {
        int rowWidth = margin;
        int rowHeight = 0;
        for (const QImage &image : row) {
            const int zoom = zoomFor(image);
            // A zoomed image takes its own width, its enlarged copy and a margin after each.
            rowWidth += image.width() * (zoom > 1 ? 1 + zoom : 1) + 2 * margin;
            rowHeight = std::max(rowHeight, image.height() * zoom);
        }
        width = std::max(width, rowWidth);
        height += rowHeight + margin;
    }

    // Twice the measured width: the left half gets the light background, the right half the dark
    // one.
    QImage sheet(2 * width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&sheet);
    painter.fillRect(0, 0, width, height, QColor(0xef, 0xef, 0xef));
    painter.fillRect(width, 0, width, height, QColor(0x2a, 0x2d, 0x31));
    // The same layout is drawn once per half, offset by width.
    for (int half = 0; half < 2; ++half) {
        int y = margin;
        for (const QList<QImage> &row : rows) {
            int x = half * width + margin;
            int rowHeight = 0;
            for (const QImage &image : row) {
                const int zoom = zoomFor(image);
                painter.drawImage(x, y, image);
                x += image.width() + margin;
                if (zoom > 1) {
                    painter.drawImage(QRect(x, y, image.width() * zoom, image.height() * zoom), image);
                    x += image.width() * zoom + margin;
                }
                rowHeight = std::max(rowHeight, image.height() * zoom);
            }
            y += rowHeight + margin;
        }
    }
    painter.end();
    // QImage::save picks the format from the file name's extension.
    return sheet.save(sheetPath);
}

// Sheets of the application icon, the action icons and the two pictures.
bool writePreview(const QDir &resources, const QDir &sheets)
{
    const QDir images(resources.filePath(QStringLiteral("images")));
    QStringList firstHalf;
    QStringList secondHalf;
    // With twelve icons, indices 0 to 5 go to the first sheet and 6 to 11 to the second.
    for (std::size_t i = 0; i < actionIcons.size(); ++i)
        (i < actionIcons.size() / 2 ? firstHalf : secondHalf)
                .append(QLatin1String(actionIcons.at(i).fileName));
    // Each step runs only if the one before it succeeded.
    return QDir().mkpath(sheets.absolutePath()) &&
            writeSheet(images, {QStringLiteral("main_icon.ico")},
                       sheets.filePath(QStringLiteral("app-icon.png"))) &&
            writeSheet(images, firstHalf, sheets.filePath(QStringLiteral("actions-1.png"))) &&
            writeSheet(images, secondHalf, sheets.filePath(QStringLiteral("actions-2.png"))) &&
            writeSheet(images,
                       {QStringLiteral("logo.png"), QStringLiteral("scale.png"),
                        QStringLiteral("logo@2x.png"), QStringLiteral("scale@2x.png")},
                       sheets.filePath(QStringLiteral("pictures.png")));
}

} // namespace

int main(int argc, char *argv[])
{
    // The preview reads the icons back through the ICO plug-in.
    QCoreApplication application(argc, argv);
    // Drops the program name, leaving only the user's arguments.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString preview;
    const int previewAt = arguments.indexOf(QStringLiteral("--preview"));
    // --preview and its value are removed together; a trailing --preview with no value stays in
    // the list and leads to the usage message.
    if (previewAt >= 0 && previewAt + 1 < arguments.size()) {
        preview = arguments.at(previewAt + 1);
        arguments.erase(arguments.begin() + previewAt, arguments.begin() + previewAt + 2);
    }
    if (arguments.size() != 1) {
        QTextStream(stderr) << "Usage: palvenor-artwork RESOURCES_DIR [--preview SHEET_DIR]\n";
        // Exit code 2 marks bad arguments, 1 a failed write.
        return 2;
    }

    const QDir resources(arguments.first());
    if (!writeArtwork(resources))
        return 1;
    // The preview runs only after all the artwork has been written, since it reads the files back.
    if (!preview.isEmpty() && !writePreview(resources, preview)) {
        QTextStream(stderr) << "Cannot write " << preview << '\n';
        return 1;
    }
    return 0;
}
