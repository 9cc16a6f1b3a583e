#include "titleeditor.h"

#include "decisionfile.h"
#include "textfilter.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

namespace {

// The title a renaming leaves, from what was typed: null when it keeps the
// old title (nothing but blanks was left). The text is cleaned as a title
// read from a file is.
QString acceptedTitle(const QString &typed)
{
    const QString title = TextFilter::clean(typed);
    // A title of blanks would look like no title at all.
    if (title.trimmed().isEmpty())
        return QString();
    return title;
}

} // namespace

TitleEditor::TitleEditor(QLabel *label, QWidget *element)
    : QObject(element)
    , m_label(label)
{
    m_label->installEventFilter(this);
    auto *rename = new QShortcut(QKeySequence(Qt::Key_F2), element);
    rename->setContext(Qt::WidgetWithChildrenShortcut);
    connect(rename, &QShortcut::activated, this, &TitleEditor::start);
}

void TitleEditor::start()
{
    if (m_field) {
        m_field->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QWidget *element = m_label->parentWidget();
    QWidget *focus = QApplication::focusWidget();
    m_returnFocus = focus && element->isAncestorOf(focus) ? focus : nullptr;
    auto *field = new QLineEdit(element);
    field->setObjectName(QStringLiteral("title_edit"));
    field->setValidator(new TextFilter(TextFilter::XmlSafe, field));
    // A file holds titles of any length up to its own size; the field's
    // usual 32767 characters would cut a long one read from a file.
    field->setMaxLength(int(DecisionFile::MaxFileSize));
    field->setText(m_label->text());
    field->setAccessibleName(tr("New title of %1").arg(m_label->text()));
    field->selectAll();
    field->installEventFilter(this);
    m_field = field;
    place();
    connect(field, &QLineEdit::returnPressed, this, [this] { finish(true); });
    field->show();
    field->raise();
    field->setFocus(Qt::OtherFocusReason);
}

void TitleEditor::finish(bool keep)
{
    QLineEdit *field = m_field;
    if (!field)
        return;
    // Hiding the field takes its focus away, which must not finish it again.
    m_field.clear();
    field->removeEventFilter(this);
    disconnect(field, nullptr, this, nullptr);
    const QString from = m_label->text();
    const QString to = acceptedTitle(field->text());
    // Return and Escape give the focus back to the control F2 was pressed
    // in; the field itself is in no sensible place of the focus chain.
    if (field->hasFocus() && m_returnFocus)
        m_returnFocus->setFocus(Qt::OtherFocusReason);
    field->hide();
    field->deleteLater();
    if (keep && !to.isNull() && to != from)
        emit renamed(from, to);
}

void TitleEditor::place()
{
    // Over the label, as wide as it is; never lower than a field needs to
    // show a line of text with its frame, or descenders would be cut off.
    QRect area = m_label->geometry();
    const int height = qMax(area.height(), m_field->sizeHint().height());
    area.setTop(area.center().y() - height / 2);
    area.setHeight(height);
    m_field->setGeometry(area);
}

void TitleEditor::showMenu(const QPoint &globalPos)
{
    QMenu menu(m_label);
    QAction *rename = menu.addAction(tr("Rename..."));
    rename->setShortcut(QKeySequence(Qt::Key_F2));
    if (menu.exec(globalPos) == rename)
        start();
}

bool TitleEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            start();
            return true;
        case QEvent::ContextMenu:
            showMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_field)
                place();
            break;
        default:
            break;
        }
    } else if (watched == m_field && event->type() == QEvent::FocusOut) {
        // Another window or the field's own menu takes the focus only for a
        // while. Otherwise the title is kept once the event is over: the
        // focus also leaves when the page is being destroyed, and then
        // nothing of it may be touched.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            QMetaObject::invokeMethod(
                    this,
                    [this, field = m_field] {
                        if (field && field == m_field)
                            finish(true);
                    },
                    Qt::QueuedConnection);
        }
    } else if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            finish(false);
            return true;
        }
    } else if (watched == m_field && event->type() == QEvent::ShortcutOverride) {
        // Escape belongs to the field while it is open, not to a window
        // shortcut.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
