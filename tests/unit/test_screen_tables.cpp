// SPDX-License-Identifier: GPL-3.0-or-later
// The program's screen table: every screen that a facts record or a row leads to is built.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "program/CourseScreens.h"

#include <QSet>

namespace course {
namespace {

TEST(ScreenTables, EveryRouteTestAndReturnScreenNamedByAnyRecordIsAScreenOfTheProgram)
{
    const ScreenTable table = courseScreens();
    QSet<QString> names;
    for (const ScreenEntry& entry : table) {
        EXPECT_FALSE(names.contains(entry.facts->name)) << "twice in the table: " << qPrintable(entry.facts->name);
        names.insert(entry.facts->name);
    }
    for (const ScreenEntry& entry : table) {
        const ScreenFacts& f = *entry.facts;
        QStringList named{f.testScreen, f.returnScreen};
        for (const auto& route : f.routes)
            named << route.second;
        for (const QString& name : named)
            EXPECT_TRUE(name.isEmpty() || names.contains(name)) << qPrintable(f.name) << " names " << qPrintable(name);
    }
}

} // namespace
} // namespace course
