#pragma once
// Keeps a second copy of the course from running for the same user. The lock lives in the
// user's runtime folder; a lock left by a crashed run is taken over.
#include <QLockFile>
#include <memory>

namespace course {

class SingleInstance {
public:
    // lockPath "" = the default place in the user's runtime folder.
    explicit SingleInstance(const QString& lockPath = {});
    bool acquire();
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace course
