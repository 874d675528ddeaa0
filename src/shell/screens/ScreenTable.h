// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry per screen built into the program: its facts record (name, skin, routes...),
// how to make its one instance, and what it asks of the content tree beyond what the record
// states. Each feature folder keeps one table (lessons/LessonScreens, arithmetic/
// ArithmeticScreens, games/GameScreens, shell/frames/ShellScreens); the program joins them
// (program/CourseScreens) for the navigator, the content checker and the sample-course
// builder. Nothing registers itself: a screen missing from a table is not in the program.
#include "shell/content/ContentNeeds.h"
#include "shell/screens/ScreenFacts.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace course {

class Screen;
using ScreenFactory = std::function<std::unique_ptr<Screen>()>;

struct ScreenEntry {
    const ScreenFacts* facts = nullptr; // static: the table outlives every reader
    ScreenFactory make;
    MoreNeeds moreNeeds{};              // files it builds from its data; empty for none
};
using ScreenTable = std::vector<ScreenEntry>;

// The entry of a screen class constructed without arguments.
template <class T>
ScreenEntry screenEntry(const ScreenFacts& facts, MoreNeeds more = {})
{
    return {&facts, [] { return std::make_unique<T>(); }, std::move(more)};
}

// A row's facts record: a quiz row's `quiz.facts`, another family's `facts`.
template <class Row>
auto rowFacts(const Row& row) -> decltype((row.quiz.facts)) { return row.quiz.facts; }
template <class Row>
auto rowFacts(const Row& row) -> decltype((row.facts)) { return row.facts; }

// One entry per row of a family, each screen an instance of Family built from its row;
// `more` gives a row's further needs.
template <class Family, class Row, std::size_t N>
void addRowScreens(ScreenTable& table, const Row (&rows)[N], MoreNeeds (*more)(const Row&) = nullptr)
{
    for (const Row& row : rows)
        table.push_back({&rowFacts(row), [&row] { return std::make_unique<Family>(row); }, more ? more(row) : MoreNeeds{}});
}

} // namespace course
