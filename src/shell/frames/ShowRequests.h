// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A second start of the course, by the same user, asks the running copy to show its window
// (restored if minimised) instead of doing nothing. The request goes through a socket in
// the user's private folder, beside the single-instance lock.
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace course {

class ShowRequests {
public:
    // socketPath "" = the default place in the user's private folder.
    explicit ShowRequests(const QString& socketPath = {});
    ~ShowRequests();
    ShowRequests(const ShowRequests&) = delete;
    ShowRequests& operator=(const ShowRequests&) = delete;

    // The running copy (it holds the lock): onRequest runs from the event loop for every
    // request. False when no socket could be made (the course runs on without).
    bool listen(std::function<void()> onRequest);
    // The second copy: true when a running copy took the request.
    static bool ask(const QString& socketPath = {});
    static QString defaultSocketPath();

private:
    void accept();

    QString path_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onRequest_;
};

} // namespace course
