// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sound/SoundLog.h"

namespace course {

namespace {
std::vector<SoundRequest>& requests()
{
    static std::vector<SoundRequest> all;
    return all;
}
// A long unattended run must not grow without bound.
constexpr size_t kMaxKept = 10000;
} // namespace

void SoundLog::add(SoundRequest request)
{
    auto& all = requests();
    if (all.size() >= kMaxKept)
        all.erase(all.begin(), all.begin() + kMaxKept / 2);
    all.push_back(std::move(request));
}

std::vector<SoundRequest> SoundLog::take()
{
    std::vector<SoundRequest> out;
    out.swap(requests());
    return out;
}

const std::vector<SoundRequest>& SoundLog::peek() { return requests(); }

void SoundLog::clear() { requests().clear(); }

} // namespace course
