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
    m_pool.setMaxThreadCount(1);
}

ConfidenceRunner::~ConfidenceRunner()
{
    // The worker posts its result to this object: it must be done first.
    cancel();
    m_pool.clear();
    m_pool.waitForDone();
}

void ConfidenceRunner::setLimits(const ConfidenceLimits &limits)
{
    m_limits = limits;
}

void ConfidenceRunner::compute(const DecisionSnapshot &snapshot)
{
    cancel();
    auto job = std::make_shared<Job>();
    job->snapshot = snapshot;
    m_current = job;
    m_pool.start([this, job, limits = m_limits] {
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
    if (m_current)
        m_current->cancel.store(true);
    m_current.reset();
}

void ConfidenceRunner::deliver(const std::shared_ptr<Job> &job, const DecisionConfidence &confidence)
{
    if (job != m_current)
        return;
    m_current.reset();
    emit computed(confidence);
}
