#include "confidencerunner.h"

#include <atomic>

struct ConfidenceRunner::Job
{
    DecisionSnapshot snapshot;
    std::atomic_bool cancel {false};
};

ConfidenceRunner::ConfidenceRunner(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<DecisionConfidence>();
    pool.setMaxThreadCount(1);
}

ConfidenceRunner::~ConfidenceRunner()
{
    // The worker posts its result to this object: it must be done first.
    cancel();
    pool.clear();
    pool.waitForDone();
}

void ConfidenceRunner::setLimits(const ConfidenceLimits &limits)
{
    this->limits = limits;
}

void ConfidenceRunner::compute(const DecisionSnapshot &snapshot)
{
    cancel();
    auto job = std::make_shared<Job>();
    job->snapshot = snapshot;
    current = job;
    pool.start([this, job, limits = limits] {
        if (job->cancel.load())
            return;
        const std::optional<DecisionConfidence> confidence =
                decisionConfidence(job->snapshot, &job->cancel, limits);
        if (!confidence)
            return;
        QMetaObject::invokeMethod(
                this, [this, job, figures = *confidence] { deliver(job, figures); }, Qt::QueuedConnection);
    });
}

void ConfidenceRunner::cancel()
{
    if (current)
        current->cancel.store(true);
    current.reset();
}

void ConfidenceRunner::deliver(const std::shared_ptr<Job> &job, const DecisionConfidence &confidence)
{
    if (job != current)
        return;
    current.reset();
    emit computed(confidence);
}
