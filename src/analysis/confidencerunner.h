#ifndef CONFIDENCERUNNER_H
#define CONFIDENCERUNNER_H

#include "decisionconfidence.h"

#include <QObject>
#include <QThreadPool>

#include <memory>

// Computes a decision's confidence on a thread of its own and hands the
// figures back on the thread this object lives in. Only the latest request
// counts: a new one drops the work for the outdated snapshot.
class ConfidenceRunner : public QObject
{
    Q_OBJECT

public:
    explicit ConfidenceRunner(QObject *parent = nullptr);
    ~ConfidenceRunner() override;

    void setLimits(const ConfidenceLimits &limits);

    // Starts on a copy of the snapshot; computed() follows unless another
    // compute() or a cancel() comes first.
    void compute(const DecisionSnapshot &snapshot);
    void cancel();
    // From compute() until computed() or cancel().
    bool isComputing() const { return bool(m_current); }

signals:
    void computed(const DecisionConfidence &confidence);

private:
    struct Job;
    void deliver(const std::shared_ptr<Job> &job, const DecisionConfidence &confidence);

    ConfidenceLimits m_limits;
    std::shared_ptr<Job> m_current;
    // One thread: the other core stays with the window.
    QThreadPool m_pool;
};

#endif // CONFIDENCERUNNER_H
