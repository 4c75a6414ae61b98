// SPDX-License-Identifier: GPL-3.0-or-later
#include "designer/frmDiseno.h"

#include "board/frmTrqMV.h"
#include "controls/colors.h"
#include "controls/keycodes.h"
#include "platform/pictures.h"
#include "program.h"
#include "state/settings_file.h"

// The picture browser: the address bar with its go/refresh button, the folder and file lists,
// the preview of the background picture and the "X" that removes it.

void frmDiseno::openRememberedFolder()
{
    const QString& home = program().homeFolder();
    const QString& remembered = program().vars.BrowseFolder;
    // A remembered folder that has gone since opens the lists at home, and the bar shows the failure.
    if (!Dir1->setFolder(remembered.isEmpty() ? home : remembered)) {
        Dir1->setFolder(home);
        markAddress(true);
    }
}

void frmDiseno::txtDireccion_Change()
{
    setGoMode(GoMode::Go);
}

void frmDiseno::txtDireccion_DblClick()
{
    txtDireccion->clear();
}

void frmDiseno::txtDireccion_KeyPress(int& keyAscii)
{
    if (keyAscii == KeyCodes::Enter) {
        cmdGo_Click();
        keyAscii = KeyCodes::None;
    }
}

void frmDiseno::cmdGo_MouseDown()
{
    cmdGo->setBorder(true);
}

void frmDiseno::cmdGo_Click()
{
    switch (m_goMode) {
    case GoMode::None:
        // The border of a press stays until a go, a refresh or a failure takes it away.
        break;
    case GoMode::Go:
        goToTypedFolder();
        break;
    case GoMode::Refresh:
        refreshFolder();
        break;
    }
}

void frmDiseno::goToTypedFolder()
{
    if (!Dir1->setFolder(txtDireccion->text())) {
        markFailedFolder();
        return;
    }
    program().vars.BrowseFolder = Dir1->folder();
    setGoMode(GoMode::Refresh);
    markAddress(false);
    cmdGo->setBorder(false);
}

void frmDiseno::refreshFolder()
{
    auto& vars = program().vars;
    const QString folder = vars.BrowseFolder;
    // By way of the home folder, so that both lists read their folder afresh.
    if (!Dir1->setFolder(program().homeFolder()) || !Dir1->setFolder(folder)) {
        markFailedFolder();
        return;
    }
    // A refresh of the home folder itself moves the folder list nowhere, so no Change read the files.
    File1->setFolder(Dir1->folder());
    vars.BrowseFolder = Dir1->folder();
    cmdGo->setBorder(false);
}

void frmDiseno::setGoMode(GoMode mode)
{
    m_goMode = mode;
    const bool go = mode == GoMode::Go;
    cmdGo->setPicture(go ? imgGo->picture() : imgAct->picture());
    cmdGo->setTip(go ? " Ir a Esta Dirección " : " Actualizar Dirección ");
}

void frmDiseno::markAddress(bool failed)
{
    const QColor color = failed ? RGB(255, 128, 128) : Colors::White;
    txtDireccion->setBackColor(color);
    shpWeb->setFillColor(color);
}

void frmDiseno::markFailedFolder()
{
    markAddress(true);
    cmdGo->setBorder(false);
}

void frmDiseno::Dir1_Change()
{
    auto& vars = program().vars;
    File1->setFolder(Dir1->folder());
    vars.BrowseFolder = Dir1->folder();
    txtDireccion->setText(vars.BrowseFolder);
    txtDireccion->end(false);
}

void frmDiseno::File1_Click()
{
    auto& vars = program().vars;
    const QString name = File1->fileName();
    // Stored on settings line 1, a line break in the name would shift every later line.
    if (!fitsOnOneLine(name)) {
        markAddress(true);
        return;
    }
    if (!vars.BrowseFolder.endsWith(u'/'))
        vars.BrowseFolder += u'/';
    const QString path = vars.BrowseFolder + name;
    // A file that holds no picture, or one deleted since the list was read, leaves everything as
    // it was. A JPEG cut short within its picture is shown as far as Qt decodes it, the rest grey.
    const std::optional<ShownPicture> picture = loadShownPicture(path);
    if (!picture)
        return;
    vars.BackPicturePath = path;
    showPicture(*picture);
}

void frmDiseno::cmdNormal_MouseDown()
{
    cmdNormal->setBorder(true);
}

void frmDiseno::cmdNormal_Click()
{
    cmdNormal->setBorder(false);
    showPicture({});
    program().vars.BackPicturePath.clear();
}

std::optional<frmDiseno::ShownPicture> frmDiseno::loadShownPicture(const QString& path) const
{
    // The designer opens from the board's menu and "Volver al menu" closes it with the board:
    // the board is loaded whenever the designer is.
    const QSize boardSize = program().loadedForm<frmTrqMV>()->backgroundSize();
    const std::optional<QImage> preview = loadPicture(path, Image1->size(), PictureFit::Stretched);
    const std::optional<QImage> background =
        loadPicture(path, client()->size().expandedTo(boardSize), PictureFit::TopLeft);
    if (!preview || !background)
        return std::nullopt;
    return ShownPicture{*preview, *background};
}

void frmDiseno::showPicture(const ShownPicture& picture)
{
    Image1->setPicture(picture.preview);
    client()->setPicture(picture.background);
    program().form<frmTrqMV>()->showBackground(picture.background);
}
