// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/ContentNeeds.h"

namespace course {

static std::vector<NeedsDeclaration>& declarations()
{
    // A function-local static is built on first use, so registrations made during static
    // initialisation find the vector ready.
    static std::vector<NeedsDeclaration> all;
    return all;
}

bool registerContentNeeds(NeedsDeclaration declaration)
{
    // Kept in call order; duplicates are not merged.
    declarations().push_back(std::move(declaration));
    return true;
}

const std::vector<NeedsDeclaration>& contentNeedsDeclarations() { return declarations(); }

} // namespace course
