// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/frmTrqMV.h"

#include "platform/pictures.h"
#include "program.h"
#include "state/settings_file.h"

bool frmTrqMV::readSettings()
{
    const std::optional<QStringList> lines = readSettingsLines(program().settingsPath());
    if (!lines)
        return false;
    List1->clear();
    List1->addItems(*lines);
    // A line the file did not have reads as the empty text.
    const auto line = [this](int number) {
        const QListWidgetItem* item = List1->item(number - 1);
        return item ? item->text() : QString();
    };
    basVariables& vars = program().vars;
    vars.BackPicturePath = line(1);
    vars.BrowseFolder = line(2);
    for (int number = 3; number <= SettingsLineCount; ++number)
        vars.ConfLine[number] = line(number);

    std::optional<QImage> picture;
    if (!vars.BackPicturePath.isEmpty())
        picture = loadPicture(vars.BackPicturePath, backgroundSize(), PictureFit::TopLeft);
    showBackground(picture.value_or(QImage()));
    const bool pictureShown = vars.BackPicturePath.isEmpty() || picture;
    // A picture that cannot be loaded fails the read, yet the options still apply: skipping them
    // would let the next write replace every option in the file by its start value.
    const bool linesApplied = ConfLoad();
    return pictureShown && linesApplied;
}

bool frmTrqMV::ConfLoad()
{
    return applyConfLines(program().vars, program().words.ThemeCount);
}
