#pragma once
#include <QString>
#include <optional>

namespace course {

// Duration in milliseconds of a sound file libsndfile can decode, nullopt otherwise.
std::optional<qint64> soundDurationMs(const QString& path);

} // namespace course
