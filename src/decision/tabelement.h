#ifndef TABELEMENT_H
#define TABELEMENT_H

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QWidget>

class CriteriaElement;
class HeadElement;
class RatingElement;

namespace Ui {
class TabElement;
}

// One open decision: the table of criteria, options and rating cells that
// fills a page of the main window, with its title, file and changed flag.
class TabElement : public QWidget
{
    Q_OBJECT

public:
    explicit TabElement(QWidget *parent = nullptr);
    ~TabElement() override;

    QString title() const { return m_title; }
    QString fileName() const { return m_fileName; }
    int tabIndex() const { return m_tabIndex; }
    bool isChanged() const { return m_changed; }

    // The decision as XML text. Clears the changed flag when the text could
    // be written; ok (if given) tells whether it could.
    QString toXML(bool *ok = nullptr);

    // The criteria and options still in the table, in table order.
    QList<CriteriaElement *> criteria() const;
    QList<HeadElement *> options() const;

    // The text that "Make decision" shows.
    QString decisionReport() const;

    // While fromXML() runs, pending events are processed; these let the
    // rest of the program see and stop a decision that is being read.
    bool isLoading() const { return m_loading; }
    void cancelLoading();
    // After fromXML(): whether the text was well-formed, and if not where
    // and why the reader stopped.
    bool hasLoadError() const { return !m_loadError.isEmpty(); }
    QString loadError() const { return m_loadError; }

signals:
    void titleLoaded(QString p_Caption, int p_Index);

public slots:
    void setTitle(QString value);
    void setFileName(QString value);
    void setTabIndex(int value);
    void setChanged(bool value);
    void makeDecision();
    void fromXML(QString p_XML);

protected:
    bool event(QEvent *event) override;

private slots:
    void addCriteria();
    void addHeading();
    RatingElement *addRating(int p_Row, int p_Column);
    void removeCriteriaClicked(CriteriaElement *p_Element);
    void removeHeadClicked(HeadElement *p_Element);

private:
    CriteriaElement *createCriteria();
    HeadElement *createHeading();
    void addCriteriaRatings(CriteriaElement *p_Element);
    void addHeadingRatings(HeadElement *p_Element, const QList<int> &p_Values = QList<int>());
    RatingElement *placeRating(int p_Row, int p_Column);
    // The controls that a new option's and a new criterion's controls follow
    // in the focus chain, which runs in reading order: the add buttons, the
    // options from left to right, then each criterion followed by its cells.
    void orderCorner();
    QWidget *focusBeforeOption(HeadElement *p_Element) const;
    QWidget *focusBeforeCriterion(CriteriaElement *p_Element) const;
    // While a file is read: lets pending events run once reading has been
    // busy for a while, so that the window repaints and takes a Close. False
    // when reading must stop: cancelled, or this decision was deleted (then
    // nothing of it may be touched; callers check their own guard).
    bool runPendingEvents();

    Ui::TabElement *ui;
    QList<int> removedCriteriaIds;
    QList<int> removedOptionIds;
    QList<int> usedCriteriaIds;
    QList<int> usedOptionIds;
    QString m_fileName;
    QString m_title;
    int m_tabIndex = -1;
    bool m_changed = false;

    QString m_caption;
    bool m_captionSent = false;
    bool m_loading = false;
    bool m_cancelLoading = false;
    QElapsedTimer m_sinceEvents;
    QString m_loadError;
};

#endif // TABELEMENT_H
