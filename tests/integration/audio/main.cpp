// SPDX-License-Identifier: GPL-3.0-or-later
// The audio tests need a full application: sinks, the film and its video widget live on
// the Qt event loop.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
