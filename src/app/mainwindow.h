#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class PageExports;
class RecoveryKeeper;
class LiveAnalysis;
class TabElement;
class QLabel;
class QTimer;
class QUndoGroup;
class TitleEditor;

namespace Ui {
class MainWindow;
}

// The application's only top-level window: every open decision is one page
// of its tab widget, and it owns the commands that act on them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The decision of the current page, or null when there is none.
    TabElement *currentDecision() const;
    // The decision shown on page index, or null.
    TabElement *decisionAt(int index) const;

    // Showing the window first fits it onto its screen.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private slots:
    void loadSettings();
    void writeSettings();
    void showAboutDialog();
    void newDecision();
    void makeDecision();
    bool save();
    bool saveToNewFile();
    bool saveToFile(QString p_File);
    void openFile(QString p_FileName);
    void open();
    void createNewDecision(QString p_Name);
    void titleLoaded(QString p_Caption, int p_Index);
    bool closeTab(int p_Index);

private:
    TabElement *addDecisionPage(const QString &title);
    int pageIndexOf(const TabElement *decision) const;
    void setPageLabel(int index, const QString &caption, const QString &title);
    bool confirmOverwrite(TabElement *decision, const QString &fileName);
    // A failure told over the window, with the system's reason, if any, as
    // a sentence beneath.
    void showError(const QString &text, const QString &reason = QString());
    void updateTabIndexes();
    void returnToPage(QWidget *page);
    bool saveDecision(TabElement *decision);
    bool saveDecisionToNewFile(TabElement *decision);
    bool saveDecisionToFile(TabElement *decision, const QString &fileName);
    void fitIntoScreen();
    void createUndoActions();
    // Renames the decision of page index in place, on its tab.
    void renameDecision(int index);
    void createEmptyHint();
    void updateEmptyHint();
    // The window's geometry while it runs, for the start after a crash.
    void keepRunningGeometry();
    void forgetRunningGeometry();
    void followCurrentUndoStack();

    // The menu of one page, on its tab and on the page's free area: exports
    // and the file commands for that page rather than the current one.
    void watchPageMenu(QWidget *page, TabElement *decision);
    void showPageMenu(int index, const QPoint &globalPos);
    void copyTable(TabElement *decision);
    void showAnalysis(int index);
    // Asks for other people's copies of the decision and compares with them.
    void compareWithCopies(TabElement *decision);

    Ui::MainWindow *ui;
    // The undo histories of all pages; the current page's is the active one.
    QUndoGroup *m_undoGroup = nullptr;
    RecoveryKeeper *m_recovery = nullptr;
    LiveAnalysis *m_analysis = nullptr;
    PageExports *m_exports = nullptr;
    TitleEditor *m_pageTitleEditor = nullptr;
    QPointer<QWidget> m_renamedPage;
    QLabel *m_emptyHint = nullptr;
    QTimer *m_keepGeometry = nullptr;
};

#endif // MAINWINDOW_H
