// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board_game.h"
#include "designer/frmDiseno.h"

#include <QDir>
#include <QImage>
#include <QTest>

// A JPEG picture of one colour, written at path; its folders are made as needed.
inline QImage writePicture(const QString& path, const QColor& color)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(color);
    QDir().mkpath(QFileInfo(path).path());
    if (!picture.save(path, "JPG"))
        qFatal("cannot write the picture %s", qPrintable(path));
    return picture;
}

// A loaded board, from which "Cambiar diseño" opens the designer; the home folder is a fresh
// folder of the test's own.
struct DesignerFixture : BoardGame {
    // The designer as "Cambiar diseño" opens it, with the shared variables as they stand.
    frmDiseno* open()
    {
        board->mnuMenuColors->trigger();
        designer = test.program->loadedForm<frmDiseno>();
        return designer;
    }

    QString home() const { return test.homeFolder(); }
    // A folder under the home, made when missing.
    QString folder(const QString& relative) const
    {
        const QString path = home() + "/" + relative;
        QDir().mkpath(path);
        return path;
    }

    // The address bar takes the text and the go/refresh button is clicked. The bar is emptied
    // first, so that the button is in mode go whatever the bar held.
    void goTo(const QString& text)
    {
        designer->txtDireccion->clear();
        designer->txtDireccion->setText(text);
        designer->cmdGo_Click();
    }

    // The player clicks the file name in the file list.
    void pick(const QString& name)
    {
        FileList* list = designer->File1;
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        if (found.size() != 1)
            qFatal("the file list does not show %s", qPrintable(name));
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    frmDiseno* designer = nullptr;
};
