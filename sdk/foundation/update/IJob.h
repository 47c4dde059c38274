#pragma once
// A resumable routine: each MoveNext does a slice of work and answers true while more remains.
// Every job object gets a serial id when it is made; the id stays with the object for its whole
// life and is never given to another job, so a stale id never names a newer job.
#include <memory>

namespace Halvern {

class IJob {
public:
    IJob();
    virtual ~IJob() = default;
    IJob(const IJob&) = delete;
    IJob& operator=(const IJob&) = delete;

    virtual bool MoveNext() = 0;
    int JobId() const { return _jobId; }

private:
    int _jobId;
};

using JobPtr = std::shared_ptr<IJob>;

}  // namespace Halvern
