// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakes.h"

// Each box appends its kind and text to one shared list, so the order across kinds is kept, and
// returns without waiting; only a question also uses up a scripted answer.
bool FakeMessageBoxes::question(QWidget*, const QString& text)
{
    shown.append({"question", text});
    return answers.isEmpty() ? true : answers.dequeue();
}

void FakeMessageBoxes::warning(QWidget*, const QString& text)
{
    shown.append({"warning", text});
}

void FakeMessageBoxes::information(QWidget*, const QString& text)
{
    shown.append({"information", text});
}

void FakeMessageBoxes::error(QWidget*, const QString& text)
{
    shown.append({"error", text});
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList result;
    for (const Shown& box : shown)
        result.append(box.text);
    return result;
}
