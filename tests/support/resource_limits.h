// Limits a test puts on its own process where a fault would otherwise hang the suite or take
// the machine's memory: a time after which the process is ended, and a cap on its address
// space. Both are lifted when the test's scope ends.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>

namespace cc::test {

// The process ends (SIGALRM) if the scope is still running after that many seconds.
class TimeLimit {
 public:
  explicit TimeLimit(unsigned seconds) { ::alarm(seconds); }
  ~TimeLimit() { ::alarm(0); }
  TimeLimit(const TimeLimit&) = delete;
  TimeLimit& operator=(const TimeLimit&) = delete;
};

// Allocations fail once the process's address space would grow by more than `megabytes`
// past what it holds now.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(qint64 megabytes) {
    ::getrlimit(RLIMIT_AS, &kept_);
    QFile statm(QStringLiteral("/proc/self/statm"));
    statm.open(QIODevice::ReadOnly);
    const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
    rlimit capped = kept_;
    capped.rlim_cur = std::min(
        kept_.rlim_max, static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + (megabytes << 20)));
    ::setrlimit(RLIMIT_AS, &capped);
  }
  ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &kept_); }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit kept_{};
};

}  // namespace cc::test
