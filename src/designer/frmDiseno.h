// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/buttons.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "designer/file_list.h"
#include "designer/folder_list.h"
#include "game_window.h"
#include "state/basVariables.h"
#include "state/indexed_array.h"

#include <optional>

struct CellLook;

inline constexpr int PreviewCells = 6;

// The appearance designer: the style and the colour flags of the board's letter cells, shown
// on six preview cells, and the board's background picture, found among the JPEG files on
// disk. Every choice goes straight into the shared variables, where the board takes it up;
// the settings file receives the choices at its next write, never from here.
class frmDiseno : public GameWindow {
    Q_OBJECT
public:
    explicit frmDiseno(Program& program);

    // What a click of the go/refresh button does: nothing until the address bar first alters,
    // a go to the typed folder, or a refresh of the folder shown.
    enum class GoMode { None, Go, Refresh };

    // The picture browser.
    Shape* shpWeb;
    TextBox* txtDireccion;
    Picture* cmdGo;
    Shape* Shape6;
    Picture* imgGo;
    Picture* imgAct;
    FolderList* Dir1;
    FileList* File1;
    Picture* Image1;
    Shape* shpMarco1;
    Label* cmdNormal;
    Shape* shpNormal;

    // The preview cells.
    Shape* shpMarco2;
    IndexedArray<Label*, 1, PreviewCells> previewCell; // Label1 to Label6
    IndexedArray<Line*, 1, PreviewCells> previewLine;  // Line1 to Line6
    Timer* tmrStyle;

    // The styles and the colour flags.
    Shape* Shape5;
    OptionButton* Option0;
    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    Shape* shpMarco3;
    ToggleButton* cmdTrans;
    ToggleButton* cmdLetter;
    ToggleButton* cmdWhite;
    PushButton* cmdOk;

    GoMode goMode() const { return m_goMode; }

    // Window events.
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_MouseMove() override;

    // Styles, flags and the preview.
    void Option0_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void cmdTrans_Click();
    void cmdLetter_Click();
    void cmdWhite_Click();
    void tmrStyle_Timer();
    void cmdOk_Click();
    void cmdOk_MouseMove();

    // The picture browser.
    void txtDireccion_Change();
    void txtDireccion_DblClick();
    void txtDireccion_KeyPress(int& keyAscii);
    void cmdGo_MouseDown();
    void cmdGo_Click();
    void Dir1_Change();
    void File1_Click();
    void cmdNormal_MouseDown();
    void cmdNormal_Click();

private:
    void createBrowser();
    void createPreview();
    void createStyleChoice();
    void connectHandlers();

    void chooseStyle(Integer style);
    OptionButton* optionOf(Integer style) const;
    CellLook previewLook(int cell) const;

    void openRememberedFolder();
    void goToTypedFolder();
    void refreshFolder();
    void setGoMode(GoMode mode);
    // The address bar and its strip show whether the last folder asked for could be shown.
    void markAddress(bool failed);
    void markFailedFolder();
    // One picture as the designer shows it: stretched to the preview's frame, and for the two
    // backgrounds from its top-left corner as far as the larger window reaches.
    struct ShownPicture {
        QImage preview;
        QImage background;
    };
    // The picture at path, each part decoded for its place alone so that a photo of any size
    // loads; nothing when the file cannot be loaded as a picture.
    std::optional<ShownPicture> loadShownPicture(const QString& path) const;
    // The preview, the designer's own background and the board's background show one picture.
    void showPicture(const ShownPicture& picture);

    GoMode m_goMode = GoMode::None;
};
